#include <FuzzSupport.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <project/content/private/CopyManifest.h>

#include <fs/Utils.h>

#include <QDir>

// The copy manifest of an installed SDK or demo, read as the content builder reads it and queued
// on a recording builder. Whatever it holds, every accepted call stays in the project root and
// every copy's source in the SDK's folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::ensureApplication();
    static Fakes::ConfigFile configFile;
    static Fakes::FileSystem fs(configFile);
    const QString root = QStringLiteral("/projects/alpha");
    const QString folder = QStringLiteral("/sdks/fake");
    Pr::Config config;
    config.name = QStringLiteral("alpha");
    config.appTemplates = {Pr::AppTemplate::Empty, Pr::AppTemplate::Vr};
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.precision = Pr::Precision::Float;
    Fakes::RecordingBuilder builder(root, fs);

    Pr::Private::appendCopyManifestTasks(builder, config, folder, folder + QStringLiteral("/manifest"),
                                         Fuzz::bytes(data, size));

    for (const Fakes::RecordingBuilder::Call &call : builder.calls()) {
        if (!Fs::staysBelow(call.destination))
            Fuzz::fail(qPrintable(QStringLiteral("a destination leaves the root: ") + call.destination));
        const bool copy = call.operation != QLatin1String("appendCreateDir");
        if (copy && !call.source.startsWith(folder + QLatin1Char('/')))
            Fuzz::fail(qPrintable(QStringLiteral("a source leaves the folder: ") + call.source));
    }
    return 0;
}
