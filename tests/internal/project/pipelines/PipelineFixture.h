#pragma once

#include <project/Config.h>
#include <project/Demo.h>

#include <fakes/provider/InstalledPackages.h>
#include <fakes/sdktree/SdkTree.h>

#include <QString>

#include <memory>

// What the pipeline tests share: a fake SDK registered as installed, and requests for it.
namespace Fakes {

// A request for a project with the id in the folder, on the SDK, for C++ with CMake.
Pr::Config projectRequest(const QString &folder, const QString &id, const QString &sdkId);

struct PipelineFixture
{
    explicit PipelineFixture(const SdkTree::Description &description = SdkTree::Description());

    // Registers the tree's SDK under its id, "fake-sdk".
    bool installSdk();
    // Registers a demo folder made of the entries (see makeTree) as an installed demo.
    bool installDemo(const QString &folder, const QByteArray &id, const QStringList &entries,
                     const QString &customApp = {});
    // Registers a template version whose folder holds the entries.
    bool installTemplate(const QString &folder, const QByteArray &id, const QStringList &entries);
    // A request for a project with the id in the folder, on the tree's SDK, for C++ with CMake.
    Pr::Config request(const QString &folder, const QString &id = QStringLiteral("p-1")) const;

    InstalledPackages packages;
    SdkTree sdkTree;
};

} // namespace Fakes
