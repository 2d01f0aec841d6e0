#pragma once

// The reasons under which generated paths are recorded in a project's file list. They are stored
// in project files and withdrawn by name when a project is reconfigured: never change a text.
namespace Pr::Private {

// Engine and editor binaries and libraries in the project's bin folder, and binaries that the
// SDK's copy manifest names.
inline constexpr char BINARIES_TAG[] = "binaries";
// The project's own application binaries, from the application template or a demo.
inline constexpr char USER_BINARIES_TAG[] = "user_binaries";
inline constexpr char TEMPLATE_BINARIES_TAG[] = "template_binaries";
// Files of the selected engine plugins.
inline constexpr char PLUGINS_TAG[] = "plugins";
// The SDK's include folder and, for SDL projects, the SDL headers.
inline constexpr char BRAKMOR_INCLUDES_TAG[] = "brakmor_includes";
// Debugger visualisation files.
inline constexpr char BRAKMOR_UTILS_TAG[] = "brakmor_utils";
// Engine data folders, copied or packed.
inline constexpr char BRAKMOR_DATA_TAG[] = "brakmor_data";
inline constexpr char BRAKMOR_EDITOR2_DATA_TAG[] = "brakmor_editor2_data";
// The SDK's migration scripts copied into the project.
inline constexpr char MIGRATION_TAG[] = "migration_scripts";
// Generated sources and build and IDE files.
inline constexpr char PROJECT_SOURCES_TAG[] = "project_sources";
// The include files of the project's application templates, in "source/include".
inline constexpr char TEMPLATE_INCLUDES_TAG[] = "template_includes";
// The component-system sources that older SDKs give a project, in "source/ComponentSystem".
inline constexpr char FEATURE_COMPONENT_SYSTEM_TAG[] = "feature_component_system";
// The samples pack meta file of a samples-pack project.
inline constexpr char SAMPLES_PACKS_TAG[] = "samples_packs";
// A licence file copied by the SDK's copy manifest, unless the manifest names another tag.
inline constexpr char LICENSE_TAG[] = "license";
// The launch scripts in the project's root.
inline constexpr char LAUNCHER_CONSOLE_TAG[] = "launcher_console";

} // namespace Pr::Private
