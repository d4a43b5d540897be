"""Units drawn as separate body parts for the game's animator, plus a rig.json per unit.

Every part is authored in the unit's rest pose in "unit space": x to the right (the way the unit
faces), y up, the root at the centre between the feet on the ground. Each part file is then cut
to its own box; rig.json tells where each part's joint (pivot) sits in its box and where that
joint sits relative to the root.
"""

from __future__ import annotations

import json
import math
import os
import re

from artlib import (OUTLINE, SW, Canvas, Mat, capsule, circle, clip_convex, ellipse, fmt, hull, mix,
                    rotate, rrect, shade, spline, tint, translate, write, write_text, ROOT)

# ---------------------------------------------------------------------------------------------
# palettes

TEAMS = {
    "player": {"main": "#3a86e0", "alt": "#2fc4b2", "deep": "#2a5fae", "glow": "#5fe3ff",
               "plume": "#49a8ff", "metal": "#c9d3de"},
    "enemy": {"main": "#e0453a", "alt": "#f5962a", "deep": "#a8302a", "glow": "#ff6a4a",
              "plume": "#ff5a3c", "metal": "#b9a596"},
}

SKIN_TAN = "#e9b48a"
SKIN_LIGHT = "#f4c8a2"
SKIN_DARK = "#b97c56"
SKIN_ZOMBIE = "#9cbf7a"
FUR = "#a8703e"
LEATHER = "#8f5b34"
LEATHER_D = "#6e4327"
WOODC = "#b27a44"
STEELC = "#c3ccd6"
IRON = "#8c95a2"
BRONZE = "#d9a444"
GOLDC = "#f2c23a"
CLOTH_OFF = "#e8dcc0"
OLIVE = "#7d8a4c"
KHAKI = "#b8a878"
DARKGREY = "#4a4f5a"
WHITE_ARMOR = "#eef1f5"
HAIR_DARK = "#3b2a22"
HAIR_BROWN = "#6b4428"
HAIR_RED = "#a8452a"
HAIR_BLOND = "#d9a84a"


def m(c: str) -> Mat:
    return Mat(c)


# ---------------------------------------------------------------------------------------------
# a part canvas in unit space (y up), scaled by the unit's size


class Part:
    def __init__(self, s: float = 1.0, dim: float = 1.0):
        self.c = Canvas()
        self.s = s
        self.dim = dim  # < 1 darkens every colour (parts on the far side of the body)

    def f(self, pts):
        return [(x * self.s, -y * self.s) for x, y in pts]

    def col(self, c):
        if c is None or c == "none" or self.dim >= 1:
            return c
        return mix(c, "#1c1226", 1 - self.dim)

    def mat(self, mt: Mat) -> Mat:
        if self.dim >= 1:
            return mt
        return Mat(self.col(mt.main), self.col(mt.dark), self.col(mt.light))

    def sh(self, pts, mt, sw=SW, depth=None, hl=False):
        self.c.shaded(self.f(pts), self.mat(mt if isinstance(mt, Mat) else Mat(mt)), sw,
                      None if depth is None else depth * self.s, highlight=hl)

    def fill(self, pts, color, stroke=None, sw=SW, opacity=None):
        self.c.poly(self.f(pts), self.col(color), self.col(stroke) if stroke else None, sw, opacity)

    def line(self, pts, color=OUTLINE, w=SW, opacity=None, cap="round"):
        self.c.line(self.f(pts), self.col(color) if color != OUTLINE else color, w, opacity, cap=cap)

    def save(self, rel: str, joint, use: str):
        """Writes the part cut to its own box; returns (size, pivot, offset)."""
        x0, y0, x1, y1 = (min(p[0] for p in self.c.bounds), min(p[1] for p in self.c.bounds),
                          max(p[0] for p in self.c.bounds), max(p[1] for p in self.c.bounds))
        pad = 2
        x0, y0 = math.floor(x0 - pad), math.floor(y0 - pad)
        x1, y1 = math.ceil(x1 + pad), math.ceil(y1 + pad)
        w, h = x1 - x0, y1 - y0
        out = Canvas()
        out.defs = self.c.defs
        out.items = [f'<g transform="translate({fmt(-x0)} {fmt(-y0)})">'] + self.c.items + ["</g>"]
        write(rel, out, w, h, use)
        jx, jy = joint[0] * self.s, -joint[1] * self.s
        pivot = [round((jx - x0) / w, 4), round((y1 - jy) / h, 4)]
        offset = [round(joint[0] * self.s, 2), round(joint[1] * self.s, 2)]
        return [w, h], pivot, offset, (x0, y0, x1, y1)


# ---------------------------------------------------------------------------------------------
# skeleton of the rest pose (unit space at size 1)

HIP_Y = 58
HEAD_C = (5, 134)
HEAD_R = 27
NECK = (3, 108)
SHOULDER_F = (5, 100)
SHOULDER_B = (-5, 100)

POSES = {
    # arm: shoulder -> elbow -> hand ; weapon angle in degrees (0 = pointing forward)
    "hang": {"front": [(5, 100), (14, 80), (27, 70)], "back": [(-5, 100), (-11, 80), (-9, 61)],
             "angle": 68, "order": "std"},
    "heavy": {"front": [(5, 100), (17, 81), (31, 88)], "back": [(-5, 100), (-11, 80), (-8, 61)],
              "angle": 72, "order": "std"},
    "spear": {"front": [(5, 100), (15, 80), (31, 78)], "back": [(-5, 100), (0, 82), (8, 76)],
              "angle": 8, "order": "std"},
    "sling": {"front": [(5, 100), (15, 81), (25, 66)], "back": [(-5, 100), (-12, 80), (-10, 61)],
              "angle": -72, "order": "std"},
    "bow": {"front": [(5, 100), (24, 98), (41, 97)], "back": [(-5, 100), (3, 91), (16, 98)],
            "angle": 0, "order": "twohand"},
    "javelin": {"front": [(5, 100), (-9, 110), (-3, 128)], "back": [(-5, 100), (10, 92), (25, 92)],
                "angle": 6, "order": "std"},
    "gun": {"front": [(5, 100), (11, 80), (24, 86)], "back": [(-5, 100), (16, 80), (42, 88)],
            "angle": 0, "order": "twohand"},
    "reach": {"front": [(5, 100), (22, 96), (40, 94)], "back": [(-5, 100), (14, 92), (32, 88)],
              "angle": 0, "order": "twohand"},
}

ORDERS = {
    "std": ["arm_back", "leg_back", "leg_front", "torso", "head", "weapon", "arm_front"],
    "heavy": ["arm_back", "leg_back", "leg_front", "torso", "weapon", "head", "arm_front"],
    "twohand": ["leg_back", "leg_front", "torso", "head", "arm_back", "weapon", "arm_front"],
}

ATTACKS = {"hang": "swing", "heavy": "swing", "spear": "thrust", "sling": "swing", "bow": "shoot",
           "javelin": "throw", "gun": "recoil", "reach": "swing"}


# ---------------------------------------------------------------------------------------------
# legs


def draw_leg(p: Part, u: dict, hip_x: float):
    lw = u.get("leg_w", 1.0)
    style = u.get("legs", "pants")
    hip = (hip_x, HIP_Y)
    knee = (hip_x + 1.5, 33)
    ankle = (hip_x, 11)
    pants = m(u.get("pants", LEATHER))
    boot = m(u.get("boot", LEATHER_D))
    if style == "robot":
        metal = m(u.get("pants", IRON))
        joint = m(DARKGREY)
        p.sh(capsule(hip, knee, 9 * lw, 8 * lw), joint, depth=3)
        p.sh(rrect(hip_x - 10 * lw, 38, hip_x + 11 * lw, HIP_Y + 4, 5 * lw), metal, depth=5)
        p.sh(capsule(knee, ankle, 7 * lw, 6 * lw), joint, depth=3)
        p.sh(rrect(hip_x - 9 * lw, 14, hip_x + 12 * lw, 34, 5 * lw), metal, depth=5)
        p.sh(circle(knee[0] + 2, knee[1], 7.5 * lw, 20), m(u.get("accent", "#f2c23a")), depth=2.5)
        foot = [(hip_x - 13 * lw, 0), (hip_x + 20 * lw, 0), (hip_x + 18 * lw, 9), (hip_x + 6, 15),
                (hip_x - 10 * lw, 15)]
        p.sh(spline(foot, True, 3), metal, depth=4)
        p.line([(hip_x - 12 * lw, 4), (hip_x + 19 * lw, 4)], OUTLINE, 2.5)
        return
    if style in ("bare", "wraps"):
        skin = m(u["skin"])
        p.sh(capsule(hip, knee, 10.5 * lw, 8.5 * lw), skin, depth=4)
        p.sh(capsule(knee, ankle, 8.5 * lw, 7 * lw), skin, depth=4)
        if style == "wraps":
            wrap = m(u.get("boot", FUR))
            p.sh(rrect(hip_x - 9.5 * lw, 6, hip_x + 10 * lw, 27, 5), wrap, depth=4)
            for y in (12, 19):
                p.line([(hip_x - 8 * lw, y), (hip_x + 9 * lw, y + 3)], shade(wrap.main, 0.35), 2.5)
        foot = spline([(hip_x - 10 * lw, 0), (hip_x + 18 * lw, 0), (hip_x + 17 * lw, 7), (hip_x + 5, 12),
                       (hip_x - 9 * lw, 12)], True, 4)
        p.sh(foot, m(u.get("boot", FUR)) if style == "wraps" else skin, depth=3)
        return
    # trousers / armoured legs
    p.sh(capsule(hip, knee, 11 * lw, 9.5 * lw), pants, depth=4)
    p.sh(capsule(knee, ankle, 9.5 * lw, 8 * lw), pants, depth=4)
    if u.get("kneepad"):
        p.sh(ellipse(knee[0] + 3, knee[1], 8 * lw, 7.5, 20), m(u["kneepad"]), depth=3)
    if u.get("greave"):
        g = m(u["greave"])
        p.sh(spline([(hip_x - 6 * lw, 14), (hip_x + 11 * lw, 14), (hip_x + 12 * lw, 30), (hip_x + 5, 38),
                     (hip_x - 4 * lw, 32)], True, 3), g, depth=3, hl=True)
    if u.get("thigh_plate"):
        p.sh(rrect(hip_x - 10 * lw, 40, hip_x + 12 * lw, HIP_Y + 2, 6), m(u["thigh_plate"]), depth=4)
    # boot
    top = u.get("boot_top", 24)
    shaft = rrect(hip_x - 10 * lw, 5, hip_x + 10.5 * lw, top, 4)
    foot = spline([(hip_x - 11 * lw, 0), (hip_x + 19 * lw, 0), (hip_x + 19 * lw, 7), (hip_x + 8, 14),
                   (hip_x - 10 * lw, 14)], True, 4)
    p.sh(hull(shaft + foot), boot, depth=4)
    p.line([(hip_x - 11 * lw, 3.5), (hip_x + 19 * lw, 3.5)], shade(boot.main, 0.45), 2.5)
    if u.get("boot_cuff"):
        p.sh(rrect(hip_x - 11.5 * lw, top - 6, hip_x + 12 * lw, top + 2, 3), m(u["boot_cuff"]), depth=2)


