#!/usr/bin/env python3
"""Writes the demo package set of the local service's data folder from the packages below: the
catalogues (sdks.json, sdks_revoked.json, sdks_latest.json, addons.json, demos.json, docs.json,
tools.json, assets.json, samples.json, templates.json, browsers.json) and one small zip per
downloadable entry at data/downloads/<kind>/<id>.zip. Edit the packages here and run the script;
never edit those files by hand.

Each archive holds one top-level folder with the package's XML "manifest", written the way
Quillory reads it, and a few placeholder files; a full Linux SDK holds the tree of a fake installed
SDK (see "The SDK tree" below) with its engine programs as one shell stand-in. A catalogue entry's key is the id that Quillory
derives from that manifest, so a package installed from the catalogue is registered under the id it
was offered with. "size" is the archive's size and "uncompressed_size" the unpacked files rounded
up to whole disk blocks. The files are written byte for byte the same on every run."""

import io
import json
import pathlib
import subprocess
import zipfile
from xml.sax.saxutils import escape, quoteattr

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
FIXED_TIME = (2024, 1, 1, 0, 0, 0)
BLOCK = 4096
SAMPLES_META = "data/samples"
# Card images and pictures of the packages: PNG files of the card's size in the static folder,
# which the catalogues name through "{service}" and the archives keep under ".meta/images".
IMAGES = DATA / "static" / "images"
IMAGE_SIZE = (336, 252)

# SDK product ids name the edition tier; an SDK's internal id starts with its product id, which is
# how demos and templates name the SDKs they run on.
SDKS = [
    # `source_upgrades`: the version folders of its project upgrade scripts (see "The SDK tree").
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.19.0", internal_version=56,
         os="linux", timestamp=1718000000, stability="stable", source_upgrades=["2.19.0.0"]),
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.19.0", internal_version=56,
         os="windows", timestamp=1718000000, stability="stable"),
    dict(product="tier2_bin_pro", edition="gantry", type="bin_pro", version="2.19.0",
         internal_version=56, os="linux", timestamp=1718000000, stability="stable"),
    dict(product="tier2_bin_pro", edition="gantry", type="bin_pro", version="2.20.0",
         internal_version=57, os="linux", timestamp=1726000000, stability="beta",
         source_upgrades=["2.20.0.0"]),
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.18.1", internal_version=55,
         os="linux", timestamp=1710000000, stability="stable"),
    # Old enough for the add-on page (internal version below 54, version below 2.15.1).
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.15.0", internal_version=52,
         os="linux", timestamp=1690000000, stability="stable"),
    # The last SDK with the asset page (internal version 53, version from 2.15.1 on).
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.16.0", internal_version=53,
         os="linux", timestamp=1700000000, stability="stable"),
    # The first SDKs whose projects are made from templates: they ship the empty C++ template
    # (see "The SDK's own templates").
    dict(product="tier0_bin", edition="tessel", type="bin", version="2.21.0", internal_version=58,
         os="linux", timestamp=1741600000, stability="stable"),
    dict(product="tier2_bin_pro", edition="gantry", type="bin_pro", version="2.21.0",
         internal_version=58, os="linux", timestamp=1741600000, stability="stable"),
    dict(product="tier3_bin_editor", edition="orrery", type="bin_editor", version="2.20.0",
         internal_version=57, os="linux", timestamp=1726000000, stability="beta"),
    # Newer than this build of Quillory supports: installing it offers the update first.
    dict(product="tier1_bin", edition="cairn", type="bin", version="2.23.0", internal_version=61,
         os="linux", timestamp=1764000000, stability="stable"),
]
# The revoked SDK, by the SDK that replaces it.
REVOKED = {("tier0_bin_linux", "2.18.1"): ("tier0_bin_linux", "2.19.0")}
LATEST_SDK = "2.21.0"
# The release notes of the latest SDK: a page of this service's static folder (see the README).
LATEST_SDK_DEVLOG = "{service}/static/devlog/2.21.0.html"

ADDONS = [
    dict(name="vehicles", title="Vehicles", version="1.4.0", os="cross", precision="both",
         release_date="2024-05-20", timestamp=1716000000, extern_plugin="",
         sample_path="samples/vehicles", description="Cars, trucks and their physics set-ups.",
         features="Wheeled vehicles, suspension presets", requirements=""),
    dict(name="weather", title="Weather", version="2.0.1", os="cross", precision="float",
         release_date="2024-02-14", timestamp=1707900000, extern_plugin="Weather", sample_path="",
         description="Rain, snow and lightning presets.", features="Precipitation, lightning",
         requirements=""),
    # The add-ons of the SDK 2.15.0, with their card images and pictures.
    dict(name="terrain_tools", title="Terrain Tools", version="2.15.0", os="cross", precision="both",
         release_date="2023-07-20", timestamp=1689800000, extern_plugin="TerrainTools",
         sample_path="samples/terrain_tools", description="Sculpting, painting and erosion of landscapes.",
         features="Brushes, erosion, splat maps", requirements="2 GB of video memory",
         images=("#5B8C3A", "#8CBF5F", "#3E6B26")),
    dict(name="sky_presets", title="sky presets", version="2.15.0", os="cross", precision="float",
         release_date="2023-07-20", timestamp=1689800000, extern_plugin="", sample_path="",
         description="Skies for every time of day, ready to drop into a world.",
         features="Dawn, noon, dusk and night skies", requirements="",
         images=("#3A6EA5", "#F2A541", "#1D2B53")),
    dict(name="crowds", title="Crowds", version="2.15.0", os="cross", precision="both",
         release_date="2023-07-20", timestamp=1689800000, extern_plugin="Crowds",
         sample_path="samples/crowds", description="Walking people that avoid each other and obstacles.",
         features="Path following, avoidance, animation blending", requirements="A 4-core CPU",
         images=("#A5473A", "#D98A6C", "#6B2A21")),
]

# The assets of the SDK 2.16.0 with their card images and pictures, and one offered only for 2.17.0,
# whose SDKs no longer have the asset page: a link to it names another version.
ASSETS = [
    dict(name="rocks", title="Rocks", version="2.16.0", os="linux", precision="both",
         release_date="2023-11-01", timestamp=1698800000, description="Twenty scanned rocks with textures.",
         features="Photogrammetry, 4K textures", requirements="1 GB of disk space",
         images=("#7A7468", "#A8A293", "#4F4A41")),
    dict(name="trees", title="Trees", version="2.16.0", os="linux", precision="both",
         release_date="2024-01-15", timestamp=1705300000,
         description="Broadleaf and conifer trees with wind animation.", features="Wind, seasons",
         requirements="", images=("#3F7A3A", "#7FB069", "#24481F")),
    dict(name="cliffs", title="Cliffs", version="2.17.0", os="linux", precision="both",
         release_date="2024-02-01", timestamp=1706800000, description="Coastal cliffs in three sizes.",
         features="", requirements="", images=("#8E6E53", "#C2A385", "#5A4330")),
]

# A demo's version is the SDK version it is made for, and its id changes with it. Its pictures go
# by `pictures` (the file names' stem) and `images` (their colours). With `world_picture` the
# demo also holds its card image as the picture of its default world, under data/.thumbnails,
# which a project copied from it shows as its thumbnail.
OIL_RIG = dict(name="oil_rig", title="Oil Rig", version="2.19.0", dependency="2.19.0",
               release_date="2024-06-10", timestamp=1718000000,
               description="An offshore platform in a storm at night.",
               features="Ocean, volumetric clouds, dynamic lights",
               requirements="4 GB of video memory", command="oil_rig", args="-video_fullscreen 0",
               starting_world="oil_rig/oil_rig.world", precision="float", plugins="Ocean,Clouds",
               api="cmakecpp", workflow="cpp", run_workflow="", project_template="empty",
               products=["tier0_bin", "tier2_bin_pro"], sources=["CMakeLists.txt", "source/main.cpp"],
               pictures="oil_rig", images=("#1F3A5F", "#F28C28", "#0B1A2E"))
