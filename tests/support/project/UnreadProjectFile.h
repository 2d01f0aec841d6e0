#pragma once

#include <QByteArray>
#include <QString>

namespace Fakes {

// The project file as a user may leave it, no longer read as its project's record: "another"
// project's file copied over it (`another`), "half" of it left, a "newer" program's version of
// it, or any other `how`, a text of the user's.
QByteArray unreadProjectFile(const QByteArray &standing, const QString &how, const QByteArray &another);

} // namespace Fakes
