#!/usr/bin/env python3
"""Puts a real update package of Quillory into a copy of the local service's data folder: the
installed tree's "browser2/" (as `cmake --install` lays it out, modes kept) with the program of the
offered build (the installed component "next_build") in place of the installed one, under the
manifest of the Linux build of make-demo-archives.py, at downloads/browser/<id>.zip, and gives
browsers.json that archive's sizes. Installing the offered update from that copy then replaces the
installation for real, with a program that reports the offered build.

    make-update-package.py --install <prefix> --program <next build's Quillory> --data <copy of the data folder>
"""

import argparse
import importlib.util
import io
import json
import os
import pathlib
import stat
import zipfile

HERE = pathlib.Path(__file__).resolve().parent


def load_demo_archives():
    spec = importlib.util.spec_from_file_location("demo_archives", HERE / "make-demo-archives.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


DEMO = load_demo_archives()


def entry(top, relative, mode):
    info = zipfile.ZipInfo(f"{top}/{relative}", DEMO.FIXED_TIME)
    info.external_attr = mode << 16
    return info


def package(install, program, top, manifest):
    """The zip and the bytes its files take on disk, rounded up to whole blocks."""
    buffer = io.BytesIO()
    unpacked = 0
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(entry(top, "", 0o40755), b"")
        archive.writestr(entry(top, "manifest", 0o100644), manifest.encode("utf-8"))
        unpacked += -(-len(manifest.encode("utf-8")) // DEMO.BLOCK) * DEMO.BLOCK
        for folder, folders, files in os.walk(install / "browser2"):
            folders.sort()
            base = pathlib.Path(folder)
            relative = base.relative_to(install).as_posix()
            archive.writestr(entry(top, relative + "/", 0o40000 | stat.S_IMODE(base.stat().st_mode)), b"")
            for name in sorted(files):
                path = base / name
                info = os.lstat(path)
                if stat.S_ISLNK(info.st_mode):
                    archive.writestr(entry(top, f"{relative}/{name}", 0o120777), os.readlink(path))
                    continue
                data = program.read_bytes() if path == install / "browser2" / "Quillory" else path.read_bytes()
                archive.writestr(entry(top, f"{relative}/{name}", 0o100000 | stat.S_IMODE(info.st_mode)), data)
                unpacked += -(-len(data) // DEMO.BLOCK) * DEMO.BLOCK
    return buffer.getvalue(), unpacked


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--install", required=True, type=pathlib.Path)
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--data", required=True, type=pathlib.Path)
    args = parser.parse_args()

    browser = next(b for b in DEMO.BROWSERS if b["os"] == "linux")
    package_name = f"quillory-{browser['version']}-{browser['os']}.zip"
    fields = dict(browser, resource="browser", browser_version=browser["version"], package=package_name)
    package_id = f"{browser['os']}{browser['build']}"
    archive, unpacked = package(args.install.resolve(), args.program, package_id, DEMO.browser_manifest(fields))

    target = args.data / "downloads" / "browser" / f"{package_id}.zip"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(archive)
    catalogue_path = args.data / "browsers.json"
    catalogue = json.loads(catalogue_path.read_text(encoding="utf-8"))
    catalogue[browser["os"]].update({"size": str(len(archive)), "uncompressed_size": str(unpacked)})
    catalogue_path.write_text(json.dumps(catalogue, indent=4, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