# ---------------------------------------------------------------------------------------------
# arms


def draw_arm(p: Part, u: dict, pts, front: bool):
    aw = u.get("arm_w", 1.0)
    sh_, el, hd = pts
    skin = m(u["skin"])
    sleeve = u.get("sleeve")  # (colour, 'short'|'long')
    style = u.get("arms", "human")
    if style == "robot":
        metal = m(u.get("arm_metal", IRON))
        joint = m(DARKGREY)
        p.sh(capsule(sh_, el, 7.5 * aw, 6.5 * aw), joint, depth=2.5)
        p.sh(capsule(el, hd, 6.5 * aw, 6 * aw), joint, depth=2.5)
        mid1 = ((sh_[0] + el[0]) / 2, (sh_[1] + el[1]) / 2)
        mid2 = ((el[0] + hd[0]) / 2, (el[1] + hd[1]) / 2)
        p.sh(capsule(sh_, mid1, 11 * aw, 9 * aw), metal, depth=4)
        p.sh(capsule(mid2, hd, 9.5 * aw, 8.5 * aw), metal, depth=4)
        p.sh(circle(el[0], el[1], 6.5 * aw, 18), m(u.get("accent", GOLDC)), depth=2)
        p.sh(circle(hd[0], hd[1], 9 * aw, 20), joint, depth=3)
        if u.get("pauldron"):
            p.sh(ellipse(sh_[0], sh_[1] + 1, 15 * aw, 12 * aw, 28), m(u["pauldron"]), depth=5, hl=True)
        return
    upper_r, el_r, wr_r = 9.5 * aw, 8 * aw, 7 * aw
    if sleeve and sleeve[1] == "long":
        p.sh(capsule(sh_, el, upper_r, el_r), m(sleeve[0]), depth=3.5)
        p.sh(capsule(el, hd, el_r, wr_r), m(sleeve[0]), depth=3.5)
    elif sleeve and sleeve[1] == "short":
        p.sh(capsule(el, hd, el_r * 0.95, wr_r), skin, depth=3.5)
        p.sh(capsule(sh_, el, upper_r * 0.95, el_r * 0.9), skin, depth=3.5)
        mid = (sh_[0] + (el[0] - sh_[0]) * 0.55, sh_[1] + (el[1] - sh_[1]) * 0.55)
        p.sh(capsule(sh_, mid, upper_r + 1.5, upper_r + 0.5), m(sleeve[0]), depth=3.5)
    else:
        p.sh(capsule(el, hd, el_r, wr_r), skin, depth=3.5)
        p.sh(capsule(sh_, el, upper_r, el_r), skin, depth=3.5)
    if u.get("bracer"):
        d = (hd[0] - el[0], hd[1] - el[1])
        a = (el[0] + d[0] * 0.35, el[1] + d[1] * 0.35)
        b = (el[0] + d[0] * 0.85, el[1] + d[1] * 0.85)
        p.sh(capsule(a, b, el_r + 1.5, wr_r + 1.5), m(u["bracer"]), depth=2.5)
    if u.get("pauldron"):
        p.sh(ellipse(sh_[0] - 1, sh_[1] + 3, 12.5 * aw, 10 * aw, 28), m(u["pauldron"]), depth=4, hl=True)
    hand = m(u.get("glove") or u["skin"])
    p.sh(circle(hd[0], hd[1], 8.5 * aw, 22), hand, depth=3)
    if front:
        # knuckle line: the fist reads as closed
        p.line([(hd[0] + 1, hd[1] + 4 * aw), (hd[0] + 5 * aw, hd[1] - 1)], shade(hand.main, 0.35), 2.2)


# ---------------------------------------------------------------------------------------------
# torso


def torso_outline(u: dict):
    bw = u.get("bw", 1.0)
    belly = u.get("belly", 0.0)
    ch = u.get("chest", 0.0)
    pts = [(-17, 50), (-19.5, 62), (-21.5, 84), (-19.5, 103), (-9, 111), (8, 111), (19, 105),
           (23 + ch * 6, 92), (20 + belly * 16, 72), (17 + belly * 8, 50)]
    return spline([(x * bw, y) for x, y in pts], True, 6)


