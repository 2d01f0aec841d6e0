#pragma once

// Whether an SDK or a project folder ships a plugin's library, and which editor plugins a project
// loads.

#include <project/Enums.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <QString>
#include <QStringList>

namespace Pr {

// The engine plugin's library for the precision, in the plugin's folder or the SDK's "lib"
// folder; else the editor plugin's.
bool hasBrakmorPlugin(const QString &name, const Sdk &sdk, Precision precision);
bool hasBrakmorEditorPlugin(const QString &name, const Sdk &sdk, Precision precision);
// The project's own build of the plugin, for its precision; else the editor plugin in the
// project's SDK for this system.
bool hasBrakmorPlugin(const QString &name, const Project &project, const QString &projectFolder);
// The editor plugins of the SDK that the SDK or the project folder ships, in the SDK's order.
QStringList getProjectEditorPlugins(const Project &project, const QString &projectFolder);
// Each name as the SDK's files carry it.
void toBrakmorPluginNames(quint16 internalVersion, QStringList &names);

} // namespace Pr
