#pragma once

#include <rest/Resource.h>

#include <network/Request.h>

#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/PackageFolder.h>

#include <QList>
#include <QMetaType>
#include <QTemporaryDir>
#include <QObject>
#include <QString>

#include <memory>

// The service, its archives and a work folder for the download tests.
class DownloadFixture
{
public:
    static constexpr int archiveSize = 300000;
    static constexpr qint64 resumeOffset = 1000;

    DownloadFixture();

    bool isReady() const;
    QString errorString() const;
    Fakes::LocalServiceRunner &service() { return *m_service; }
    const QByteArray &archive() const { return m_archive; }

    // A signed-in request for the package "pkg" (or "empty", which has no bytes), with the
    // "Range" of `offset` when it is above 0.
    Net::Request packageRequest(qint64 offset, const QString &id = QStringLiteral("pkg"));
    // The service sends the archive slowly enough for a test to act while it comes.
    void throttle();
        // A path in a fresh folder of the test's own.
    QString workPath(const QString &name) const;

    // What the destination holds before the download.
    enum class Initial { Missing, Junk, Prefix, ShortPrefix, Folder };
    // What it must hold after.
    enum class After { Archive, Unchanged, Empty, ArchivePrefix, Anything };

    void prepare(const QString &path, Initial initial) const;
    // Empty when the destination holds what it must; otherwise what it holds instead.
    QString mismatch(const QString &path, Initial initial, After after) const;

private:
    Fakes::PackageFolder m_folder;
    QTemporaryDir m_work;
    QByteArray m_archive;
    std::unique_ptr<Fakes::LocalServiceRunner> m_service;
    QByteArray m_authId;

    QByteArray initialContents(Initial initial) const;
};

// What a download handle told its owner.
struct Outcome
{
    enum class End { None, Ok, IOError, NetworkError };

    int ends = 0;
    End end = End::None;
    QString okPath;
    Rest::IOError ioError = Rest::IOError::Unknown;
    Rest::Error networkError;
    qint64 lastReceived = -1;
    int restarts = 0;

    // Follows the handle's signals for as long as `context` lives.
    void watch(Rest::Resource &resource, QObject *context);
};

// One row of a table of download outcomes: the service's switches, the request, the destination
// before, and what the handle and the destination show after.
struct DownloadCase
{
    QList<LocalService::Switch> switches;
    QString id = QStringLiteral("pkg");
    qint64 offset = 0;
    DownloadFixture::Initial initial = DownloadFixture::Initial::Missing;
    QString destination; // empty: a file in the work folder
    Outcome::End end = Outcome::End::Ok;
    Rest::Error networkError;
    Rest::IOError ioError = Rest::IOError::Unknown;
    DownloadFixture::After after = DownloadFixture::After::Anything;

    static DownloadCase resuming(qint64 offset, DownloadFixture::Initial initial);
    DownloadCase &serving(const LocalService::Switch &item);
    DownloadCase &ofPackage(const QString &packageId);
    DownloadCase &into(const QString &path);
    DownloadCase &endsOk(DownloadFixture::After expected);
    DownloadCase &endsWithIOError(Rest::IOError error, DownloadFixture::After expected);
    DownloadCase &endsWithNetworkError(quint16 code, const QString &message, DownloadFixture::After expected);

    // Sets up the service and the destination; returns the destination's path.
    QString prepare(DownloadFixture &fixture) const;
    // Checks the handle's outcome and the destination with QCOMPARE.
    void verify(DownloadFixture &fixture, const Outcome &outcome, const QString &path) const;
};

Q_DECLARE_METATYPE(DownloadCase)
Q_DECLARE_METATYPE(Outcome::End)
Q_DECLARE_METATYPE(DownloadFixture::Initial)
Q_DECLARE_METATYPE(DownloadFixture::After)