def draw_torso(p: Part, u: dict, team: dict):
    bw = u.get("bw", 1.0)
    style = u.get("torso", "tunic")
    T = team
    body = torso_outline(u)
    skin = m(u["skin"])
    # neck
    if style not in ("robot", "mech"):
        p.sh(capsule((2, 100), (3, 112), 7.5, 7.5), skin, depth=3)
    # things carried on the back are drawn first
    back = u.get("back")
    if back == "quiver":
        q = rotate(rrect(-30, 72, -14, 126, 5), -18, (-22, 96))
        for i, ax in enumerate((-24, -20, -16)):
            tip = rotate([(ax, 124), (ax - 5, 134), (ax, 142), (ax + 5, 134)], -18, (-22, 96))
            p.sh(tip, m("#f4f0e6" if i % 2 else T["alt"]), depth=1.5)
        p.sh(q, m(LEATHER), depth=4, hl=True)
        p.line(rotate([(-22, 78), (-22, 120)], -18, (-22, 96)), shade(LEATHER, 0.4), 2.5)
    elif back == "pack":
        p.sh(rrect(-34 * bw, 62, -12, 104, 8), m(u.get("pack", OLIVE)), depth=5, hl=True)
        p.sh(rrect(-38 * bw, 68, -28 * bw, 92, 4), m(shade(u.get("pack", OLIVE), 0.1)), depth=2)
    elif back == "jetpack":
        p.sh(rrect(-36 * bw, 66, -14, 110, 8), m(u.get("pack", "#d8dde5")), depth=5, hl=True)
        p.sh(rrect(-34 * bw, 56, -22 * bw, 68, 3), m(DARKGREY), depth=2)
        p.fill(rrect(-31 * bw, 88, -24 * bw, 104, 3), T["glow"], OUTLINE, 2.5)
    elif back == "cape":
        cape = spline([(-16, 108), (-30 * bw, 90), (-38 * bw, 52), (-30 * bw, 44), (-14, 56)], True, 5)
        p.sh(cape, m(T["deep"]), depth=6)
    elif back == "tank":
        p.sh(rrect(-40 * bw, 58, -16, 108, 10), m(u.get("pack", "#8a9aa8")), depth=6, hl=True)
        p.fill(rrect(-36 * bw, 70, -28 * bw, 98, 3), T["glow"], OUTLINE, 2.5)

    cloth = m(u.get("cloth", T["main"]))
    if style == "fur":
        # skin torso with a one-shoulder fur wrap
        p.sh(body, skin, depth=6)
        wrap = clip_convex(spline([(-24 * bw, 44), (26 * bw, 44), (26 * bw, 78), (6, 90), (-10, 112),
                                   (-24 * bw, 110)], True, 4), hull(body + [(-22 * bw, 42), (24 * bw, 42)]))
        fur = m(u.get("fur", FUR))
        p.sh(wrap, fur, depth=6)
        for i, (x, y) in enumerate(((-10, 96), (4, 74), (-12, 64), (12, 58), (-4, 84))):
            p.fill(ellipse(x * bw, y, 4.5, 3, 12, rot=25), shade(fur.main, 0.3))
        hem = []
        for i in range(9):
            x = -22 * bw + i * (46 * bw) / 8
            hem += [(x, 48), (x + 2.8 * bw, 38 if i % 2 else 40)]
        skirt = [(-22 * bw, 58), (24 * bw, 58)] + list(reversed(hem))
        p.sh(skirt, fur, depth=4)
        p.sh(rrect(-21 * bw, 52, 22 * bw, 60, 3), m(T["main"]), depth=2.5)  # team belt
        # a broad team sash over the shoulder, so the two armies differ at a glance
        p.sh(rotate(rrect(-26 * bw, 74, 26 * bw, 88, 4), -38, (0, 82)), m(T["main"]), depth=2.5)
        if u.get("necklace"):
            for i, a in enumerate(range(-40, 41, 20)):
                x = 8 + 13 * math.sin(math.radians(a))
                y = 99 - 6 * math.cos(math.radians(a))
                p.sh(rotate([(x - 2, y), (x, y - 6), (x + 2, y)], a, (x, y)), m("#f4ecd8"), sw=2.2, depth=1)
        if u.get("strap"):
            p.sh(rotate(rrect(-24 * bw, 78, 24 * bw, 86, 3), 32, (0, 82)), m(LEATHER), depth=2)
        return

    if style == "mech":
        metal = m(u.get("metal", IRON))
        p.sh(rrect(-16 * bw, 44, 18 * bw, 64, 5), m(DARKGREY), depth=3)
        hullp = spline([(-24 * bw, 60), (-27 * bw, 100), (-17 * bw, 118), (16 * bw, 120), (28 * bw, 108),
                        (27 * bw, 62), (0, 56)], True, 3)
        p.sh(hullp, metal, depth=8, hl=True)
        front = clip_convex(spline([(4 * bw, 58), (30 * bw, 62), (30 * bw, 108), (14 * bw, 116), (4 * bw, 100)], True, 2),
                            hull(hullp))
        p.sh(front, m(tint(metal.main, 0.25)), depth=5)
        band = clip_convex(rrect(-30 * bw, 62, 32 * bw, 72, 1), hull(hullp))
        p.fill(band, "#f2c23a")
        for i in range(-4, 5):
            x = i * 7 * bw
            p.fill(clip_convex([(x, 62), (x + 4 * bw, 62), (x + 1 * bw, 72), (x - 3 * bw, 72)], hull(band)), "#2b1e22")
        p.fill(band, None, OUTLINE, 2.5)
        for y in (88, 96, 104):
            p.line([(-20 * bw, y), (-10 * bw, y)], shade(metal.main, 0.4), 3)
        p.fill(circle(16 * bw, 90, 8, 20), T["deep"], OUTLINE, 3)
        p.fill(circle(16 * bw, 90, 4.5, 16), T["glow"])
        p.fill(circle(14.5 * bw, 91.5, 1.8, 8), "#ffffff")
        p.sh(rrect(-8 * bw, 106, 12 * bw, 113, 2), m(T["main"]), depth=1.5)
        return

    if style == "robot":
        metal = m(u.get("metal", IRON))
        core = T["glow"]
        p.sh(capsule((0, 54), (0, 66), 9, 9), m(DARKGREY), depth=3)
        chest_box = spline([(-22 * bw, 68), (-24 * bw, 100), (-12 * bw, 114), (14 * bw, 114),
                            (26 * bw, 102), (24 * bw, 70), (0, 62)], True, 5)
        p.sh(chest_box, metal, depth=7, hl=True)
        p.sh(rrect(-16 * bw, 46, 18 * bw, 60, 5), m(shade(metal.main, 0.1)), depth=3)
        p.fill(circle(8 * bw, 90, 8, 20), T["deep"], OUTLINE, 3)
        p.fill(circle(8 * bw, 90, 4.5, 16), core)
        p.fill(circle(6.5 * bw, 91.5, 1.8, 8), "#ffffff")
        p.line([(-16 * bw, 76), (18 * bw, 76)], shade(metal.main, 0.35), 2.5)
        p.fill(rrect(-18 * bw, 100, -6 * bw, 106, 2), T["main"], OUTLINE, 2)
        p.fill(rrect(-2 * bw, 100, 10 * bw, 106, 2), T["main"], OUTLINE, 2)
        return

    if style == "zombie":
        rag = m(u.get("cloth", "#7a8a9a"))
        p.sh(body, skin, depth=6)
        shirt = spline([(-21 * bw, 44), (22 * bw, 46), (24 * bw, 72), (20 * bw, 100), (6, 110), (-10, 110),
                        (-21 * bw, 100)], True, 4)
        shirt = clip_convex(shirt, hull(body + [(-23 * bw, 40), (25 * bw, 40)]))
        p.sh(shirt, rag, depth=6)
        # holes and tears
        p.fill(ellipse(10 * bw, 74, 6, 4.5, 14, rot=20), u["skin"], OUTLINE, 2.5)
        p.fill(ellipse(-10 * bw, 90, 4, 3, 12), u["skin"], OUTLINE, 2.5)
        p.line([(-4, 60), (0, 66), (4, 58)], OUTLINE, 2.5)
        p.fill(rrect(-20 * bw, 48, 21 * bw, 56, 3), T["deep"], OUTLINE, 2.5)
        p.line([(14 * bw, 100), (18 * bw, 90)], "#5b7a44", 3)
        return

    # cloth-based torsos
    p.sh(body, cloth, depth=6, hl=False)
    if style == "tunic":
        p.line([(0, 104), (10, 92), (18, 104)], shade(cloth.main, 0.35), 3)
    if style == "segmentata":
        metal = m(u.get("metal", T["metal"] if u.get("team_metal") else STEELC))
        plates = clip_convex(rrect(-26 * bw, 64, 28 * bw, 104, 2), hull(body))
        p.sh(plates, metal, depth=5)
        for y in (74, 84, 94):
            p.line([(-20 * bw, y), (22 * bw, y + 1)], shade(metal.main, 0.4), 2.5)
        p.sh(rrect(-8, 96, 20 * bw, 106, 4), m(BRONZE), depth=2.5)
    if style == "cuirass":
        metal = m(u.get("metal", BRONZE))
        plate = clip_convex(body, hull(rrect(-30, 60, 32, 120, 1)))
        p.sh(plate, metal, depth=6, hl=True)
        p.line(spline([(2, 96), (10, 88), (18, 92)], False, 4), shade(metal.main, 0.35), 2.5)
        p.line(spline([(4, 80), (12, 74), (20, 78)], False, 4), shade(metal.main, 0.35), 2.5)
    if style in ("mail", "plate"):
        mail = m(IRON if style == "mail" else u.get("metal", STEELC))
        p.sh(body, mail, depth=6, hl=(style == "plate"))
        if style == "mail":
            for y in range(58, 108, 7):
                p.line([(-19 * bw, y), (21 * bw, y)], shade(IRON, 0.3), 1.8, opacity=0.7)
        else:
            p.line(spline([(-6, 104), (8, 92), (22, 98)], False, 4), shade(mail.main, 0.35), 2.5)
        tab = clip_convex(spline([(-6, 44), (22 * bw, 44), (24 * bw, 90), (14, 100), (-4, 96)], True, 3),
                          hull(body + [(0, 40), (24 * bw, 40)]))
        p.sh(tab, cloth, depth=4)
        p.fill(ellipse(10 * bw, 74, 6, 7, 16), T["alt"], OUTLINE, 2.5)
    if style == "gambeson":
        for x in (-10, 0, 10):
            p.line([(x * bw, 54), (x * bw + 2, 104)], shade(cloth.main, 0.3), 2.2)
        p.sh(rrect(-20 * bw, 98, 20 * bw, 110, 5), m(CLOTH_OFF), depth=2.5)
    if style == "doublet":
        p.line([(14 * bw, 54), (16 * bw, 104)], shade(cloth.main, 0.4), 2.5)
        for y in (64, 76, 88, 100):
            p.fill(circle(17 * bw, y, 2.2, 8), GOLDC, OUTLINE, 1.5)
        sash = clip_convex(rotate(rrect(-30, 76, 34, 86, 2), -35, (0, 80)), hull(body))
        p.sh(sash, m(T["alt"]), depth=2.5)
        p.sh(spline([(-8, 112), (22, 110), (20, 100), (6, 98), (-8, 102)], True, 3), m("#f6f2ea"), depth=3)
    if style == "fatigues":
        vest = clip_convex(rrect(-24 * bw, 58, 26 * bw, 106, 6), hull(body))
        p.sh(vest, m(T["deep"]), depth=5)
        for x in (-2, 10):
            p.sh(rrect(x * bw, 62, x * bw + 10, 74, 2.5), m(shade(T["deep"], 0.15)), depth=2)
        p.line([(6 * bw, 104), (8 * bw, 60)], shade(T["deep"], 0.4), 2.2)
        p.fill(rrect(-14 * bw, 94, -4 * bw, 100, 1.5), T["alt"], OUTLINE, 2)
    if style == "armor":
        # space armour: white plates with team stripes and a chest light
        white = m(u.get("metal", WHITE_ARMOR))
        plate = clip_convex(body, hull(rrect(-30, 66, 34, 120, 1)))
        p.sh(plate, white, depth=6, hl=True)
        p.sh(clip_convex(rrect(-24, 84, 30, 91, 1), hull(body)), m(T["main"]), depth=2)
        p.fill(circle(10 * bw, 100, 4.5, 14), T["glow"], OUTLINE, 2.2)
        p.sh(rrect(-20 * bw, 48, 21 * bw, 60, 4), m(DARKGREY), depth=2.5)
    # pteruges / skirts
    skirt = u.get("skirt")
    if skirt == "strips":
        for i in range(6):
            x = -19 * bw + i * 7.4 * bw
            p.sh(rrect(x, 38, x + 6.6 * bw, 56, 2.5), m(u.get("skirt_col", LEATHER)), sw=2.6, depth=2)
    elif skirt == "cloth":
        p.sh(spline([(-21 * bw, 56), (22 * bw, 56), (25 * bw, 40), (-23 * bw, 40)], True, 2), cloth, depth=4)
    elif skirt == "mail":
        p.sh(rrect(-21 * bw, 38, 22 * bw, 56, 4), m(IRON), depth=3)
    # belt
    belt = u.get("belt", LEATHER)
    if belt:
        p.sh(rrect(-20 * bw, 50, 21.5 * bw, 59, 3), m(belt), depth=2.5)
        p.fill(rrect(8 * bw, 49, 16 * bw, 60, 2), GOLDC, OUTLINE, 2.2)
    if u.get("strap"):
        strap = clip_convex(rotate(rrect(-30, 80, 34, 88, 2), 38, (0, 84)), hull(body))
        p.sh(strap, m(u.get("strap_col", LEATHER)), depth=2)
    if u.get("ammo_belt"):
        band = clip_convex(rotate(rrect(-30, 78, 34, 90, 2), -40, (0, 84)), hull(body))
        p.sh(band, m(LEATHER_D), depth=2)
        for i in range(-3, 4):
            cx, cy = 0 + i * 6 * math.cos(math.radians(-40)), 84 + i * 6 * math.sin(math.radians(-40))
            p.fill(rrect(cx - 2, cy - 4, cx + 2, cy + 4, 1.5), GOLDC, OUTLINE, 1.5)
    if u.get("emblem"):
        p.fill(circle(12 * bw, 86, 6, 16), T["alt"], OUTLINE, 2.5)


# ---------------------------------------------------------------------------------------------
# heads


def draw_head(p: Part, u: dict, team: dict, enemy: bool):
    cx, cy = HEAD_C
    r = HEAD_R * u.get("head_s", 1.0)
    T = team
    skin = m(u["skin"])
    helm = u.get("helmet", "none")
    face = u.get("face", "human")
    hair_col = u.get("hair_enemy", u.get("hair_col", HAIR_DARK)) if enemy else u.get("hair_col", HAIR_DARK)
    hair = m(hair_col)
    metal = m(u.get("helm_metal_enemy", IRON) if enemy and u.get("helm_metal_enemy") else u.get("helm_metal", STEELC))

    def H(pts):  # head-relative (in units of r) to unit space
        return [(cx + x * r, cy + y * r) for x, y in pts]

    if face in ("robot", "mech"):
        draw_robot_head(p, u, T, enemy, cx, cy, r)
        return

    # hair behind the head
    hs = u.get("hair", "short")
    if hs == "long" or hs == "shaggy":
        back = H([(-0.95, 0.45), (-0.2, 1.05), (0.55, 0.9), (0.3, 0.3), (-0.3, -0.2), (-0.85, -0.8),
                  (-1.15, -0.4)])
        p.sh(spline(back, True, 5), hair, depth=4)
    if hs == "ponytail":
        p.sh(spline(H([(-0.8, 0.3), (-1.45, 0.1), (-1.6, -0.6), (-1.2, -0.4), (-0.85, -0.2)]), True, 5), hair, depth=3)

    # the face
    head = ellipse(cx, cy, r * 0.98, r, 40)
    p.sh(head, skin, depth=r * 0.22)
    if face == "zombie":
        p.fill(ellipse(cx - r * 0.3, cy + r * 0.35, r * 0.2, r * 0.14, 14), shade(skin.main, 0.2))
        p.line([(cx - r * 0.5, cy - r * 0.1), (cx - r * 0.35, cy + r * 0.05), (cx - r * 0.2, cy - r * 0.05)],
               shade(skin.main, 0.45), 2.2)
    # ear
    p.sh(ellipse(cx - r * 0.36, cy - r * 0.06, r * 0.17, r * 0.22, 18), skin, depth=2)
    p.line(spline([(cx - r * 0.3, cy + r * 0.06), (cx - r * 0.42, cy - r * 0.02), (cx - r * 0.34, cy - r * 0.14)],
                  False, 4), skin.dark, 2.2)
    # nose
    nose = ellipse(cx + r * 0.94, cy - r * 0.08, r * 0.17, r * 0.15, 18)
    p.sh(nose, skin, depth=1.5)
    # eye
    ex, ey = cx + r * 0.5, cy + r * 0.06
    if face == "zombie":
        p.fill(ellipse(ex, ey, r * 0.2, r * 0.2, 18), "#f4f7c8", OUTLINE, 2.2)
        p.fill(circle(ex + r * 0.06, ey - r * 0.02, r * 0.05, 10), "#3a2030")
    else:
        p.fill(ellipse(ex, ey, r * 0.15, r * 0.2, 18), "#ffffff", OUTLINE, 2.2)
        p.fill(ellipse(ex + r * 0.06, ey - r * 0.01, r * 0.085, r * 0.12, 14), "#2b1e22")
        p.fill(circle(ex + r * 0.08, ey + r * 0.06, r * 0.035, 8), "#ffffff")
    # brow
    brow_col = shade(hair_col, 0.2) if face != "zombie" else shade(skin.main, 0.5)
    p.line([(ex - r * 0.2, ey + r * 0.3), (ex + r * 0.22, ey + r * 0.22)], brow_col, 4.5)
    # mouth
    if face == "zombie":
        p.fill(spline([(cx + r * 0.45, cy - r * 0.42), (cx + r * 0.8, cy - r * 0.36), (cx + r * 0.78, cy - r * 0.55),
                       (cx + r * 0.5, cy - r * 0.56)], True, 3), "#4a1e26", OUTLINE, 2.2)
        p.fill(rrect(cx + r * 0.55, cy - r * 0.44, cx + r * 0.62, cy - r * 0.37, 1), "#f4f0d0")
    else:
        p.line([(cx + r * 0.52, cy - r * 0.44), (cx + r * 0.76, cy - r * 0.4)], OUTLINE, 2.5)
        p.fill(ellipse(cx + r * 0.38, cy - r * 0.2, r * 0.13, r * 0.08, 12), "#f08a7a", opacity=0.45)
    # beard
    bd = u.get("beard")
    if bd == "full":
        beard = spline(H([(-0.1, -0.15), (0.3, -0.3), (0.62, -0.3), (0.95, -0.4), (0.85, -0.85), (0.4, -1.1),
                          (-0.1, -0.8)]), True, 5)
        p.sh(beard, hair, depth=3)
        p.line([(cx + r * 0.52, cy - r * 0.5), (cx + r * 0.74, cy - r * 0.47)], OUTLINE, 2.5)
    elif bd == "stubble":
        p.fill(spline(H([(0.05, -0.3), (0.6, -0.35), (0.95, -0.35), (0.8, -0.8), (0.3, -0.95), (-0.05, -0.65)]),
                      True, 4), hair_col, opacity=0.16)
    elif bd == "moustache":
        p.sh(spline(H([(0.5, -0.3), (0.95, -0.28), (1.0, -0.45), (0.75, -0.4), (0.45, -0.45)]), True, 3), hair, depth=1.5)

    # hair on top
    if hs in ("short", "shaggy", "long", "ponytail") and helm not in ("great_helm", "space", "gasmask_full"):
        top = H([(-0.95, 0.1), (-0.85, 0.7), (-0.3, 1.08), (0.35, 1.05), (0.85, 0.62), (0.72, 0.42),
                 (0.35, 0.6), (0.05, 0.42), (-0.35, 0.25), (-0.6, 0.0)])
        if hs == "shaggy":
            top = H([(-1.02, -0.1), (-1.05, 0.55), (-0.6, 1.02), (0.1, 1.15), (0.7, 0.9), (0.95, 0.55), (0.62, 0.5),
                     (0.5, 0.35), (0.2, 0.5), (-0.1, 0.3), (-0.45, 0.3), (-0.65, -0.05)])
        p.sh(spline(top, True, 5), hair, depth=3)
    if hs == "bald":
        p.fill(ellipse(cx + r * 0.2, cy + r * 0.72, r * 0.22, r * 0.1, 14, rot=-20), skin.light, opacity=0.8)

    draw_helmet(p, u, T, enemy, helm, cx, cy, r, metal)


