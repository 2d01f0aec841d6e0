#pragma once

#include <package/Error.h>

#include <QByteArray>
#include <QString>

// The records under which a package service keeps its unfinished tasks in the configuration file
// from one session to the next: one compact JSON object per task.
namespace Pk::Private {

// A download: the archive it writes, the folder it installs to, how far it got.
struct InstallData
{
    QString name;
    QString archPath;
    // -1 when the task could not tell.
    qint64 archCurrBytes = -1;
    // -1 when unknown.
    qint64 archTotalBytes = -1;
    // The archive's size as its catalogue record declares it; -1 when unknown.
    qint64 archDeclaredBytes = -1;
    // The size past which the download fails; -1 when unknown (records of older versions).
    qint64 archBoundBytes = -1;
    // The validator of the service's file the part file began, as the service named it; empty
    // when it named none (and in records of older versions). Checked where it is sent.
    QByteArray archValidator;
    QString dstPath;
    // The task's state when it was saved.
    qint32 state = 0;
    quint64 diskSpaceUsage = 0;
};

// An unpacking: the archive, the folder it becomes, the entries already written.
struct UnzipData
{
    QString name;
    QString zipPath;
    QString dstPath;
    quint64 extractedEntries = 0;
    quint64 diskSpaceUsage = 0;
    // The user cancelled it while its job ran: the next session removes its files, never installs it.
    bool cancelled = false;
};

QByteArray writeInstallData(const InstallData &data);
// InvalidTaskRecord for a value that is not a JSON object or lacks the archive or the folder.
Result<InstallData> readInstallData(const QByteArray &bytes);

QByteArray writeUnzipData(const UnzipData &data);
// InvalidTaskRecord for a value that is not a JSON object or lacks the name, the archive or the
// folder.
Result<UnzipData> readUnzipData(const QByteArray &bytes);
// Whether the value is the record of an unpacking cancelled while its job ran; false for anything
// else, without a word.
bool isCancelledUnzip(const QByteArray &bytes);

// A package id as one segment of a configuration key, and back. Both ways are UTF-8, so that an
// id of any characters comes back as the same bytes.
QString idToKey(const QByteArray &id);
QByteArray keyToId(const QString &key);

} // namespace Pk::Private
