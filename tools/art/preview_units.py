#!/usr/bin/env python3
"""Puts every unit together from its part files and rig.json (player and enemy look side by
side) into SVG files under a scratch folder, to rasterise with preview.cpp:

    python3 tools/art/preview_units.py /tmp/units_preview
    /tmp/art_preview sheet.png 220 8 /tmp/units_preview/*.svg
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import ROOT, fmt  # noqa: E402
from units_art import compose  # noqa: E402


def main(out: str):
    os.makedirs(out, exist_ok=True)
    base = os.path.join(ROOT, "units")
    for age in sorted(os.listdir(base)):
        for unit in sorted(os.listdir(os.path.join(base, age))):
            folder = os.path.join(base, age, unit)
            rig = json.load(open(os.path.join(folder, "rig.json")))
            b = rig["bounds"]
            w = b["right"] - b["left"] + 20
            h = b["top"] + 20
            player = compose(folder, rig)
            enemy = compose(folder, rig, enemy=True)
            # ground line, root marker, the enemy mirrored like the game does
            W = 2 * w + 20
            svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(W)}" height="{fmt(h)}" viewBox="0 0 {fmt(W)} {fmt(h)}">',
                   f'<path d="M0 {fmt(h - 10)}L{fmt(W)} {fmt(h - 10)}" stroke="#6a8a4a" stroke-width="2"/>',
                   f'<g transform="translate({fmt(-b["left"] + 10)} {fmt(h - 10)})">' + "".join(player) + "</g>",
                   f'<g transform="translate({fmt(W - (-b["left"] + 10))} {fmt(h - 10)}) scale(-1 1)">' + "".join(enemy) + "</g>",
                   "</svg>"]
            open(os.path.join(out, f"{age}_{unit}.svg"), "w").write("\n".join(svg))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/units_preview")
