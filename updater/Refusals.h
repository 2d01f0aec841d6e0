#pragma once

#include "Args.h"
#include "Walk.h"

namespace Updater {

class Seam;

// The first reason not to touch the installation at all, as "<reason> <path>", or empty:
// - a link of the update that is absolute, leaves the update or passes through another link;
// - a target inside the update, or below an installed link (which could lead anywhere);
// - a file meeting an installed folder, or a folder meeting an installed file or link;
// - an installed file that this run could not replace, or a folder it could not create, which
//   would fail the run half-way.
QString refusal(const Args &args, const PathList &files, const PathList &folders, Seam &seam);

} // namespace Updater