# The Linux Oil Rig 2.19.0 brings its own application: the programs bin/oil_rig_x64 and
# oil_rig_x64d (the SDK's stand-in) and its build file in "source", so that a project copied from
# it takes the demo's own sources.
OIL_RIG_OWN_APPLICATION = dict(custom_app="oil_rig", sources=["source/CMakeLists.txt", "source/main.cpp"],
                               programs=["bin/oil_rig_x64", "bin/oil_rig_x64d"])
DEMOS = [
    dict(OIL_RIG, os="linux", world_picture=True, **OIL_RIG_OWN_APPLICATION),
    dict(OIL_RIG, os="windows", api="vs2015cpp", sources=["oil_rig.vcxproj", "source/main.cpp"]),
    dict(OIL_RIG, os="linux", version="2.20.0", dependency="2.20.0", title="Oil Rig at Dawn",
         release_date="2024-09-10", timestamp=1726000000, pictures="oil_rig_dawn",
         images=("#F2B880", "#4A6FA5", "#C8553D")),
    dict(name="valley", title="Valley", version="2.19.0", os="cross", dependency="2.19.0",
         release_date="2024-03-02", timestamp=1709000000,
         description="A mountain valley with a river and forests.", features="Terrain, vegetation",
         requirements="2 GB of video memory", command="valley", args="", starting_world="valley/valley.world",
         precision="double", plugins="", api="csdnc", workflow="csharp", run_workflow="dotnet",
         project_template="empty", products=["tier0_bin"], sources=["valley.csproj", "source/Program.cs"],
         pictures="valley", images=("#4C8C4A", "#9CC5A1", "#2E5A3C")),
]

DOCS = [
    dict(name="Documentation 2.15", version="2.15.0", release_date="2023-07-20", timestamp=1689800000),
    dict(name="Documentation 2.19", version="2.19.0", release_date="2024-06-10", timestamp=1718000000),
    dict(name="Documentation 2.20", version="2.20.0", release_date="2024-09-10", timestamp=1726000000),
]

TOOLS = [
    dict(tool_name="fbx_converter", title="FBX Converter", version="3.1.0", os="linux",
         release_date="2024-04-04", timestamp=1712200000,
         description="Converts FBX scenes into engine meshes and materials.", image="#C77D2E",
         documentation="tools/fbx_converter.html"),
    # The newer version of the same tool, which the page offers in place of 3.1.0.
    dict(tool_name="fbx_converter", title="FBX Converter", version="3.2.0", os="linux",
         release_date="2024-08-12", timestamp=1723400000,
         description="Converts FBX scenes into engine meshes and materials, <b>animations</b> included.",
         image="#C77D2E", documentation="tools/fbx_converter.html"),
    dict(tool_name="profiler_viewer", title="Profiler Viewer", version="1.0.0", os="cross",
         release_date="2024-07-01", timestamp=1719800000, description="Opens recorded profiler sessions.",
         image="#4E7FB8", documentation="tools/profiler_viewer.html"),
]

# The samples packs (see "The samples packs" below for their files).
SAMPLES_PACKS = [
    dict(name="cpp_samples", title="C++ Samples", version="2.19.0", os="cross", api="cmakecpp",
         precision="double", release_date="2024-06-10", timestamp=1718000000,
         description="Small programs that show one engine feature each.", custom_app="cpp_samples_app",
         git_repo="https://example.com/brakmor/cpp_samples", scene="valley",
         colours=("#3F7FBF", "#7FBF3F", "#2E4E6E"),
         categories=[
             dict(id="basics", name="Basics", samples=[
                 dict(id="hello_world", title="Hello World", desc="Opens a world and shows a spinning cube.",
                      world_name="hello_world", exec="main_window_size 1280 720",
                      tags=["start", "world"]),
                 dict(id="input", title="Input", desc="Reads the keyboard and the mouse.")]),
             dict(id="physics", name="Physics", samples=[
                 dict(id="bounce", title="Bounce", desc="Balls that bounce off the floor and each other.",
                      sources=True, tags=["physics"])]),
         ]),
    dict(name="csharp_samples", title="C# Samples", version="2.20.0", os="cross", api="csdnc",
         precision="double", release_date="2024-09-10", timestamp=1726000000,
         description="The C# versions of the feature samples.", custom_app="csharp_samples_app",
         scene="oil_rig", colours=("#7F3FBF", "#BF7F3F", "#4E2E6E"),
         categories=[
             dict(id="basics", name="Basics", samples=[
                 dict(id="hello_world", title="Hello World", desc="The first C# component.")]),
         ]),
    # From 2.21 on a pack id has "_" after its prefix.
    dict(name="modern_samples", title="Modern Samples", version="2.21.0", os="cross", api="cmakecpp",
         precision="double", release_date="2025-03-10", timestamp=1741600000,
         description="Samples of the engine's newer features.", custom_app="modern_samples_app",
         scene="valley", colours=("#BF3F3F", "#3FBFBF", "#6E2E2E"),
         categories=[
             dict(id="rendering", name="Rendering", samples=[
                 dict(id="clouds", title="Clouds", desc="Volumetric clouds over a valley.")]),
         ]),
]


def template_version(version, os, dependency, features, api):
    return dict(version=version, os=os, dependency=dependency, features=features, api=api)


# Versions are listed newest first, as the service pages them (five a page). First Person's first
# page is for 2.21.0 alone, so that its SDK choice starts with the 2.21 SDKs and "More" adds the
# older ones; its builds 3 and 12 of 2.0.0 tell a sort by number from one by text.
TEMPLATES = [
    # Its versions carry the template's migration script, which a project that changes to another
    # version runs, and a node only this template ships, which a project made from it copies.
    dict(name="first-person", topic="games", title="First Person",
         description="A player on foot with a camera at eye height.",
         payload=["utils/upgrade_template/upgrade.brs", "data/first_person/player.node"],
         products=["tier0_bin", "tier2_bin_pro"], is_empty_template=False, precision="both",
         versions=[
             template_version("2.0.0_12", "linux", "2.21.0", "Climbing.", "cmakecpp,csdnc"),
             template_version("2.0.0_12", "windows", "2.21.0", "Climbing.", "vs2015cpp,csdnc"),
             template_version("2.0.0_9", "linux", "2.21.0", "Sliding.", "cmakecpp,csdnc"),
             template_version("2.0.0_5", "linux", "2.21.0", "Leaning.", "cmakecpp"),
             template_version("2.0.0_3", "linux", "2.21.0", "A new camera rig.", "cmakecpp,csdnc"),
             template_version("1.4.0_5", "linux", "2.20.0", "Footstep sounds.", "cmakecpp,csdnc"),
             template_version("1.3.0_4", "linux", "2.19.0,2.20.0", "Swimming.", "cmakecpp,csdnc"),
             template_version("1.2.0_3", "linux", "2.19.0", "Ladders.", "cmakecpp,csdnc"),
             template_version("1.2.0_3", "windows", "2.19.0", "Ladders.", "vs2015cpp,csdnc"),
             template_version("1.1.0_2", "linux", "2.18.1,2.19.0", "Crouching.", "cmakecpp,csdnc"),
             template_version("1.0.0_1", "linux", "2.18.1", "First release.", "cmakecpp,csdnc"),
             template_version("1.0.0_1", "windows", "2.18.1", "First release.", "vs2015cpp,csdnc"),
         ]),
    dict(name="vehicle-sim", topic="simulation", title="Vehicle Simulator",
         description="A drivable car on a test track.", payload=["data/vehicle_sim/car.node"],
         products=["tier2_bin_pro"], is_empty_template=False, precision="double",
         versions=[template_version("2.1.0_2", "cross", "2.21.0", "Rain on the track.", "cmakecpp,csdnc"),
                   template_version("2.0.0_1", "cross", "2.20.0", "", "cmakecpp,csdnc")]),
    # Ships inside the SDKs whose projects are made from templates, Cairn's newer one too (see "The
    # SDK's own templates"): the catalogue lists it, but there is nothing to download. Its name is
    # the one the SDK's description gives an empty C++ project.
    dict(name="empty_cpp", topic="basic", title="Empty C++ Project",
         description="Nothing but a camera and a light.", products=["tier0_bin", "tier1_bin", "tier2_bin_pro"],
         is_empty_template=True, precision="both",
         versions=[template_version("1.0.0_1", "linux", "2.21.0,2.23.0", "", "cmakecpp")]),
]

