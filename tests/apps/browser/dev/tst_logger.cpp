#include "StderrCapture.h"

#include <browser/dev/LogModel.h>
#include <browser/dev/Logger.h>

#include <fakes/base/LogCapture.h>
#include <fs/Utils.h>
#include <network/HttpMethod.h>
#include <network/Request.h>
#include <network/Response.h>
#include <rest/Resource.h>
#include <rest/Types.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <thread>
#include <vector>

using App::Dev::Logger;

namespace {

// "[2026-12-12 9:05:01.042 UTC] (info) <Net> text" gives "(info) <Net> text".
const QRegularExpression LINE(QStringLiteral(
    R"(^\[\d{4}-\d\d-\d\d \d{1,2}:\d\d:\d\d\.\d{3} [^\]]+\] (\((?:debug|info|warning|critical)\) .*)$)"));

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines without their time stamps; a line that is not whole is kept as it is, marked.
QStringList withoutTimes(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = LINE.match(line);
        result << (match.hasMatch() ? match.captured(1) : QStringLiteral("BROKEN: ") + line);
    }
    return result;
}

void writeFile(const QString &path, const QByteArray &text, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // The buffered bytes must reach the file first: written later, they would stamp it anew.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QStringList HEADER{
    QStringLiteral("(info) <Browser> Brakmor Quillory version: 2.1.5 , build: 12848"),
    QStringLiteral("(info) <Browser> Latest supported SDK version: 2.22.0.2"),
};

} // namespace

