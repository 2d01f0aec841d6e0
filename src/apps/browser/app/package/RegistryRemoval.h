#pragma once

#include <QByteArray>
#include <QString>

namespace App {

// The service reports a removed package by its folder: the registry entry of that folder goes.
// A folder that no entry has removes nothing and fails the registry's soft assertion.
template <class Registry>
void removeEntryOfFolder(Registry &registry, const QString &folder)
{
    const auto it = registry.findByPath(folder);
    registry.remove(it == registry.end() ? QByteArray() : it.key());
}

} // namespace App
