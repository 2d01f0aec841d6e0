#pragma once

// Which files of an SDK or project folder count as C++ headers and sources, C# sources and Qt
// forms, judged by the text after the last dot of the file name; and the copy that gives a CMake
// project with Qt the top-level headers and sources of the SDK's Qt main folder.

#include <project/Config.h>
#include <project/Sdk.h>

#include <QStringView>

namespace Pr::Private {

class IProjectProcessingTask;

// "h" or "hpp", letter case counting: "a.H" is no header.
bool isCppHeaderFile(QStringView path);
// "cpp" in any letter case.
bool isCppSourceFile(QStringView path);
// A header or a source.
bool isCppFile(QStringView path);
// "cs" in any letter case.
bool isCsSourceFile(QStringView path);
// "ui" in any letter case.
bool isQtFormFile(QStringView path);

// Queues the copy of the headers and sources directly in the SDK's Qt main folder, all but
// "main_qt.cpp", into the project's "source"; no subfolder is entered.
void appendQtProxyTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
