/*
 * Installs an update into the installation root under a journal, so that an interrupted run can be
 * finished or undone by the next one. run first drops a half-written journal and recovers from any
 * journal it finds. It then walks the update, checks refusals, makes a backup folder, and records
 * each file (with whether it existed) and each newly needed folder. The journal phase is written
 * before each stage: Backup, then Replace, Rollback when replacing fails, and Done in finish.
 * Installed files are replaced by copying to a hidden part sibling and renaming it over them. Each
 * change follows m_seam.beforeChange(), and copies, renames and removals go through retry().
 */
#include "Installer.h"

#include "BackupFolder.h"
#include "Refusals.h"
#include "Walk.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Updater {

namespace {

// Covers the waits of an exiting application that still holds its files: 50 attempts, each failed
// one followed by a pause.
constexpr int RETRY_ATTEMPTS = 50;

const char *text(bool value)
{
    return value ? "true" : "false";
}

// Where a file is written before it is renamed over its target. Hidden, so that no update carries
// one and the walk never takes one for part of an update.
QString partSibling(const QString &target)
{
    // For example, "/opt/q/lib/a.so" gets "/opt/q/lib/.a.so.quillory-part".
    const QFileInfo info(target);
    return info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(".quillory-part");
}

void logRemovalFailure(const QString &path, const Files::Failure &failure)
{
    qInfo().noquote() << QStringLiteral("Failed to remove %1 (Code: %2, Message: %3)")
                             .arg(path)
                             .arg(failure.code)
                             .arg(failure.message);
}

} // namespace

Installer::Installer(const Args &args, Seam &seam, InstallationLock *lock)
    : m_args(args)
    , m_seam(seam)
    , m_lock(lock)
{}

int Installer::run()
{
    const QString root = m_args.browserPath;
    // A part left by an interrupted journal write is discarded before the journal itself is read.
    if (Files::typeOf(Journal::partPath(root)) != Files::Type::None) {
        m_seam.beforeChange();
        Journal::removePart(root);
    }
    switch (Journal::read(root, m_journal)) {
    case Journal::Reading::Unreadable:
        qInfo().noquote() << "Unreadable journal:" << Journal::path(root);
        return 1;
    case Journal::Reading::Read:
        // A failed recovery stops the run before any new update is applied.
        if (!recover())
            return 1;
        break;
    case Journal::Reading::Absent:
        break;
    }
    if (m_seam.recoverOnly())
        return 0;

    PathList files;
    PathList folders;
    if (QString unreadable; !collectFiles(m_args.updatePath, files, folders, unreadable)) {
        qInfo().noquote() << "Can't read the update:" << unreadable;
        return 1;
    }
    if (const QString refused = refusal(m_args, files, folders, m_seam); !refused.isEmpty()) {
        qInfo().noquote() << "Refused:" << refused;
        return 1;
    }
    QString unsafe;
    // Reset after recovery, so this run's entries never mix with the recovered run's.
    m_journal = Journal();
    m_journal.backupFolder = makeBackupFolder(m_args.backupPath, m_seam, unsafe);
    if (m_journal.backupFolder.isEmpty()) {
        qInfo().noquote() << "Refused:" << unsafe << m_args.backupPath;
        return 1;
    }
    // Whether each file existed decides, on rollback, between restoring it from the backup and
    // removing it.
    for (const QString &path : files)
        m_journal.files.push_back({path, Files::typeOf(installed(path)) != Files::Type::None});
    // Only folders absent from the installation are recorded, so a rollback removes no folder the
    // installation already had.
    for (const QString &path : folders) {
        if (Files::typeOf(installed(path)) == Files::Type::None)
            m_journal.addedFolders.append(path);
    }

    // Nothing installed has changed yet at this stage, so abandon() only drops the backup and the
    // journal.
    if (!setPhase(Journal::Phase::Backup) || !backupBrowser())
        return abandon();
    // The backup must be on the disk before the first installed file is replaced.
    m_seam.syncFileSystem(m_journal.backupFolder);
    if (!setPhase(Journal::Phase::Replace))
        return abandon();
    if (!updateBrowser()) {
        // A failed restore leaves the journal in Rollback, so the next run's recover() tries the
        // restore again.
        if (restoreBackup())
            finish();
        return 1;
    }
    if (!finish())
        return 1;
    launchBrowser(m_args, m_lock);
    return 0;
}

int Installer::abandon()
{
    // The backup goes before the journal; a crash in between leaves a journal whose recovery still
    // ends in finish().
    removeBackup();
    if (Files::typeOf(Journal::path(m_args.browserPath)) != Files::Type::None) {
        m_seam.beforeChange();
        Journal::remove(m_args.browserPath);
    }
    return 1;
}