def draw_helmet(p: Part, u, T, enemy, helm, cx, cy, r, metal: Mat):
    def H(pts):
        return [(cx + x * r, cy + y * r) for x, y in pts]

    head_hull = hull(ellipse(cx, cy, r * 0.98, r, 40))
    plume = m(T["plume"])
    if helm == "headband":
        band = clip_convex(rotate(rrect(cx - r * 1.2, cy + r * 0.3, cx + r * 1.2, cy + r * 0.55, 2), 6, (cx, cy)),
                           hull(ellipse(cx, cy, r * 1.04, r * 1.04, 40)))
        p.sh(band, m(T["main"]), depth=2.5)
        p.sh(spline(H([(-0.95, 0.4), (-1.45, 0.25), (-1.5, 0.05), (-1.0, 0.25)]), True, 3), m(T["main"]), depth=2)
        if enemy:
            for dx, lean in ((-0.35, -12), (0.05, 12)):
                horn = rotate(H([(dx - 0.1, 0.8), (dx + 0.1, 0.8), (dx, 1.45)]), lean, (cx + dx * r, cy + 0.8 * r))
                p.sh(spline(horn, True, 3), m("#f4ecd8"), depth=2)
        else:
            feather = rotate(spline(H([(-0.5, 0.5), (-0.38, 1.1), (-0.3, 1.7), (-0.2, 1.1)]), True, 5), -22,
                             (cx - 0.45 * r, cy + 0.5 * r))
            p.sh(feather, m(T["alt"]), depth=2)
            p.line(rotate(H([(-0.42, 0.55), (-0.3, 1.5)]), -22, (cx - 0.45 * r, cy + 0.5 * r)), shade(T["alt"], 0.4), 2)
    elif helm == "phrygian":
        cap = H([(-1.0, 0.2), (-0.95, 0.8), (-0.4, 1.15), (0.35, 1.25), (0.75, 1.15), (0.95, 0.85), (0.7, 0.78),
                 (0.55, 0.55), (0.95, 0.35), (0.1, 0.35)])
        p.sh(spline(cap, True, 5), m(T["main"]), depth=4, hl=True)
        p.sh(rrect(cx - r * 1.02, cy + r * 0.22, cx + r * 0.98, cy + r * 0.42, 4), m(T["deep"]), depth=2)
    elif helm in ("galea", "transverse"):
        dome = clip_convex(ellipse(cx - r * 0.02, cy + r * 0.1, r * 1.08, r * 1.04, 40), hull(H([(-1.3, 0.2), (1.3, 0.2), (1.3, 1.3), (-1.3, 1.3)])))
        guard = spline(H([(-1.1, 0.3), (-1.35, -0.25), (-1.1, -0.45), (-0.8, -0.05), (-0.6, 0.3)]), True, 4)
        p.sh(guard, metal, depth=3)
        p.sh(dome, metal, depth=5, hl=True)
        p.sh(rrect(cx - r * 1.12, cy + r * 0.14, cx + r * 1.05, cy + r * 0.32, 4), m(BRONZE), depth=2)
        cheek = spline(H([(0.05, 0.25), (0.42, 0.25), (0.4, -0.35), (0.15, -0.55), (0.0, -0.2)]), True, 4)
        p.sh(cheek, metal, depth=2)
        if helm == "galea":
            crest = spline(H([(-0.85, 0.95), (-0.6, 1.55), (0.2, 1.75), (0.75, 1.3), (0.4, 1.0), (-0.2, 1.05)]), True, 6)
            p.sh(crest, plume, depth=4)
            for i in range(4):
                x = -0.55 + i * 0.32
                p.line(H([(x, 1.12), (x + 0.12, 1.5)]), shade(plume.main, 0.35), 2)
        else:
            fan = spline(H([(-0.55, 1.0), (-0.95, 1.55), (-0.4, 2.05), (0.3, 2.05), (0.8, 1.55), (0.45, 1.0)]), True, 6)
            p.sh(fan, plume, depth=5)
            for x in (-0.45, -0.1, 0.25):
                p.line(H([(x * 0.6, 1.1), (x, 1.85)]), shade(plume.main, 0.35), 2)
        if enemy:
            p.sh(spline(H([(-0.2, 1.0), (0.05, 1.0), (-0.08, 1.35)]), True, 2), m(BRONZE), depth=1.5)
    elif helm == "nasal":
        coif = spline(H([(-1.12, 0.4), (-1.15, -0.55), (-0.6, -0.95), (0.15, -0.9), (0.25, -0.45), (0.3, 0.35)]), True, 5)
        p.sh(coif, m(IRON), depth=4)
        for y in (-0.6, -0.3, 0.0):
            p.line(H([(-1.0, y), (0.1, y - 0.05)]), shade(IRON, 0.3), 1.8, opacity=0.8)
        cone = spline(H([(-1.1, 0.25), (-0.95, 0.85), (-0.2, 1.45), (0.3, 1.35), (0.95, 0.75), (1.05, 0.25)]), True, 5)
        p.sh(cone, metal, depth=5, hl=True)
        p.sh(rrect(cx + r * 0.72, cy - r * 0.25, cx + r * 0.9, cy + r * 0.4, 3), metal, depth=1.5)
        p.sh(rrect(cx - r * 1.1, cy + r * 0.18, cx + r * 1.06, cy + r * 0.36, 3), m(T["main"]), depth=2)
        if enemy:
            p.sh(spline(H([(-0.25, 1.3), (0.15, 1.3), (-0.1, 1.85)]), True, 2), metal, depth=2)
    elif helm == "kettle":
        dome = clip_convex(ellipse(cx, cy + r * 0.2, r * 0.95, r * 0.95, 36), hull(H([(-1.3, 0.3), (1.3, 0.3), (1.3, 1.5), (-1.3, 1.5)])))
        p.sh(dome, metal, depth=4, hl=True)
        brim = spline(H([(-1.5, 0.22), (-0.8, 0.42), (0.8, 0.42), (1.5, 0.22), (1.25, 0.1), (-1.25, 0.1)]), True, 4)
        p.sh(brim, metal, depth=2)
        p.sh(rrect(cx - r * 0.92, cy + r * 0.42, cx + r * 0.92, cy + r * 0.6, 3), m(T["main"]), depth=2)
    elif helm == "great_helm":
        bucket = rrect(cx - r * 1.05, cy - r * 0.95, cx + r * 1.05, cy + r * 1.1, r * 0.45)
        p.sh(bucket, metal, depth=7, hl=True)
        p.fill(rrect(cx + r * 0.05, cy + r * 0.12, cx + r * 1.02, cy + r * 0.3, 3), "#1e1a24", OUTLINE, 2.5)
        for x in (0.45, 0.65, 0.85):
            p.fill(circle(cx + r * x, cy - r * 0.35, r * 0.06, 8), "#1e1a24")
        p.line(H([(0.98, 1.0), (0.98, -0.9)]), shade(metal.main, 0.4), 2.5)
        p.sh(rrect(cx - r * 1.08, cy - r * 0.05, cx + r * 0.1, cy + r * 0.1, 3), m(GOLDC), depth=1.5)
        plume_pts = spline(H([(-0.3, 1.0), (-0.9, 1.45), (-1.7, 1.35), (-2.1, 0.85), (-1.5, 1.0), (-0.9, 0.95)]), True, 6)
        p.sh(plume_pts, plume, depth=4)
        p.sh(rrect(cx - r * 0.42, cy + r * 0.95, cx - r * 0.1, cy + r * 1.2, 2), m(GOLDC), depth=1.5)
        if enemy:
            for dx, lean in ((-0.65, 24), (0.55, -24)):
                horn = spline(rotate(H([(dx - 0.15, 0.9), (dx + 0.15, 0.9), (dx + 0.05, 1.7)]), lean,
                                     (cx + dx * r, cy + 0.9 * r)), True, 3)
                p.sh(horn, m("#efe4cc"), depth=2)
    elif helm == "wide_hat":
        crown = spline(H([(-0.75, 0.35), (-0.7, 1.05), (0.0, 1.25), (0.7, 1.05), (0.75, 0.35)]), True, 5)
        p.sh(crown, m(u.get("hat", "#3d3346")), depth=4)
        p.sh(rrect(cx - r * 0.76, cy + r * 0.45, cx + r * 0.76, cy + r * 0.66, 2), m(T["main"]), depth=2)
        brim = spline(H([(-1.6, 0.5), (-0.9, 0.38), (0.9, 0.38), (1.65, 0.55), (1.2, 0.25), (-1.3, 0.22)]), True, 5)
        p.sh(brim, m(u.get("hat", "#3d3346")), depth=2)
        feather = spline(H([(-0.5, 0.6), (-1.4, 1.0), (-2.0, 1.65), (-1.2, 1.5), (-0.6, 0.95)]), True, 6)
        p.sh(feather, plume, depth=3)
        p.line(spline(H([(-0.55, 0.65), (-1.3, 1.15), (-1.9, 1.6)]), False, 5), shade(plume.main, 0.4), 2)
    elif helm == "combat":
        dome = clip_convex(ellipse(cx - r * 0.04, cy + r * 0.18, r * 1.08, r * 1.0, 40),
                           hull(H([(-1.4, 0.15), (1.4, 0.15), (1.4, 1.5), (-1.4, 1.5)])))
        hmat = m(u.get("helm_col", OLIVE))
        p.sh(dome, hmat, depth=5, hl=True)
        p.sh(rrect(cx - r * 1.18, cy + r * 0.1, cx + r * 1.1, cy + r * 0.3, 5), m(shade(hmat.main, 0.1)), depth=2)
        p.sh(rrect(cx - r * 0.5, cy + r * 0.55, cx + r * 0.3, cy + r * 0.72, 2), m(T["main"]), depth=1.5)
        p.line(H([(0.2, 0.15), (0.35, -0.6), (0.1, -0.95)]), LEATHER_D, 2.5)
        if u.get("goggles"):
            p.sh(rrect(cx + r * 0.05, cy + r * 0.32, cx + r * 0.9, cy + r * 0.6, 5), m("#4a4f5a"), depth=1.5)
            p.fill(ellipse(cx + r * 0.6, cy + r * 0.46, r * 0.2, r * 0.1, 12), T["glow"], OUTLINE, 2)
    elif helm == "bandana":
        band = spline(H([(-1.0, 0.2), (-0.85, 0.85), (-0.2, 1.1), (0.5, 1.0), (0.95, 0.55), (0.9, 0.3), (0.1, 0.45)]), True, 5)
        p.sh(band, m(T["main"]), depth=3)
        p.sh(spline(H([(-0.95, 0.35), (-1.55, 0.2), (-1.45, -0.15), (-0.95, 0.1)]), True, 3), m(T["main"]), depth=2)
        for x, y in ((-0.3, 0.75), (0.25, 0.8), (-0.6, 0.45)):
            p.fill(circle(cx + x * r, cy + y * r, 2.2, 8), "#ffffff", opacity=0.8)
    elif helm == "gasmask":
        dome = clip_convex(ellipse(cx - r * 0.04, cy + r * 0.18, r * 1.08, r * 1.0, 40),
                           hull(H([(-1.4, 0.3), (1.4, 0.3), (1.4, 1.5), (-1.4, 1.5)])))
        p.sh(dome, m(u.get("helm_col", OLIVE)), depth=5, hl=True)
        p.sh(rrect(cx - r * 0.5, cy + r * 0.6, cx + r * 0.3, cy + r * 0.76, 2), m(T["main"]), depth=1.5)
        mask = spline(H([(0.0, 0.3), (0.9, 0.3), (1.1, -0.1), (1.0, -0.6), (0.5, -0.85), (0.05, -0.5)]), True, 5)
        p.sh(mask, m("#5a6068"), depth=3)
        p.fill(ellipse(cx + r * 0.55, cy + r * 0.08, r * 0.2, r * 0.15, 14), T["glow"], OUTLINE, 2.2)
        p.sh(circle(cx + r * 0.95, cy - r * 0.55, r * 0.26, 18), m("#3e434c"), depth=2)
        p.line(H([(-0.2, 0.3), (-0.3, -0.7)]), LEATHER_D, 2.5)
    elif helm == "hood":
        hood = spline(H([(-1.2, -0.5), (-1.2, 0.6), (-0.6, 1.2), (0.3, 1.25), (0.95, 0.8), (1.05, 0.3), (0.6, 0.6),
                         (0.0, 0.55), (-0.35, 0.0), (-0.5, -0.6)]), True, 5)
        p.sh(hood, m(u.get("hood", "#5f6e3a")), depth=4)
        p.sh(rrect(cx - r * 0.6, cy + r * 0.4, cx + r * 0.95, cy + r * 0.58, 3), m(T["main"]), depth=1.5)
        for x, y in ((-0.7, 0.9), (-1.0, 0.2), (-0.2, 1.1)):
            p.fill(ellipse(cx + x * r, cy + y * r, 4, 2.5, 10, rot=30), shade(u.get("hood", "#5f6e3a"), 0.3))
    elif helm == "space":
        shell = ellipse(cx, cy + r * 0.06, r * 1.1, r * 1.1, 44)
        p.sh(shell, m(u.get("helm_col", WHITE_ARMOR)), depth=6, hl=True)
        visor = spline(H([(0.05, 0.45), (0.75, 0.5), (1.06, 0.15), (1.0, -0.35), (0.55, -0.5), (0.1, -0.3)]), True, 5)
        p.sh(visor, m(T["glow"]), depth=3)
        p.fill(ellipse(cx + r * 0.55, cy + r * 0.22, r * 0.18, r * 0.08, 12, rot=-20), "#ffffff", opacity=0.8)
        p.sh(rrect(cx - r * 0.9, cy + r * 0.65, cx + r * 0.1, cy + r * 0.85, 3), m(T["main"]), depth=1.5)
        p.sh(circle(cx - r * 0.45, cy - r * 0.05, r * 0.26, 18), m("#9aa6b4"), depth=2)
        if u.get("antenna"):
            p.line([(cx - r * 0.6, cy + r * 0.9), (cx - r * 0.9, cy + r * 1.7)], OUTLINE, 5)
            p.line([(cx - r * 0.6, cy + r * 0.9), (cx - r * 0.9, cy + r * 1.7)], "#9aa6b4", 2.4)
            p.fill(circle(cx - r * 0.9, cy + r * 1.7, 4, 10), T["glow"], OUTLINE, 2)
        if enemy:
            p.sh(spline(H([(-0.25, 1.05), (0.2, 1.05), (-0.1, 1.5)]), True, 2), m(T["main"]), depth=1.5)


