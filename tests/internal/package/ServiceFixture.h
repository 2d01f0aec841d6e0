#pragma once

#include "ScriptedDownloads.h"

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A storage folder, a configuration and a scripted REST client for package services.
struct ServiceFixture
{
    ServiceFixture();

    // The data location of the file system service.
    QString dataLocation() const;
    // A folder below the temporary root, not created.
    QString path(const QString &relative) const;

    QTemporaryDir dir;
    Fakes::ConfigFile config;
    Fakes::FileSystem fs{config};
    ScriptedDownloads rest;
};

// A package archive as the web service serves it: one top folder holding a "manifest" and the
// given files (relative path and content).
QByteArray makePackageArchive(const QString &workDir, const QByteArray &topFolder,
                              const QList<QPair<QByteArray, QByteArray>> &files);
// A package archive of `count` small files besides the manifest.
QByteArray makeLargePackageArchive(const QString &workDir, int count);
