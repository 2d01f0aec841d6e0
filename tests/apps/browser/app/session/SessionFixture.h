#pragma once

#include <browser/app/session/SessionPresenter.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/rest/HostProvider.h>
#include <fakes/rest/RestService.h>
#include <fakes/session/TokenStore.h>
#include <fakes/utils/NotifyService.h>

#include <memory>

namespace Fakes {

// A presenter over a real session, with the REST client, the token store, the configuration,
// the host provider and the notifications faked.
struct SessionFixture
{
    explicit SessionFixture(QVector<Rest::Mirror> mirrors = {})
    {
        auto store = std::make_unique<TokenStore>();
        tokens = store.get();
        auto session = std::make_unique<Cr::Session>(rest, config, std::move(store));
        presenter = std::make_unique<App::SessionPresenter>(std::move(session), std::move(mirrors), notify,
                                                            rest, hosts);
    }

    static Rest::LoginInfo loginInfo(const QString &login = QStringLiteral("demo"),
                                     const QString &authId = QStringLiteral("token-1"))
    {
        Rest::LoginInfo info;
        info.user.login = login;
        info.user.email = login + QStringLiteral("@localhost");
        info.user.cdn = QStringLiteral("eu-central");
        info.authId = authId;
        return info;
    }

    // Signs in through the fake service without remembering.
    void signIn()
    {
        presenter->login(QStringLiteral("demo"), QStringLiteral("demo"), false);
        rest.logins.reply(loginInfo());
    }

    RestService rest;
    ConfigFile config;
    HostProvider hosts;
    NotifyService notify;
    TokenStore *tokens = nullptr;
    std::unique_ptr<App::SessionPresenter> presenter;
};

} // namespace Fakes
