#pragma once

// The composition root of a program that a test runs, with the parts the tests reach into opened.
#include <browser/Launcher.h>

namespace ProgramDriver {

class ProgramLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectCreator;
    using Launcher::projectManager;
    using Launcher::projectTaskManager;
    using Launcher::templateProvider;
};

} // namespace ProgramDriver