# The Linux build is newer than the program's own. Its archive holds the manifest alone, which the
# program refuses as incomplete; scripts/run serves a real package made from the installed tree.
BROWSERS = [
    dict(os="linux", build="12849", version="2.1.6", release_date="2026-12-01", timestamp=1764547200,
         notes="Quillory 2.1.6 supports the SDKs up to 2.23.\nDownloads resume after a restart."),
    dict(os="windows", build="215", version="2.1.5", release_date="2024-09-01", timestamp=1725100000,
         notes="Resumable downloads survive a restart."),
]


# The SDK tree ----------------------------------------------------------------------------------
# Every full Linux SDK holds the tree that the tests' fake installed SDK (tests/support/sdktree,
# Fakes::SdkTree) makes for its internal version, with all its parts, the plugins of the demos and
# two that the SDK metadata offers every edition but Cairn (which the plugin dialog lists).
# tst_localservice_demodata compares the two: a file added to one is added to the other.
# An SDK's `source_upgrades` are version folders of its project upgrade scripts, each with the
# meta.xml that asks for the source patch only (SdkTree::Description::sourceUpgrades).

SDK_TREE_PLUGINS = ["Sql", "Ocean", "Clouds", "SSLSocket", "WebStream"]
# The IDE templates and the Qt main folder are the fake SDK's fixtures, byte for byte.
SDK_TREE_TEMPLATES = pathlib.Path(__file__).resolve().parents[3] / "tests" / "support" / "sdktree" / "templates"
APP_TEMPLATE_FOLDERS = ["default", "csharp_default", "ig", "vr", "csharp_vr"]


def engine_names(base):
    """Release and debug names of an engine-style binary in both precisions."""
    return [f"{base}{precision}_x64{debug}" for precision in ("", "_double") for debug in ("", "d")]


def in_folder(folder, files):
    return [f"{folder}/{name}" for name in files]


def engine_files():
    release = ["Brakmor_x64", "Brakmor_double_x64"]
    return (in_folder("bin", [f"lib{name}.so" for name in engine_names("Brakmor")])
            + in_folder("bin", [f"lib{name}.debug.so" for name in engine_names("Brakmor")])
            + in_folder("bin/development", [f"lib{name}.so" for name in release])
            + in_folder("bin/development", [f"lib{name}.debug.so" for name in release]))


def editor_files():
    return in_folder("bin", engine_names("Editor") + [f"lib{name}.so" for name in engine_names("EditorCore")]
                     + ["ApplicationLauncher_x64", "ApplicationLauncher_x64d"])


def header_files():
    return ["include/Brakmor.h", "include/BrakmorEngine.h", "extern/include/SDL2/SDL.h",
            "extern/lib/windows/x64/SDL2.lib", "utils/natvis/Brakmor.natvis"]


def library_files(version):
    files = ["bin/platforms/libqxcb.so", "bin/imageformats/libqjpeg.so", "bin/styles/libqfusion.so",
             "bin/qt.conf", "bin/libpng12.so.0", "lib/x64/libopenal.so"]
    if version >= 58:
        files += ["bin/tls/libqopensslbackend.so"] + in_folder("bin", [
            "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libQt6Network.so.6",
            "libQt6Concurrent.so.6", "libQt6OpenGL.so.6"])
    else:
        files += in_folder("bin", ["libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5",
                                   "libQt5Network.so.5", "libQt5Concurrent.so.5", "libQt5DBus.so.5"])
    if version >= 55:
        files.append("lib/libVarjoLib.so")
    files.append("bin/libdxcompiler.so" if version >= 54 else "bin/libdxcompiler.so.3.7")
    files += ["bin/gdaldata/gcs.csv", "bin/gdal3data/header.dxf", "bin/gdal3plugins/readme.txt",
              "bin/gdaldata_ferrow/gcs.csv", "lib/libgdal.so", "lib/libgdal.so.20.1.0", "lib/libgdal3.so",
              "lib/libgdal_ferrow.so", "lib/libssl.so.1.0.0", "lib/libcrypto.so.1.0.0",
              "lib/gdalplugins/gdal_ECW_JP2ECW.so",
              "lib/libNCSEcw.so.5.5" if version >= 54 else "lib/libNCSEcw.so.5.4.0"]
    return files


def user_binary_files():
    bases = ["main", "main_sdl", "main_qt", "main_csharp", "BuildTool", "RuntimesGenerator", "FerrowNode"]
    return in_folder("bin", [name for base in bases for name in engine_names(base)])


def csharp_files(version):
    core = version <= 48
    assembly = "BrakmorSharpCore" if core else "BrakmorSharp"
    tool = "cspropgen_core" if core else "cspropgen"
    files = ([f"lib{name}.so" for name in engine_names("BrakmorWrapper")]
             + [f"{name}.dll" for name in engine_names(assembly)]
             + [f"{name}.deps.json" for name in engine_names(assembly)]
             + [f"lib{name}.so" for name in engine_names("BrakmorSharp")])
    for extension in ("dll", "deps.json", "runtimeconfig.json"):
        files += [f"{name}.{extension}" for name in engine_names(tool)]
    if version >= 58:
        # The property binder a C# project of 2.21 (internal 58) and later copies.
        files += [f"lib{name}.so" for name in engine_names("BrakmorCSPropertyBinder")]
    release = [f"{assembly}_x64", f"{assembly}_double_x64"]
    return (in_folder("bin", files)
            + in_folder("bin/development", [f"{name}.dll" for name in release]
                        + [f"{name}.deps.json" for name in release]))


def data_files():
    return ["data/core/materials/base.mat", "data/core/shaders/common.h", "data/scripts/system/main.brs",
            "data/editor2/layouts/default.layout", "data/root_mount.bmount"]


def template_files(version):
    files = []
    for folder in APP_TEMPLATE_FOLDERS:
        root = f"utils/project/template/{folder}"
        files += in_folder(f"{root}/data", ["project.world", "project.world.meta", "project.brs",
                                            "project.brs.meta", "root_mount.bmount", "guids.db",
                                            "shader_d3d11.cache", "materials/sky.mat"])
        if folder == "ig":
            files += [f"{root}/ig_data/ig_config.xml", f"{root}/data/ig.bmount"]
            files += in_folder(f"{root}/bin", engine_names("main_ig"))
            if version >= 54:
                files += in_folder(f"{root}/bin/plugins/Brakmor/IG",
                                   [f"lib{name}.so" for name in engine_names("BrakmorIG_editorplugin")])
            else:
                files += [f"{root}/bin/editor/libIGEditorPlugin_x64.so",
                          f"{root}/bin/editor/libIGEditorPlugin_double_x64.so",
                          f"{root}/bin/editor_debug/libIGEditorPlugin_x64d.so",
                          f"{root}/bin/editor_debug/libIGEditorPlugin_double_x64d.so"]
        elif folder == "vr":
            files += in_folder(f"{root}/bin", engine_names("main_vr"))
    files += ["source/apps/common/AppLogic.cpp", "source/apps/main/main.cpp", "source/apps/main_sdl/main.cpp",
              "source/csharp/apps/main/Program.cs", "source/apps/features/README.txt"]
    return files


