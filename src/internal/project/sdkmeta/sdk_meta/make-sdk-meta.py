#!/usr/bin/env python3
"""Writes the built-in SDK metadata documents sdk_meta_2_9.xml ... sdk_meta_2_22.xml beside this
script from the tables below. Edit the tables here and run the script; never edit the documents by
hand. The documents are written byte for byte the same on every run, and the script refuses to
write when a release no longer holds the counts that CONTENT promises for it."""

import pathlib
from xml.sax.saxutils import escape, quoteattr

HERE = pathlib.Path(__file__).resolve().parent

# Minor release number -> SDK internal version. 50 and 52 were never released.
RELEASES = {9: 44, 10: 45, 11: 46, 12: 47, 13: 48, 14: 49, 15: 51, 16: 53, 17: 54, 18: 55,
            19: 56, 20: 57, 21: 58, 22: 59}
LAST = 22
DOCS = "https://docs.brakmor.example/plugins/"

SECTIONS = [(1, "Stereo 3D", 9), (2, "Multi-monitor", 9), (3, "Projections", 9), (4, "Network", 9),
            (5, "Specials", 9), (6, "Geodetic", 9), (7, "Sound", 9),
            (8, "Stereo 3D for OpenGL (Legacy)", 18)]

T, R, G, O, C = "tessel", "revel", "gantry", "orrery", "cairn"
ALL_EDITIONS = (T, R, G, O, C)

# name, section, editions, first and last release, Windows only, full screen, description,
# former names, required plugins.
def plugin(name, section, editions, first, last=LAST, windows=False, fullscreen=True,
           text="", deprecated=None, required=None):
    return dict(name=name, section=section, editions=editions, first=first, last=last,
                windows=windows, fullscreen=fullscreen, text=text, deprecated=deprecated,
                required=required)

