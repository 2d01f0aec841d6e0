#pragma once

#include <project/Config.h>
#include <project/Project.h>

namespace Pr {

// `written` with what the user changed in the project file by hand since `found` was read from it,
// `standing` being the file as it is now: the id, the SDKs and the file list are `written`'s; of
// every other setting, one that `written` left as `found` had it is `standing`'s. Where a setting
// other than the display name comes out otherwise than `written` has it, every system's generated
// files lag behind (not up to date; a project file of one system's form does not keep that). `written` as it is where the merge does not read as a project
// of its id.
Project withEditsSince(const Project &found, const Project &written, const Project &standing);

// The request with each choice that it left as `shown` had it taken from `standing`: the project
// file edited by hand since a form showed `shown`.
Config withEditsSince(const Config &request, const Project &shown, const Project &standing);

} // namespace Pr
