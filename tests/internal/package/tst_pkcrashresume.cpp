#include <package/InternalName.h>
#include <package/Sdk.h>
#include <package/Services/SdkService.h>

#include <config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <fs/Place.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <rest/RestService.h>
#include <tbb/Queue.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/package/ArchiveWriter.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using Fakes::LocalServiceRunner;
using LocalService::Switch;

namespace {

constexpr char SESSION_ARGUMENT[] = "--session";
constexpr char SDK_ID[] = "sdk-crash";
constexpr int FILE_COUNT = 6000;
constexpr int FILE_SIZE = 512;
constexpr int WAIT_LIMIT_MS = 60000;
// The archive's size, which the record declares: the test sets it for its sessions.
constexpr char ARCHIVE_SIZE_VARIABLE[] = "QUILLORY_CRASH_ARCHIVE_SIZE";

Pk::Sdk crashSdk()
{
    Pk::Sdk sdk;
    sdk.id = SDK_ID;
    sdk.name = QStringLiteral("Crash SDK");
    sdk.edition = Pr::Edition::Tessel;
    sdk.osType = Utils::OsType::Linux;
    sdk.version = "1.0";
    sdk.size = qEnvironmentVariable(ARCHIVE_SIZE_VARIABLE).toULongLong();
    sdk.uncompressed_size = 4000000;
    return sdk;
}

QByteArray fileName(int index)
{
    return "data/file" + QByteArray::number(index);
}

// Many small files, so that unpacking takes long enough to be cut short; stored data that no
// compression shrinks, so that the transfer does too.
QByteArray writePackage(const QString &path)
{
    {
        Fakes::ArchiveWriter writer(path, Fakes::ArchiveWriter::Format::Zip);
        writer.addFile("pkg/manifest", "<sdk/>");
        for (int i = 0; i < FILE_COUNT; ++i)
            writer.addFile("pkg/" + fileName(i), Fakes::PackageFolder::pseudoRandom(FILE_SIZE, quint32(i)));
        if (!writer.close())
            return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One signed-in session of the SDK service over the configuration of this test's home, as the
// program builds it.
struct Session
{
    Session(const QUrl &service, const QByteArray &authId, const QString &dataLocation)
    {
        hosts->addHost(service, 0);
        rest.setMirrorId("local");
        rest.setAuthId(authId);
        fs.setDataLocation(dataLocation);
    }

    Net::ThreadedNetworkService network;
    Net::ThreadedDownloadService downloads;
    std::unique_ptr<Rest::IHostProvider> hosts = Rest::IHostProvider::create();
    Rest::RestService rest{network, downloads, *hosts, "MACHINE", "2.1.5"};
    Cf::ConfigFile config;
    Fs::FileSystem fs{config};
    Pk::SdkService sdks{fs, config, rest};
};

// The child: starts a session, installs the SDK unless a task of it comes back, or removes the
// package folder given after the data location, and runs until it is killed.
int runSession(const QStringList &arguments)
{
    Session session(QUrl(arguments.at(2)), arguments.at(3).toLatin1(), arguments.at(4));
    session.sdks.init();
    if (arguments.size() > 5) {
        if (!session.sdks.uninstall(crashSdk(), arguments.at(5)))
            return 3;
    } else if (!session.sdks.contains(SDK_ID) && !session.sdks.install(crashSdk(), {})) {
        return 2;
    }
    return QCoreApplication::exec();
}

// An installed package folder of many files, as an install leaves it.
bool writePackageFolder(const QString &folder)
{
    if (!QDir().mkpath(folder + "/data"))
        return false;
    QFile manifest(folder + "/manifest");
    if (!manifest.open(QIODevice::WriteOnly) || manifest.write("<sdk/>") < 0)
        return false;
    for (int i = 0; i < FILE_COUNT; ++i) {
        QFile file(folder + "/" + QString::fromLatin1(fileName(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(FILE_SIZE, 'x')) != FILE_SIZE)
            return false;
    }
    return true;
}

} // namespace

// A session killed in mid-download and the next one killed in mid-unpack lose nothing: the
// session after them finishes the install from what they left.
class tst_PkCrashResume : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Fakes::PackageFolder m_packages;
    QByteArray m_archive;
    std::unique_ptr<LocalServiceRunner> m_service;
    QByteArray m_authId;

    QString dataLocation() const { return m_dir.filePath("data"); }
    QString archivePath() const
    {
        return dataLocation() + "/.tmp/" + Pk::internalName(crashSdk()) + ".zip";
    }
    QString extractionFolder() const { return dataLocation() + "/.tmp/" + Pk::internalName(crashSdk()); }

    // Runs a session in a child process and kills it once `cut` holds; the session removes the
    // package folder when one is given.
    bool killSessionWhen(const std::function<bool()> &cut, const QString &removed = {})
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{SESSION_ARGUMENT, m_service->url().toString(), QString::fromLatin1(m_authId),
                              dataLocation()};
        if (!removed.isEmpty())
            arguments << removed;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForStarted())
            return false;
        QDeadlineTimer deadline(WAIT_LIMIT_MS);
        while (!cut() && child.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(1);
        const bool cutInTime = child.state() == QProcess::Running && cut();
        child.kill();
        child.waitForFinished();
        return cutInTime;
    }

    // A package folder made there, and a session killed once its removal has taken the manifest.
    bool killInMidRemoval(const QString &folder)
    {
        return writePackageFolder(folder)
               && killSessionWhen([&] { return !QFileInfo::exists(folder + "/manifest"); }, folder);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QVERIFY(m_dir.isValid() && m_packages.isValid());
        m_archive = writePackage(m_packages.archivePath("sdk", SDK_ID));
        QVERIFY(!m_archive.isEmpty());
        qputenv(ARCHIVE_SIZE_VARIABLE, QByteArray::number(m_archive.size()));
        m_service = std::make_unique<LocalServiceRunner>(m_packages.path());
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        m_authId = m_service->signIn();
    }

    void killedInMidDownloadThenInMidUnpack()
    {
        // Slow enough to be caught in the middle, whatever the machine.
        m_service->addSwitch(Switch::throttle(16384, 5ms).onPath("/downloadSdk"));
        const QString part = archivePath() + ".part";
        QVERIFY(killSessionWhen([&] { return QFileInfo(part).size() > m_archive.size() / 4; }));
        const qint64 kept = QFileInfo(part).size();
        QVERIFY(kept > 0 && kept < m_archive.size());

        m_service->server().switches().clear();
        QVERIFY(killSessionWhen([&] { return QFileInfo::exists(extractionFolder()); }));
        QVERIFY2(QFileInfo::exists(archivePath()), "the unpacking ended before the kill");
        QFile archive(archivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(archive.readAll() == m_archive);
        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).header("Range"), QByteArray());
        QCOMPARE(requests.at(1).header("Range"), "bytes=" + QByteArray::number(kept) + "-");
        // The session was killed before it was ever paused: the file it began was named as it
        // began, and the rest asked for is of that file only.
        QVERIFY(!requests.at(0).hasHeader("If-Range"));
        QVERIFY2(requests.at(1).header("If-Range").startsWith('"'), requests.at(1).header("If-Range").constData());

        Session session(m_service->url(), m_authId, dataLocation());
        QSignalSpy installed(&session.sdks, &Pk::PackageService::installed);
        session.sdks.init();
        QVERIFY(installed.wait(WAIT_LIMIT_MS));

        const QString folder = installed.at(0).at(1).toString();
        QCOMPARE(folder, dataLocation() + "/sdks/" + Pk::internalName(crashSdk()));
        for (int i = 0; i < FILE_COUNT; i += 997) {
            QFile file(folder + "/" + QString::fromLatin1(fileName(i)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == Fakes::PackageFolder::pseudoRandom(FILE_SIZE, quint32(i)));
        }
        QCOMPARE(QDir(folder + "/data").count() - 2, uint(FILE_COUNT));
        QCOMPARE(m_service->requests().size(), 2);
        QVERIFY(session.config.keys("sdk").isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
    }

    // A session killed while it removes a package folder, its manifest gone and most of its files
    // still there: the next session finishes the removal.
    void killedInMidRemovalIsFinishedAtTheNextStart()
    {
        const QString folder = dataLocation() + "/sdks/removed";
        QVERIFY(killInMidRemoval(folder));
        QVERIFY2(QFileInfo::exists(folder + "/data"), "the removal ended before the kill");

        Session session(m_service->url(), m_authId, dataLocation());
        QSignalSpy uninstalled(&session.sdks, &Pk::PackageService::uninstalled);
        session.sdks.init();
        QVERIFY(uninstalled.wait(WAIT_LIMIT_MS));
        QCOMPARE(uninstalled.at(0).at(1).toString(), folder);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(session.config.keys("sdk").isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
    }

    // The recorded folder was replaced by another one of that name since: it stays.
    void anUnfinishedRemovalOfAReplacedFolderIsDropped()
    {
        const QString folder = dataLocation() + "/sdks/replaced";
        QVERIFY(killInMidRemoval(folder));
        // Made while the old one still exists, so that it cannot get the old one's inode.
        const QString away = dataLocation() + "/away";
        QVERIFY(QDir().rename(folder, away) && QDir().mkpath(folder + "/mine") && QDir(away).removeRecursively());

        Session session(m_service->url(), m_authId, dataLocation());
        QSignalSpy enqueued(&session.sdks, &Pk::PackageService::enqueued);
        session.sdks.init();
        QCOMPARE(enqueued.size(), 0);
        QVERIFY(QFileInfo::exists(folder + "/mine"));
        QVERIFY(session.config.keys("sdk").isEmpty());
    }

    // A record rewritten to name a folder of the user's, as that folder is now: the folder is not in
    // the kind's folder of the data location, or is one no removal takes, and stays whole.
    void anUnfinishedRemovalOfAFolderOfTheUsersIsDropped_data()
    {
        QTest::addColumn<QString>("victim");
        QTest::newRow("a project of the user's") << m_dir.filePath("projects/MyGame");
        QTest::newRow("documents") << QDir::homePath() + "/Documents";
        QTest::newRow("home") << QDir::homePath();
    }
    void anUnfinishedRemovalOfAFolderOfTheUsersIsDropped()
    {
        QFETCH(QString, victim);
        QVERIFY(killInMidRemoval(m_dir.filePath("hostile/sdks/pkg")));
        QVERIFY(Fakes::makeTree(victim, {"thesis/chapter1.txt"}));
        const QStringList before = Fakes::snapshotTree(victim);
        {
            Cf::ConfigFile config;
            for (const QString &key : config.keys("sdk")) {
                if (key.endsWith("/path"))
                    config.setValue("sdk/" + key, victim);
                if (key.endsWith("/identity"))
                    config.setValue("sdk/" + key, Fs::identityKey(victim));
            }
            config.sync();
        }

        Session session(m_service->url(), m_authId, dataLocation());
        QSignalSpy enqueued(&session.sdks, &Pk::PackageService::enqueued);
        session.sdks.init();
        QCOMPARE(enqueued.size(), 0);
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(Fakes::snapshotTree(victim), before);
        QVERIFY(session.config.keys("sdk").isEmpty());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
    QCoreApplication::setApplicationName(QStringLiteral("browser"));
    const QStringList arguments = QCoreApplication::arguments();
    if ((arguments.size() == 5 || arguments.size() == 6) && arguments.at(1) == QLatin1String(SESSION_ARGUMENT))
        return runSession(arguments);
    tst_PkCrashResume test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pkcrashresume.moc"
