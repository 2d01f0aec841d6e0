#pragma once

namespace App {

// Offers QML the application object's type and the shell's shared types: "Application", "Ns",
// "VersionFilterModel" and "VersionSortModel" of "com.brakmor.browser" 1.0, the item model bases
// and "KeyValueModel" of "com.brakmor.qtextras". Runs while the application object is constructed.
void registerQmlTypes();

} // namespace App
