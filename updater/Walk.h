#pragma once

#include <QString>

#include <deque>

namespace Updater {

// Paths relative to the update root, "/" between levels, every folder before its content.
using PathList = std::deque<QString>;

// Walks the update: siblings in name order, hidden entries and everything whose relative path
// begins with "redist" left out, links never followed. Files and links (to anything) go to
// `files`, folders to `folders`; other entries are skipped. False, with `failure` naming the
// folder or entry, when any part of the update cannot be read: a partial update would install as
// a mixed one.
bool collectFiles(const QString &updateRoot, PathList &files, PathList &folders, QString &failure);

// The installed program, which the update replaces last, so that a run cut short leaves the old
// one, which still offers the update.
inline const QString PROGRAM_PATH = QStringLiteral("browser2/Quillory");

} // namespace Updater