class tst_Logger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAFreshFileAndKeepsTwoBefore()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        writeFile(dir.filePath("browser_0.log"), "run 3", now.addSecs(-10));
        writeFile(dir.filePath("browser_1.log"), "run 2", now.addSecs(-20));
        writeFile(dir.filePath("browser_2.log"), "run 1", now.addSecs(-30));
        {
            StderrCapture quiet;
            Logger logger(dir.path());
        }
        QCOMPARE(contentOf(dir.filePath("browser_1.log")), QByteArray("run 3"));
        QCOMPARE(contentOf(dir.filePath("browser_2.log")), QByteArray("run 2"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void headerLinesAndFileMode()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config/brakmor/browser"));
        StderrCapture errors;
        QString path;
        {
            Logger logger(folder);
            path = logger.filePath();
        }
        QCOMPARE(path, QDir(folder).filePath(QStringLiteral("browser_0.log")));
        const QStringList lines = withoutTimes(linesOf(path));
        QCOMPARE(lines, HEADER + QStringList{QStringLiteral("(info) <Browser> Log filepath: ") + path});
        QCOMPARE(withoutTimes(QString::fromUtf8(errors.text()).split('\n', Qt::SkipEmptyParts)), lines);

        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // Works as root too: no one can make a folder below a regular file.
    void anUnwritableFolderLeavesStandardErrorOnly()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("file"), "x", QDateTime::currentDateTime());
        const QString folder = dir.filePath(QStringLiteral("file/logs"));
        StderrCapture errors;
        {
            Fakes::LogCapture before;
            Logger logger(folder);
            qInfo("after the failure");
            const QStringList warnings = before.texts(QtWarningMsg, QStringLiteral("Browser"));
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().startsWith(QLatin1String("Log file open error (errno: ")), qPrintable(warnings.first()));
            QVERIFY(warnings.first().endsWith(QLatin1String("), filepath: ") + folder + QLatin1String("/browser_0.log")));
        }
        QVERIFY(!QFileInfo::exists(folder + QLatin1String("/browser_0.log")));
        const QStringList lines = withoutTimes(QString::fromUtf8(errors.text()).split('\n', Qt::SkipEmptyParts));
        QVERIFY(lines.contains(QStringLiteral("(info) default after the failure")) || lines.contains(QStringLiteral("(info) after the failure")));
    }

    // Whatever was put where the new log goes (a link to a file that does not exist yet, which the
    // earlier logs leave in place) goes itself: nothing is written where it leads.
    void aLinkWhereTheLogGoesIsNotFollowed_data()
    {
        QTest::addColumn<QString>("target");

        QTest::newRow("a file in another folder") << "../elsewhere/victim";
        QTest::newRow("a file beside the logs") << "victim";
    }

    void aLinkWhereTheLogGoesIsNotFollowed()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("logs"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(dir.filePath("elsewhere")));
        QVERIFY(QFile::link(target, Fs::join(folder, "browser_0.log")));
        const QString victim = QDir::cleanPath(Fs::join(folder, target));
        {
            StderrCapture quiet;
            Logger logger(folder);
        }
        QVERIFY(!QFileInfo::exists(victim));
        const QFileInfo log(Fs::join(folder, "browser_0.log"));
        QVERIFY(log.isFile() && !log.isSymLink());
        QCOMPARE(withoutTimes(linesOf(log.filePath())).mid(0, 2), HEADER);
    }

    void linesOfManyThreadsStayWhole()
    {
        QTemporaryDir dir;
        QString path;
        {
            StderrCapture quiet;
            Logger logger(dir.path());
            path = logger.filePath();
            std::vector<std::thread> threads;
            for (int t = 0; t < 8; ++t)
                threads.emplace_back([t] {
                    for (int i = 0; i < 10000; ++i)
                        qInfo("thread %d line %d of a message long enough to be written in pieces", t, i);
                });
            for (std::thread &thread : threads)
                thread.join();
        }
        const QStringList lines = withoutTimes(linesOf(path));
        QCOMPARE(lines.size(), 3 + 8 * 10000);
        QSet<QString> distinct;
        for (int i = 3; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(QLatin1String("(info) thread ")), qPrintable(lines[i]));
            QVERIFY2(lines[i].endsWith(QLatin1String("written in pieces")), qPrintable(lines[i]));
            distinct.insert(lines[i]);
        }
        QCOMPARE(distinct.size(), 8 * 10000);
    }

    void hooksWriteOneLineEach_data()
    {
        QTest::addColumn<int>("hook");
        QTest::addColumn<QString>("expected");
        QTest::newRow("request sent")
            << 0 << "(info) <Net> Sending request id: 41, method: GET, url: https://api.example/v1/sdk";
        QTest::newRow("request ok") << 1 << "(info) <Net> Request finished id: 7, Ok";
        QTest::newRow("request failed")
            << 2 << "(info) <Net> Request finished id: 8, error: 99, errorString: Host %1 not found";
        QTest::newRow("rest error") << 3 << "(info) <Rest> Rest error code: 12, message: Bad token";
        QTest::newRow("download")
            << 4 << "(info) <Net> Starting download id: 5, from: https://cdn.example/p.zip, to: /d/p.zip.part";
        QTest::newRow("installed") << 5 << "(info) <Pk> Package installed id: sdk-1, path: /d/sdks/sdk-1";
        QTest::newRow("uninstalled") << 6 << "(info) <Pk> Package uninstalled id: sdk-2, path: /d/sdks/sdk-2";
        QTest::newRow("redirected")
            << 7 << "(info) <Net> Request redirected id: 3, location: https://mirror.example/p.zip";
    }

    void hooksWriteOneLineEach()
    {
        QFETCH(int, hook);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QString path;
        {
            StderrCapture quiet;
            Logger logger(dir.path());
            path = logger.filePath();
            switch (hook) {
            case 0: {
                Net::Request request(QUrl("https://user:secret@api.example/v1/sdk?token=x#part"));
                request.id = 41;
                logger.onNetRequestSent(request, Net::HttpMethod::GET);
                break;
            }
            case 1: {
                Net::Response response;
                response.requestId = 7;
                logger.onNetRequestDone(response);
                break;
            }
            case 2: {
                Net::Response response;
                response.requestId = 8;
                response.errorCode = 99;
                response.errorMessage = QStringLiteral("Host %1 not found");
                logger.onNetRequestDone(response);
                break;
            }
            case 3:
                logger.onRestError(Rest::Error(12, QStringLiteral("Bad token")));
                break;
            case 4: {
                Rest::Resource resource(QStringLiteral("/d/p.zip.part"), nullptr);
                logger.onDownloadStart(5, resource, QStringLiteral("https://cdn.example/p.zip?token=x"));
                break;
            }
            case 5:
                logger.onPackageInstalled(QByteArray("sdk-1\0rest", 10), QStringLiteral("/d/sdks/sdk-1"));
                break;
            case 6:
                logger.onPackageUninstalled("sdk-2", QStringLiteral("/d/sdks/sdk-2"));
                break;
            case 7:
                logger.onNetRedirected(3, QUrl("https://mirror.example/p.zip?sig=abc"));
                break;
            }
        }
        const QStringList lines = withoutTimes(linesOf(path));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.last(), expected);
    }

    void aHookOfADisabledCategoryWritesNothing()
    {
        QTemporaryDir dir;
        QString path;
        QLoggingCategory::setFilterRules(QStringLiteral("Pk.info=false"));
        {
            StderrCapture quiet;
            Logger logger(dir.path());
            path = logger.filePath();
            logger.onPackageInstalled("sdk-1", QStringLiteral("/d"));
        }
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(linesOf(path).size(), 3);
    }

    // The model tells its views of the removal while the logger's lock is held.
    void aWarningRaisedUnderTheLockDoesNotHang()
    {
        QTemporaryDir dir;
        StderrCapture errors;
        {
            Logger logger(dir.path());
            auto *model = static_cast<App::Dev::LogModel *>(logger.logModel());
            model->add(App::Dev::LogModel::Info, QStringLiteral("entry"));
            connect(model, &QAbstractItemModel::rowsRemoved, [] { qWarning("seen while clearing"); });
            logger.clear();
            QCOMPARE(model->rowCount(), 0);
            logger.clear();
        }
        QVERIFY(errors.text().contains("(warning) seen while clearing"));
    }
};

QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_logger.moc"