PLUGINS = [
    plugin("AppSeparate", 1, (O, G), 9, 15, text="Renders each eye into a window of its own."),
    plugin("Separate", 1, (O, G), 16, text="Renders each eye into a window of its own.",
           deprecated="AppSeparate"),
    plugin("AppOculus", 1, (O, G), 9, 15, windows=True, text="Output to head-mounted displays of the Oculus runtime."),
    plugin("Oculus", 1, (O, G), 16, 18, windows=True,
           text="Output to head-mounted displays of the Oculus runtime.", deprecated="AppOculus"),
    plugin("AppVarjo", 1, (O, G), 9, 15, windows=True, text="Output to Varjo headsets."),
    plugin("Varjo", 1, (O, G), 16, 17, windows=True, text="Output to Varjo headsets.",
           deprecated="AppVarjo"),
    plugin("AppVive", 1, (T, O, G), 9, 15, text="Output to headsets of the OpenVR runtime."),
    plugin("OpenVR", 1, (T, O, G), 16, text="Output to headsets of the OpenVR runtime."),
    plugin("AppSurround", 2, (O,), 9, 15, text="Spreads the view over three monitors."),
    plugin("Surround", 2, (O,), 16, text="Spreads the view over three monitors.",
           deprecated="AppSurround"),
    plugin("AppWall", 2, (O,), 9, 15, text="Spreads the view over a wall of monitors."),
    plugin("Wall", 2, (O,), 16, 18, text="Spreads the view over a wall of monitors.",
           deprecated="AppWall"),
    plugin("SwapGroup", 2, (O,), 9, 18, windows=True, text="Swaps the frames of several GPUs together."),
    plugin("AppProjection", 3, (O,), 9, 15, text="Projects the view onto curved screens."),
    plugin("Projection", 3, (O,), 16, 18, text="Projects the view onto curved screens.",
           deprecated="AppProjection"),
    plugin("AppEasyBlend", 3, (O,), 9, 15, windows=True, text="Warps and blends several projectors."),
    plugin("EasyBlend", 3, (O,), 16, windows=True, text="Warps and blends several projectors.",
           deprecated="AppEasyBlend"),
    plugin("FrameSync", 4, (O, G), 9, 12, fullscreen=False, text="Keeps the frames of networked hosts in step."),
    plugin("SSLSocket", 4, (T, O, G), 9, fullscreen=False, text="Encrypted network sockets."),
    plugin("Steam", 4, (T, G), 9, fullscreen=False, text="Access to the Steam store and its services."),
    plugin("VrpnClient", 4, (O, G), 9, 19, fullscreen=False, text="Reads tracking devices over VRPN."),
    plugin("WebStream", 4, (T, O, G), 9, fullscreen=False, text="Streams the rendered image to a browser."),
    plugin("Kinect", 5, (T, O, G), 9, 12, text="Reads depth cameras."),
    plugin("LeapMotion", 5, (T, O, G), 9, 17, text="Reads hand-tracking controllers."),
    plugin("GamePad", 5, (T, O, G), 9, windows=True, text="Reads game controllers."),
    plugin("TouchScreen", 5, (T, O, G), 9, 18, windows=True, text="Reads multi-touch screens."),
    plugin("ScreenCapture", 5, (O, G), 10, 18, windows=True, text="Records the rendered image to a video file."),
    plugin("EyeTracking", 5, (O, G), 17, 20, windows=True, text="Reads eye-tracking devices."),
    plugin("Mouse3D", 5, (T, O, G), 20, windows=True, text="Reads 3D mice."),
    plugin("Replay", 5, (T, R, O, G), 19, fullscreen=False, text="Records and plays back sessions."),
    plugin("Telemetry", 5, (T, R, O, G), 19, fullscreen=False, text="Sends engine counters to a monitoring host."),
    plugin("Lidar", 5, (O, C), 21, fullscreen=False, text="Simulates lidar sensors."),
    plugin("Radar", 5, (O, C), 21, fullscreen=False, text="Simulates radar sensors."),
    plugin("Traffic", 5, (O, C), 21, fullscreen=False, text="Drives road traffic."),
    plugin("ScenarioManager", 5, (C, O), 22, fullscreen=False, text="Runs scripted training scenarios.",
           required="DataBridge"),
    plugin("DataBridge", 5, (C, O), 22, fullscreen=False, text="Exchanges data with outside simulators."),
    plugin("MCPBridge", 5, ALL_EDITIONS, 22, fullscreen=False, text="Lets AI assistants query the running engine."),
    plugin("Geodetics", 6, (O,), 9, fullscreen=False, text="Geographic coordinates and map projections."),
    plugin("CoordinateSystems", 6, (O, C), 21, fullscreen=False, text="Conversions between geodetic datums."),
    plugin("LowLatencyAudio", 7, (O, G), 15, windows=True, fullscreen=False, text="Audio output with low latency."),
]

CPP_APIS = ("vs2015cpp", "vs2013cpp", "vssdlcpp", "gnumakecpp", "qmakecpp", "cmakecpp", "cmakeqtcpp")
ALL_APIS = ("brakmor",) + CPP_APIS + ("csdnc", "vscs")

# name, editions, APIs (None: no "apis" element), plugins, first and last release.
def feature(name, editions, apis, first, last=LAST, plugins=None):
    return dict(name=name, editions=editions, apis=apis, first=first, last=last, plugins=plugins)

FEATURES = [
    feature("component_system", (T, O, G), None, 9, 12),
    feature("build_tool", (O, G), ALL_APIS, 13, 20),
    feature("build_tool", (O,), ALL_APIS, 21),
    feature("rt_generator", (O, G), CPP_APIS, 13, 20),
    feature("rt_generator", (O,), CPP_APIS, 21),
    feature("ferrow_distributed", (O, G), None, 15),
    feature("editor_plugin", (T, O, G), CPP_APIS, 15, 20),
    feature("editor_plugin", ALL_EDITIONS, CPP_APIS, 21),
    feature("engine_plugin", ALL_EDITIONS, CPP_APIS, 21),
    feature("ai_docs", ALL_EDITIONS, None, 21, 21),
    feature("ai_docs", ALL_EDITIONS, None, 22, plugins="MCPBridge"),
]

