// Remembering and forgetting the auth id through the real token stores. Built twice: inside a D-Bus
// session of its own with a secret store (WITH_SECRET_SERVICE), and where no secret store answers.

#include <fakes/base/Isolation.h>
#include <session/SecretServiceTokenStore.h>
#include <session/Session.h>

#include <config/ConfigFile.h>
#include <rest/RestServiceOffline.h>

#include <fakes/base/LogCapture.h>
#include <fakes/session/SecretServiceSession.h>

#include <QTest>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

#ifdef WITH_SECRET_SERVICE
// Compile-time switch that decides each expectation below. When a secret store answers, the auth
// id must leave the configuration file. When no store answers, the id stays in the file and a
// warning is logged.
constexpr bool secretServiceAnswers = true;
#else
constexpr bool secretServiceAnswers = false;
#endif

// The path is spelled out here and matches the organization and application names set in
// initTestCase. The tests read and delete this file directly rather than going through
// Cf::ConfigFile.
QString configPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/brakmor/browser.json");
}

// The "session" object of the configuration file as it is on disk.
QJsonObject sessionInFile()
{
    QFile file(configPath());
    // A missing or unreadable file yields an empty object, so it reads as "no authid". Invalid
    // JSON does the same, because fromJson then gives a null document.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("session").toObject();
}

} // namespace

class tst_SessionTokens : public QObject
{
    Q_OBJECT

    Rest::RestServiceOffline m_rest;

    // One run of the application: a configuration file and a session over the desktop's stores.
    struct Run
    {
        // config is declared before session, so it is constructed first even though only session
        // appears in the initializer list. session receives a reference to it, and swapping the
        // two declarations would hand it an unconstructed object.
        explicit Run(Rest::IRestService &rest)
            : session(rest, config)
        {}

        Cf::ConfigFile config;
        Cr::Session session;
    };

private Q_SLOTS:
    void initTestCase()
    {
        // The tests write both the configuration file and the desktop secret store, so they may
        // only run in an isolated home.
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
        // A probe load tells whether a store answers: a failed result carries an error(), a
        // successful one does not.
        const auto probe = Cr::SecretServiceTokenStore().load();
        // When built with a secret store but none answers, the test is skipped if
        // Fakes::secretServiceRequired() is false and fails otherwise. When built without one, any
        // answering store is a failure.
        if (secretServiceAnswers && !probe) {
            if (!Fakes::secretServiceRequired())
                QSKIP("No secret store answers, and QUILLORY_ALLOW_NO_SECRET_SERVICE allows skipping");
            QFAIL(qPrintable("No secret store answers: " + probe.error()));
        }
        QVERIFY2(secretServiceAnswers || !probe, "A secret store answers where none should");
    }

    // Only the configuration file is removed after each test. The secret store entry is cleared by
    // the tests themselves.
    void cleanup() { QFile::remove(configPath()); }

    void rememberAndForget()
    {
        Fakes::LogCapture log;
        {
            Run first(m_rest);
            first.session.storeAuthId("auth-1");
            // The second store overwrites the first, which the second run checks by loading
            // "auth-2".
            first.session.storeAuthId("auth-2");
        }
        QCOMPARE(sessionInFile().contains("authid"), !secretServiceAnswers);
        // Exactly one warning is expected under the "Browser" category in the fallback case, even
        // though the id was stored twice.
        QCOMPARE(log.texts(QtWarningMsg, "Browser").size(), secretServiceAnswers ? 0 : 1);
        // The file may hold the token, so it must be neither group- nor world-readable.
        QCOMPARE(QFile(configPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        {
            Run second(m_rest);
            QCOMPARE(second.session.loadAuthId(), Cr::Result<QString>("auth-2"));
            second.session.resetAuthId();
            QCOMPARE(second.session.loadAuthId(), Cr::Result<QString>(tl::make_unexpected(Cr::Error::AuthIdNotFound)));
        }
        QVERIFY(!sessionInFile().contains("authid"));
        // After the reset, a store that answers loads an empty string rather than failing, so
        // value_or returns "". Without a store the load fails and the fallback "gone" comes back.
        QCOMPARE(Cr::SecretServiceTokenStore().load().value_or("gone"), secretServiceAnswers ? "" : "gone");
    }

    void authIdInFileMovesIntoSecretStore()
    {
        {
            Cf::ConfigFile config;
            // The id is put into the file directly, bypassing the session. The scope ends the
            // ConfigFile's lifetime before the run opens its own.
            config.setValue("session/authid", "from-file");
        }
        {
            Run run(m_rest);
            QCOMPARE(run.session.loadAuthId(), Cr::Result<QString>("from-file"));
        }

        // Loading an id found in the file moves it into the secret store when one answers, and
        // leaves it in the file otherwise.
        QCOMPARE(sessionInFile().contains("authid"), !secretServiceAnswers);
        QCOMPARE(Cr::SecretServiceTokenStore().load().value_or("none"), secretServiceAnswers ? "from-file" : "none");
        // Clears what this test put into the secret store, since cleanup only deletes the
        // configuration file.
        Cr::SecretServiceTokenStore().remove();
    }
};

int main(int argc, char **argv)
{
#ifdef WITH_SECRET_SERVICE
    // Called before QCoreApplication is created and handed argc and argv.
    Fakes::enterSecretServiceSession(argc, argv);
#endif
    QCoreApplication app(argc, argv);
    tst_SessionTokens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessiontokens.moc"