def migration_files(source_upgrades):
    return (["utils/upgrade/upgrade.brs", "utils/upgrade/notes.txt", "utils/upgrade/2.7/step.brs",
             "utils/upgrade/2.8/step.brs", "utils/upgrade/2.10/step.brs", "utils/upgrade/brs_2.5.0.1_x64",
             "utils/upgrade_project/upgrade.brs"]
            + [f"utils/upgrade_project/{version}/source.brs" for version in source_upgrades])


SOURCE_UPGRADE_META = """<?xml version="1.0" encoding="utf-8"?>
<meta>
  <migration type="source"/>
</meta>
"""


def plugin_files(version):
    files = []
    for plugin in SDK_TREE_PLUGINS:
        if version >= 54:
            name = plugin if plugin.startswith("Brakmor") else f"Brakmor{plugin}"
            files += in_folder(f"bin/plugins/Brakmor/{plugin}",
                               [f"lib{binary}.so" for binary in engine_names(f"{name}_plugin")])
        else:
            files += in_folder("bin", [f"lib{binary}.so" for binary in engine_names(plugin)])
        files += [f"data/plugins/Brakmor/{plugin}/{plugin.lower()}.mat",
                  f"include/plugins/Brakmor/{plugin}/{plugin}.h"]
    return files + ferrow_files(version) + ai_docs_files(version)


def ai_docs_files(version):
    """The AI toolkit documents that a project of 2.21 (internal 58) and later takes by default."""
    return ["utils/ai_docs/README.md"] if version >= 58 else []


def ferrow_files(version):
    """The distributed-rendering data a project of 2.21 (internal 58) and later copies: a folder,
    then one archive from 2.22 (internal 59)."""
    if version >= 59:
        return ["data/plugins/Brakmor/Ferrow.brk"]
    if version >= 58:
        return ["data/plugins/Brakmor/Ferrow/ferrow.mat"]
    return []


# The engine programs that the application starts: one stand-in, which prints its name and
# arguments, records its run in the format of the tests' stand-in program when FAKE_PROGRAM_LOG
# names a file (Fakes::readProgramRuns reads it) and exits 0. As the packer it writes the sorted
# listing of the folder of "-o <archive> <folder>" as the archive, like that stand-in.
SDK_PROGRAMS = in_folder("bin", engine_names("main") + engine_names("Editor")
                         + ["ApplicationLauncher_x64", "ApplicationLauncher_x64d", "brs_x64", "brk_x64"])
PROGRAM_STAND_IN = """#!/bin/sh
# A stand-in engine program of the local service's demo SDK.
name=${0##*/}
line=$name
record="program $name
"
for argument in "$@"; do
    line="$line $argument"
    record="${record}arg $argument
"
done
printf '%s\\n' "$line"
if [ -n "${FAKE_PROGRAM_LOG:-}" ]; then
    printf '%scwd %s\\nld %s\\nend\\n' "$record" "$(pwd -P)" "${LD_LIBRARY_PATH-unset}" >>"$FAKE_PROGRAM_LOG"
fi
listing() {
    cd "$1" 2>/dev/null || return 0
    find . -path . -o -print | sed 's|^\\./||' | LC_ALL=C sort
}
if [ "$name" = brk_x64 ] && [ $# -eq 3 ] && [ "$1" = -o ]; then
    if ! (listing "$3") >"$2"; then
        echo "cannot write the archive $2" >&2
        exit 1
    fi
fi
exit 0
"""


class Program(str):
    """The content of a file that the archive marks executable."""


class Link(str):
    """A symbolic link whose target, relative to its folder, is the text."""


# The links of the headers (Fakes::SdkTree's Headers part), by path.
HEADER_LINKS = {"include/Brakmor.hpp": Link("./Brakmor.h"),
                "include/links/Brakmor.h": Link("../Brakmor.h"),
                "include/links/Engine.h": Link("../BrakmorEngine.h")}


def sdk_tree(package_id, version, source_upgrades):
    """The files of a full Linux SDK of the internal version, by path."""
    paths = (engine_files() + editor_files() + header_files() + library_files(version) + user_binary_files()
             + csharp_files(version) + data_files() + template_files(version)
             + migration_files(source_upgrades) + plugin_files(version))
    files = {path: placeholder(package_id, path) for path in paths}
    files.update({f"utils/upgrade_project/{upgrade}/meta.xml": SOURCE_UPGRADE_META
                  for upgrade in source_upgrades})
    files.update({path.relative_to(SDK_TREE_TEMPLATES).as_posix(): path.read_bytes()
                  for path in sorted(SDK_TREE_TEMPLATES.rglob("*")) if path.is_file()})
    files.update({path: Program(PROGRAM_STAND_IN) for path in SDK_PROGRAMS})
    files.update(HEADER_LINKS)
    return files


# The samples lists of an SDK --------------------------------------------------------------------
# The four lists that Fakes::SdkTree's Samples part writes (tests/support/sdktree/SdkSamples.cpp),
# with their folders and the built C++ sample; Tessel 2.19.0 has no C# samples.

SAMPLE_LISTS = {
    "source/samples/.meta/meta.xml": """<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="source/samples/.meta/basics.png">
    <description>First steps</description>
    <sample type="cpp" name="hello" path="source/samples/hello">
      <title>Hello</title><description>Says hello</description><project>hello</project>
    </sample>
    <sample type="cpp" name="triangle" path="source/samples/triangle">
      <title>Triangle</title><description>Draws a triangle</description><project>triangle</project>
    </sample>
    <sample type="cpp" name="missing" path="source/samples/missing">
      <title>Missing</title><project>missing</project>
    </sample>
  </section>
</samples>
""",
    "data/samples/.meta/meta.xml": """<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="data/samples/.meta/basics.png">
    <sample type="script" name="spin" path="data/samples/spin/spin">
      <title>Spin</title><description>Spins in script</description>
    </sample>
  </section>
</samples>
""",
    "source/samples/.meta/meta_3rdparty.xml": """<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="bridges" title="Bridges" image="source/samples/.meta/bridges.png">
    <sample type="cpp" name="bridge" path="source/samples/bridge">
      <title>Bridge</title><description>Talks to another library</description><project>bridge</project>
    </sample>
  </section>
</samples>
""",
}

CSHARP_SAMPLE_LIST = """<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="source/csharp/samples/.meta/basics.png">
    <sample type="csharp" name="cube" path="source/csharp/samples/cube">
      <title>Cube</title><description>Spins a cube</description><project>cube.csproj</project>
    </sample>
  </section>
</samples>
"""


# A one-pixel picture for the sections, so that the page decodes it without a warning.
SAMPLE_PICTURE = bytes.fromhex(
    "89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
    "53de0000000c49444154789c634898700000030401b144a1a6fc0000000049454e44ae426082")


def sdk_samples(sdk):
    """The samples lists of a full Linux SDK with their files, by path."""
    package_id = sdk_id(sdk)
    paths = ["source/samples/hello/CMakeLists.txt", "source/samples/hello/main.cpp",
             "source/samples/triangle/Makefile", "source/samples/bridge/CMakeLists.txt",
             "data/samples/spin/spin.cpp"]
    files = {path: placeholder(package_id, path) for path in paths}
    for picture in ("source/samples/.meta/basics.png", "source/samples/.meta/bridges.png",
                    "data/samples/.meta/basics.png"):
        files[picture] = SAMPLE_PICTURE
    files.update(SAMPLE_LISTS)
    files["source/samples/hello/hello"] = Program(PROGRAM_STAND_IN)
    if not (sdk["edition"] == "tessel" and sdk["version"] == "2.19.0"):
        files["source/csharp/samples/.meta/meta.xml"] = CSHARP_SAMPLE_LIST
        files["source/csharp/samples/.meta/basics.png"] = SAMPLE_PICTURE
        files["source/csharp/samples/cube/cube.csproj"] = placeholder(package_id, "source/csharp/samples/cube/cube.csproj")
    return files