def draw_robot_head(p: Part, u, T, enemy, cx, cy, r):
    metal = m(u.get("metal", IRON))
    if u.get("face") == "mech":
        # a small armoured cockpit with a slit visor on a neck joint
        p.sh(capsule((NECK[0], NECK[1] - 2), (cx - 2, cy - r * 0.5), 7, 7), m(DARKGREY), depth=2)
        cab = spline([(cx - r * 1.0, cy - r * 0.7), (cx - r * 1.05, cy + r * 0.4), (cx - r * 0.5, cy + r * 0.85),
                      (cx + r * 0.6, cy + r * 0.8), (cx + r * 1.15, cy + r * 0.2), (cx + r * 1.0, cy - r * 0.7)], True, 4)
        p.sh(cab, metal, depth=6, hl=True)
        p.fill(spline([(cx + r * 0.05, cy + r * 0.05), (cx + r * 1.0, cy + r * 0.15), (cx + r * 0.95, cy - r * 0.2),
                       (cx + r * 0.1, cy - r * 0.25)], True, 3), T["glow"], OUTLINE, 2.5)
        p.sh(rrect(cx - r * 0.9, cy + r * 0.5, cx + r * 0.2, cy + r * 0.7, 2), m(T["main"]), depth=1.5)
        p.line([(cx - r * 0.6, cy + r * 0.8), (cx - r * 0.75, cy + r * 1.5)], OUTLINE, 4.5)
        p.line([(cx - r * 0.6, cy + r * 0.8), (cx - r * 0.75, cy + r * 1.5)], "#9aa6b4", 2)
        p.fill(circle(cx - r * 0.75, cy + r * 1.5, 3.5, 10), T["glow"], OUTLINE, 2)
        if enemy:
            for dx in (-0.6, 0.2):
                p.sh([(cx + (dx - 0.15) * r, cy + r * 0.75), (cx + (dx + 0.15) * r, cy + r * 0.8),
                      (cx + dx * r, cy + r * 1.25)], m(T["main"]), depth=1.5)
        return
    # blade droid: a rounded box head with one big eye
    box = rrect(cx - r * 0.95, cy - r * 0.75, cx + r * 1.0, cy + r * 0.85, r * 0.4)
    p.sh(capsule((cx - 2, cy - r * 1.1), (cx - 2, cy - r * 0.6), 6, 6), m(DARKGREY), depth=2)
    p.sh(box, metal, depth=6, hl=True)
    p.fill(rrect(cx - r * 0.05, cy - r * 0.2, cx + r * 1.0, cy + r * 0.35, r * 0.25), "#1e1a24", OUTLINE, 2.5)
    p.fill(ellipse(cx + r * 0.6, cy + r * 0.07, r * 0.22, r * 0.2, 16), T["glow"])
    p.fill(circle(cx + r * 0.66, cy + r * 0.12, r * 0.07, 8), "#ffffff")
    p.sh(rrect(cx - r * 0.85, cy + r * 0.55, cx + r * 0.2, cy + r * 0.72, 2), m(T["main"]), depth=1.5)
    p.line([(cx - r * 0.4, cy - r * 0.45), (cx + r * 0.3, cy - r * 0.45)], shade(metal.main, 0.4), 2.5)
    if enemy:
        for dx in (-0.55, 0.35):
            p.sh([(cx + (dx - 0.18) * r, cy + r * 0.8), (cx + (dx + 0.18) * r, cy + r * 0.8), (cx + dx * r, cy + r * 1.35)],
                 m(T["main"]), depth=1.5)
    else:
        p.line([(cx - r * 0.3, cy + r * 0.85), (cx - r * 0.4, cy + r * 1.35)], OUTLINE, 4.5)
        p.line([(cx - r * 0.3, cy + r * 0.85), (cx - r * 0.4, cy + r * 1.35)], "#9aa6b4", 2)
        p.fill(circle(cx - r * 0.4, cy + r * 1.38, 3.5, 10), T["glow"], OUTLINE, 2)


# ---------------------------------------------------------------------------------------------
# weapons: authored with the grip at (0, 0) pointing along +x; returns the tip (local)


