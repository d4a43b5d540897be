#!/usr/bin/env python3
"""Checks every SVG under assets/art (except the sample and the app icon, kept by others):

* it parses as XML with an <svg> root in the SVG namespace;
* it has a viewBox and integer width/height equal to the viewBox size;
* it uses only elements and attributes the game's renderer (nanosvg) handles: no text,
  images, filters, masks, clip paths, patterns, <use>, <style>, CSS classes or external links;
* every url(#id) points at a gradient defined in the same file;
* gradient coordinates are percentages or user space (nanosvg reads bare fractions as pixels).

Also checks each rig.json: its parts exist, their sizes match the files, pivots lie in 0..1.
Exits non-zero on any problem and prints one line per problem.
"""

from __future__ import annotations

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line",
           "linearGradient", "radialGradient", "stop", "title", "desc"}
FORBIDDEN_ATTRS = {"class", "style", "filter", "mask", "clip-path", "href",
                   "{http://www.w3.org/1999/xlink}href"}
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))
SKIP = {os.path.join(ROOT, "icon.svg")}
SKIP_DIRS = {os.path.join(ROOT, "sample")}


def check_svg(path: str) -> list[str]:
    problems = []
    try:
        tree = ET.parse(path)
    except ET.ParseError as e:
        return [f"{path}: not XML: {e}"]
    root = tree.getroot()
    if root.tag != NS + "svg":
        problems.append(f"{path}: root is {root.tag}, not an SVG <svg>")
    vb = root.get("viewBox")
    w, h = root.get("width"), root.get("height")
    if not vb:
        problems.append(f"{path}: no viewBox")
    if not (w and h and re.fullmatch(r"\d+", w) and re.fullmatch(r"\d+", h)):
        problems.append(f"{path}: width/height must be whole canvas pixels (got {w}x{h})")
    elif vb:
        parts = [float(v) for v in vb.replace(",", " ").split()]
        if len(parts) != 4 or abs(parts[2] - float(w)) > 0.01 or abs(parts[3] - float(h)) > 0.01:
            problems.append(f"{path}: viewBox {vb} does not match {w}x{h}")
    ids = set()
    refs = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"{path}: element <{tag}> is not allowed")
        for k, v in el.attrib.items():
            if k in FORBIDDEN_ATTRS:
                problems.append(f"{path}: attribute {k} on <{tag}> is not allowed")
            for m in re.finditer(r"url\(#([^)]+)\)", v):
                refs.add(m.group(1))
            if "url(" in v and not re.fullmatch(r"url\(#[^)]+\)", v.strip()):
                problems.append(f"{path}: external reference {v}")
        if tag in ("linearGradient", "radialGradient"):
            ids.add(el.get("id"))
            if el.get("gradientUnits") != "userSpaceOnUse":
                for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"):
                    v = el.get(k)
                    if v is not None and not v.endswith("%"):
                        problems.append(f"{path}: gradient {k}={v} must be a percentage")
        if el.get("id") and tag not in ("linearGradient", "radialGradient"):
            ids.add(el.get("id"))
    for r in refs - ids:
        problems.append(f"{path}: url(#{r}) is not defined")
    return problems


def check_rig(path: str) -> list[str]:
    problems = []
    folder = os.path.dirname(path)
    try:
        rig = json.load(open(path, encoding="utf-8"))
    except Exception as e:  # noqa: BLE001
        return [f"{path}: not JSON: {e}"]
    names = {p["name"] for p in rig.get("parts", [])}
    for p in rig.get("parts", []):
        files = [(p["file"], p["size"])]
        if p.get("enemyFile"):
            files.append((p["enemyFile"], p.get("enemySize", p["size"])))
            if not all(0 <= v <= 1 for v in p.get("enemyPivot", p["pivot"])):
                problems.append(f"{path}: part {p['name']} enemy pivot outside 0..1")
        for f, size in files:
            fp = os.path.join(folder, f)
            if not os.path.exists(fp):
                problems.append(f"{path}: part {p['name']} file {f} missing")
                continue
            r = ET.parse(fp).getroot()
            if (int(r.get("width")), int(r.get("height"))) != (size[0], size[1]):
                problems.append(f"{path}: part {p['name']} size {size} != file {f}")
        if not all(0 <= v <= 1 for v in p["pivot"]):
            problems.append(f"{path}: part {p['name']} pivot outside 0..1")
        if p.get("parent") and p["parent"] not in names:
            problems.append(f"{path}: part {p['name']} parent {p['parent']} unknown")
    if sorted(rig.get("drawOrder", [])) != sorted(names):
        problems.append(f"{path}: drawOrder does not list every part once")
    return problems


def main() -> int:
    problems: list[str] = []
    count = 0
    for dirpath, dirnames, filenames in os.walk(ROOT):
        if any(dirpath == d or dirpath.startswith(d + os.sep) for d in SKIP_DIRS):
            continue
        for fn in sorted(filenames):
            p = os.path.join(dirpath, fn)
            if p in SKIP:
                continue
            if fn.endswith(".svg"):
                count += 1
                problems += check_svg(p)
            elif fn == "rig.json":
                problems += check_rig(p)
    for line in problems:
        print(line)
    print(f"checked {count} SVG files: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