# Manifests --------------------------------------------------------------------------------------

def element(name, value, indent="  "):
    if isinstance(value, bool):
        value = "true" if value else "false"
    return f"{indent}<{name}>{escape(str(value))}</{name}>\n"


def elements(fields, names, indent="  "):
    return "".join(element(name, fields[name], indent) for name in names if name in fields)


def element_list(container, child, values, indent="  "):
    items = "".join(element(child, value, indent + "  ") for value in values)
    return f"{indent}<{container}>\n{items}{indent}</{container}>\n"


def xml(root, body):
    return f'<?xml version="1.0" encoding="utf-8"?>\n<{root}>\n{body}</{root}>\n'


def sdk_manifest(sdk, copy_configuration=""):
    """A manifest with a copy configuration has the root element that the copy reader asks for."""
    return xml("manifest" if copy_configuration else "package",
               elements(sdk, ["resource", "internal_id", "version", "edition", "type", "internal_version"])
               + element_list("products", "product", [sdk["product"]])
               + elements(sdk, ["samples_meta_path", "os"])
               + copy_configuration)


# The copy configuration of a full Linux SDK and the files it names: those of Fakes::SdkTree's
# CopyManifest part (SdkTree::COPY_MANIFEST).
SDK_COPY_CONFIGURATION = """  <copy_configuration>
    <license>LICENSE.txt</license>
    <create_dir>logs</create_dir>
    <group tag="runtime">
      <create_dir>runtime</create_dir>
      <file>runtime/engine.cfg</file>
      <dir>runtime/shaders</dir>
      <file tag="docs">README.txt</file>
    </group>
    <file platform="windows">bin/windows_only.dll</file>
  </copy_configuration>
"""
SDK_COPY_FILES = ["LICENSE.txt", "runtime/engine.cfg", "runtime/shaders/sky.hlsl", "README.txt",
                  "bin/windows_only.dll"]


def sdk_copy_files(package_id):
    return {path: placeholder(package_id, path) for path in SDK_COPY_FILES}


def images_element(card_image, images=()):
    body = element("card_image", card_image, "    ") + "".join(element("image", name, "    ") for name in images)
    return f"  <images>\n{body}  </images>\n"


def addon_manifest(addon):
    pictures = images_element(addon["card_image"], addon["images"]) if addon.get("card_image") else ""
    return xml("package", elements(addon, ["resource", "name", "title", "version", "os", "dependency",
                                           "description", "features", "requirements", "extern_plugin"])
               + pictures)


def demo_manifest(demo):
    return xml("package", elements(demo, ["resource", "name", "title", "version", "os", "api",
                                          "dependency", "plugins", "description", "features",
                                          "requirements", "command", "args", "defines",
                                          "starting_world", "custom_app", "precision",
                                          "run_workflow", "project_template"])
               + element_list("products", "product", demo["products"])
               + images_element(demo["card_image"], demo["images"]))


def doc_manifest(doc):
    return xml("package", elements(doc, ["resource", "version", "release_date"]))


def tool_manifest(tool):
    return xml("package", elements(tool, ["resource", "tool_name", "title", "version", "os",
                                          "description", "documentation_url", "timestamp"])
               + images_element(tool["card_image"]))


def browser_manifest(browser):
    return xml("package", elements(browser, ["resource", "os", "build", "version", "browser_version",
                                             "package", "release_date", "notes"]))


def samples_pack_manifest(pack):
    """The layout of the samples-pack manifests, also used for the SDK's ".sample" files. Picture
    paths are relative to the folder that holds the pack: the SDK's or the downloaded pack's."""
    body = elements(pack, ["version", "os", "dependency", "plugins", "title", "name", "custom_app", "api",
                           "bin_type", "precision", "project_template", "description", "git_repo"], "    ")
    body += f"    <images>\n{element('card_image', samples_pack_picture(pack, 'card'), '      ')}    </images>\n"
    categories = "".join(
        f"      <category id={quoteattr(category['id'])} name={quoteattr(category['name'])}"
        f" img={quoteattr(samples_pack_picture(pack, category['id']))}/>\n"
        for category in pack.get("categories", []))
    samples = ""
    for category in pack.get("categories", []):
        for sample in category["samples"]:
            inner = element("sdk_desc", sample["desc"], "        ")
            if sample.get("tags"):
                inner += element_list("tags", "tag", sample["tags"], "        ")
            inner += elements(sample, ["world_name", "exec"], "        ")
            samples += (f"      <sample category_id={quoteattr(category['id'])} id={quoteattr(sample['id'])}"
                        f" title={quoteattr(sample['title'])}>\n{inner}      </sample>\n")
    body += f"    <categories>\n{categories}    </categories>\n    <samples>\n{samples}    </samples>\n"
    pack_element = f"  <samples_pack name={quoteattr(pack['name'])}>\n{body}  </samples_pack>\n"
    return xml("meta", pack_element)


def template_manifest(version):
    body = elements(version, ["name", "topic", "title", "description", "is_empty_template", "version",
                              "os", "dependency", "api", "binary_type", "plugins", "features",
                              "precision", "uncompressed_size"])
    return xml("package", body + element_list("products", "product", version["products"]))


# Archives ---------------------------------------------------------------------------------------

def folders_of(paths):
    folders = set()
    for path in paths:
        parts = path.split("/")[:-1]
        folders.update("/".join(parts[:n]) for n in range(1, len(parts) + 1))
    return sorted(folders)


