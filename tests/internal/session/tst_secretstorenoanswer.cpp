// The secret store's calls when its service accepts the connection and then never answers, as a
// hung service or a locked collection's unanswered prompt does: each returns within its time,
// and the session keeps the auth id in the configuration file instead.

#include <fakes/base/Isolation.h>
#include <session/SecretServiceTokenStore.h>
#include <session/Session.h>

#include <config/ConfigFile.h>
#include <rest/RestServiceOffline.h>

#include <fakes/base/LogCapture.h>

#include <QTest>

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A session bus that takes connections into its backlog and never says a word.
class SilentBus
{
public:
    explicit SilentBus(const QString &path)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_socket < 0 || name.size() >= int(sizeof(address.sun_path)))
            return;
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_listening = ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
                      && ::listen(m_socket, 16) == 0;
    }
    ~SilentBus()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool isListening() const { return m_listening; }

private:
    int m_socket;
    bool m_listening = false;
};

} // namespace

class tst_SecretStoreNoAnswer : public QObject
{
    Q_OBJECT

    Rest::RestServiceOffline m_rest;

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
    }

    void everyCallReturns()
    {
        Cr::SecretServiceTokenStore store(100ms);

        const auto stored = store.store("auth-1");
        QVERIFY(!stored);
        QCOMPARE(stored.error(), QStringLiteral("the secret store did not answer within 100 ms"));
        // No second wait: the store counts as absent now.
        QCOMPARE(store.load().error(), QStringLiteral("the secret store did not answer before"));
        QCOMPARE(store.remove().error(), QStringLiteral("the secret store did not answer before"));
    }

    void sessionFallsBackToTheFile()
    {
        Fakes::LogCapture log;
        Cf::ConfigFile config;
        Cr::Session session(m_rest, config, std::make_unique<Cr::SecretServiceTokenStore>(100ms));

        session.storeAuthId("auth-2");
        session.storeAuthId("auth-3");

        QCOMPARE(config.getValue("session/authid").toString(), QStringLiteral("auth-3"));
        QCOMPARE(session.loadAuthId(), Cr::Result<QString>("auth-3"));
        QCOMPARE(log.texts(QtWarningMsg, "Browser").size(), 1);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    const SilentBus bus(folder.filePath(QStringLiteral("bus")));
    if (!bus.isListening())
        qFatal("the silent bus does not listen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(folder.filePath(QStringLiteral("bus"))));
    QCoreApplication app(argc, argv);
    tst_SecretStoreNoAnswer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secretstorenoanswer.moc"
