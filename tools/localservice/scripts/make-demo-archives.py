#!/usr/bin/env python3
"""Writes the demo package archives of the local service's data folder: one small zip per
downloadable catalogue entry, at data/downloads/<kind>/<id>.zip. Each archive holds one top-level
folder named after the id with an XML "manifest" made from the catalogue entry and a README.
The archives are written byte for byte the same on every run."""

import json
import pathlib
import zipfile
from xml.sax.saxutils import escape

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
FIXED_TIME = (2024, 1, 1, 0, 0, 0)

# catalogue file, download kind (the tail of the download path), manifest "resource"
CATALOGUES = [
    ("sdks.json", "sdk", "sdk"),
    ("demos.json", "demo", "demo"),
    ("addons.json", "addon", "addon"),
    ("docs.json", "doc", "doc"),
    ("browsers.json", "browser", "browser"),
    ("assets.json", "asset", "asset"),
    ("samples.json", "sample", "samples_pack"),
    ("tools.json", "tool", "tool"),
]

SINGULAR = {"products": "product", "images": "image", "env_paths": "env_path"}


def element(name, value):
    if isinstance(value, list):
        child = SINGULAR.get(name, "item")
        items = "".join(f"<{child}>{escape(str(item))}</{child}>" for item in value)
        return f"  <{name}>{items}</{name}>\n"
    if isinstance(value, dict):
        return ""
    if isinstance(value, bool):
        value = "true" if value else "false"
    return f"  <{name}>{escape(str(value))}</{name}>\n"


def manifest(resource, fields):
    body = element("resource", resource)
    body += "".join(element(name, value) for name, value in fields.items() if name != "resource")
    return f'<?xml version="1.0" encoding="utf-8"?>\n<package>\n{body}</package>\n'


def write_archive(kind, package_id, text):
    target = DATA / "downloads" / kind / f"{package_id}.zip"
    target.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, contents in ((f"{package_id}/", None), (f"{package_id}/manifest", text),
                               (f"{package_id}/README.txt", f"{package_id}: a demo package of the local service.\n")):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.external_attr = (0o40755 if contents is None else 0o100644) << 16
            archive.writestr(info, contents or "", zipfile.ZIP_DEFLATED)


def package_id(key, entry):
    return entry.get("package") or entry.get("internal_id") or entry.get("resource") or key


def main():
    for catalogue, kind, resource in CATALOGUES:
        entries = json.loads((DATA / catalogue).read_text())
        for key, entry in entries.items():
            write_archive(kind, package_id(key, entry), manifest(resource, entry))
    for template in json.loads((DATA / "templates.json").read_text()):
        common = {name: value for name, value in template.items() if name != "versions"}
        for version in template.get("versions", []):
            write_archive("template", version["internal_id"], manifest("template", {**common, **version}))


if __name__ == "__main__":
    main()