def zip_bytes(top, files):
    """A zip of the files below one top-level folder, folders first, with fixed times and modes
    (programs 0755, links with their target as content)."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for folder in [""] + folders_of(files):
            info = zipfile.ZipInfo(f"{top}/{folder}/" if folder else f"{top}/", FIXED_TIME)
            info.external_attr = 0o40755 << 16
            archive.writestr(info, b"")
        for path in sorted(files):
            info = zipfile.ZipInfo(f"{top}/{path}", FIXED_TIME)
            mode = 0o120777 if isinstance(files[path], Link) else 0o100755 if isinstance(files[path], Program) else 0o100644
            info.external_attr = mode << 16
            archive.writestr(info, as_bytes(files[path]), zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def as_bytes(content):
    return content if isinstance(content, bytes) else content.encode("utf-8")


def disk_size(files):
    return sum(-(-len(as_bytes(content)) // BLOCK) * BLOCK for content in files.values())


# The drawn scene of each package, by name: ImageMagick draw primitives over a sky that fades from
# the first colour to white, in which {a}, {b} and {c} are the package's three colours. No text, so
# that no font on the machine changes a picture.
SCENES = {
    "terrain_tools": ["fill {c} path 'M 0,252 L 0,170 Q 60,110 120,160 T 230,130 T 336,150 L 336,252 Z'",
                      "fill {b} path 'M 0,252 L 0,205 Q 90,170 170,200 T 336,190 L 336,252 Z'",
                      "fill {c} stroke white stroke-width 3 rectangle 226,60 236,140",
                      "fill white polygon 218,60 244,60 231,40"],
    "sky_presets": ["fill {b} circle 240,90 240,126", "fill white ellipse 90,80 46,16 0,360",
                    "fill white ellipse 126,72 34,14 0,360", "fill {c} rectangle 0,210 336,252"],
    "crowds": ["fill {c} rectangle 0,200 336,252"]
              + [f"fill {{{k}}} circle {x},{y} {x},{y - 9}" for x, y, k in
                 ((60, 130, "c"), (120, 120, "b"), (190, 135, "c"), (260, 125, "b"))]
              + [f"fill {{{k}}} roundrectangle {x - 12},{y + 14} {x + 12},{y + 70} 6,6" for x, y, k in
                 ((60, 130, "c"), (120, 120, "b"), (190, 135, "c"), (260, 125, "b"))],
    "rocks": ["fill {b} rectangle 0,200 336,252",
              "fill {c} polygon 40,210 70,150 130,140 170,210",
              "fill {a} polygon 150,215 190,120 260,110 300,215",
              "fill {c} polygon 250,220 270,190 310,185 330,220"],
    "trees": ["fill {c} rectangle 0,205 336,252"]
             + [f"fill {{c}} rectangle {x - 5},{y} {x + 5},{y + 40}" for x, y in ((70, 170), (170, 165), (265, 172))]
             + [f"fill {{b}} polygon {x - 34},{y} {x},{y - 100} {x + 34},{y}" for x, y in
                ((70, 175), (170, 170), (265, 177))],
    "cliffs": ["fill {b} rectangle 0,180 336,252",
               "fill {c} polygon 0,70 120,80 150,130 170,252 0,252",
               "stroke white stroke-width 2 fill none path 'M 190,205 Q 230,195 270,205 T 336,205'"],
    "oil_rig": ["fill {c} rectangle 0,170 336,252", "fill {b} rectangle 120,110 230,130",
                "fill {b} rectangle 130,130 140,200", "fill {b} rectangle 210,130 220,200",
                "fill {b} rectangle 190,50 198,110", "fill {a} circle 194,42 194,34",
                "stroke white stroke-width 2 fill none path 'M 0,215 Q 40,205 80,215 T 160,215 T 240,215 T 336,215'"],
    "valley": ["fill {c} polygon 0,252 0,90 110,200 170,130 230,200 336,80 336,252",
               "fill {b} polygon 0,252 60,200 140,230 200,210 280,230 336,215 336,252",
               "fill white path 'M 150,252 Q 170,225 185,212 Q 175,232 190,252 Z'"],
    "fbx_converter": ["fill {a} roundrectangle 40,70 140,180 10,10", "fill {c} polygon 60,150 90,95 120,150",
                      "stroke {a} stroke-width 8 line 160,125 200,125", "fill {a} polygon 196,105 222,125 196,145",
                      "fill {a} roundrectangle 232,70 300,180 10,10"],
    "profiler_viewer": ["fill {c} rectangle 40,200 300,204"]
                       + [f"fill {{a}} rectangle {40 + 45 * i},{200 - h} {70 + 45 * i},200"
                          for i, h in enumerate((60, 110, 80, 140, 95, 40))],
    "first-person": ["fill {c} rectangle 0,190 336,252", "fill {b} circle 168,150 168,168",
                     "stroke {a} stroke-width 4 line 150,150 186,150", "stroke {a} stroke-width 4 line 168,132 168,168"],
    "vehicle-sim": ["fill {c} rectangle 0,200 336,252", "fill {b} roundrectangle 80,140 256,190 12,12",
                    "fill {a} circle 120,192 120,210", "fill {a} circle 216,192 216,210"],
    "empty_scene": ["fill {c} rectangle 0,200 336,252", "fill {b} circle 250,70 250,92",
                    "fill {a} polygon 140,200 168,120 196,200"]
}


def png(name, colours):
    """A picture of the card's size, the package's scene in the given colours, rendered by
    ImageMagick without the dates it would otherwise write, so that every run gives the same bytes."""
    a, b, c = colours
    draws = []
    for primitive in SCENES[name]:
        draws += ["-draw", primitive.format(a=a, b=b, c=c)]
    width, height = IMAGE_SIZE
    command = ["convert", "-size", f"{width}x{height}", f"gradient:{a}-white", *draws, "-strip",
               "-define", "png:exclude-chunks=date,time", "png24:-"]
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


def pictures(name, colours, scene=None):
    """The card image and the two pictures of a package, by file name: written to the static
    folder and returned for the package's ".meta/images". The pictures show the same scene with
    its colours turned."""
    card, first, second = colours
    scene = scene or name
    files = {f"{name}-card.png": png(scene, (card, first, second)),
             f"{name}-1.png": png(scene, (first, second, card)),
             f"{name}-2.png": png(scene, (second, card, first))}
    IMAGES.mkdir(parents=True, exist_ok=True)
    for file_name, data in files.items():
        (IMAGES / file_name).write_bytes(data)
    return files


def image_url(file_name):
    return f"{{service}}/static/images/{file_name}"


def placeholder(package_id, path):
    return f"{path} of {package_id}: a placeholder of the local service's demo package.\n"


class Package:
    """One downloadable package: its id, the files of its folder and the sizes the catalogue gives."""

    def __init__(self, kind, package_id, files):
        self.kind = kind
        self.id = package_id
        self.archive = zip_bytes(package_id, files)
        self.uncompressed_size = disk_size(files)

    def sizes(self):
        return {"uncompressed_size": str(self.uncompressed_size), "size": str(len(self.archive))}

    def write(self):
        target = DATA / "downloads" / self.kind / f"{self.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(self.archive)


def package(kind, package_id, manifest, payload, documents=None):
    """Placeholders at the payload paths, the documents at theirs and the manifest."""
    files = {path: placeholder(package_id, path) for path in payload}
    files.update(documents or {})
    files["manifest"] = manifest
    return Package(kind, package_id, files)


# Catalogues -------------------------------------------------------------------------------------

def sdk_id(sdk):
    return f"{sdk['product']}_{sdk['os']}-{sdk['version']}"


def sdk_name(sdk):
    edition = sdk["edition"].capitalize()
    return {"bin": f"BRAKMOR 2 {edition}", "bin_pro": f"BRAKMOR 2 {edition} Pro",
            "bin_editor": f"BRAKMOR 2 Editor for {edition}"}[sdk["type"]]


def sdks():
    catalogue = {}
    for sdk in SDKS:
        fields = dict(sdk, resource="sdk", internal_id=f"{sdk['product']}_{sdk['os']}",
                      samples_meta_path=SAMPLES_META)
        if sdk["type"] == "bin_editor":
            # The editor-only package has none of the folders of a full SDK.
            payload = ["bin/editor.txt"]
            samples = {}
        else:
            payload = [f"{folder}/README.txt" for folder in ("bin", "data", "include", "source", "utils")]
            samples = sdk_samples_packs(sdk)
            if sdk["os"] == "linux":
                samples.update(sdk_tree(sdk_id(sdk), sdk["internal_version"], sdk.get("source_upgrades", [])))
                samples.update(sdk_samples(sdk))
                samples.update(sdk_copy_files(sdk_id(sdk)))
                samples.update(sdk_templates(sdk))
        copy_configuration = SDK_COPY_CONFIGURATION if sdk["os"] == "linux" and sdk["type"] != "bin_editor" else ""
        item = package("sdk", sdk_id(sdk), sdk_manifest(fields, copy_configuration), payload, samples)
        catalogue[item.id] = (item, {
            "name": sdk_name(sdk), "internal_id": fields["internal_id"],
            "internal_version": str(sdk["internal_version"]), "edition": sdk["edition"], "resource": "sdk",
            "timestamp": sdk["timestamp"], "type": sdk["type"], "version": sdk["version"], "os": sdk["os"],
            **item.sizes(), "products": [sdk["product"]], "stability": sdk["stability"],
            "samples_meta_path": SAMPLES_META})
    return catalogue


def addon_like(kind, resource, entries):
    catalogue = {}
    for entry in entries:
        images = pictures(entry["name"], entry["images"]) if "images" in entry else {}
        card, *shown = list(images) or [""]
        fields = dict(entry, resource=resource, dependency="", card_image=card, images=shown)
        item = package(kind, f"{entry['name']}{entry['version']}{entry['os']}", addon_manifest(fields),
                       [f"data/{entry['name']}/README.txt"],
                       {f".meta/images/{name}": data for name, data in images.items()})
        sizes = item.sizes()
        catalogue[item.id] = (item, {
            "title": entry["title"], "name": entry["name"], "os": entry["os"], "resource": resource,
            "version": entry["version"], "package": f"{item.id}.zip", "dependency": "",
            "precision": entry["precision"], "release_date": entry["release_date"],
            "timestamp": entry["timestamp"], "command": "", "args": "",
            "extern_plugin": entry.get("extern_plugin", ""), "sample_path": entry.get("sample_path", ""),
            "package_size": sizes["size"], **sizes, "description": entry["description"],
            "features": entry.get("features", ""), "requirements": entry.get("requirements", ""),
            "card_image": image_url(card) if card else "", "images": [image_url(name) for name in shown],
            "thumb": image_url(card) if card else ""})
    return catalogue


def demo_programs(demo):
    """The demo's own application programs: the SDK's stand-in."""
    return {path: Program(PROGRAM_STAND_IN) for path in demo.get("programs", [])}


def demos():
    catalogue = {}
    for demo in DEMOS:
        images = pictures(demo["pictures"], demo["images"], demo["name"])
        card, *shown = list(images)
        custom_app = demo.get("custom_app", "")
        fields = dict(demo, resource="demo", defines="", custom_app=custom_app, card_image=card, images=shown)
        world = f"data/{demo['starting_world']}"
        documents = {f".meta/images/{name}": data for name, data in images.items()}
        if demo.get("world_picture"):
            documents[f"data/.thumbnails/{pathlib.PurePosixPath(world).stem}.png"] = images[card]
        item = package("demo", f"{demo['name']}{demo['version']}{demo['os']}", demo_manifest(fields),
                       ["bin/README.txt", world] + demo["sources"], {**documents, **demo_programs(demo)})
        sizes = item.sizes()
        catalogue[item.id] = (item, {
            "title": demo["title"], "name": demo["name"], "os": demo["os"], "dependency": demo["dependency"],
            "package": f"{item.id}.zip", "package_size": sizes["size"],
            "release_date": demo["release_date"], "version": demo["version"], "resource": "demo",
            "timestamp": demo["timestamp"], **sizes, "description": demo["description"],
            "features": demo["features"], "requirements": demo["requirements"], "command": demo["command"],
            "args": demo["args"], "defines": "", "path": "bin", "starting_world": demo["starting_world"],
            "custom_app": custom_app, "precision": demo["precision"], "workflow": demo["workflow"],
            "plugins": demo["plugins"], "run_workflow": demo["run_workflow"],
            "project_template": demo["project_template"], "card_image": image_url(card),
            "images": [image_url(name) for name in shown], "thumb": image_url(card)})
    return catalogue


def docs():
    catalogue = {}
    for doc in DOCS:
        item = package("doc", f"doc{doc['version']}", doc_manifest(dict(doc, resource="doc")),
                       ["index.html", "BrakmorManual.chm"])
        catalogue[item.id] = (item, {
            "name": doc["name"], "release_date": doc["release_date"], "resource": "doc",
            "timestamp": doc["timestamp"], "version": doc["version"], **item.sizes()})
    return catalogue


def tools():
    catalogue = {}
    for tool in TOOLS:
        card = f"{tool['tool_name']}-card.png"
        image = png(tool["tool_name"], (tool["image"], "#FFFFFF", "#3A3A3A"))
        IMAGES.mkdir(parents=True, exist_ok=True)
        (IMAGES / card).write_bytes(image)
        documentation = f"{{service}}/static/{tool['documentation']}"
        fields = dict(tool, resource="tool", documentation_url=documentation, card_image=card)
        item = package("tool", f"tool_{tool['tool_name']}{tool['version']}{tool['os']}", tool_manifest(fields),
                       [f"bin/{tool['tool_name']}.txt"], {f".meta/images/{card}": image})
        catalogue[item.id] = (item, {
            "title": tool["title"], "tool_name": tool["tool_name"], "os": tool["os"], "resource": "tool",
            "version": tool["version"], "package": f"{item.id}.zip", "release_date": tool["release_date"],
            "timestamp": tool["timestamp"], **item.sizes(), "description": tool["description"],
            "documentation_url": documentation, "card_image": image_url(card)})
    return catalogue


# The samples packs -------------------------------------------------------------------------------
# A pack's card and category pictures lie in "data/samples/<pack>/" of the folder that holds it:
# the SDKs of its version carry them beside the ".sample" file, the downloaded pack beside its
# manifest. The downloaded pack also holds the programs that a project made from it takes (the
# engine stand-in, under the names of its custom application) and the sources of the samples that
# have them, at "source/<category>/<sample>".

def samples_pack_picture(pack, name):
    return f"{SAMPLES_META}/{pack['name']}/{name}.png"


def samples_pack_pictures(pack):
    """The card and category pictures by path; the card image is also in the static folder."""
    card = png(pack["scene"], pack["colours"])
    IMAGES.mkdir(parents=True, exist_ok=True)
    (IMAGES / f"{pack['name']}-card.png").write_bytes(card)
    files = {samples_pack_picture(pack, "card"): card}
    for category in pack["categories"]:
        files[samples_pack_picture(pack, category["id"])] = SAMPLE_PICTURE
    return files


def samples_pack_fields(pack):
    sdk_ids = ",".join(sdk_id(sdk) for sdk in SDKS
                       if sdk["version"] == pack["version"] and sdk["type"] != "bin_editor")
    return dict(pack, dependency=sdk_ids, plugins="", bin_type="development", project_template="empty")


def samples_pack_build_files(pack):
    """A C++ pack builds with several tools: their build files side by side in "source"."""
    if pack["api"] != "cmakecpp":
        return []
    name = pack["name"]
    return in_folder("source", ["CMakeLists.txt", "Makefile", f"{name}.vcxproj", f"{name}.vcxproj.filters",
                                f"{name}.pro"])


def samples_pack_id(pack):
    # Packs for SDKs before 2.21 have no "_" after the prefix.
    major_minor = tuple(int(part) for part in pack["version"].split(".")[:2])
    prefix = "samples_pack" if major_minor < (2, 21) else "samples_pack_"
    return f"{prefix}{pack['name']}{pack['version']}{pack['os']}"


def samples_pack_files(pack):
    """The files of a downloaded pack besides its manifest, by path. A project made from the pack
    takes its ".sample" file, by which the project is linked to the pack again after a restart."""
    files = samples_pack_pictures(pack)
    files[f"{pack['name']}.sample"] = samples_pack_manifest(samples_pack_fields(pack))
    files.update({f"bin/{name}": Program(PROGRAM_STAND_IN) for name in engine_names(pack["custom_app"])})
    if tuple(int(part) for part in pack["version"].split(".")[:2]) >= (2, 21):
        files.update({path: placeholder(samples_pack_id(pack), path) for path in anim_script_files()})
    for category in pack["categories"]:
        for sample in category["samples"]:
            folder = f"data/{pack['name']}/{category['id']}/{sample['id']}"
            files[f"{folder}/README.txt"] = placeholder(samples_pack_id(pack), f"{folder}/README.txt")
            if sample.get("sources"):
                source = f"source/{category['id']}/{sample['id']}/main.cpp"
                files[source] = placeholder(samples_pack_id(pack), source)
    return files


def sdk_samples_packs(sdk):
    """The ".sample" files of the packs of the SDK's version, with their pictures, by path."""
    files = {}
    for pack in SAMPLES_PACKS:
        if pack["version"] == sdk["version"]:
            files[f"{SAMPLES_META}/{pack['name']}.sample"] = samples_pack_manifest(samples_pack_fields(pack))
            files.update(samples_pack_pictures(pack))
            # The page offers a sample's sources when the SDK's folder has them.
            files.update({path: content for path, content in samples_pack_files(pack).items()
                          if path.startswith("source/")})
    return files