WALLS = {"wallauto": None, "wall_2x1": (2, 1), "wall_1x2": (1, 2), "wall_2x2": (2, 2),
         "wall_3x1": (3, 1), "wall_3x2": (3, 2), "wall_4x1": (4, 1), "wall_5x1": (5, 1)}
PANORAMAS = ["panoramalinear_180", "panoramalinear_360", "panoramacurved_180",
             "panoramacurved_360", "panoramafisheye_180", "panoramafisheye_360"]


def option(name, plugin="", args="", command="", platform=None):
    return dict(name=name, plugin=plugin, args=args, command=command, platform=platform)


def panorama_command(mode, release):
    kind, fov = mode[len("panorama"):].split("_")
    if release <= 12:
        number = {"linear": 2, "curved": 4, "fisheye": 6}[kind] + (fov == "360" and kind != "fisheye")
        command = "render_panorama %d" % number
    else:
        number = {"linear": 3, "curved": 5, "fisheye": 8}[kind] + (fov == "360" and kind != "fisheye")
        command = "render_viewport_mode %d" % number
    if kind == "fisheye":
        command += " && render_panorama_fisheye_fov " + fov
    return command


def monitor_options(release):
    renamed = release >= 16
    options = [option("single"), option("surround_3x1", "Surround" if renamed else "AppSurround")]
    if release <= 18:
        for name, size in WALLS.items():
            args = "" if size is None else "-width %d -height %d" % size
            options.append(option(name, "Wall" if renamed else "AppWall", args))
        options.append(option("projection", "Projection" if renamed else "AppProjection"))
    options += [option(mode, command=panorama_command(mode, release)) for mode in PANORAMAS]
    return options


def stereo_options(release):
    old = release <= 12
    options = [option("disabled"),
               option("separate", "Separate" if release >= 16 else "AppSeparate")]
    if release <= 18:
        options.append(option("oculus", "Oculus" if release >= 16 else "AppOculus"))
    if release <= 15:
        options.append(option("vive", "AppVive"))
    elif release <= 17:
        options.append(option("vive", "OpenVR"))
    else:
        options.append(option("vive", "OpenVR", "-vr_app openvr"))
    if release <= 15:
        options.append(option("varjo", "AppVarjo", platform="windows"))
    elif release <= 17:
        options.append(option("varjo", "Varjo", platform="windows"))
    else:
        options.append(option("varjo", args="-vr_app varjo", platform="windows"))
    if release >= 19:
        options.append(option("openxr", args="-vr_app openxr"))
    options += [
        option("horizontal", command="render_stereo 3" if old else "render_viewport_mode 11"),
        option("vertical", command="render_stereo 4" if old else "render_viewport_mode 12"),
        option("interlaced", command="render_stereo 2" if old else "render_viewport_mode 13"),
        option("anaglyph", command="render_stereo 1" if old else "render_viewport_mode 14"),
    ]
    if release <= 18:
        options.append(option("quadbuffer", args="-video_quad_buffer 1"))
    return options


def template_plugins(release):
    if release <= 15:
        vr = "AppVive,AppOculus,AppVarjo"
    elif release <= 17:
        vr = "OpenVR,Oculus,Varjo"
    else:
        vr = "OpenVR,Oculus"
    ig_internal = [("csdnc", "ImageGenerator,ImageGeneratorNet")]
    if release >= 15:
        ig_internal.append((None, "ImageGenerator"))
    return [
        dict(name="vr", plugins=vr, internal=[], startup=""),
        dict(name="vr-dnc", plugins=vr, internal=[], startup=""),
        dict(name="ig", plugins="Geodetics", internal=ig_internal, startup="ImageGenerator"),
    ]


def editor_samples(release):
    if release < 15:
        return None
    names = ["EngineGuiWindowPlugin", "MaterialsPlugin", "AssetsPlugin"]
    if release >= 22:
        names.append("DependencyPlugin")
    return ("source" if release <= 16 else "source/plugins", names)


