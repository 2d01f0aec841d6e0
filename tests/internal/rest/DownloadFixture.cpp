/*
 * Sets up a local service that serves a pseudo-random archive "pkg" of archiveSize bytes and an
 * empty archive "empty", signs in once, and builds requests that carry that session's headers. A
 * DownloadCase row is built by chaining its setters; its prepare adds the row's switches to the
 * service and lays down the destination's starting state. The test then runs a Rest::Resource
 * whose signals Outcome::watch records. Finally verify checks the recorded end against the row and
 * asks the fixture whether the destination holds what After demands. prepare and mismatch both
 * build the starting bytes with initialContents, so an Unchanged check compares against exactly
 * what was written.
 */
#include "DownloadFixture.h"

#include <QDir>
#include <QTest>
#include <QFile>
#include <QFileInfo>

DownloadFixture::DownloadFixture()
{
    // The archive's bytes are kept in m_archive, because mismatch compares downloads against them.
    m_archive = m_folder.addArchive(QStringLiteral("sdk"), QStringLiteral("pkg"),
                                    Fakes::PackageFolder::pseudoRandom(archiveSize));
    m_folder.addArchive(QStringLiteral("sdk"), QStringLiteral("empty"), QByteArray());
    m_service = std::make_unique<Fakes::LocalServiceRunner>(m_folder.path());
    // The auth id returned here is the one that packageRequest passes to protocolHeaders for every
    // request.
    m_authId = m_service->signIn();
}

bool DownloadFixture::isReady() const
{
    // The size check confirms the archive really holds archiveSize bytes. The fixture is ready
    // only when the folder, the work folder, the archive and the service all hold up.
    return m_folder.isValid() && m_work.isValid() && m_archive.size() == archiveSize
           && m_service->isRunning();
}

QString DownloadFixture::errorString() const
{
    return m_service->errorString();
}

Net::Request DownloadFixture::packageRequest(qint64 offset, const QString &id)
{
    QUrl url = m_service->url(QStringLiteral("/downloadSdk"));
    url.setQuery(QStringLiteral("id=") + id);
    Net::Request request(url);
    for (const auto &[name, value] : Fakes::LocalServiceRunner::protocolHeaders(m_authId))
        request.headers.setHeader(name, value);
    // An offset of 0 or below sends no Range, so the whole archive is asked for. An offset of 1000
    // sends "bytes=1000-", which is open-ended and runs to the archive's end.
    if (offset > 0)
        request.headers.setHeader(Net::KnownHeader::Range, "bytes=" + QByteArray::number(offset) + "-");
    return request;
}

void DownloadFixture::throttle()
{
    m_service->addSwitch(LocalService::Switch::throttle(8192, std::chrono::milliseconds(10)));
}

QString DownloadFixture::workPath(const QString &name) const
{
    return m_work.filePath(name);
}

QByteArray DownloadFixture::initialContents(Initial initial) const
{
    switch (initial) {
    case Initial::Junk:
        // The 30-byte phrase repeated 200 times gives 6000 bytes, more than resumeOffset.
        return QByteArray("contents of an older download ").repeated(200);
    case Initial::Prefix:
        // These are exactly the bytes a resume at resumeOffset expects to find: 1000 of them.
        return m_archive.left(resumeOffset);
    case Initial::ShortPrefix:
        // This is 999 bytes, one fewer than the offset the request resumes from.
        return m_archive.left(resumeOffset - 1);
    case Initial::Missing:
    // Neither case has file contents, so both fall through to an empty array.
    case Initial::Folder:
        break;
    }
    return {};
}

void DownloadFixture::prepare(const QString &path, Initial initial) const
{
    // Missing leaves the path untouched, so nothing exists there when the download starts.
    if (initial == Initial::Missing)
        return;
    if (initial == Initial::Folder) {
        // The folder is created at the destination path itself, so the download meets a directory
        // where it expects a file.
        QDir().mkpath(path);
        return;
    }
    QFile file(path);
    // A failed open writes nothing and reports nothing; the later mismatch check sees the result.
    if (file.open(QIODevice::WriteOnly))
        file.write(initialContents(initial));
}