def samples_packs():
    catalogue = {}
    for pack in SAMPLES_PACKS:
        fields = samples_pack_fields(pack)
        item = package("sample", samples_pack_id(pack), samples_pack_manifest(fields),
                       samples_pack_build_files(pack), samples_pack_files(pack))
        sizes = item.sizes()
        catalogue[item.id] = (item, {
            "title": pack["title"], "name": pack["name"], "os": pack["os"], "resource": "samples_pack",
            "version": pack["version"], "package": f"{item.id}.zip", "dependency": fields["dependency"],
            "precision": pack["precision"], "release_date": pack["release_date"],
            "timestamp": pack["timestamp"], "package_size": sizes["size"], **sizes,
            "description": pack["description"], "card_image": image_url(f"{pack['name']}-card.png")})
    return catalogue


# What a project made from a template version copies: the world that it renames after the project,
# whose meta names the world in "asset/runtimes/runtime@name", and the sources of each API.
TEMPLATE_WORLD_META = """<?xml version="1.0" encoding="utf-8"?>
<asset version="2.21.0.0">
	<runtimes>
		<runtime id="0e3a8c5d1f7b4a2e" type="world" name="project.world"/>
	</runtimes>
</asset>
"""
TEMPLATE_API_SOURCES = {
    "cmakecpp": ["source/CMakeLists.txt", "source/AppWorldLogic.cpp", "source/main.cpp"],
    "vs2015cpp": ["source/project.vcxproj", "source/AppWorldLogic.cpp", "source/main.cpp"],
    "csdnc": ["project.csproj", "source/Program.cs"],
}