def engine_samples(release):
    return ("source/plugins", ["NodeViewerPlugin"]) if release >= 21 else None


TITLES = {"empty_bscript": "BrakmorScript Empty", "empty_cpp": "C++ Empty",
          "empty_cpp_qt": "C++ (Qt) Empty", "empty_csharp": "C# Empty", "ig": "Image Generator C++",
          "ig_csharp": "Image Generator C#", "vr": "VR C++", "vr_csharp": "VR C#"}


def default_templates():
    mapping = [("empty", "brakmor", "empty_bscript")]
    for api in CPP_APIS:
        mapping.append(("empty", api, "empty_cpp_qt" if api in ("qmakecpp", "cmakeqtcpp") else "empty_cpp"))
    mapping += [("empty", api, "empty_csharp") for api in ("csdnc", "vscs")]
    mapping += [("empty-dnc", api, "empty_csharp") for api in ("csdnc", "vscs")]
    mapping += [("ig", api, "ig") for api in CPP_APIS]
    mapping += [("ig", api, "ig_csharp") for api in ("csdnc", "vscs")]
    mapping += [("vr", api, "vr") for api in CPP_APIS]
    mapping += [("vr", api, "vr_csharp") for api in ("csdnc", "vscs")]
    mapping += [("vr-dnc", api, "vr_csharp") for api in ("csdnc", "vscs")]
    return mapping


# Custom tasks: (attributes, children).
def task(children=(), **attributes):
    return (attributes, list(children))


def copy(path, **attributes):
    return task(type="copy_file", src_dst_path=path, **attributes)


def binder_files(precision):
    infix = "_double" if precision == "double" else ""
    base = "bin/BrakmorCSPropertyBinder" + infix
    lib = "bin/libBrakmorCSPropertyBinder" + infix
    return [copy(base + "_x64.dll", os="windows"), copy(base + "_x64d.dll", os="windows"),
            copy(base + "_x64.pdb", os="windows"), copy(base + "_x64d.pdb", os="windows"),
            copy(lib + "_x64.so", os="linux"), copy(lib + "_x64d.so", os="linux")]


def anim_script_files(os_key, precision):
    infix = "_double" if precision == "double" else ""
    if os_key == "linux":
        names = ["libBrakmorAnimScripts%s_x64.so", "libBrakmorAnimScripts%s_x64d.so"]
    else:
        names = ["BrakmorAnimScripts%s_x64.dll", "BrakmorAnimScripts%s_x64d.dll"]
    return [copy("bin/anim_scripts/" + name % infix) for name in names]


def custom_tasks(release):
    if release < 16:
        return []
    ferrow = [task(type="create_dir", dst_path="data/.editor2/ferrow"),
              copy("data/.editor2/ferrow/urls.json", replace="false")]
    if release >= 21:
        ferrow.append(task(type="create_dir", dst_path="data/plugins/Brakmor", tag="plugins"))
        if release >= 22:
            ferrow.append(copy("data/plugins/Brakmor/Ferrow.brk", tag="plugins"))
        else:
            ferrow.append(task(type="copy_dir", src_dst_path="data/plugins/Brakmor/Ferrow",
                               tag="plugins"))
    tasks = [task(ferrow, editions="orrery,gantry,cairn", tag="ferrow_utils")]
    if release < 21:
        return tasks
    tasks.append(task(type="copy_dir", required_features="ai_docs", tag="ai_docs",
                      src_path="utils/ai_docs", dst_path="", tag_only_children="true"))
    tasks.append(task([task(binder_files("double"), precision="double"),
                       task(binder_files("float"), precision="float")],
                      apis="csdnc", tag="binaries"))
    if release >= 22:
        tasks.append(copy("bin/WinPixEventRuntime.dll", tag="binaries", os="windows"))
    tasks.append(task([task([copy("bin/Qt6Sql.dll", os="windows"),
                             copy("bin/libQt6Sql.so.6", os="linux"),
                             task(type="copy_dir", src_dst_path="bin/sqldrivers")],
                            plugin="sql")],
                      tag="plugins"))
    per_os = [task([task(anim_script_files(os_key, precision), precision=precision)
                    for precision in ("float", "double")], os=os_key)
              for os_key in ("linux", "windows")]
    tasks.append(task([task(type="create_dir", dst_path="bin/anim_scripts")] + per_os,
                      tag="anim_scripts", source="demo"))
    return tasks


