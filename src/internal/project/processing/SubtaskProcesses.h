#pragma once

namespace Pr {

// Ends every program that a project subtask is waiting for at this moment (the SDK's script
// interpreter, its archive packer): terminated, killed when still there after 5 s. Those runs
// count as failed. For the end of the application, so that a hung script never blocks quitting.
// Safe from any thread; returns at once.
void stopSubtaskProcesses();

} // namespace Pr
