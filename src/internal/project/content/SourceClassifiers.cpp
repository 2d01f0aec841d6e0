/*
 * Classifies paths by extension for the project's source lists, and queues the copy of the SDK's
 * Qt main sources into a Qt-based CMake project.
 */
#include "SourceClassifiers.h"

#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

namespace Pr::Private {

bool isCppHeaderFile(QStringView path)
{
    const QStringView extension = Fs::getExtension(path);
    // Unlike the hasExtension tests below, this compares the extension text exactly.
    return extension == u"h" || extension == u"hpp";
}

bool isCppSourceFile(QStringView path)
{
    return Fs::hasExtension(path, u"cpp");
}

bool isCppFile(QStringView path)
{
    return isCppHeaderFile(path) || isCppSourceFile(path);
}

bool isCsSourceFile(QStringView path)
{
    return Fs::hasExtension(path, u"cs");
}

bool isQtFormFile(QStringView path)
{
    return Fs::hasExtension(path, u"ui");
}

void appendQtProxyTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The project has a main_qt.cpp of its own; folders fail the file test and are not entered.
    const auto isProxyFile = [](QStringView path) {
        // Example: "widget.hpp" passes, while "main_qt.cpp" and "icon.png" fail.
        return Fs::getFilename(path) != QLatin1String("main_qt.cpp") && isCppFile(path);
    };
    // The destination is the project's "source" folder, the same folder ProjectFiles uses for C++
    // build files.
    task.appendCopyDir(CopySource::within(sdk.path, getAppMainPath(sdk, config.appApi)),
                       QStringLiteral("source"),
                       PROJECT_SOURCES_TAG, isProxyFile, false);
}

} // namespace Pr::Private
