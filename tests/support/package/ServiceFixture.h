#pragma once

#include <fakes/package/ScriptedDownloads.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace Fakes {

// A storage folder, a configuration and a scripted REST client for package services.
struct ServiceFixture
{
    ServiceFixture();

    // The data location of the file system service.
    QString dataLocation() const;
    // A folder below the temporary root, not created.
    QString path(const QString &relative) const;

    QTemporaryDir dir;
    ConfigFile config;
    FileSystem fs{config};
    ScriptedDownloads rest;
};

// A package archive as the web service serves it: one top folder holding the manifest and the
// given files (relative path and content).
QByteArray makePackageArchive(const QString &workDir, const QByteArray &topFolder,
                              const QList<QPair<QByteArray, QByteArray>> &files,
                              const QByteArray &manifest = "<package/>");
// A package archive of `count` small files besides the manifest.
QByteArray makeLargePackageArchive(const QString &workDir, int count);

} // namespace Fakes