# What each release must hold: plugins (Windows only), features, sections, monitor and stereo
# modes, editor and engine samples, templates section, top-level custom tasks.
CONTENT = {
    9: (19, 6, 1, 7, 17, 10, 0, 0, False, 0),
    10: (20, 7, 1, 7, 17, 10, 0, 0, False, 0),
    11: (20, 7, 1, 7, 17, 10, 0, 0, False, 0),
    12: (20, 7, 1, 7, 17, 10, 0, 0, False, 0),
    13: (18, 7, 2, 7, 17, 10, 0, 0, False, 0),
    14: (18, 7, 2, 7, 17, 10, 0, 0, False, 0),
    15: (19, 8, 4, 7, 17, 10, 3, 0, False, 0),
    16: (19, 8, 4, 7, 17, 10, 3, 0, False, 1),
    17: (20, 9, 4, 7, 17, 10, 3, 0, False, 1),
    18: (18, 8, 4, 8, 17, 10, 3, 0, False, 1),
    19: (14, 4, 4, 8, 8, 9, 3, 0, False, 1),
    20: (14, 5, 4, 8, 8, 9, 3, 0, False, 1),
    21: (17, 4, 6, 8, 8, 9, 3, 1, True, 5),
    22: (20, 4, 6, 8, 8, 9, 4, 1, True, 6),
}


def within(entry, release):
    return entry["first"] <= release <= entry["last"]


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append("\t" * self.depth + text)

    def open(self, element, attributes=None):
        self.line("<%s%s>" % (element, attrs(attributes or {})))
        self.depth += 1

    def close(self, element):
        self.depth -= 1
        self.line("</%s>" % element)

    def element(self, element, text, attributes=None):
        self.line("<%s%s>%s</%s>" % (element, attrs(attributes or {}), escape(text), element))


def attrs(attributes):
    return "".join(" %s=%s" % (key, quoteattr(value)) for key, value in attributes.items()
                   if value is not None)


def write_editions(w, editions):
    w.open("editions")
    for edition in editions:
        w.element("edition", edition)
    w.close("editions")


def write_plugins(w, release):
    w.open("plugins")
    for entry in (p for p in PLUGINS if within(p, release)):
        w.open("plugin")
        w.element("name", entry["name"])
        link = '%s <a href="%s%s">Read more</a>' % (entry["text"], DOCS, entry["name"].lower())
        w.line("<link><![CDATA[%s]]></link>" % link)
        w.element("section", str(entry["section"]))
        w.element("supports_fullscreen", "1" if entry["fullscreen"] else "0")
        write_editions(w, entry["editions"])
        if entry["windows"]:
            w.element("os", "windows")
        if entry["deprecated"] is not None:
            w.element("deprecated_names", entry["deprecated"])
        if entry["required"] is not None:
            w.element("required_plugins", entry["required"])
        w.close("plugin")
    w.close("plugins")


def write_features(w, release):
    w.open("features")
    for entry in (f for f in FEATURES if within(f, release)):
        w.open("feature")
        w.element("name", entry["name"])
        write_editions(w, entry["editions"])
        if entry["apis"] is not None:
            w.open("apis")
            for api in entry["apis"]:
                w.element("api", api)
            w.close("apis")
        if entry["plugins"] is not None:
            w.element("plugins", entry["plugins"])
        w.close("feature")
    w.close("features")


def write_sections(w, release):
    w.open("ui")
    w.open("sections")
    for order, title, first in SECTIONS:
        if release >= first:
            w.element("section", title, dict(order=str(order)))
    w.close("sections")
    w.close("ui")


