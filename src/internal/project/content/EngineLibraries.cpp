/*
 * Queues the shared libraries that the engine, the editor and the application framework load into
 * the project's "bin" folder; the SDK's internal version or edition picks each choice. Two copiers
 * are shared. appendCopyLibrary copies both variants of an engine-style library.
 * appendCopyExternLibrary searches four SDK folders and queues the first match. The sound, VR and
 * shader-compiler builders pass it one name each, the geodata builder uses it for its libraries,
 * and the Qt builder copies directly after its own checks.
 */
#include "EngineLibraries.h"

#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>

#include <fs/Utils.h>
#include <utils/Host.h>

namespace Pr::Private {

void appendCopyLibrary(QStringView baseName, IProjectProcessingTask &task, const Config &config,
                       const Sdk &sdk, const QString &sourceFolder, const QString &tag)
{
    for (const QString &name : toBrakmorBinaryNames(baseName, config.precision)) {
        const QString file = Utils::Host::toSOName(name, {});
        QString source = Fs::join(sourceFolder, file);
        // The source folder is checked first; the fallback in the SDK's "lib" is queued without a
        // check.
        if (!isFileExists(source))
            source = Fs::join(getLibPath(sdk), file);
        task.appendCopyBinaryFile(CopySource::within(sdk.path, source),
                                  Fs::join(QStringLiteral("bin"), file), tag);
    }
}

void appendCopyExternLibrary(const QString &fileName, IProjectProcessingTask &task, const Sdk &sdk,
                             QString tag)
{
    const QString x64 = QStringLiteral("x64");
    // Search order: the x64 subfolders before the plain folders, and "lib" before "bin" at each
    // level.
    const QString candidates[] = {
        Fs::join({getLibPath(sdk), x64, fileName}),
        Fs::join({getBinPath(sdk), x64, fileName}),
        Fs::join(getLibPath(sdk), fileName),
        Fs::join(getBinPath(sdk), fileName),
    };
    for (const QString &source : candidates) {
        if (isFileExists(source)) {
            task.appendCopyFile(CopySource::within(sdk.path, source),
                                Fs::join(QStringLiteral("bin"), fileName), std::move(tag));
            return;
        }
    }
}

QStringList getQt5Libs()
{
    QStringList libs;
    for (const QStringView name : {u"Qt5Core", u"Qt5Gui", u"Qt5Widgets", u"Qt5Network", u"Qt5Concurrent"})
        libs << Utils::Host::toSOName(name, u"5");
    return libs << QStringLiteral("qt.conf") << QStringLiteral("libQt5XcbQpa.so.5")
                << QStringLiteral("libQt5DBus.so.5") << QStringLiteral("libpng12.so.0");
}

QStringList getQt6Libs()
{
    QStringList libs;
    for (const QStringView name : {u"Qt6Core", u"Qt6Gui", u"Qt6Widgets", u"Qt6Network", u"Qt6Concurrent"})
        libs << Utils::Host::toSOName(name, u"6");
    return libs << QStringLiteral("qt.conf") << QStringLiteral("libQt6OpenGL.so.6")
                << QStringLiteral("libQt6XcbQpa.so.6") << QStringLiteral("libQt6DBus.so.6")
                << QStringLiteral("libicui18n.so.56") << QStringLiteral("libicuuc.so.56")
                << QStringLiteral("libicudata.so.56") << QStringLiteral("libpng12.so.0")
                << QStringLiteral("libxcb-util.so.1") << QStringLiteral("libxcb-cursor.so.0");
}

void appendQtLibTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    const QString sdkBin = getBinPath(sdk);
    QStringList pluginFolders = {QStringLiteral("imageformats"), QStringLiteral("styles"),
                                 QStringLiteral("platforms")};
    // From internal version 58 on, the SDK's Qt is taken as Qt 6, with its own library list and
    // the extra "tls" plugin folder.
    const bool qt6 = sdk.internalVersion >= 58;
    if (qt6)
        pluginFolders << QStringLiteral("tls");
    for (const QString &folder : pluginFolders) {
        const QString source = Fs::join(sdkBin, folder);
        // Each plugin folder and library is copied only when the SDK has it, so a list may name
        // files that an SDK lacks.
        if (isDirExists(source)) {
            task.appendCopyDir(CopySource::within(sdk.path, source),
                               Fs::join(QStringLiteral("bin"), folder), BINARIES_TAG, {},
                               false);
        }
    }
    for (const QString &lib : qt6 ? getQt6Libs() : getQt5Libs()) {
        const QString source = Fs::join(sdkBin, lib);
        if (isFileExists(source))
            task.appendCopyFile(CopySource::within(sdk.path, source),
                                Fs::join(QStringLiteral("bin"), lib), BINARIES_TAG);
    }
}

void appendEditorGdalTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    // Only these three editions get the geodata stack; the others return before anything is
    // queued.
    if (sdk.edition != Edition::Gantry && sdk.edition != Edition::Orrery
        && sdk.edition != Edition::Cairn) {
        return;
    }
    const quint16 version = sdk.internalVersion;
    const QString sdkBin = getBinPath(sdk);
    const auto copyFolder = [&](const QString &name) {
        task.appendCopyDir(CopySource(sdkBin, name), Fs::join(QStringLiteral("bin"), name),
                           BINARIES_TAG, {}, false);
    };
    copyFolder(QStringLiteral("gdaldata"));
    // Created because the plugin library below keeps its "gdalplugins" subfolder in the
    // destination under "bin".
    task.appendCreateDir(QStringLiteral("bin/gdalplugins"), BINARIES_TAG);
    // Example: version 48 copies "gdaldata" and "gdaldata_ferrow" and adds libssl, libcrypto and
    // "libgdal_ferrow.so". Version 49 or later copies the two gdal3 folders and adds the gdal3
    // library as well as libssl and libcrypto. Version 47 or lower gets only "gdaldata".
    if (version >= 49) {
        copyFolder(QStringLiteral("gdal3data"));
        copyFolder(QStringLiteral("gdal3plugins"));
    } else if (version == 48) {
        copyFolder(QStringLiteral("gdaldata_ferrow"));
    }

    QStringList libs = {
        Utils::Host::toSOName(u"NCSEcw", version >= 54 ? u"5.5" : u"5.4.0"),
        Utils::Host::toSOName(u"gdal", {}),
        QStringLiteral("libgdal.so.20.1.0"),
        QStringLiteral("gdalplugins/gdal_ECW_JP2ECW.so"),
    };
    if (version >= 48)
        libs << QStringLiteral("libssl.so.1.0.0") << QStringLiteral("libcrypto.so.1.0.0");
    if (version >= 49)
        libs << Utils::Host::toSOName(u"gdal3", {});
    else if (version == 48)
        libs << QStringLiteral("libgdal_ferrow.so");
    for (const QString &lib : libs)
        appendCopyExternLibrary(lib, task, sdk, BINARIES_TAG);
}

void appendSoundTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    appendCopyExternLibrary(QStringLiteral("libopenal.so"), task, sdk, BINARIES_TAG);
}

void appendVrTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    if (sdk.internalVersion >= 55)
        appendCopyExternLibrary(Utils::Host::toSOName(u"VarjoLib", {}), task, sdk, BINARIES_TAG);
}

void appendAuxLibTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    // From internal version 54 on the compiler is looked up under its name without a version;
    // before that, with the ".so.3.7" ending.
    appendCopyExternLibrary(sdk.internalVersion >= 54 ? QStringLiteral("libdxcompiler.so")
                                                       : QStringLiteral("libdxcompiler.so.3.7"),
                            task, sdk, BINARIES_TAG);
}

} // namespace Pr::Private
