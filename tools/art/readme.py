"""Writes assets/art/README.md: the style, the rig format, and every generated file."""

from __future__ import annotations

import os

from artlib import ROOT

HEAD = """# Epoch Lanes art

All of the game's vector art. Everything here except `icon.svg` and `sample/` is written by
`tools/art/generate.py` (Python 3, standard library only); edit the generator, not the files:

    python3 tools/art/generate.py        # rewrites every file below and this README
    python3 tools/art/check.py           # every SVG loads in the game's renderer; every rig is whole

Unit names, bonus card pictures and dungeon backgrounds are read from `assets/config/core.json`
(`AgeDatas[].unitDatas[].Name`, `ZombiUnitsDatas[].Name`, `BonusCards[].Icon`,
`DungeonDatas[].CardBG`), so a renamed entry there needs a matching drawing in the generator.

To look at the art: `tools/art/preview.cpp` rasterises SVG files through SDL2_image (the same
nanosvg path the game uses) into a PNG contact sheet, and `tools/art/preview_units.py` assembles
every unit from its parts and rig (player and mirrored enemy side by side) for that sheet.

## Style

* Flat cartoon, one outline colour `#2b1e22`, about 3.5 px wide at the drawn size (4 px on
  interface pieces), round joins and caps.
* Two tones per material: a lit main tone and a darker, slightly purple shadow along the lower
  and back edge (light comes from the upper front); small highlights in a lighter tint.
* Team colours: player blue/teal (`#3a86e0`, `#2fc4b2`), enemy red/orange (`#e0453a`,
  `#f5962a`). Only the `torso*` and `head*` parts of units carry team colour.
* No text anywhere (labels are drawn by the game).
* Renderer limits (SDL2_image's nanosvg): only `path`, basic shapes, `g` with `transform`,
  linear/radial gradients (percent or user-space coordinates; bare fractions read as pixels),
  inline fill/stroke/opacity attributes. No filters, masks, clip paths, patterns, text, images,
  `<use>`, `<style>` or classes. `check.py` enforces this.
* Every file's `width`/`height` is its natural size in canvas pixels (1920x1080 reference canvas),
  equal to its `viewBox`.

## Unit rigs

Each unit folder (`units/<age>/<unit>/`, names lower-case with `_` for spaces) holds
`torso.svg`, `torso_enemy.svg`, `head.svg`, `head_enemy.svg`, `leg_back.svg`, `leg_front.svg`,
`arm_back.svg`, `arm_front.svg`, `weapon.svg`, `icon.svg` and `rig.json`. Parts are drawn facing
right in the rest pose; the enemy uses `*_enemy.svg` for torso and head and is mirrored by the game.

`rig.json`:

```jsonc
{
  "unit": "Clubman", "age": "Stone",
  "units": "canvas px; offsets from the root (centre of the feet on the ground), +x forward, +y up",
  "pivotConvention": "fraction of the part's box, x from the left edge, y from the bottom edge",
  "scale": 1.0,                    // size of this unit relative to an ordinary soldier
  "height": 190.5,                 // px from the ground to the highest point of the rest pose
  "bounds": {"left": -40, "right": 75, "top": 190.5, "bottom": 0},
  "attack": "swing",               // swing | thrust | throw | shoot | recoil: what the attack pose moves
  "attackType": "Melee",           // copied from core.json UnitStats.AttackType
  "weaponTip": [78.1, 131.2],      // muzzle / blade tip / projectile spawn point, from the root
  "projectile": null,              // sprite of the shot for ranged units, e.g. "art/ui/bullet.svg"
  "parts": [
    {"name": "leg_back", "file": "leg_back.svg", "size": [40, 64], "pivot": [0.4, 0.9],
     "offset": [-7, 58]},
    {"name": "torso", "file": "torso.svg", "size": [52, 74], "pivot": [0.45, 0.2], "offset": [0, 58],
     "enemyFile": "torso_enemy.svg", "enemySize": [52, 74], "enemyPivot": [0.45, 0.2]},
    {"name": "head", "file": "head.svg", "size": [70, 80], "pivot": [0.4, 0.05], "offset": [3, 108],
     "parent": "torso", "enemyFile": "head_enemy.svg", "enemySize": [72, 84], "enemyPivot": [0.4, 0.05]},
    {"name": "weapon", "file": "weapon.svg", "size": [40, 70], "pivot": [0.1, 0.1],
     "offset": [27, 70], "parent": "arm_front"}
  ],
  "drawOrder": ["arm_back", "leg_back", "leg_front", "torso", "head", "weapon", "arm_front"],
  "icon": "icon.svg"
}
```

* `pivot` is the joint inside the part's own box: the hip for legs, the waist for the torso, the
  neck for the head, the shoulder for arms, the grip for the weapon. Draw a part with its pivot
  placed at `offset` (from the root) and it lands in the rest pose; rotate it about that point to
  animate. The enemy's torso and head may be a little bigger (horns, spikes): use `enemySize` and
  `enemyPivot` with the same `offset`.
* `parent` says what a part moves with: head and arms ride on the torso (body bob), the weapon
  on `arm_front` (rotate it about the shoulder with the arm). Legs and torso hang from the root.
* `drawOrder` is back to front. Two-handed units (bows, guns, zombies reaching) draw `arm_back` in
  front of the torso so both hands reach the weapon.
* `icon.svg` is a 160x160 bust of the unit in player colours, assembled from the same parts.

## Files
"""


def write_readme(registry):
    lines = [HEAD]
    groups: dict[str, list] = {}
    for rel, w, h, use in registry:
        top = rel.split("/")[0]
        if top == "units":
            top = "/".join(rel.split("/")[:2])
        groups.setdefault(top, []).append((rel, w, h, use))
    ages = ["stone", "ancient", "medieval", "modern", "space", "zombies"]
    order = ["ui", "cards", "ages"] + [f"units/{a}" for a in ages] + sorted(
        k for k in groups if k.startswith("units/") and k[6:] not in ages)
    counts = []
    for key in order:
        if key not in groups:
            continue
        rows = sorted(groups[key])
        svgs = sum(1 for r in rows if r[0].endswith(".svg"))
        counts.append(f"| `{key}/` | {svgs} | {len(rows) - svgs} |")
    lines.append("| folder | SVG files | rig files |\n| --- | --- | --- |")
    lines += counts
    lines.append("")
    for key in order:
        if key not in groups:
            continue
        lines.append(f"### `{key}/`\n")
        lines.append("| file | size (px) | use |\n| --- | --- | --- |")
        for rel, w, h, use in sorted(groups[key]):
            size = f"{w}x{h}" if w else "-"
            lines.append(f"| `{rel}` | {size} | {use} |")
        lines.append("")
    with open(os.path.join(ROOT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
