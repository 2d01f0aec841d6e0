#pragma once

#include <project/FileList.h>
#include <project/processing/FileOperations.h>
#include <utils/OsType.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

// The one door through which the program writes a file into a project. It decides from the record
// where the program's version goes (the file itself, or the side file of one the user changed),
// writes it under a temporary name beside that place, has the place journaled with what was
// written, and only then renames it into place: a kill at any moment leaves no file of the run
// that the next run would take for the user's. A link at the place is replaced, never written
// through, nor is a folder on the way that became one since the place was found. A change of the
// user's that already holds just what is written gets nothing beside it: it is taken where it
// stands as what the run placed, unless it is a file with another name (a hard link). No other
// code of the project tasks writes a project file or places a link.
namespace Pr::Private {

// Writes the whole content of a new file at the temporary path it is given, creating it there and
// never opening one that is there (O_EXCL); false when it failed. The path reaches the file through
// the folder the door opened, so that no link put on the way since leads the write elsewhere; it
// holds for this process and the programs it runs.
using FileWriter = std::function<bool(const QString &temporary)>;

// Places the program's version of the relative path, journaled with the identity of what was
// written, read once it is written. The folder it goes into, when the caller already placed it
// inside the root, saves resolving it again. The path written, relative to the root, or nothing
// when nothing was placed (logged). Safe on several threads at once; the file list is only read.
tl::optional<QString> placeFile(const QString &root, const QString &relative, const FileList &list,
                                const FileWriter &write, const QString &placedFolder = QString());

// A file that placeFiles places with others: the relative path, and the folder it goes into when
// the caller already placed it inside the root, as placeFile takes them.
struct FileToPlace
{
    QString relative;
    QString placedFolder;
    // The file it is a copy of, where it is one, as the journal names it (FileList::Placement::source).
    QString source;
};

// Writes the whole content of the batch's file `index` as the new entry `temporary` of the open
// folder, creating it there and never opening one that is there (O_EXCL, no link followed); false
// when it failed. It may give the digest (Fs::contentDigest) of what it wrote, where it read that
// on its way: the record keeps it with the stamp the end of the run takes, instead of reading the
// file again.
using BatchFileWriter = std::function<bool(int index, int folder, const QByteArray &temporary, QByteArray &digest)>;

// What placeFiles placed for a file: the path written, relative to the root, and the digest its
// writer gave, if any.
struct PlacedFile
{
    QString written;
    QByteArray digest;
};

// placeFile for the files of a batch, such as a worker's run of a folder copy, each decided,
// written, journaled and renamed as placeFile does it, phase by phase for the batch: the folder of
// a place is opened once for the files that go there one after the other, the journal names all
// their temporary names in one write before the first is written and what they hold in one write
// before the first is renamed. A file keeps the time of its writing. Files whose places meet are
// placed one after the other. What was placed for each file, or nothing where nothing was placed
// (logged). Safe on several threads at once; the file list is only read.
std::vector<tl::optional<PlacedFile>> placeFiles(const QString &root, const QVector<FileToPlace> &files,
                                                 const FileList &list, const BatchFileWriter &write);

// Places a link holding the target text at the relative path, through the same decision as a
// file: over the program's own entry, or beside a change of the user's, the side file then being
// the link. A link of that same text at the place stays the program's whatever its stamp says.
tl::optional<QString> placeLink(const QString &root, const QString &relative, const FileList &list,
                                const QByteArray &target, const QString &placedFolder = QString());

// Records what placeFile placed for the relative path, on the file list's thread: the run's own
// write, stamped at the end of the run, with the digest its writer gave; where it went to a side
// file, the user's file stays recorded with its stamp and the run's later steps write the side file.
void recordPlacedFile(FileList &list, const QString &relative, const QString &placed,
                      const QString &tag, Utils::OsType os, const QByteArray &digest = QByteArray());

// Rewrites a file of the project with what the transformation makes of its content, through the
// door: a file the user changed keeps its content, and the transformed text of it goes to its
// side file. A file the run already diverted is rewritten at its side file, unless the user's file
// holds just the rewritten text and has no other name: the side file then goes, and the file is
// the program's again. The file is read
// through its folder, opened by the door, and never through a link: a link at the file that leads
// to a file of the project is resolved first, any other fails the rewrite and stays. A missing
// file is left missing and is no failure; a transformation that changes nothing writes nothing.
bool rewriteProjectFile(const QString &root, const QString &relative, FileList &list,
                        const std::function<QByteArray(const QByteArray &)> &transform);

// The same with the pairs replaced in one pass over the file's text (no value put in is searched
// again).
bool replaceInProjectFile(const QString &root, const QString &relative, FileList &list,
                          const Replacements &pairs);

} // namespace Pr::Private