def template_version_files(package_id, version, payload, documents):
    """The files of a template's folder but its manifest, by path."""
    sources = [path for api in version["api"].split(",") for path in TEMPLATE_API_SOURCES[api]]
    paths = ["data/project.world"] + payload + sorted(set(sources)) + template_binary_files(version)
    files = {path: placeholder(package_id, path) for path in paths}
    files["data/project.world.meta"] = TEMPLATE_WORLD_META
    files.update(documents)
    return files


def anim_script_files():
    """The animation scripts that the SDKs of 2.21 and later copy into a project from the template,
    demo or samples pack it is made of, in both precisions."""
    return in_folder("bin/anim_scripts", [f"lib{name}.so" for name in engine_names("BrakmorAnimScripts")])


def template_binary_files(version):
    newest = max(tuple(int(part) for part in sdk.split(".")[:2]) for sdk in version["dependency"].split(","))
    if newest < (2, 21) or version["os"] == "windows":
        return []
    return anim_script_files()


def template_id(template, version):
    return f"template_{template['name']}{version['version']}{version['os']}"


def template_folder(template, version, documents):
    """The files of one template version's folder with the documents (its card picture), by path;
    its manifest carries the folder's own unpacked size."""
    package_id = template_id(template, version)
    payload = ["README.txt", "data/README.txt"] + template.get("payload", [])
    size = 0
    while True:
        fields = dict(template, **version, binary_type="release,development", plugins="",
                      uncompressed_size=size)
        files = template_version_files(package_id, version, payload, documents)
        files["manifest"] = template_manifest(fields)
        if disk_size(files) <= size:
            return files
        size = disk_size(files)


def template_package(template, version, documents):
    return Package("template", template_id(template, version), template_folder(template, version, documents))


# The card picture of each template, by template name: its colours and, when it differs from the
# name, its scene.
TEMPLATE_CARDS = {
    "first-person": (("#3F6E9A", "#E0A030", "#5A8F3C"), None),
    "vehicle-sim": (("#7A7F87", "#C0392B", "#3C3F44"), None),
    "empty_cpp": (("#8FB3D9", "#F2C94C", "#9AA5B1"), "empty_scene"),
}


def template_card(template):
    """The template's card picture, written to the static folder: its file name and bytes."""
    colours, scene = TEMPLATE_CARDS[template["name"]]
    card = f"{template['name']}-card.png"
    image = png(scene or template["name"], colours)
    IMAGES.mkdir(parents=True, exist_ok=True)
    (IMAGES / card).write_bytes(image)
    return card, image


# The SDK's own templates -----------------------------------------------------------------------
# An SDK of a version that an empty template depends on, and of one of its products, holds that
# template's folder under "templates/<name>", which Quillory registers with the SDK.

def sdk_templates(sdk):
    files = {}
    for template in TEMPLATES:
        if not template["is_empty_template"] or sdk["product"] not in template["products"]:
            continue
        card, image = template_card(template)
        for version in template["versions"]:
            if version["os"] in (sdk["os"], "cross") and sdk["version"] in version["dependency"].split(","):
                folder = template_folder(template, version, {f".meta/images/{card}": image})
                files.update({f"templates/{template['name']}/{path}": content for path, content in folder.items()})
    return files


def templates():
    catalogue = []
    archives = []
    for template in TEMPLATES:
        card, image = template_card(template)
        versions = []
        for version in template["versions"]:
            if template["is_empty_template"]:
                package_id = template_id(template, version)
                sizes = {"uncompressed_size": "0", "size": "0"}
            else:
                item = template_package(template, version, {f".meta/images/{card}": image})
                archives.append(item)
                package_id, sizes = item.id, item.sizes()
            versions.append({
                "internal_id": package_id, "version": version["version"], "os": version["os"],
                "dependency": version["dependency"], "features": version["features"], "custom_app": "",
                "starting_world": "", "api": version["api"], "precision": template["precision"],
                "bin_type": "release,development", "plugins": "", **sizes, "is_available": True})
        catalogue.append({
            "name": template["name"], "topic": template["topic"], "title": template["title"],
            "description": template["description"], "card_image": image_url(card), "images": [],
            "products": template["products"], "is_empty_template": template["is_empty_template"],
            "versions_count": len(versions), "versions": versions})
    return catalogue, archives


def browsers():
    catalogue = {}
    for browser in BROWSERS:
        package_name = f"quillory-{browser['version']}-{browser['os']}.zip"
        fields = dict(browser, resource="browser", browser_version=browser["version"], package=package_name)
        item = package("browser", f"{browser['os']}{browser['build']}", browser_manifest(fields), [])
        catalogue[browser["os"]] = (item, {
            "name": "Quillory", "browser_version": browser["version"], "internal_id": item.id,
            "build": browser["build"], "os": browser["os"], "package": package_name,
            "version": browser["version"], "resource": "browser", "release_date": browser["release_date"],
            "timestamp": browser["timestamp"], **item.sizes(), "notes": browser["notes"]})
    return catalogue


# Output -----------------------------------------------------------------------------------------

def write_json(name, value):
    text = json.dumps(value, indent=4, ensure_ascii=False) + "\n"
    (DATA / f"{name}.json").write_text(text, encoding="utf-8")


def write_catalogue(name, catalogue):
    write_json(name, {key: record for key, (_, record) in catalogue.items()})
    for item, _ in catalogue.values():
        item.write()


def main():
    # Archives and pictures of packages that left the set must not stay behind.
    for stale in [*(DATA / "downloads").glob("*/*.zip"), *IMAGES.glob("*.png")]:
        stale.unlink()

    sdk_catalogue = sdks()
    write_catalogue("sdks", sdk_catalogue)
    write_json("sdks_revoked", {f"{old[0]}-{old[1]}": f"{new[0]}-{new[1]}" for old, new in REVOKED.items()})
    write_json("sdks_latest", {"version": LATEST_SDK, "available": True, "devlog_url": LATEST_SDK_DEVLOG})
    write_catalogue("addons", addon_like("addon", "addon", ADDONS))
    write_catalogue("assets", addon_like("asset", "asset", ASSETS))
    write_catalogue("demos", demos())
    write_catalogue("docs", docs())
    write_catalogue("tools", tools())
    write_catalogue("samples", samples_packs())
    write_catalogue("browsers", browsers())
    template_catalogue, template_archives = templates()
    write_json("templates", template_catalogue)
    for item in template_archives:
        item.write()


if __name__ == "__main__":
    main()