def draw_weapon(p: Part, kind: str, place, glow: str):
    W = lambda pts: [place(q) for q in pts]  # noqa: E731
    wood, steel, stone = m(WOODC), m(STEELC), m("#a89c8e")
    if kind == "club":
        shaft = spline([(-10, -4), (-10, 4), (20, 6), (48, 12), (62, 9), (66, 0), (60, -9), (46, -10), (20, -5)], True, 5)
        p.sh(W(shaft), wood, depth=4, hl=True)
        for x, y in ((40, 4), (54, -4)):
            p.fill(W(ellipse(x, y, 3.2, 2.4, 10)), shade(WOODC, 0.35))
        p.line(W([(-6, -4.5), (-6, 4.5)]), OUTLINE, 2.5)
        return (64, 0)
    if kind == "stone_hammer":
        p.sh(W(capsule((-16, 0), (86, 0), 5.5, 6.5)), wood, depth=3)
        head = spline([(66, -12), (72, -26), (92, -28), (102, -16), (102, 14), (92, 26), (72, 26), (64, 14)], True, 4)
        p.sh(W(head), stone, depth=7, hl=True)
        for y in (-8, 6):
            p.sh(W(rrect(62, y - 3, 76, y + 4, 2)), m(LEATHER), depth=1.5)
        p.fill(W(ellipse(88, -6, 4, 3, 10)), shade("#a89c8e", 0.3))
        return (104, 0)
    if kind in ("spear", "javelin"):
        length = 132 if kind == "spear" else 118
        back = -52 if kind == "spear" else -50
        p.sh(W(capsule((back, 0), (length - 40, 0), 3.8, 3.8)), wood, depth=1.5)
        if kind == "spear":
            tip = spline([(length - 44, -6), (length - 18, -7), (length, 0), (length - 18, 7), (length - 44, 6)], True, 3)
            p.sh(W(tip), stone, depth=3, hl=True)
            p.sh(W(rrect(length - 50, -5.5, length - 40, 5.5, 2)), m(LEATHER), depth=1.5)
            p.sh(W([(length - 58, 2), (length - 66, 14), (length - 54, 6)]), m("#f4f0e6"), sw=2.4, depth=1)
        else:
            tip = [(length - 40, -4), (length - 16, -5), (length, 0), (length - 16, 5), (length - 40, 4)]
            p.sh(W(tip), steel, depth=2)
            for x in (back + 4, back + 12):
                p.sh(W([(x, 0), (x - 10, 8), (x + 6, 3)]), m(glow), sw=2.2, depth=1)
        return (length, 0)
    if kind == "sling":
        # cord hanging down from the fist to a pouch with a stone (weapon angle points it down)
        p.line(W([(0, 0), (28, -6), (52, -2)]), OUTLINE, 4.5)
        p.line(W([(0, 0), (28, -6), (52, -2)]), "#c8a070", 2.2)
        p.line(W([(0, 0), (30, 5), (52, 5)]), OUTLINE, 4.5)
        p.line(W([(0, 0), (30, 5), (52, 5)]), "#c8a070", 2.2)
        p.sh(W(ellipse(56, 1, 9, 8, 20)), m(LEATHER), depth=3)
        p.sh(W(circle(58, 1, 5.5, 14)), stone, depth=2)
        return (58, 1)
    if kind == "gladius" or kind == "sword":
        blade_len = 50 if kind == "gladius" else 64
        wd = 6.5 if kind == "gladius" else 5.5
        blade = [(8, -wd), (blade_len, -wd * 0.9), (blade_len + 12, 0), (blade_len, wd * 0.9), (8, wd)]
        p.sh(W(blade), steel, depth=3)
        p.line(W([(12, 0), (blade_len + 2, 0)]), shade(STEELC, 0.25), 2)
        p.sh(W(rrect(-12, -4, 6, 4, 2)), m(LEATHER if kind == "sword" else WOODC), depth=1.5)
        guard = rrect(4, -12, 10, 12, 2.5) if kind == "sword" else rrect(3, -9, 10, 9, 3)
        p.sh(W(guard), m(GOLDC if kind == "gladius" else IRON), depth=1.5)
        p.sh(W(circle(-14, 0, 5.5, 14)), m(GOLDC if kind == "gladius" else IRON), depth=1.5)
        return (blade_len + 12, 0)
    if kind == "bow":
        # bow stands vertically in the fist; local y is up when angle is 0
        outer = spline([(-4, -58), (8, -42), (15, -14), (15, 14), (8, 42), (-4, 58), (-7, 55), (4, 40),
                        (9, 12), (9, -12), (4, -40), (-7, -55)], True, 5)
        p.line(W([(-4, -56), (-14, 0), (-4, 56)]), OUTLINE, 3.2)
        p.line(W([(-4, -56), (-14, 0), (-4, 56)]), "#f4f0e6", 1.4)
        p.sh(W(outer), m("#a8652f"), depth=3)
        p.sh(W(rrect(6, -8, 16, 8, 3)), m(LEATHER_D), depth=1.5)
        # nocked arrow
        p.line(W([(-14, 0), (44, 0)]), OUTLINE, 5)
        p.line(W([(-14, 0), (44, 0)]), "#c98e52", 2.4)
        p.sh(W([(40, -5), (54, 0), (40, 5)]), steel, sw=2.5, depth=1)
        p.sh(W([(-16, -5), (-8, 0), (-16, 5), (-12, 0)]), m(glow), sw=2.2, depth=1)
        return (54, 0)
    if kind == "mace":
        p.sh(W(capsule((-14, 0), (58, 0), 4.5, 5)), wood, depth=2)
        p.sh(W(rrect(-16, -5.5, 0, 5.5, 2)), m(LEATHER), depth=1.5)
        head = []
        for i in range(12):
            a = math.radians(i * 30)
            rr = 19 if i % 2 == 0 else 13
            head.append((72 + rr * math.cos(a), rr * math.sin(a)))
        p.sh(W(spline(head, True, 2)), m(BRONZE), depth=5, hl=True)
        p.sh(W(circle(72, 0, 6, 14)), m(GOLDC), depth=2)
        p.sh(W(circle(93, 0, 4.5, 12)), m(BRONZE), depth=1.5)
        return (95, 0)
    if kind == "morningstar":
        p.sh(W(capsule((-16, 0), (56, 0), 5, 5.5)), wood, depth=2)
        p.sh(W(rrect(-18, -6, -2, 6, 2)), m(LEATHER_D), depth=1.5)
        p.sh(W(rrect(50, -8, 58, 8, 2)), m(IRON), depth=1.5)
        spikes = []
        for i in range(10):
            a = math.radians(i * 36 + 18)
            spikes.append((74 + 26 * math.cos(a), 26 * math.sin(a)))
            a2 = math.radians(i * 36 + 36)
            spikes.append((74 + 15 * math.cos(a2), 15 * math.sin(a2)))
        p.sh(W(spikes), m(IRON), depth=3)
        p.sh(W(circle(74, 0, 17, 28)), m(IRON), depth=5, hl=True)
        return (100, 0)
    if kind == "crossbow":
        stock = spline([(-24, -5), (-26, 4), (-6, 6), (44, 4), (46, -3), (6, -4), (-4, -12), (-12, -12)], True, 3)
        p.sh(W(stock), wood, depth=3)
        p.line(W([(40, -30), (30, 0), (40, 30)]), OUTLINE, 3)
        p.line(W([(40, -30), (30, 0), (40, 30)]), "#f4f0e6", 1.4)
        prod = spline([(38, -32), (46, -18), (48, 0), (46, 18), (38, 32), (35, 30), (42, 16), (43, 0), (42, -16), (35, -30)], True, 4)
        p.sh(W(prod), m(IRON), depth=2)
        p.sh(W(rrect(18, 2, 50, 8, 2)), m("#c98e52"), sw=2.6, depth=1)
        p.sh(W([(50, 0), (60, 5), (50, 10)]), steel, sw=2.4, depth=1)
        p.sh(W(rrect(0, -12, 6, -4, 1.5)), m(IRON), sw=2.4, depth=1)
        return (60, 5)
    if kind == "musket":
        stock = spline([(-26, -9), (-28, 4), (-6, 6), (30, 4), (30, -3), (-2, -4), (-10, -10)], True, 3)
        p.sh(W(rrect(20, 0, 96, 6, 2.5)), m(IRON), depth=2)
        p.sh(W(stock), wood, depth=3, hl=True)
        p.sh(W(rrect(28, -3, 74, 3, 2)), wood, depth=1.5)
        for x in (40, 62):
            p.sh(W(rrect(x, -4, x + 4, 7, 1)), m(BRONZE), sw=2.2, depth=1)
        p.sh(W(rrect(2, 4, 12, 10, 2)), m(BRONZE), sw=2.2, depth=1)
        return (97, 3)
    if kind == "rifle":
        body = spline([(-24, -8), (-26, 5), (-8, 6), (20, 8), (40, 8), (40, 1), (-6, -2), (-12, -8)], True, 2)
        p.sh(W(rrect(34, 2, 74, 7, 2)), m("#3e434c"), depth=1.5)
        p.sh(W(body), m("#5a5f68"), depth=3)
        p.sh(W(rrect(-4, 0, 40, 10, 3)), m("#4a4f58"), depth=2, hl=True)
        p.sh(W(rotate(rrect(10, -16, 19, 2, 2), -12, (14, 0))), m("#3e434c"), depth=1.5)
        p.sh(W(rrect(22, 2, 38, 8, 2)), m(OLIVE), sw=2.2, depth=1)
        p.sh(W(rrect(10, 10, 22, 14, 1.5)), m("#3e434c"), sw=2.2, depth=1)
        return (75, 4.5)
    if kind == "mg":
        p.sh(W(rrect(40, 0, 96, 8, 3)), m("#3e434c"), depth=1.5)
        p.sh(W(rrect(44, -2, 82, 10, 3)), m("#4a4f58"), depth=2)
        for x in (50, 58, 66, 74):
            p.line(W([(x, -1), (x, 9)]), "#2e3138", 2)
        body = spline([(-26, -10), (-28, 6), (-6, 8), (44, 12), (46, -2), (-4, -4), (-12, -10)], True, 2)
        p.sh(W(body), m("#5a5f68"), depth=3, hl=True)
        p.sh(W(rrect(6, -22, 28, -2, 3)), m(OLIVE), depth=2)
        # ammo belt dangling from the box
        for i in range(5):
            x, y = 10 + i * 3, -24 - i * 5
            p.fill(W(rrect(x - 2.5, y - 2, x + 2.5, y + 3, 1)), GOLDC, OUTLINE, 1.6)
        p.sh(W(rrect(86, -12, 90, 0, 1)), m("#3e434c"), sw=2.2, depth=1)
        return (97, 4)
    if kind == "launcher":
        p.sh(W(rrect(10, -3, 74, 15, 6)), m(OLIVE), depth=4, hl=True)
        p.sh(W(rrect(70, -5, 78, 17, 2)), m("#3e434c"), depth=1.5)
        stock = spline([(-22, -8), (-24, 5), (-2, 6), (14, 4), (14, -4), (-4, -3), (-10, -8)], True, 2)
        p.sh(W(stock), m("#5a5f68"), depth=2)
        p.sh(W(circle(22, -8, 11, 20)), m("#5a5f68"), depth=3)
        for a in range(0, 360, 60):
            x, y = 22 + 6 * math.cos(math.radians(a)), -8 + 6 * math.sin(math.radians(a))
            p.fill(W(circle(x, y, 2.2, 8)), "#2e3138")
        p.sh(W(rrect(30, 15, 44, 20, 2)), m("#3e434c"), sw=2.2, depth=1)
        return (78, 6)
    if kind == "sniper":
        p.sh(W(rrect(30, 1, 118, 6, 2)), m("#3e434c"), depth=1.5)
        p.sh(W(rrect(112, -1, 124, 8, 2)), m("#2e3138"), depth=1.5)
        body = spline([(-26, -10), (-28, 5), (-6, 6), (40, 7), (40, 0), (-4, -3), (-12, -10)], True, 2)
        p.sh(W(body), m("#6d6248"), depth=3, hl=True)
        p.sh(W(rrect(4, 10, 38, 18, 4)), m("#2e3138"), depth=2)
        p.fill(W(ellipse(38, 14, 3, 4, 10)), glow, OUTLINE, 1.8)
        p.sh(W(rrect(14, 6, 20, 11, 1)), m("#3e434c"), sw=2.2, depth=1)
        p.line(W([(84, 0), (78, -20)]), OUTLINE, 3.2)
        p.line(W([(84, 0), (90, -20)]), OUTLINE, 3.2)
        return (124, 3.5)
    if kind == "blaster":
        body = spline([(-18, -10), (-20, 4), (-4, 10), (34, 12), (48, 8), (48, -1), (2, -3), (-8, -10)], True, 2)
        p.sh(W(body), m("#e6eaf0"), depth=3, hl=True)
        p.sh(W(rrect(44, 1, 62, 8, 3)), m("#5a5f68"), depth=1.5)
        p.fill(W(rrect(8, 3, 34, 8, 2)), glow, OUTLINE, 2.2)
        p.sh(W(rrect(-6, 12, 16, 16, 2)), m("#5a5f68"), sw=2.2, depth=1)
        return (62, 4.5)
    if kind == "railgun":
        p.sh(W(rrect(24, -2, 112, 10, 3)), m("#5a5f68"), depth=2)
        for x in (40, 56, 72, 88):
            p.sh(W(rrect(x, -6, x + 8, 14, 2.5)), m("#d8dde5"), sw=2.6, depth=1.5)
            p.fill(W(rrect(x + 2, -3, x + 6, 11, 1)), glow)
        body = spline([(-24, -10), (-26, 6), (-4, 10), (30, 14), (30, -4), (-4, -4), (-12, -10)], True, 2)
        p.sh(W(body), m("#e6eaf0"), depth=3, hl=True)
        p.sh(W(rrect(108, -4, 116, 12, 2)), m("#3e434c"), depth=1.5)
        return (118, 4)
    if kind == "energy_blade":
        glowc = Mat(glow, shade(glow, 0.25), "#ffffff")
        p.sh(W(spline([(10, -7), (70, -5), (86, 0), (70, 5), (10, 7)], True, 3)), glowc, depth=3)
        p.line(W([(14, 0), (72, 0)]), "#ffffff", 3, opacity=0.9)
        p.sh(W(rrect(-12, -5, 8, 5, 2.5)), m("#5a5f68"), depth=1.5)
        p.sh(W(rrect(4, -11, 12, 11, 3)), m("#d8dde5"), depth=1.5)
        return (86, 0)
    if kind == "power_hammer":
        p.sh(W(capsule((-12, 0), (70, 0), 6, 6)), m("#5a5f68"), depth=2)
        p.sh(W(rrect(-14, -7, 4, 7, 3)), m("#3e434c"), depth=1.5)
        head = rrect(62, -30, 102, 30, 8)
        p.sh(W(head), m("#d8dde5"), depth=7, hl=True)
        p.sh(W(rrect(58, -22, 66, 22, 3)), m("#5a5f68"), depth=1.5)
        p.fill(W(rrect(76, -24, 88, 24, 3)), glow, OUTLINE, 2.5)
        p.sh(W(rrect(100, -20, 108, 20, 3)), m("#5a5f68"), depth=1.5)
        return (108, 0)
    if kind == "claws":
        for a, l in ((-20, 16), (0, 19), (20, 15)):
            claw = rotate([(4, -2.5), (4 + l, 0), (4, 2.5)], a, (0, 0))
            p.sh(W(claw), m("#e8e0c4"), sw=2.4, depth=1)
        return (20, 0)
    if kind == "bone_club":
        p.sh(W(capsule((-12, 0), (64, 0), 6, 7)), m("#efe6cc"), depth=2)
        for dy in (-7, 7):
            p.sh(W(circle(70, dy, 10, 20)), m("#efe6cc"), depth=3)
            p.sh(W(circle(-16, dy * 0.8, 7, 16)), m("#efe6cc"), depth=2)
        p.line(W([(20, -3), (40, 4)]), "#b8a884", 2)
        return (80, 0)
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------
# roster

