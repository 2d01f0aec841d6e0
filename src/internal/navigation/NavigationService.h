#pragma once

#include "INavigationService.h"

#include <QStringList>

#include <tl/optional.hpp>

namespace Nav {

// Turns "brakmorsdk://navigate?asset=NAME" links into navigation requests. Links that arrive
// before init() are held back, the latest one only, until a user is signed in and the
// application is ready.
class NavigationService : public INavigationService
{
    Q_OBJECT

public:
    // Longest asset name taken from a link; the rest of a longer one is dropped.
    static constexpr int MAX_ASSET_NAME_LENGTH = 256;

    // The first argument that is a link becomes the pending link.
    NavigationService(const QStringList &arguments, QObject *parent);

    void init();
    void deinit();

Q_SIGNALS:
    // Follows every showAsset: the main window should come to the front.
    void show();

public Q_SLOTS:
    // A link forwarded by a second instance of the application.
    void onMessageReceived(uint instance, const QByteArray &message);

private:
    void handleMessage(const QByteArray &message);

    tl::optional<QByteArray> m_pendingLink;
    bool m_active = false;
};

} // namespace Nav