bool Installer::recover()
{
    qInfo().noquote() << "Interrupted update found. Phase:" << phaseName(m_journal.phase);
    bool ok = true;
    // In Backup or Done nothing installed needs undoing, so only finish() runs.
    if (m_journal.phase == Journal::Phase::Replace || m_journal.phase == Journal::Phase::Rollback)
        ok = restoreBackup();
    ok = ok && finish();
    qInfo().noquote() << "Recovery done. Result:" << text(ok);
    return ok;
}

bool Installer::backupBrowser()
{
    qInfo().noquote() << "Backup browser...";
    // Stops at the first file that cannot be backed up.
    const bool ok = std::all_of(m_journal.files.begin(), m_journal.files.end(), [this](Journal::File &file) {
        const QString source = installed(file.path);
        if (!file.existed)
            return true;
        if (Files::typeOf(source) == Files::Type::None) {
            file.existed = false;
            return true;
        }
        const QString target = backedUp(file.path);
        // Mirrors the file's relative folders inside the backup folder.
        QDir().mkpath(QFileInfo(target).path());
        qInfo().noquote() << "Copy:" << source << "->" << target;
        m_seam.beforeChange();
        // The backup is copied straight to its final name: it is private and only counts once the
        // Replace phase is written.
        return tryToCopyFile(source, target, target, m_seam.fails(Operation::BackupCopy));
    });
    qInfo().noquote() << "Backup done. Result:" << text(ok);
    return ok;
}

bool Installer::updateBrowser()
{
    qInfo().noquote() << "Update browser...";
    // Folders are made in list order, each with the update's bits or 0755 when those cannot be
    // read. A failure here shows up when files are copied into it.
    for (const QString &folder : qAsConst(m_journal.addedFolders)) {
        const int mode = Files::modeOf(fromUpdate(folder));
        m_seam.beforeChange();
        Files::makeFolder(installed(folder), mode_t(mode < 0 ? 0755 : mode));
    }
    // Stops at the first file that cannot be replaced.
    const bool ok = std::all_of(m_journal.files.begin(), m_journal.files.end(), [this](const Journal::File &file) {
        const QString source = fromUpdate(file.path);
        // Gone from the update since the walk: nothing to install.
        return Files::typeOf(source) == Files::Type::None
               || copyFile(source, installed(file.path), false, m_seam.fails(Operation::Replacement));
    });
    qInfo().noquote() << "Update done. Result:" << text(ok);
    return ok;
}

bool Installer::restoreBackup()
{
    qInfo().noquote() << "Restoring backup...";
    // Written once, so a crash during the restore resumes in Rollback. The restore proceeds even
    // if the write fails.
    if (m_journal.phase != Journal::Phase::Rollback)
        setPhase(Journal::Phase::Rollback);
    bool ok = true;
    for (const Journal::File &file : m_journal.files) {
        const QString target = installed(file.path);
        const QString part = partSibling(target);
        // A part left by an interrupted replacement is removed first.
        if (Files::typeOf(part) != Files::Type::None) {
            m_seam.beforeChange();
            ok = tryToRemoveFile(part, false) && ok;
        }
        // A file that the replacement never reached is left alone: rewriting it can only fail, and
        // a rollback that fails keeps every later run from installing.
        if (file.existed) {
            // A file already matching its backup is skipped, which avoids a rewrite and its
            // possible failure.
            if (!Files::sameEntry(backedUp(file.path), target))
                ok = copyFile(backedUp(file.path), target, m_seam.fails(Operation::Restore), false) && ok;
        } else if (Files::typeOf(target) != Files::Type::None) {
            m_seam.beforeChange();
            ok = tryToRemoveFile(target, m_seam.fails(Operation::Removal)) && ok;
        }
    }
    // Runs in the reverse of the order updateBrowser made them, so a folder made inside another is
    // removed before its parent.
    for (auto folder = m_journal.addedFolders.crbegin(); folder != m_journal.addedFolders.crend(); ++folder) {
        const QString path = installed(*folder);
        if (Files::typeOf(path) == Files::Type::None)
            continue;
        m_seam.beforeChange();
        // Only an empty folder can be removed, so one still holding entries counts as a failure.
        // Its errno is read right after.
        if (!Files::removeFolder(path)) {
            Files::Failure failure;
            Files::fail(failure, QFileDevice::RemoveError);
            logRemovalFailure(path, failure);
            ok = false;
        }
    }
    return ok;
}

void Installer::removeBackup()
{
    qInfo().noquote() << "Cleaning backup dir...";
    // Only the private folder that this run or the interrupted one made, never through a link.
    if (isBackupFolder(m_journal.backupFolder)) {
        m_seam.beforeChange();
        Files::removeTree(m_journal.backupFolder);
    }
}