def unit_looks() -> list[dict]:
    S = []

    def U(age, name, **kw):
        d = {"age": age, "name": name, "skin": SKIN_TAN, "s": 1.0}
        d.update(kw)
        S.append(d)

    # Stone
    U("stone", "Clubman", pose="hang", weapon="club", torso="fur", legs="wraps", boot=FUR, hair="shaggy",
      hair_col=HAIR_BROWN, hair_enemy=HAIR_RED, beard="stubble", helmet="headband")
    U("stone", "Slinger", pose="sling", weapon="sling", torso="fur", fur="#c89a5e", legs="bare", skin=SKIN_LIGHT,
      hair="ponytail", hair_col=HAIR_DARK, hair_enemy=HAIR_RED, helmet="phrygian", s=0.95, bw=0.92, strap=True)
    U("stone", "Spearman", pose="spear", weapon="spear", torso="fur", fur="#8a5a34", legs="wraps", boot="#6e4a2e",
      hair="long", hair_col=HAIR_DARK, hair_enemy="#5a2a1a", beard="full", helmet="headband", necklace=True, skin=SKIN_DARK)
    U("stone", "Brute", pose="heavy", weapon="stone_hammer", torso="fur", fur="#6e4a2e", legs="wraps", boot="#5a3c24",
      hair="bald", beard="full", hair_col=HAIR_BROWN, hair_enemy=HAIR_RED, helmet="headband", s=1.22, bw=1.28,
      belly=0.5, arm_w=1.25, leg_w=1.2, necklace=True, bracer=FUR)
    # Ancient
    U("ancient", "Legionary", pose="hang", weapon="gladius", torso="segmentata", skirt="strips", legs="bare",
      boot=LEATHER, greave=BRONZE, hair="short", helmet="galea", pauldron=STEELC, bracer=LEATHER, belt=LEATHER, skin=SKIN_TAN,
      helm_metal_enemy=BRONZE)
    U("ancient", "Archer", pose="bow", weapon="bow", torso="tunic", skirt="cloth", legs="bare", boot=LEATHER,
      hair="short", hair_col=HAIR_BLOND, hair_enemy=HAIR_DARK, helmet="phrygian", back="quiver", bracer=LEATHER,
      strap=True, s=0.97, bw=0.95, skin=SKIN_LIGHT)
    U("ancient", "Javelineer", pose="javelin", weapon="javelin", torso="cuirass", skirt="strips", metal="#d8b060",
      legs="bare", boot=LEATHER, greave=BRONZE, hair="short", beard="stubble", helmet="headband",
      sleeve=(CLOTH_OFF, "short"), bracer=LEATHER, skin=SKIN_DARK)
    U("ancient", "Centurion", pose="heavy", weapon="mace", torso="cuirass", skirt="strips", back="cape",
      legs="bare", boot=LEATHER, greave=GOLDC, pauldron=BRONZE, helmet="transverse", helm_metal=BRONZE,
      helm_metal_enemy="#b08a5a", hair="short", beard="full", hair_col=HAIR_BROWN, s=1.15, bw=1.15, arm_w=1.12,
      leg_w=1.1, bracer=BRONZE)
    # Medieval
    U("medieval", "Footman", pose="hang", weapon="sword", torso="mail", skirt="mail", legs="pants", pants="#6d5a44",
      boot=LEATHER_D, hair="short", helmet="nasal", sleeve=(IRON, "long"), glove=LEATHER, beard="moustache",
      hair_col=HAIR_BROWN)
    U("medieval", "Crossbowman", pose="gun", weapon="crossbow", torso="gambeson", legs="pants", pants="#5b4a3a",
      boot=LEATHER, hair="short", helmet="kettle", sleeve=("#d9c9a4", "long"), glove=LEATHER, hair_col=HAIR_BLOND,
      helm_metal=STEELC, helm_metal_enemy="#8c8074")
    U("medieval", "Musketeer", pose="gun", weapon="musket", torso="doublet", legs="pants", pants="#4a3c36",
      boot="#3b2a22", boot_top=34, boot_cuff="#5a4030", hair="long", hair_col=HAIR_BROWN, hair_enemy=HAIR_DARK,
      beard="moustache", helmet="wide_hat", sleeve=("#f6f2ea", "long"), glove="#d9c4a0")
    U("medieval", "Knight", pose="heavy", weapon="morningstar", torso="plate", skirt="mail", legs="pants",
      pants=STEELC, thigh_plate=STEELC, kneepad=STEELC, boot=STEELC, helmet="great_helm", hair="none",
      sleeve=(STEELC, "long"), pauldron=STEELC, glove=IRON, back="cape", s=1.18, bw=1.2, arm_w=1.15, leg_w=1.15,
      helm_metal=STEELC, helm_metal_enemy="#9c9aa6")
    # Modern
    U("modern", "Rifleman", pose="gun", weapon="rifle", torso="fatigues", cloth=OLIVE, legs="pants", pants=OLIVE,
      boot="#3a3330", kneepad="#5a5f48", hair="short", helmet="combat", sleeve=(OLIVE, "long"), glove="#4a4438",
      back="pack", belt="#4a4438")
    U("modern", "Machine Gunner", pose="gun", weapon="mg", torso="fatigues", cloth="#8a7a58", legs="pants",
      pants="#7a6c4e", boot="#3a3330", hair="short", beard="stubble", helmet="bandana", sleeve=(SKIN_TAN, "none"),
      ammo_belt=True, s=1.08, bw=1.18, arm_w=1.15, leg_w=1.08, skin=SKIN_DARK, belt="#4a4438")
    U("modern", "Grenadier", pose="gun", weapon="launcher", torso="fatigues", cloth="#6a7458", legs="pants",
      pants="#6a7458", boot="#3a3330", kneepad="#4a4f40", helmet="gasmask", helm_col="#5a6446", hair="none",
      sleeve=("#6a7458", "long"), glove="#3a3330", back="pack", pack="#5a6446", belt="#4a4438")
    U("modern", "Sniper", pose="gun", weapon="sniper", torso="fatigues", cloth="#7a7048", legs="pants",
      pants="#6a6440", boot="#3a3330", helmet="hood", hood="#5f6e3a", hair="none", sleeve=("#7a7048", "long"),
      glove="#3a3330", s=0.98, bw=0.94, belt="#4a4438", skin=SKIN_LIGHT)
    # Space
    U("space", "Trooper", pose="gun", weapon="blaster", torso="armor", legs="pants", pants="#e6eaf0",
      kneepad="#9aa6b4", boot="#5a5f68", helmet="space", sleeve=("#d8dde5", "long"), glove="#5a5f68",
      back="jetpack", belt=None, hair="none")
    U("space", "Blade Droid", pose="hang", weapon="energy_blade", torso="robot", legs="robot", arms="robot",
      face="robot", metal="#b8c2ce", arm_metal="#b8c2ce", pants="#b8c2ce", belt=None, skin="#b8c2ce",
      accent="#f2c23a", s=1.0, bw=0.95)
    U("space", "Railgunner", pose="gun", weapon="railgun", torso="armor", metal="#c8ced8", legs="pants",
      pants="#c8ced8", thigh_plate="#e6eaf0", kneepad="#9aa6b4", boot="#4a4f58", helmet="space", antenna=True,
      sleeve=("#c8ced8", "long"), pauldron="#e6eaf0", glove="#4a4f58", back="tank", belt=None, hair="none",
      s=1.06, bw=1.1, arm_w=1.05, leg_w=1.05)
    U("space", "Mech", pose="heavy", weapon="power_hammer", torso="mech", legs="robot", arms="robot", face="mech",
      metal="#9aa6b4", arm_metal="#aab4c0", pants="#8c96a4", pauldron="#c8d0da", belt=None, skin="#9aa6b4",
      accent="#f2c23a", s=1.25, bw=1.35, arm_w=1.3, leg_w=1.35, head_s=0.9)
    # Zombies
    U("zombies", "Walker", pose="reach", weapon="claws", torso="zombie", cloth="#7a8a9a", legs="pants",
      pants="#5a5a6a", boot="#4a3c36", face="zombie", skin=SKIN_ZOMBIE, hair="short", hair_col="#4a4038",
      hair_enemy="#4a4038", sleeve=("#7a8a9a", "short"), belt=None)
    U("zombies", "Runner", pose="reach", weapon="claws", torso="zombie", cloth="#9a6a5a", legs="pants",
      pants="#4a4a58", boot="#3a3330", face="zombie", skin="#a8c48a", hair="shaggy", hair_col="#5a4a3a",
      hair_enemy="#5a4a3a", s=0.95, bw=0.86, arm_w=0.9, leg_w=0.9, lean=-10, belt=None)
    U("zombies", "Bloater", pose="heavy", weapon="bone_club", torso="zombie", cloth="#8a8a6a", legs="pants",
      pants="#5a5040", boot="#4a3c36", face="zombie", skin="#8fb070", hair="bald", s=1.2, bw=1.42, belly=1.0,
      arm_w=1.3, leg_w=1.25, belt=None, sleeve=("#8a8a6a", "short"))
    U("zombies", "Ghoul", pose="reach", weapon="claws", torso="zombie", cloth="#5a4a6a", legs="pants",
      pants="#3a3446", boot="#2e2a2a", face="zombie", skin="#86a878", hair="long", hair_col="#2e2a30",
      hair_enemy="#2e2a30", s=1.05, bw=1.0, arm_w=1.05, leg_w=0.95, lean=-16, belt=None,
      sleeve=("#5a4a6a", "long"))
    return S


