#pragma once

#include <QString>

#include <functional>

class QProcess;

// The program run as a child of a test that kills it, and what its downloads and installs leave
// in this test's home (the program's folders as prepareProgramRun names them, ProgramSetup.h).
namespace Fakes {

// The size of the partial download of the program's data folder; -1 while there is none.
qint64 partialDownloadSize();
// The size of the partial download beside the packages of that folder; -1 while there is none.
qint64 partialDownloadSize(const QString &folder);
// The folder of the SDK the program installed: the one with the engine's packer.
QString installedSdkFolder();
// Waits until `cut` holds while the started child runs, then kills it with SIGKILL, with its child
// programs when it made its process group its own (never the group of this test). True when the
// cut came in time and the kill ended the child.
bool killChildWhen(QProcess &child, const std::function<bool()> &cut, int waitMs);

} // namespace Fakes
