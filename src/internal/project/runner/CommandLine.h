#pragma once

// The engine's command line: the argument list of the engine application and the editor made
// from run options, and engine arguments folded back into run options.

#include <project/sdkmeta/RunOpts.h>

#include <QString>
#include <QStringList>

namespace Pr {

// Every option one item and every value the next; nothing is quoted except the world name inside
// its console command. A world name that could end that command and start another is left out,
// with a warning.
QStringList createArgs(const RunOpts &opts);

// Known options with their values set the fields (integers clamped to the field's range); every
// other item ends up in extraArgs, in its order.
void applyArgs(const QStringList &args, RunOpts &opts);

// Whether the world name can go inside the engine's console command: no double quote, no command
// separator and no control character.
bool isPassableWorldName(const QString &world);

} // namespace Pr
