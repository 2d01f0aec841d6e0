#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace App::Private {

// A message's list of `count` entries, each `line(index)` on a line of its own: the first ones,
// then how many more there are.
QString listedInAMessage(int count, const std::function<QString(int)> &line);

// What stands at a place of a project, as its message names it.
enum class EntryKind { File, Folder, Link };

// The entry at the path itself, a link not followed; a file where nothing stands.
EntryKind entryKindAt(const QString &path);

// A path with the side file that holds the program's version, or none.
using KeptEntry = QPair<QString, QString>;

// What happened to entries of the user's that a run met, and to those the run added.
enum class KeptOutcome {
    // Left as they are, the program's versions written beside them.
    Beside,
    // Left where the run would have removed them.
    NotRemoved,
    // Standing where the run places its own only where none stands: the run wrote nothing there.
    Standing,
    // Placed by the run where the project had nothing.
    Added,
};

// The sentence of the message that a run ends with that says what happened to entries of one
// kind, %1 the project's name and %2 the list.
QString keptSentence(KeptOutcome outcome, EntryKind kind);

// One paragraph for each kind among the entries, files first, then folders, then links: the
// kind's sentence with the project's name and the kind's entries listed, each as `line` shows it.
QStringList keptByKind(const QVector<KeptEntry> &entries, const std::function<EntryKind(const KeptEntry &)> &kind,
                       KeptOutcome outcome, const std::function<QString(const KeptEntry &)> &line,
                       const QString &projectName);

} // namespace App::Private
