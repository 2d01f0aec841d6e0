#include "PlacedFiles.h"

#include "private/UserChanges.h"

#include <project/Logging.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/FileOperations.h>

#include <fs/ConfinedPath.h>
#include <fs/Utils.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// A hidden name beside the place, unique among the runs and threads writing there. It does not
// hold the place's own name, which may already be as long as a name can be.
QString temporaryBeside(const QString &place)
{
    return Fs::join(QFileInfo(place).path(),
                    QStringLiteral(".quillory-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

bool renameInto(const QString &temporary, const QString &place)
{
    return ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(place).constData()) == 0;
}

// What stands at a place, links not followed: enough to tell that something else came there.
struct Occupant
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};

    static Occupant of(const QString &place)
    {
        struct stat status {};
        if (::lstat(QFile::encodeName(place).constData(), &status) != 0)
            return {};
        return {true, status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim};
    }

    bool operator==(const Occupant &other) const
    {
        return present == other.present && device == other.device && inode == other.inode && mode == other.mode
            && size == other.size && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// Where the written file goes: the place decided, unless something other than what the decision
// saw came to stand there while the file was written, which is the user's; then the name beside
// it, journaled before the rename too. Empty when no such name is free.
QString placeAfterWrite(const QString &root, const QString &relative, const FileList &list, QString &written,
                        const QString &place, const Occupant &seen, const QString &temporary)
{
    const Occupant now = Occupant::of(place);
    if (!now.present || now == seen)
        return place;
    written = sideFileOf(root, relative, list);
    if (written.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("No free name beside the file changed by the user (%1)").arg(relative);
        return {};
    }
    list.journalPlacement(written, temporary);
    return Fs::join(QFileInfo(place).path(), QFileInfo(written).fileName());
}

} // namespace

tl::optional<QString> placeFile(const QString &root, const QString &relative, const FileList &list,
                                const FileWriter &write, const QString &placedFolder)
{
    QString written = placeOfCopy(root, relative, list);
    if (written.isEmpty())
        return tl::nullopt;
    QString place;
    if (!placedFolder.isEmpty()) {
        place = Fs::join(placedFolder, QFileInfo(written).fileName());
    } else {
        const tl::optional<QString> placed = placeInsideRoot(root, written, Fs::LastLink::Kept, "placeFile");
        if (!placed)
            return tl::nullopt;
        place = *placed;
    }
    const QString temporary = temporaryBeside(place);
    const Occupant seen = Occupant::of(place);
    // Named before it is written, so that the next run removes what a kill left half-written.
    list.journalPlacement(written, temporary);
    if (!write(temporary)) {
        QFile::remove(temporary);
        return tl::nullopt;
    }
    markModifiedNow(temporary);
    // On record before it lands: a kill after the rename leaves a file the next run knows.
    list.journalPlacement(written, temporary);
    const QString landing = placeAfterWrite(root, relative, list, written, place, seen, temporary);
    if (landing.isEmpty() || !renameInto(temporary, landing)) {
        if (!landing.isEmpty())
            qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(landing);
        QFile::remove(temporary);
        return tl::nullopt;
    }
    return written;
}

void recordPlacedFile(FileList &list, const QString &relative, const QString &placed,
                      const QString &tag, Utils::OsType os)
{
    if (placed != relative)
        recordKeptChange(list, relative, placed, tag, os);
    recordWrittenFile(list, placed, tag, os);
}

bool rewriteProjectFile(const QString &root, const QString &relative, FileList &list,
                        const std::function<QByteArray(const QByteArray &)> &transform)
{
    const QString written = list.writtenPath(relative);
    // A link that is the file itself is followed while it leads to a file of the project; one
    // leading out is replaced by the rewrite.
    QString target = written;
    if (const tl::optional<QString> followed = Fs::resolveInsideRoot(root, written, Fs::LastLink::Followed))
        target = followed->mid(root.size() + 1);
    const QString path = Fs::join(root, target);
    const tl::optional<QByteArray> content = readExistingFile(path);
    if (!content) {
        const QFileInfo entry(path);
        return !entry.exists() && !entry.isSymLink();
    }
    const QByteArray transformed = transform(*content);
    if (transformed == *content)
        return true;
    struct stat original {};
    const mode_t mode = ::stat(QFile::encodeName(path).constData(), &original) == 0 ? original.st_mode & 07777 : 0644;
    const tl::optional<QString> placed = placeFile(root, target, list, [&](const QString &temporary) {
        // The new version keeps the rights of the file it is made from: a filled script stays runnable.
        const Fs::Descriptor fd(::open(QFile::encodeName(temporary).constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.get() >= 0 && ::fchmod(fd.get(), mode) == 0
            && ::write(fd.get(), transformed.constData(), size_t(transformed.size())) == transformed.size()) {
            return true;
        }
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(path);
        return false;
    });
    if (!placed)
        return false;
    if (*placed != target) {
        // The side file carries the claims of the file it stands beside.
        for (const QString &tag : list.getTags(target).value_or(QSet<QString>()))
            list.add(*placed, tag);
        const Utils::OsSet systems = list.getOs(target).value_or(Utils::OsSet());
        for (Utils::OsType os : Utils::SUPPORTED_OSES) {
            if (systems.contains(os))
                list.addOs(*placed, os);
        }
        list.divert(target, *placed);
    }
    list.clearHash(*placed);
    list.noteWritten(*placed);
    return true;
}

} // namespace Pr::Private
