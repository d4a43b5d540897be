#!/usr/bin/env python3
"""Writes all of the game's vector art into assets/art/ and lists it in assets/art/README.md.

    python3 tools/art/generate.py          # everything
    python3 tools/art/generate.py ui units # some groups only (README lists what was written)

Standard library only. Unit names, bonus cards and sprite paths come from assets/config/core.json.
"""

from __future__ import annotations

import sys

import artlib


def main(argv: list[str]) -> int:
    groups = argv or ["ui", "cards", "scenes", "units"]
    if "ui" in groups:
        import ui_art
        ui_art.all_ui()
    if "cards" in groups:
        import cards_art
        cards_art.all_cards()
    if "scenes" in groups:
        import scenes_art
        scenes_art.all_scenes()
    if "units" in groups:
        import units_art
        units_art.all_units()
    if set(groups) >= {"ui", "cards", "scenes", "units"}:
        import readme
        readme.write_readme(artlib.REGISTRY)
    print(f"wrote {len(artlib.REGISTRY)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