// Marks the installation final once it is on the disk, then drops the backup and the journal.
bool Installer::finish()
{
    const QString root = m_args.browserPath;
    m_seam.syncFileSystem(root);
    // The run continues when Done is written, or when it cannot be written but the journal can be
    // removed. It fails only when neither works.
    if (!setPhase(Journal::Phase::Done) && !Journal::remove(root))
        return false;
    removeBackup();
    m_seam.beforeChange();
    // The journal goes last, after the backup. A crash before this leaves phase Done, and the next
    // run's recovery calls finish() again.
    Journal::remove(root);
    return true;
}

bool Installer::setPhase(Journal::Phase phase)
{
    m_seam.beforeChange();
    m_journal.phase = phase;
    if (m_journal.write(m_args.browserPath, m_seam))
        return true;
    qInfo().noquote() << "Can't write" << Journal::path(m_args.browserPath);
    return false;
}

bool Installer::copyFile(const QString &source, const QString &target, bool copyFails, bool replacementFails)
{
    qInfo().noquote() << "Copy:" << source << "->" << target;
    const QString part = partSibling(target);
    m_seam.beforeChange();
    // The target is only touched by the rename. If the rename fails, the part is removed, so
    // nothing half-written stays beside it.
    if (!tryToCopyFile(source, part, target, copyFails))
        return false;
    m_seam.beforeChange();
    if (tryToReplace(part, target, replacementFails))
        return true;
    Files::Failure ignored;
    Files::removeFile(part, ignored);
    return false;
}

bool Installer::tryToCopyFile(const QString &source, const QString &target, const QString &shownTarget, bool fails)
{
    Files::Failure failure;
    const auto attempt = [&](Files::Failure &result) {
        // What an earlier attempt or an interrupted run left there is ours to replace.
        return Files::removeFile(target, result) && Files::copyEntry(source, target, result);
    };
    if (retry(attempt, fails, QFileDevice::CopyError, failure))
        return true;
    qInfo().noquote() << QStringLiteral("Failed to copy from %1 to %2 (Code: %3, Message: %4)")
                             .arg(source, shownTarget)
                             .arg(failure.code)
                             .arg(failure.message);
    return false;
}

bool Installer::tryToReplace(const QString &from, const QString &to, bool fails)
{
    Files::Failure failure;
    const auto attempt = [&](Files::Failure &result) { return Files::renameOver(from, to, result); };
    if (retry(attempt, fails, QFileDevice::RenameError, failure))
        return true;
    logRemovalFailure(to, failure);
    return false;
}

bool Installer::tryToRemoveFile(const QString &path, bool fails)
{
    Files::Failure failure;
    const auto attempt = [&](Files::Failure &result) { return Files::removeFile(path, result); };
    if (retry(attempt, fails, QFileDevice::RemoveError, failure))
        return true;
    logRemovalFailure(path, failure);
    return false;
}

template <class Attempt>
bool Installer::retry(Attempt attempt, bool fails, int code, Files::Failure &failure)
{
    // When `fails` is set, each attempt is made to fail with EIO without touching any file, but
    // still pauses. A pause follows every failed attempt, including the last, so a full failure
    // waits RETRY_ATTEMPTS pauses.
    for (int i = 0; i < RETRY_ATTEMPTS; ++i) {
        if (fails) {
            errno = EIO;
            Files::fail(failure, code);
        } else if (attempt(failure)) {
            return true;
        }
        waitForFileToBeUnlocked();
    }
    return false;
}

void Installer::waitForFileToBeUnlocked()
{
    QThread::msleep(static_cast<unsigned long>(m_seam.retryPause().count()));
}

QString Installer::installed(const QString &path) const
{
    return m_args.browserPath + QLatin1Char('/') + path;
}

QString Installer::backedUp(const QString &path) const
{
    return m_journal.backupFolder + QLatin1Char('/') + path;
}

QString Installer::fromUpdate(const QString &path) const
{
    return m_args.updatePath + QLatin1Char('/') + path;
}

bool checkRights(const Args &args)
{
    const QByteArray probe = QFile::encodeName(args.browserPath + QLatin1String("/permission_check"));
    // Checks write access by creating and removing a probe. O_NOFOLLOW refuses a link in its
    // place, and an existing probe is opened rather than refused.
    const int fd = ::open(probe.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

void launchBrowser(const Args &args, InstallationLock *lock)
{
    const QString program = args.browserPath + QLatin1Char('/') + PROGRAM_PATH;
    qInfo().noquote() << "Starting browser." << program;
    QStringList arguments;
    // handOver clears close-on-exec, so the started program inherits the lock and reads its number
    // back through "--lock-fd" in parseArgs.
    if (const int fd = lock ? lock->handOver() : -1; fd >= 0)
        arguments << QStringLiteral("--lock-fd") << QString::number(fd);
    QProcess::startDetached(program, arguments);
}

} // namespace Updater