def write_options(w, tag, entry_tag, options):
    w.open(tag)
    for entry in options:
        w.open(entry_tag, dict(name=entry["name"]))
        if entry["platform"] is not None:
            w.element("platform", entry["platform"])
        w.element("plugin", entry["plugin"])
        w.element("defines", "")
        w.element("args", entry["args"])
        w.element("command", entry["command"])
        w.close(entry_tag)
    w.close(tag)


def write_template_plugins(w, release):
    w.open("template_plugins")
    for entry in template_plugins(release):
        w.open("template", dict(name=entry["name"]))
        w.element("plugins", entry["plugins"])
        for api, names in entry["internal"]:
            w.element("internal_plugins", names, dict(api=api))
        w.element("startup_plugins", entry["startup"])
        w.close("template")
    w.close("template_plugins")


def write_samples(w, tag, samples):
    if samples is None:
        return
    path, names = samples
    w.open(tag, dict(sources_path=path))
    w.open("samples")
    for name in names:
        w.line("<sample%s/>" % attrs(dict(name=name, vendor="Brakmor")))
    w.close("samples")
    w.close(tag)


def write_templates(w, release):
    if release < 21:
        return
    w.open("templates")
    w.element("supported", "true")
    w.open("default_templates")
    w.open("mapping")
    for app_template, api, name in default_templates():
        w.element("template", name, dict(name=app_template, api=api))
    w.close("mapping")
    w.open("info")
    for name, title in TITLES.items():
        w.open("template", dict(name=name))
        w.element("title", title)
        w.close("template")
    w.close("info")
    w.close("default_templates")
    w.close("templates")


def write_task(w, node):
    attributes, children = node
    if not children:
        w.line("<task%s/>" % attrs(attributes))
        return
    w.open("task", attributes)
    for child in children:
        write_task(w, child)
    w.close("task")


def write_custom_tasks(w, release):
    tasks = custom_tasks(release)
    if not tasks:
        return
    w.open("custom_tasks")
    for node in tasks:
        write_task(w, node)
    w.close("custom_tasks")


def document(release):
    w = Writer()
    w.line('<?xml version="1.0"?>')
    w.line("<!-- SDK %s. Written by make-sdk-meta.py: edit the tables there, not this file. -->"
           % release_name(release))
    w.open("brakmor")
    write_plugins(w, release)
    write_features(w, release)
    write_sections(w, release)
    write_options(w, "monitor_options", "monitor_option", monitor_options(release))
    write_options(w, "stereo_options", "stereo_option", stereo_options(release))
    write_template_plugins(w, release)
    write_samples(w, "editor_plugins", editor_samples(release))
    write_samples(w, "engine_plugins", engine_samples(release))
    write_templates(w, release)
    write_custom_tasks(w, release)
    w.close("brakmor")
    return "\n".join(w.lines) + "\n"


def release_name(release):
    return "2.%d" % release


def check(release):
    plugins = [p for p in PLUGINS if within(p, release)]
    editor = editor_samples(release)
    engine = engine_samples(release)
    found = (len(plugins), sum(p["windows"] for p in plugins),
             sum(within(f, release) for f in FEATURES),
             sum(release >= first for _, _, first in SECTIONS),
             len(monitor_options(release)), len(stereo_options(release)),
             len(editor[1]) if editor else 0, len(engine[1]) if engine else 0,
             release >= 21, len(custom_tasks(release)))
    if found != CONTENT[release]:
        raise SystemExit("release %s holds %s instead of %s"
                         % (release_name(release), found, CONTENT[release]))
    names = [p["name"] for p in plugins]
    if len(names) != len(set(names)):
        raise SystemExit("release %s names a plugin twice" % release_name(release))


def main():
    for release in RELEASES:
        check(release)
    for release in RELEASES:
        path = HERE / ("sdk_meta_2_%d.xml" % release)
        path.write_text(document(release), encoding="utf-8")


if __name__ == "__main__":
    main()