def folder_name(name: str) -> str:
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


def neutral_copy(u: dict) -> dict:
    """The look as the shared parts (arms, legs, weapon) see it: a sleeve marked 'none' is bare."""
    v = dict(u)
    if v.get("sleeve") and v["sleeve"][1] == "none":
        v["sleeve"] = None
    return v


def build_unit(u: dict):
    age, name = u["age"], u["name"]
    folder = f"units/{age}/{folder_name(name)}"
    s = u.get("s", 1.0)
    pose = POSES[u["pose"]]
    P = TEAMS["player"]
    E = TEAMS["enemy"]
    up = neutral_copy(u)

    rig_parts = []
    boxes = {}

    def add(name_, part: Part, joint, file_, use, parent=None, enemy_part: Part | None = None):
        size, pivot, offset, box = part.save(f"{folder}/{file_}", joint, use)
        entry = {"name": name_, "file": file_, "size": size, "pivot": pivot, "offset": offset}
        if enemy_part is not None:
            efile = file_.replace(".svg", "_enemy.svg")
            esize, epivot, eoffset, _ = enemy_part.save(f"{folder}/{efile}", joint, use + ", enemy side")
            entry["enemyFile"] = efile
            entry["enemySize"] = esize
            entry["enemyPivot"] = epivot
        if parent:
            entry["parent"] = parent
        rig_parts.append(entry)
        boxes[name_] = box

    lean = u.get("lean", 0)
    label = f"{name} ({age})"
    # legs
    for nm, hx, dim in (("leg_back", -7, 0.8), ("leg_front", 7, 1.0)):
        p = Part(s, dim)
        draw_leg(p, up, hx)
        add(nm, p, (hx, HIP_Y), f"{nm}.svg", f"{label}: {'far' if dim < 1 else 'near'} leg, pivot at the hip")
    # torso
    for_enemy = {}
    for side, team in (("player", P), ("enemy", E)):
        p = Part(s)
        tu = dict(up)
        if "cloth" not in u:
            tu["cloth"] = team["main"]
        draw_torso(p, tu, team)
        for_enemy[side] = p
    add("torso", for_enemy["player"], (0, HIP_Y), "torso.svg", f"{label}: torso, pivot at the waist",
        enemy_part=for_enemy["enemy"])
    # head
    hp = {}
    for side, team in (("player", P), ("enemy", E)):
        p = Part(s)
        draw_head(p, up, team, side == "enemy")
        hp[side] = p
    add("head", hp["player"], NECK, "head.svg", f"{label}: head, pivot at the neck", parent="torso",
        enemy_part=hp["enemy"])
    # arms
    fa = pose["front"]
    ba = pose["back"]
    p = Part(s, 0.8)
    draw_arm(p, up, ba, False)
    add("arm_back", p, ba[0], "arm_back.svg", f"{label}: far arm, pivot at the shoulder", parent="torso")
    p = Part(s)
    draw_arm(p, up, fa, True)
    add("arm_front", p, fa[0], "arm_front.svg", f"{label}: near (weapon) arm, pivot at the shoulder", parent="torso")
    # weapon
    hand = fa[2]
    ang = pose["angle"]
    if u["weapon"] == "sling":
        ang = -78
    if u["weapon"] == "bow":
        ang = 0
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))

    def place(q):
        return (hand[0] + q[0] * ca - q[1] * sa, hand[1] + q[0] * sa + q[1] * ca)

    p = Part(s)
    # weapons are shared by both sides, so their glow and fletching are neutral colours
    tip = draw_weapon(p, u["weapon"], place, "#ff7ae6" if u["age"] == "space" else (
        "#f2c23a" if u["weapon"] in ("bow", "javelin") else "#7ff0ff"))
    add("weapon", p, hand, "weapon.svg", f"{label}: weapon ({u['weapon']}), pivot at the grip", parent="arm_front")
    tip_pt = place(tip)

    order = ORDERS[pose["order"]]
    stats = u.get("_stats", {})
    rig = {
        "unit": name,
        "age": age.capitalize() if age != "zombies" else "Zombie",
        "units": "canvas px; offsets from the root (centre of the feet on the ground), +x forward, +y up",
        "pivotConvention": "fraction of the part's box, x from the left edge, y from the bottom edge",
        "scale": s,
        "height": None,
        "attack": ATTACKS[u["pose"]],
        "attackType": stats.get("AttackType"),
        "weaponTip": [round(tip_pt[0] * s, 2), round(tip_pt[1] * s, 2)],
        "projectile": projectile_for(u),
        "parts": rig_parts,
        "drawOrder": order,
        "icon": "icon.svg",
    }
    # height from the part boxes (y-down canvas coordinates)
    top = min(b[1] for b in boxes.values())
    bottom = max(b[3] for b in boxes.values())
    rig["height"] = round(-top, 1)
    rig["bounds"] = {"left": min(b[0] for b in boxes.values()), "right": max(b[2] for b in boxes.values()),
                     "top": -top, "bottom": -bottom}
    text = json.dumps(rig, indent=2)
    # number pairs on one line
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
    write_text(f"{folder}/rig.json", text + "\n", f"{label}: rig (parts, pivots, offsets, draw order)")
    build_icon(folder, label)
    return rig


def projectile_for(u: dict):
    return {
        "sling": "art/ui/stone_projectile.svg", "bow": "art/ui/arrow_projectile.svg",
        "crossbow": "art/ui/arrow_projectile.svg", "javelin": "art/ui/spear_projectile.svg",
        "musket": "art/ui/bullet.svg", "rifle": "art/ui/bullet.svg", "mg": "art/ui/bullet.svg",
        "sniper": "art/ui/bullet.svg", "launcher": "art/ui/grenade_projectile.svg",
        "blaster": "art/ui/laser_bolt.svg", "railgun": "art/ui/laser_bolt.svg",
    }.get(u["weapon"])


def read_part(path: str):
    text = open(path, encoding="utf-8").read()
    m_ = re.search(r'<svg[^>]*width="(\d+)" height="(\d+)"[^>]*>', text)
    body = text[m_.end():text.rindex("</svg>")]
    defs = ""
    if "<defs>" in body:
        defs = body[body.index("<defs>") + 6:body.index("</defs>")]
        body = body[body.index("</defs>") + 7:]
    return int(m_.group(1)), int(m_.group(2)), body, defs


def compose(folder_abs: str, rig: dict, enemy: bool = False):
    """The rest pose put together from the part files and rig.json (unit space, y-down svg)."""
    items = []
    parts = {p["name"]: p for p in rig["parts"]}
    for name in rig["drawOrder"]:
        pt = parts[name]
        file_ = pt.get("enemyFile") if enemy and pt.get("enemyFile") else pt["file"]
        w, h, body, _ = read_part(os.path.join(folder_abs, file_))
        px, py = pt["pivot"]
        ox, oy = pt["offset"]
        # box top-left in unit svg coordinates: the pivot lands on (ox, -oy)
        x0 = ox - px * w
        y0 = -oy - (1 - py) * h
        items.append(f'<g transform="translate({fmt(x0)} {fmt(y0)})">{body}</g>')
    return items


def build_icon(folder: str, label: str):
    folder_abs = os.path.join(ROOT, folder)
    rig = json.load(open(os.path.join(folder_abs, "rig.json"), encoding="utf-8"))
    items = compose(folder_abs, rig)
    b = rig["bounds"]
    head = next(p for p in rig["parts"] if p["name"] == "head")
    top = b["top"] + 4
    # a bust: from the top of the unit down to about the waist
    size = max(top - HIP_Y * rig["scale"] * 0.75, 120)
    cx = head["offset"][0] + 10 * rig["scale"]
    x0 = cx - size / 2
    y0 = -top
    c = Canvas()
    k = 160 / size
    c.items.append(f'<g transform="scale({round(k, 4)}) translate({fmt(-x0)} {fmt(-y0)})">'
                   + "".join(items) + "</g>")
    write(f"{folder}/icon.svg", c, 160, 160, f"{label}: portrait for cards (player colours)")


def all_units():
    core = json.load(open(os.path.join(ROOT, "..", "config", "core.json"), encoding="utf-8"))
    looks = unit_looks()
    by_key = {(s["age"], s["name"]): s for s in looks}
    wanted = []
    for ad in core["AgeDatas"]:
        age = ad["ageName"].lower()
        for ud in ad["unitDatas"]:
            wanted.append((age, ud["Name"], ud["UnitStats"]))
    for zd in core.get("ZombiUnitsDatas", []):
        wanted.append(("zombies", zd["Name"], zd["UnitStats"]))
    missing = []
    for age, name, stats in wanted:
        look = by_key.get((age, name))
        if look is None:
            missing.append(f"{age}/{name}")
            continue
        look = dict(look)
        look["_stats"] = stats
        build_unit(look)
    if missing:
        print("no drawing for:", ", ".join(missing))