QString DownloadFixture::mismatch(const QString &path, Initial initial, After after) const
{
    const QFileInfo info(path);
    // Anything is checked first, so it passes even when nothing exists at the path.
    if (after == After::Anything)
        return {};
    // For Missing and Folder, Unchanged is judged by what exists at the path rather than by bytes.
    // Any entry at a Missing path counts against it.
    if (after == After::Unchanged && initial == Initial::Missing)
        return info.exists() ? QStringLiteral("a file that should not exist") : QString();
    if (after == After::Unchanged && initial == Initial::Folder)
        return info.isDir() ? QString() : QStringLiteral("no folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no file");
    const QByteArray contents = file.readAll();
    bool matches = false;
    switch (after) {
    case After::Archive:
        matches = contents == m_archive;
        break;
    case After::Unchanged:
        matches = contents == initialContents(initial);
        break;
    case After::Empty:
        matches = contents.isEmpty();
        break;
    case After::ArchivePrefix:
        // The contents must be strictly shorter than the archive and equal to its start. An empty
        // file qualifies; the full archive does not.
        matches = contents.size() < m_archive.size() && m_archive.startsWith(contents);
        break;
    case After::Anything:
        break;
    }
    // The message gives only the size, for example "6000 other bytes" when Junk is left in place.
    return matches ? QString() : QStringLiteral("%1 other bytes").arg(contents.size());
}

// Each finish signal increments ends, so verify can catch both a missing end and a second one. The
// lambdas capture this, so the Outcome must outlive every signal delivered while context lives.
void Outcome::watch(Rest::Resource &resource, QObject *context)
{
    QObject::connect(&resource, &Rest::Resource::downloadProgress, context,
                     [this](qint64 received, qint64) { lastReceived = received; });
    QObject::connect(&resource, &Rest::Resource::restarted, context, [this] { ++restarts; });
    QObject::connect(&resource, &Rest::Resource::finishedOk, context, [this](const QString &path) {
        ++ends;
        end = End::Ok;
        okPath = path;
    });
    QObject::connect(&resource, &Rest::Resource::finishedIOError, context, [this](Rest::IOError error) {
        ++ends;
        end = End::IOError;
        ioError = error;
    });
    QObject::connect(&resource, &Rest::Resource::finishedNetworkError, context,
                     [this](const Rest::Error &error) {
                         ++ends;
                         end = End::NetworkError;
                         networkError = error;
                     });
}

QString DownloadCase::prepare(DownloadFixture &fixture) const
{
    for (const LocalService::Switch &item : switches)
        fixture.service().addSwitch(item);
    // An empty destination means the download goes to download.part in the fixture's work folder.
    const QString path = destination.isEmpty() ? fixture.workPath(QStringLiteral("download.part")) : destination;
    fixture.prepare(path, initial);
    return path;
}

void DownloadCase::verify(DownloadFixture &fixture, const Outcome &outcome, const QString &path) const
{
    // Requiring exactly one end rejects a download that never finished as well as one that
    // reported twice.
    QCOMPARE(outcome.ends, 1);
    QCOMPARE(outcome.end, end);
    if (end == Outcome::End::Ok)
        QCOMPARE(outcome.okPath, path);
    if (end == Outcome::End::IOError)
        QCOMPARE(outcome.ioError, ioError);
    if (end == Outcome::End::NetworkError)
        QCOMPARE(outcome.networkError, networkError);
    // The destination is checked only after the signals, with the same Initial that prepare used.
    const QString mismatch = fixture.mismatch(path, initial, after);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A new row starts from the defaults: package "pkg", an Ok end and After::Anything. The chained
// setters below then refine it.
DownloadCase DownloadCase::resuming(qint64 offset, DownloadFixture::Initial initial)
{
    DownloadCase row;
    row.offset = offset;
    row.initial = initial;
    return row;
}

// Each setter returns *this so that calls chain. Switches accumulate in order, and prepare adds
// them to the service in that same order.
DownloadCase &DownloadCase::serving(const LocalService::Switch &item)
{
    switches.append(item);
    return *this;
}

DownloadCase &DownloadCase::ofPackage(const QString &packageId)
{
    id = packageId;
    return *this;
}

DownloadCase &DownloadCase::into(const QString &path)
{
    destination = path;
    return *this;
}

DownloadCase &DownloadCase::endsOk(DownloadFixture::After expected)
{
    end = Outcome::End::Ok;
    after = expected;
    return *this;
}

DownloadCase &DownloadCase::endsWithIOError(Rest::IOError error, DownloadFixture::After expected)
{
    end = Outcome::End::IOError;
    ioError = error;
    after = expected;
    return *this;
}

// The code and message become a Rest::Error, which verify compares with the one the handle
// reported.
DownloadCase &DownloadCase::endsWithNetworkError(quint16 code, const QString &message,
                                                 DownloadFixture::After expected)
{
    end = Outcome::End::NetworkError;
    networkError = Rest::Error(code, message);
    after = expected;
    return *this;
}
