#pragma once

#include <QStringList>

// The trees most updater tests start from, for Fakes::makeTree. Both also hold the stand-in
// program "browser2/Quillory" (UpdaterFixture::makeStandIn), "old" installed and "new" updated.
namespace UpdaterTrees {

// An installed link that the update replaces, and a file that it leaves alone.
inline const QStringList INSTALLED{"b", "lib/libx.so.0", "lib/libx.so -> ./libx.so.0"};

// Hidden entries and those whose path begins with "redist" are never installed; "Redist" is.
inline const QStringList UPDATE{"lib/libx.so.1",       "lib/libx.so -> ./libx.so.1", "sub/c",   ".hidden",
                                "redist/x",            "redistributable.txt",        "Redist/y"};

// The installation after the update.
inline const QStringList UPDATED{"b", "lib/libx.so.0", "lib/libx.so -> ./libx.so.1", "lib/libx.so.1", "sub/c",
                                 "Redist/y"};

} // namespace UpdaterTrees
