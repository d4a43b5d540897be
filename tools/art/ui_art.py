"""Interface art: panels, buttons, icons, tabs, cards, bars, effects and projectiles."""

from __future__ import annotations

import math

from artlib import (OUTLINE, Canvas, M, Mat, capsule, circle, clip_convex, ellipse, hull, mix,
                    rotate, rounded_star, rrect, scale, shade, spline, star, tint, translate, write)

ISW = 4.0  # outline width of icons and interface pieces

GOLD = Mat("#ffc93c", "#e0902a", "#fff1a8")
CREAM = Mat("#fbefd5", "#e9d2a8", "#fffaf0")
WOOD = Mat("#b97a45", "#8a5530", "#d9a06a")
NAVY = Mat("#2f4f86", "#223a66", "#4a6fae")
BLUE = Mat("#3d9be9", "#2a6fc0", "#8ccbff")
GREEN = Mat("#62c446", "#3f9a34", "#a9e98a")
ORANGE = Mat("#f7a02a", "#d66f1c", "#ffd27a")
RED = Mat("#ea4b3c", "#b32d2a", "#ff9a84")
GREY = Mat("#a3a8b0", "#7d828c", "#c9cdd3")
PURPLE = Mat("#a760e8", "#7a3cc0", "#d7a8ff")
CYAN = Mat("#3fd0f0", "#2394c8", "#b8f4ff")
STEEL = Mat("#c9d3de", "#8e9bab", "#f1f5f9")
WHITE = Mat("#ffffff", "#d9dee8", "#ffffff")
SKIN = Mat("#f4c39a", "#d9946a", "#ffe2c8")
TEAL = Mat("#2fc4b2", "#1f9488", "#8ef0e2")


# ---------------------------------------------------------------------------------------------
# building blocks

def button_face(c: Canvas, x0, y0, x1, y1, mat: Mat, r=None, lip=None, gloss=True, sw=ISW):
    h = y1 - y0
    r = r if r is not None else min(h * 0.3, 36)
    lip = lip if lip is not None else max(6, h * 0.09)
    pad = sw / 2 + 1
    x0, y0, x1, y1 = x0 + pad, y0 + pad, x1 - pad, y1 - pad
    body = rrect(x0, y0, x1, y1, r, 8)
    c.poly(body, mat.dark)
    face = rrect(x0, y0, x1, y1 - lip, r, 8)
    c.poly(face, mat.main)
    if gloss:
        inset = max(6, h * 0.08)
        g = rrect(x0 + inset, y0 + inset * 0.7, x1 - inset, y0 + (y1 - lip - y0) * 0.46, r * 0.7, 8)
        c.poly(g, mat.light, opacity=0.55)
        # a small shine dot on the upper left
        c.poly(ellipse(x0 + inset + r * 0.45, y0 + inset * 0.7 + (y1 - y0) * 0.1, r * 0.22, r * 0.12, 16),
               "#ffffff", opacity=0.7)
    c.poly(body, None, OUTLINE, sw)


def coin_shape(c: Canvas, cx, cy, r, sw=ISW):
    c.poly(circle(cx, cy, r, 40), GOLD.dark)
    c.poly(circle(cx - r * 0.06, cy - r * 0.08, r * 0.9, 40), GOLD.main)
    c.poly(circle(cx - r * 0.06, cy - r * 0.08, r * 0.62, 36), None, GOLD.dark, max(2.5, r * 0.08))
    c.poly(rounded_star(cx - r * 0.06, cy - r * 0.08, r * 0.4, r * 0.19), GOLD.dark)
    c.poly(rounded_star(cx - r * 0.1, cy - r * 0.12, r * 0.38, r * 0.17), "#ffe27a")
    c.poly(ellipse(cx - r * 0.42, cy - r * 0.45, r * 0.18, r * 0.1, 16, rot=-40), "#ffffff", opacity=0.8)
    c.poly(circle(cx, cy, r, 40), None, OUTLINE, sw)


def crystal_shape(c: Canvas, cx, cy, r, sw=ISW, mat: Mat = PURPLE):
    top = cy - r
    pts = [(cx, top), (cx + r * 0.78, cy - r * 0.35), (cx + r * 0.55, cy + r * 0.55), (cx, cy + r),
           (cx - r * 0.55, cy + r * 0.55), (cx - r * 0.78, cy - r * 0.35)]
    c.poly(pts, mat.main)
    # facets
    c.poly([(cx, top), (cx + r * 0.78, cy - r * 0.35), (cx + r * 0.3, cy - r * 0.2), (cx, cy - r * 0.3)],
           mat.light)
    c.poly([(cx, top), (cx, cy - r * 0.3), (cx - r * 0.3, cy - r * 0.2), (cx - r * 0.78, cy - r * 0.35)],
           tint(mat.light, 0.4))
    c.poly([(cx - r * 0.3, cy - r * 0.2), (cx + r * 0.3, cy - r * 0.2), (cx, cy + r)], mat.main)
    c.poly([(cx + r * 0.3, cy - r * 0.2), (cx + r * 0.78, cy - r * 0.35), (cx + r * 0.55, cy + r * 0.55),
            (cx, cy + r)], mat.dark)
    c.poly([(cx - r * 0.3, cy - r * 0.2), (cx, cy + r), (cx - r * 0.55, cy + r * 0.55),
            (cx - r * 0.78, cy - r * 0.35)], mix(mat.main, mat.light, 0.3))
    fl = max(1.5, sw * 0.5)
    c.line([(cx - r * 0.78, cy - r * 0.35), (cx - r * 0.3, cy - r * 0.2), (cx + r * 0.3, cy - r * 0.2),
            (cx + r * 0.78, cy - r * 0.35)], mat.dark, fl)
    c.line([(cx - r * 0.3, cy - r * 0.2), (cx, cy + r), (cx + r * 0.3, cy - r * 0.2)], mat.dark, fl)
    c.poly([(cx - r * 0.25, cy - r * 0.62), (cx - r * 0.08, cy - r * 0.8), (cx - r * 0.05, cy - r * 0.55)],
           "#ffffff", opacity=0.85)
    c.poly(pts, None, OUTLINE, sw)


def heart_pts(cx, cy, s) -> list:
    ctrl = [(cx, cy - s * 0.45), (cx + s * 0.35, cy - s * 0.88), (cx + s * 0.9, cy - s * 0.6),
            (cx + s * 0.82, cy - s * 0.02), (cx + s * 0.35, cy + s * 0.5), (cx, cy + s * 0.85),
            (cx - s * 0.35, cy + s * 0.5), (cx - s * 0.82, cy - s * 0.02), (cx - s * 0.9, cy - s * 0.6),
            (cx - s * 0.35, cy - s * 0.88)]
    return spline(ctrl, True, 8)


def lock_shape(c: Canvas, cx, cy, s, sw=ISW):
    # shackle
    arc_out = ellipse(cx, cy - s * 0.32, s * 0.38, s * 0.42, 30, a0=180, a1=360)
    arc_in = ellipse(cx, cy - s * 0.32, s * 0.22, s * 0.27, 30, a0=180, a1=360)[::-1]
    shackle = arc_out + [(cx + s * 0.38, cy), (cx + s * 0.22, cy)] + arc_in + [(cx - s * 0.22, cy),
                                                                                (cx - s * 0.38, cy)]
    c.shaded(shackle, STEEL, sw, depth=s * 0.05)
    body = rrect(cx - s * 0.55, cy - s * 0.2, cx + s * 0.55, cy + s * 0.62, s * 0.14, 6)
    c.shaded(body, GOLD, sw, depth=s * 0.1, highlight=True)
    hole = circle(cx, cy + s * 0.14, s * 0.1, 16) + [(cx + s * 0.05, cy + s * 0.4), (cx - s * 0.05, cy + s * 0.4)]
    c.poly(hull(hole), OUTLINE)


def gear_pts(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, rr in ((-0.2, r_in), (-0.13, r_out), (0.13, r_out), (0.2, r_in)):
            t = a + da * 2 * math.pi / teeth * 1.6
            pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
        # valley
        t = a + math.pi / teeth
        pts.append((cx + r_in * math.cos(t), cy + r_in * math.sin(t)))
    return pts


def speaker(c: Canvas, cx, cy, s, mat=WHITE, sw=ISW):
    pts = [(cx - s * 0.55, cy - s * 0.22), (cx - s * 0.25, cy - s * 0.22), (cx + s * 0.12, cy - s * 0.55),
           (cx + s * 0.12, cy + s * 0.55), (cx - s * 0.25, cy + s * 0.22), (cx - s * 0.55, cy + s * 0.22)]
    c.shaded(pts, mat, sw, depth=s * 0.08)


def note(c: Canvas, cx, cy, s, mat=WHITE, sw=ISW):
    # a beamed pair of eighth notes
    stem1 = [(cx - s * 0.28, cy + s * 0.35), (cx - s * 0.28, cy - s * 0.45), (cx + s * 0.48, cy - s * 0.62),
             (cx + s * 0.48, cy + s * 0.2), (cx + s * 0.36, cy + s * 0.2), (cx + s * 0.36, cy - s * 0.32),
             (cx - s * 0.16, cy - s * 0.2), (cx - s * 0.16, cy + s * 0.35)]
    c.shaded(stem1, mat, sw, depth=s * 0.05)
    c.shaded(ellipse(cx - s * 0.4, cy + s * 0.4, s * 0.22, s * 0.16, 24, rot=-20), mat, sw, depth=s * 0.06)
    c.shaded(ellipse(cx + s * 0.24, cy + s * 0.25, s * 0.22, s * 0.16, 24, rot=-20), mat, sw, depth=s * 0.06)


def slash(c: Canvas, cx, cy, s, sw=ISW):
    band = capsule((cx - s * 0.55, cy - s * 0.55), (cx + s * 0.55, cy + s * 0.55), s * 0.1, s * 0.1)
    c.shaded(band, RED, sw, depth=s * 0.04)


def sword_shape(c: Canvas, cx, cy, s, sw=ISW, angle=-45):
    blade = [(-s * 0.09, s * 0.18), (-s * 0.09, -s * 0.62), (0, -s * 0.78), (s * 0.09, -s * 0.62),
             (s * 0.09, s * 0.18)]
    guard = rrect(-s * 0.3, s * 0.15, s * 0.3, s * 0.27, s * 0.05)
    grip = rrect(-s * 0.06, s * 0.27, s * 0.06, s * 0.55, s * 0.03)
    pommel = circle(0, s * 0.62, s * 0.09, 20)

    def place(p):
        return translate(rotate(p, angle + 90), cx, cy)

    bl = place(blade)
    c.shaded(bl, STEEL, sw, depth=s * 0.05)
    c.line(place([(0, s * 0.12), (0, -s * 0.62)]), STEEL.dark, max(2, sw * 0.6))
    c.shaded(place(grip), WOOD, sw, depth=s * 0.03)
    c.shaded(place(guard), GOLD, sw, depth=s * 0.04)
    c.shaded(place(pommel), GOLD, sw, depth=s * 0.04)


def chevron(cx, cy, s, dx=1):
    return [(cx - s * 0.35 * dx, cy - s * 0.5), (cx + s * 0.05 * dx, cy - s * 0.5), (cx + s * 0.45 * dx, cy),
            (cx + s * 0.05 * dx, cy + s * 0.5), (cx - s * 0.35 * dx, cy + s * 0.5), (cx + s * 0.05 * dx, cy)]


def arrow_pts(cx, cy, s, dx=1):
    pts = [(-0.5, -0.16), (0.02, -0.16), (0.02, -0.46), (0.52, 0), (0.02, 0.46), (0.02, 0.16), (-0.5, 0.16)]
    return [(cx + x * s * dx, cy + y * s) for x, y in pts]


def card_shape(c: Canvas, cx, cy, w, h, angle, mat, sw=ISW):
    body = rotate(rrect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, w * 0.14, 6), angle, (cx, cy + h / 2))
    c.shaded(body, mat, sw, depth=w * 0.1)
    inner = rotate(rrect(cx - w / 2 + w * 0.16, cy - h / 2 + w * 0.16, cx + w / 2 - w * 0.16,
                         cy + h / 2 - w * 0.16, w * 0.08, 5), angle, (cx, cy + h / 2))
    c.poly(inner, tint(mat.main, 0.55))
    st = rotate(rounded_star(cx, cy, w * 0.22, w * 0.1), angle, (cx, cy + h / 2))
    c.poly(st, mat.dark)


# ---------------------------------------------------------------------------------------------
# files

def panels():
    for name, w, h, use in (("panel.svg", 800, 600, "window panel with a header band (popups, shop)"),
                            ("panel_small.svg", 600, 400, "small window panel with a header band")):
        c = Canvas()
        header = 110 if h >= 600 else 86
        outer = rrect(4, 4, w - 4, h - 4, 44, 10)
        c.poly(outer, WOOD.dark)
        c.poly(rrect(4, 4, w - 4, h - 14, 44, 10), WOOD.main)
        c.poly(rrect(14, 12, w - 14, h - 24, 36, 10), WOOD.light, opacity=0.35)
        # body parchment
        body = rrect(26, header + 8, w - 26, h - 34, 26, 8)
        c.poly(body, CREAM.dark)
        c.poly(rrect(26, header + 8, w - 26, h - 42, 26, 8), CREAM.main)
        c.poly(body, None, OUTLINE, 3)
        # header band (the title is drawn by the game)
        band = rrect(22, 18, w - 22, header + 2, 30, 8)
        c.poly(band, NAVY.dark)
        c.poly(rrect(22, 18, w - 22, header - 8, 30, 8), NAVY.main)
        c.poly(rrect(40, 26, w - 40, 26 + (header - 40) * 0.45, 18, 6), NAVY.light, opacity=0.5)
        c.poly(band, None, OUTLINE, 3)
        # rivets
        for x, y in ((44, h - 22), (w - 44, h - 22)):
            c.poly(circle(x, y, 7, 16), GOLD.main, OUTLINE, 2.5)
        c.poly(outer, None, OUTLINE, ISW + 1)
        write(f"ui/{name}", c, w, h, use)


def buttons():
    for name, mat, use in (("green", GREEN, "main action button"), ("blue", BLUE, "secondary button"),
                           ("orange", ORANGE, "close / back button"), ("red", RED, "dangerous action (leave battle)"),
                           ("grey", GREY, "disabled or 'off' button")):
        c = Canvas()
        button_face(c, 0, 0, 360, 120, mat, r=34, lip=12, gloss=(name != "grey"))
        write(f"ui/button_{name}.svg", c, 360, 120, f"rounded button, {use}; stretches moderately; label drawn by the game")
    c = Canvas()
    pad = ISW / 2 + 1
    c.poly(circle(60, 60, 60 - pad, 48), ORANGE.dark)
    c.poly(circle(60, 54, 60 - pad - 5, 48), ORANGE.main)
    c.poly(ellipse(60, 34, 36, 17, 32), ORANGE.light, opacity=0.55)
    c.poly(ellipse(38, 30, 8, 5, 16, rot=-30), "#ffffff", opacity=0.7)
    c.poly(circle(60, 60, 60 - pad, 48), None, OUTLINE, ISW)
    write("ui/button_round.svg", c, 120, 120, "round button behind an icon (settings, close)")


def icons():
    S = 128

    def save(name, c, use):
        write(f"ui/{name}.svg", c, S, S, use)

    # coin / crystal
    c = Canvas(); coin_shape(c, 64, 66, 54); save("icon_coin", c, "coin currency icon")
    c = Canvas(); crystal_shape(c, 64, 64, 56); save("icon_crystal", c, "crystal currency icon")
    c = Canvas(); coin_shape(c, 64, 66, 54); write("ui/icons/coin.svg", c, S, S, "coin icon (core.json CoinIcon)")
    c = Canvas(); crystal_shape(c, 64, 64, 56); write("ui/icons/crystal.svg", c, S, S, "crystal icon (core.json CrystalIcon)")

    # food: a roast drumstick
    c = Canvas()
    bone = capsule((32, 96), (58, 70), 9, 9)
    c.shaded(bone, CREAM, ISW, depth=3)
    for bx, by in ((22, 96), (32, 108)):
        c.shaded(circle(bx, by, 11, 20), CREAM, ISW, depth=3)
    c.shaded(capsule((32, 96), (50, 78), 8, 8), CREAM, None, depth=2)
    meat = spline([(50, 84), (44, 60), (56, 30), (84, 18), (110, 30), (114, 58), (96, 80), (70, 90)], True, 8)
    c.shaded(meat, Mat("#d9743a", "#a84a26", "#f6a866"), ISW, depth=9)
    c.poly(ellipse(84, 36, 14, 7, 20, rot=-25), "#ffd0a0", opacity=0.8)
    c.line([(64, 62), (74, 56)], "#a84a26", 3)
    c.line([(80, 70), (92, 62)], "#a84a26", 3)
    save("icon_food", c, "food resource icon")

    # key
    c = Canvas()
    ring = circle(40, 46, 28, 36)
    c.shaded(ring, GOLD, ISW, depth=7)
    c.poly(circle(40, 46, 11, 20), "#6b4a2a", OUTLINE, ISW)
    shaft = rotate(rrect(58, 38, 118, 54, 6), 40, (40, 46))
    c.shaded(shaft, GOLD, ISW, depth=4)
    for t in (0.62, 0.86):
        x = 40 + (t * 78) * math.cos(math.radians(40))
        y = 46 + (t * 78) * math.sin(math.radians(40))
        tooth = rotate(rrect(x - 6, y, x + 6, y + 20, 3), 40, (x, y))
        c.shaded(tooth, GOLD, ISW, depth=3)
    c.shaded(shaft, GOLD, ISW, depth=4)
    c.poly(ellipse(30, 32, 8, 4, 14, rot=-40), "#ffffff", opacity=0.8)
    save("icon_key", c, "key (dungeon entry)")

    # settings gear
    c = Canvas()
    g = gear_pts(64, 64, 56, 42, 8)
    c.shaded(g, STEEL, ISW, depth=7)
    c.poly(circle(64, 64, 18, 28), "#5d6b7d", OUTLINE, ISW)
    save("icon_settings", c, "settings gear")

    # pause
    c = Canvas()
    for x in (34, 76):
        c.shaded(rrect(x, 22, x + 20, 106, 7), WHITE, ISW, depth=4)
    save("icon_pause", c, "pause")

    # close
    c = Canvas()
    a = capsule((30, 30), (98, 98), 12, 12)
    b = capsule((98, 30), (30, 98), 12, 12)
    c.shaded(a, WHITE, ISW, depth=4)
    c.shaded(b, WHITE, ISW, depth=4)
    c.poly(a, None, OUTLINE, ISW)
    c.poly(clip_convex(a, hull(b)), WHITE.main)
    c.poly(b, None, OUTLINE, ISW)
    save("icon_close", c, "close (X)")

    # sound on/off
    for on in (True, False):
        c = Canvas()
        speaker(c, 52, 64, 78)
        if on:
            for r, w in ((22, 7), (38, 7)):
                arc = ellipse(70, 64, r, r * 1.05, 24, a0=-50, a1=50)
                c.line(arc, OUTLINE, w + ISW * 2)
                c.line(arc, "#ffffff", w)
        else:
            slash(c, 64, 64, 90)
        save("icon_sound_on" if on else "icon_sound_off", c, f"sound effects {'on' if on else 'off'}")

    # music on/off
    for on in (True, False):
        c = Canvas()
        note(c, 62, 62, 86)
        if not on:
            slash(c, 64, 64, 90)
        save("icon_music_on" if on else "icon_music_off", c, f"music {'on' if on else 'off'}")

    # lock
    c = Canvas(); lock_shape(c, 64, 56, 84); save("icon_lock", c, "locked")

    # star
    c = Canvas()
    st = rounded_star(64, 68, 58, 27)
    c.shaded(st, GOLD, ISW, depth=8)
    c.poly(ellipse(48, 44, 9, 5, 14, rot=-35), "#ffffff", opacity=0.8)
    save("icon_star", c, "star (rating, reward)")

    # speed (double chevron)
    c = Canvas()
    for x in (40, 78):
        c.shaded(chevron(x, 64, 90), WHITE, ISW, depth=5)
    save("icon_speed", c, "battle speed toggle")

    # ad: a screen with a play triangle
    c = Canvas()
    c.shaded(rrect(10, 22, 118, 102, 16), BLUE, ISW, depth=8)
    c.poly(rrect(20, 31, 108, 88, 9), "#1f3f70")
    tri = [(54, 42), (84, 60), (54, 78)]
    c.shaded(spline(tri, True, 3), WHITE, ISW, depth=3)
    c.poly(rrect(40, 102, 88, 112, 4), BLUE.dark, OUTLINE, 3)
    save("icon_ad", c, "watch a video for a reward")

    # heart
    c = Canvas()
    hp = heart_pts(64, 68, 58)
    c.shaded(hp, RED, ISW, depth=9)
    c.poly(ellipse(40, 40, 11, 7, 16, rot=-35), "#ffffff", opacity=0.8)
    save("icon_heart", c, "base health")

    # sword
    c = Canvas(); sword_shape(c, 62, 66, 108); save("icon_sword", c, "damage")

    # arrows
    for name, dx in (("arrow_left", -1), ("arrow_right", 1)):
        c = Canvas()
        c.shaded(spline(arrow_pts(64, 64, 108, dx), True, 2), ORANGE, ISW, depth=6)
        save(name, c, f"page arrow ({'previous' if dx < 0 else 'next'})")

    # finger
    c = Canvas()
    finger(c)
    save("finger", c, "tutorial pointing hand (fingertip at the top centre, x=56 y=6)")


def finger(c: Canvas):
    # index finger pointing up; the palm below; a cuff at the bottom
    cuff = rrect(34, 100, 98, 124, 8)
    palm = spline([(34, 70), (50, 62), (70, 60), (92, 62), (102, 76), (100, 96), (90, 106), (44, 106),
                   (34, 94)], True, 6)
    index = capsule((56, 16), (56, 72), 11, 12)
    knuckles = [capsule((72, 66), (72, 74), 10, 10), capsule((86, 70), (86, 78), 9.5, 9.5),
                capsule((98, 78), (98, 86), 8, 8)]
    thumb = capsule((40, 84), (26, 70), 10, 9)
    c.shaded(thumb, SKIN, ISW, depth=4)
    c.shaded(palm, SKIN, ISW, depth=6)
    for k in knuckles:
        c.shaded(k, SKIN, ISW, depth=3)
    c.shaded(index, SKIN, ISW, depth=4)
    c.poly(ellipse(56, 20, 6, 5, 14), "#ffe6d6")
    c.shaded(cuff, BLUE, ISW, depth=4)


def tabs():
    for name, mat, use in (("tab_selected", Mat("#ffcf4a", "#e09a2a", "#fff1a0"), "bottom tab background, selected"),
                           ("tab_deselected", Mat("#4f6fa6", "#36527f", "#7a98cc"), "bottom tab background, not selected")):
        c = Canvas()
        pad = ISW / 2 + 1
        lift = 0 if name == "tab_selected" else 14
        body = rrect(pad, pad + lift, 300 - pad, 140 - pad + 40, 30, 8)
        body = [(x, min(y, 140 - pad)) for x, y in body]
        c.poly(body, mat.dark)
        c.poly([(x, min(y, 140 - pad - 10)) for x, y in rrect(pad, pad + lift, 300 - pad, 200, 30, 8)], mat.main)
        c.poly(rrect(18, 12 + lift, 282, 12 + lift + 36, 16, 6), mat.light, opacity=0.5)
        c.poly(body, None, OUTLINE, ISW)
        write(f"ui/{name}.svg", c, 300, 140, use)

    S = 128

    def save(n, c, use):
        write(f"ui/tab_{n}.svg", c, S, S, use)

    # battle: crossed swords
    c = Canvas()
    sword_shape(c, 64, 64, 104, angle=-45)
    sword_shape(c, 64, 64, 104, angle=-135)
    save("battle", c, "tab icon: battle")

    # upgrades: big up arrow with a plus
    c = Canvas()
    up = [(64, 8), (116, 60), (86, 60), (86, 118), (42, 118), (42, 60), (12, 60)]
    c.shaded(spline(up, True, 2), GREEN, ISW, depth=8)
    c.poly(ellipse(50, 50, 8, 5, 14, rot=-40), "#ffffff", opacity=0.7)
    save("upgrades", c, "tab icon: upgrades")

    # cards: a fan of three cards
    c = Canvas()
    card_shape(c, 64, 62, 52, 76, -22, BLUE)
    card_shape(c, 64, 62, 52, 76, 22, RED)
    card_shape(c, 64, 58, 52, 76, 0, GOLD)
    save("cards", c, "tab icon: bonus cards")

    # shop: a treasure chest
    c = Canvas()
    chest(c, 64, 70, 100)
    save("shop", c, "tab icon: shop")

    # dungeons: a stone arch with a dark doorway and a skull
    c = Canvas()
    stone = Mat("#a9a3b5", "#7b748a", "#d0cada")
    arch = [(14, 118), (14, 52)] + ellipse(64, 52, 50, 46, 30, a0=180, a1=360) + [(114, 52), (114, 118)]
    c.shaded(arch, stone, ISW, depth=8)
    door = [(36, 118), (36, 60)] + ellipse(64, 60, 28, 28, 24, a0=180, a1=360) + [(92, 60), (92, 118)]
    c.poly(door, "#2b2238", OUTLINE, ISW)
    skull(c, 64, 80, 40)
    for x, y in ((26, 58), (102, 58), (64, 16), (36, 28), (92, 28)):
        c.line([(x - 5, y), (x + 5, y)], stone.dark, 3)
    save("dungeons", c, "tab icon: dungeons")

    # evolution: a rising arrow over three steps
    c = Canvas()
    steps = [(10, 118), (10, 92), (46, 92), (46, 66), (82, 66), (82, 40), (118, 40), (118, 118)]
    c.shaded(steps, Mat("#c98e52", "#9a6434", "#e8b880"), ISW, depth=8)
    arc = [(16, 78), (40, 50), (66, 30), (92, 18)]
    c.line(spline(arc, False, 6), OUTLINE, 10 + ISW * 2)
    c.line(spline(arc, False, 6), GOLD.main, 10)
    head = [(80, 6), (114, 10), (98, 38)]
    c.shaded(head, GOLD, ISW, depth=3)
    save("evolution", c, "tab icon: evolution (next age)")


def skull(c: Canvas, cx, cy, s, sw=ISW):
    bone = Mat("#f4ecd8", "#cfc3a6", "#ffffff")
    head = spline([(cx - s * 0.45, cy - s * 0.05), (cx - s * 0.4, cy - s * 0.42), (cx, cy - s * 0.58),
                   (cx + s * 0.4, cy - s * 0.42), (cx + s * 0.45, cy - s * 0.05), (cx + s * 0.28, cy + s * 0.2),
                   (cx + s * 0.25, cy + s * 0.42), (cx - s * 0.25, cy + s * 0.42), (cx - s * 0.28, cy + s * 0.2)],
                  True, 6)
    c.shaded(head, bone, sw, depth=s * 0.1)
    for ex in (-0.2, 0.2):
        c.poly(ellipse(cx + s * ex, cy - s * 0.08, s * 0.13, s * 0.14, 16), "#2b2238")
    c.poly([(cx, cy + s * 0.06), (cx + s * 0.07, cy + s * 0.18), (cx - s * 0.07, cy + s * 0.18)], "#2b2238")
    for tx in (-0.12, 0, 0.12):
        c.line([(cx + s * tx, cy + s * 0.3), (cx + s * tx, cy + s * 0.42)], OUTLINE, 2.5)


def chest(c: Canvas, cx, cy, s, sw=ISW):
    w, h = s, s * 0.7
    x0, y0 = cx - w / 2, cy - h / 2
    lid = [(x0, y0 + h * 0.38)] + ellipse(cx, y0 + h * 0.38, w / 2, h * 0.42, 24, a0=180, a1=360) + [
        (x0 + w, y0 + h * 0.38)]
    box = rrect(x0, y0 + h * 0.38, x0 + w, y0 + h, 6)
    c.shaded(box, WOOD, sw, depth=6)
    c.shaded(lid, WOOD, sw, depth=5)
    for fx in (0.18, 0.82):
        band = rrect(x0 + w * fx - 6, y0 - h * 0.04 + 8, x0 + w * fx + 6, y0 + h, 2)
        band = [(x, y) for x, y in band]
        c.shaded(clip_convex(band, hull(lid + box)), GOLD, sw, depth=2)
    c.shaded(rrect(x0 - 2, y0 + h * 0.32, x0 + w + 2, y0 + h * 0.44, 3), GOLD, sw, depth=2)
    c.shaded(rrect(cx - 9, y0 + h * 0.36, cx + 9, y0 + h * 0.62, 4), GOLD, sw, depth=3)
    c.poly(circle(cx, y0 + h * 0.47, 3, 10), OUTLINE)


def bars_and_frames():
    # header bar 1920x120
    c = Canvas()
    c.poly([(0, 0), (1920, 0), (1920, 100), (0, 100)], NAVY.main)
    c.poly([(0, 0), (1920, 0), (1920, 36), (0, 36)], NAVY.light, opacity=0.35)
    c.poly([(0, 100), (1920, 100), (1920, 116), (0, 116)], NAVY.dark)
    c.line([(0, 100), (1920, 100)], GOLD.main, 5)
    c.line([(-4, 117), (1924, 117)], OUTLINE, 4)
    for x in range(40, 1920, 160):
        c.poly(circle(x, 108, 4, 10), GOLD.main, OUTLINE, 2)
    write("ui/header_bar.svg", c, 1920, 120, "top bar of the menu (currency pills and buttons go over it)")

    c = Canvas()
    pill = rrect(3, 3, 297, 77, 37, 10)
    c.poly(pill, "#1d2a45", opacity=0.85)
    c.poly(rrect(10, 10, 290, 36, 13, 6), "#ffffff", opacity=0.12)
    c.poly(pill, None, OUTLINE, 3.5)
    c.poly(rrect(7, 7, 293, 73, 33, 10), None, "#5878b0", 2)
    write("ui/currency_pill.svg", c, 300, 80, "rounded counter background for coins/crystals (icon at the left end)")

    # unit card 180x220
    c = Canvas()
    outer = rrect(3, 3, 177, 217, 22, 8)
    c.poly(outer, "#8a5a30")
    c.poly(rrect(3, 3, 177, 211, 22, 8), "#c8894e")
    c.poly(rrect(12, 12, 168, 160, 14, 6), "#f8e9c8")
    c.poly(rrect(12, 12, 168, 160, 14, 6), None, "#8a5a30", 3)
    c.poly(rrect(16, 16, 164, 60, 12, 6), "#ffffff", opacity=0.3)
    band = rrect(10, 166, 170, 210, 14, 6)
    c.poly(band, "#4a8c2e")
    c.poly(rrect(10, 166, 170, 186, 10, 6), "#78c24e")
    c.poly(band, None, OUTLINE, 3)
    c.poly(outer, None, OUTLINE, ISW)
    write("ui/unit_card.svg", c, 180, 220,
          "in-battle unit card frame: portrait window 12..168 x 12..160, food price band 10..170 x 166..210")

    c = Canvas()
    c.poly(rrect(3, 3, 177, 217, 22, 8), "#141020", opacity=0.68)
    lock_shape(c, 90, 98, 80)
    write("ui/unit_card_locked.svg", c, 180, 220, "translucent overlay with a lock over a unit card that is not bought")

    for name, body, face, use in (
            ("buy_card_default", Mat("#5b8fd6", "#3b68a8", "#9cc4f4"), "#eaf3ff", "purchase card background"),
            ("buy_card_not_enough", Mat("#d45a4a", "#a0352e", "#f19a88"), "#fde6e0",
             "purchase card background when the player cannot afford it")):
        c = Canvas()
        outer = rrect(3, 3, 257, 337, 26, 8)
        c.poly(outer, body.dark)
        c.poly(rrect(3, 3, 257, 329, 26, 8), body.main)
        c.poly(rrect(14, 14, 246, 90, 18, 6), body.light, opacity=0.45)
        c.poly(rrect(18, 40, 242, 250, 16, 6), face)
        c.poly(rrect(18, 40, 242, 250, 16, 6), None, body.dark, 3)
        c.poly(rrect(18, 262, 242, 318, 16, 6), body.dark, opacity=0.6)
        c.poly(outer, None, OUTLINE, ISW)
        write(f"ui/{name}.svg", c, 260, 340, use + ": picture window 18..242 x 40..250, price strip 18..242 x 262..318")

    # food bar 500x48
    c = Canvas()
    bg = rrect(3, 3, 497, 45, 20, 8)
    c.poly(bg, "#2a1d2a", opacity=0.85)
    c.poly(rrect(8, 8, 492, 22, 8, 6), "#000000", opacity=0.25)
    c.poly(bg, None, OUTLINE, 3.5)
    write("ui/food_bar_bg.svg", c, 500, 48, "food bar background")
    c = Canvas()
    fill = rrect(7, 7, 493, 41, 16, 8)
    c.poly(fill, "#d9842a")
    c.poly(rrect(7, 7, 493, 34, 16, 8), "#ffb43c")
    c.poly(rrect(16, 11, 484, 20, 5, 6), "#ffe28a", opacity=0.8)
    write("ui/food_bar_fill.svg", c, 500, 48, "food bar fill (drawn cut from the left by the game)")

    # health bars 200x24
    c = Canvas()
    bg = rrect(2, 2, 198, 22, 9, 6)
    c.poly(bg, "#241a26", opacity=0.85)
    c.poly(bg, None, OUTLINE, 3)
    write("ui/health_bar_bg.svg", c, 200, 24, "health bar background (stretchable)")
    for name, mat in (("green", Mat("#6fd14a", "#3f9a34", "#c4f5a0")), ("red", Mat("#f0503e", "#b32d2a", "#ffab98"))):
        c = Canvas()
        c.poly(rrect(5, 5, 195, 19, 6, 6), mat.dark)
        c.poly(rrect(5, 5, 195, 15, 6, 6), mat.main)
        c.poly(rrect(10, 7, 190, 10, 2, 3), mat.light, opacity=0.8)
        write(f"ui/health_bar_fill_{name}.svg", c, 200, 24,
              f"health bar fill, {'player' if name == 'green' else 'enemy'} side (stretchable, cut by the game)")


def rarity_cards():
    looks = {
        "common": (Mat("#bcc2c8", "#8c939c", "#e6eaee"), "#eef0f2", 0),
        "rare": (Mat("#3a8fff", "#2462c0", "#9cc8ff"), "#e6f0ff", 1),
        "mystical": (Mat("#ad4df2", "#7a2cc0", "#dcaaff"), "#f3e6ff", 2),
        "legendary": (Mat("#ffc21f", "#d98a14", "#fff0a0"), "#fff6dc", 3),
    }
    for name, (mat, face, rank) in looks.items():
        c = Canvas()
        W, H = 240, 320
        outer = rrect(4, 4, W - 4, H - 4, 24, 8)
        c.poly(outer, mat.dark)
        c.poly(rrect(4, 4, W - 4, H - 12, 24, 8), mat.main)
        c.poly(rrect(12, 12, W - 12, 70, 16, 6), mat.light, opacity=0.5)
        c.poly(rrect(20, 30, W - 20, 236, 14, 6), face)
        c.poly(rrect(20, 30, W - 20, 236, 14, 6), None, mat.dark, 3)
        c.poly(rrect(20, 246, W - 20, H - 24, 12, 6), mat.dark, opacity=0.55)
        # rank ornaments: gems at the top, corner studs, wings for legendary
        for i in range(rank + 1):
            x = W / 2 + (i - rank / 2) * 26
            gem = [(x, 8), (x + 10, 18), (x, 28), (x - 10, 18)]
            c.poly(gem, tint(mat.light, 0.3), OUTLINE, 3)
        if rank >= 1:
            for x, y in ((18, 18), (W - 18, 18), (18, H - 18), (W - 18, H - 18)):
                c.poly(circle(x, y, 7, 14), mat.light, OUTLINE, 2.5)
        if rank >= 2:
            for sx in (1, -1):
                x = W / 2 + sx * 88
                c.poly(rounded_star(x, 250, 8, 4, 4, -90), mat.light, OUTLINE, 2.5)
        if rank >= 3:
            for sx in (1, -1):
                wing = [(W / 2 + sx * 22, 16), (W / 2 + sx * 58, 2 + 6), (W / 2 + sx * 86, 10),
                        (W / 2 + sx * 62, 20), (W / 2 + sx * 36, 26)]
                c.poly(spline(wing, True, 4), "#fff3b0", OUTLINE, 3)
        c.poly(outer, None, OUTLINE, ISW)
        write(f"ui/card_{name}.svg", c, W, H,
              f"bonus card frame, {name}: picture window 20..220 x 30..236, caption strip 20..220 x 246..296")
    c = Canvas()
    W, H = 240, 320
    outer = rrect(4, 4, W - 4, H - 4, 24, 8)
    c.poly(outer, NAVY.dark)
    c.poly(rrect(4, 4, W - 4, H - 12, 24, 8), NAVY.main)
    c.poly(rrect(18, 18, W - 18, H - 28, 16, 6), None, GOLD.main, 4)
    for i in range(6):
        y = 50 + i * 42
        c.line([(30, y), (W - 30, y)], NAVY.light, 2, opacity=0.4)
    c.poly(circle(W / 2, H / 2 - 6, 52, 36), NAVY.dark, OUTLINE, 3)
    c.shaded(rounded_star(W / 2, H / 2 - 4, 40, 18), GOLD, 3.5, depth=6)
    c.poly(outer, None, OUTLINE, ISW)
    write("ui/card_back.svg", c, W, H, "back of a bonus card (before it is revealed)")


def quests_and_dungeons():
    for name, mat, use in (("quest_not_ready", Mat("#f4e4c4", "#d8bf92", "#fff7e6"), "daily quest row, in progress"),
                           ("quest_completed", Mat("#c6ef9e", "#8ccc62", "#eaffd6"), "daily quest row, reward ready")):
        c = Canvas()
        outer = rrect(3, 3, 697, 157, 26, 8)
        c.poly(outer, mat.dark)
        c.poly(rrect(3, 3, 697, 149, 26, 8), mat.main)
        c.poly(rrect(14, 12, 686, 50, 16, 6), mat.light, opacity=0.6)
        # icon well on the left, reward well on the right
        c.poly(rrect(16, 18, 136, 138, 20, 6), shade(mat.main, 0.12))
        c.poly(rrect(16, 18, 136, 138, 20, 6), None, mat.dark, 3)
        c.poly(rrect(520, 30, 682, 128, 20, 6), shade(mat.main, 0.12))
        c.poly(rrect(520, 30, 682, 128, 20, 6), None, mat.dark, 3)
        c.poly(outer, None, OUTLINE, ISW)
        if name == "quest_completed":
            badge(c, 674, 30, 22, GREEN, "tick")
        write(f"ui/{name}.svg", c, 700, 160,
              use + ": icon well 16..136 x 18..138, text area 150..510, reward well 520..682 x 30..128"
              + (", a tick badge on the top right corner" if name == "quest_completed" else ""))

    c = Canvas()
    W, H = 420, 520
    outer = rrect(4, 4, W - 4, H - 4, 30, 8)
    c.poly(outer, "#5a3a22")
    c.poly(rrect(4, 4, W - 4, H - 14, 30, 8), "#8a5a30")
    c.poly(rrect(14, 14, W - 14, 60, 20, 6), "#b27a44", opacity=0.7)
    c.poly(rrect(22, 22, W - 22, 380, 18, 6), None, GOLD.main, 5)
    c.poly(rrect(22, 22, W - 22, 380, 18, 6), None, OUTLINE, 2)
    c.poly(rrect(22, 396, W - 22, H - 30, 18, 6), "#3a2416", opacity=0.6)
    for x, y in ((24, 24), (W - 24, 24), (24, 378), (W - 24, 378)):
        c.poly(circle(x, y, 9, 16), GOLD.main, OUTLINE, 3)
    c.poly(outer, None, OUTLINE, ISW)
    write("ui/dungeon_card.svg", c, W, H,
          "dungeon card frame: picture window 22..398 x 22..380 (the dungeon's CardBG goes behind it), "
          "text/button strip 22..398 x 396..490")


def soldier_head(c: Canvas, cx, cy, r, mat: Mat = BLUE, sw=ISW):
    """A player soldier's round face under a team-coloured helmet, facing the viewer."""
    c.shaded(circle(cx, cy, r, 28), SKIN, sw, depth=r * 0.12)
    for ex in (-0.33, 0.33):
        c.poly(circle(cx + r * ex, cy + r * 0.12, r * 0.11, 10), OUTLINE)
    c.line([(cx - r * 0.25, cy + r * 0.5), (cx + r * 0.25, cy + r * 0.5)], OUTLINE, max(2, r * 0.09))
    helmet = [(cx - r * 1.08, cy - r * 0.05)] + ellipse(cx, cy - r * 0.05, r * 1.08, r * 1.05, 24, a0=180,
                                                          a1=360) + [(cx + r * 1.08, cy - r * 0.05)]
    c.shaded(helmet, mat, sw, depth=r * 0.14)
    c.poly(ellipse(cx - r * 0.4, cy - r * 0.62, r * 0.28, r * 0.12, 14, rot=-25), "#ffffff", opacity=0.6)


def badge(c: Canvas, cx, cy, r, mat: Mat, mark: str):
    """A round corner badge: "plus", "minus", "tick" or "star"."""
    c.shaded(circle(cx, cy, r, 28), mat, ISW, depth=r * 0.14)
    if mark == "star":
        c.shaded(rounded_star(cx, cy + r * 0.04, r * 0.7, r * 0.32), GOLD, 2.5, depth=r * 0.08)
        return
    if mark == "tick":
        stroke = [(cx - r * 0.45, cy + r * 0.02), (cx - r * 0.1, cy + r * 0.36), (cx + r * 0.5, cy - r * 0.36)]
    else:
        stroke = [(cx - r * 0.5, cy), (cx + r * 0.5, cy)]
    c.line(stroke, OUTLINE, r * 0.42 + ISW)
    c.line(stroke, "#ffffff", r * 0.42)
    if mark == "plus":
        c.line([(cx, cy - r * 0.5), (cx, cy + r * 0.5)], OUTLINE, r * 0.42 + ISW)
        c.line([(cx, cy - r * 0.5), (cx, cy + r * 0.5)], "#ffffff", r * 0.42)
        c.line([(cx - r * 0.5, cy), (cx + r * 0.5, cy)], "#ffffff", r * 0.42)


def quest_icons():
    """One picture per daily quest type, drawn for the quest panel's icon well."""
    S = 128

    def save(name, c, use):
        write(f"ui/quests/{name}.svg", c, S, S, "daily quest icon: " + use)

    c = Canvas()
    for x, y, r in ((34, 58, 22), (94, 58, 22), (64, 70, 27)):
        soldier_head(c, x, y, r)
    badge(c, 100, 100, 20, GREEN, "plus")
    save("spawn_any_unit", c, "spawn units (three soldiers and a plus)")

    c = Canvas()
    c.poly(circle(64, 62, 54, 40), "#fff1c8", OUTLINE, ISW)
    c.poly(circle(64, 62, 42, 36), None, RED.main, 6)
    soldier_head(c, 64, 66, 30, TEAL)
    badge(c, 102, 100, 20, ORANGE, "star")
    save("spawn_specific_unit", c, "spawn a given unit (one soldier in a target ring)")

    c = Canvas()
    c.shaded(rrect(8, 20, 112, 98, 16), BLUE, ISW, depth=8)
    c.poly(rrect(18, 29, 102, 84, 9), "#1f3f70")
    c.shaded(spline([(50, 40), (80, 57), (50, 74)], True, 3), WHITE, ISW, depth=3)
    c.poly(rrect(36, 98, 84, 108, 4), BLUE.dark, OUTLINE, 3)
    badge(c, 102, 100, 20, GREEN, "tick")
    save("watch_ads", c, "watch ads (a video screen and a tick)")

    c = Canvas()
    for x, y in ((44, 88), (84, 88), (64, 56), (44, 40)):
        coin_shape(c, x, y, 28, 3.5)
    save("collect_coins", c, "collect coins (a heap of coins)")

    c = Canvas()
    bone = capsule((30, 92), (54, 68), 8, 8)
    c.shaded(bone, CREAM, ISW, depth=3)
    for bx, by in ((20, 92), (30, 103)):
        c.shaded(circle(bx, by, 10, 20), CREAM, ISW, depth=3)
    meat = spline([(46, 80), (40, 58), (52, 30), (78, 18), (102, 30), (106, 56), (90, 76), (66, 86)], True, 8)
    c.shaded(meat, Mat("#d9743a", "#a84a26", "#f6a866"), ISW, depth=8)
    c.poly(ellipse(78, 34, 13, 6, 20, rot=-25), "#ffd0a0", opacity=0.8)
    badge(c, 102, 100, 20, RED, "minus")
    save("spend_food", c, "spend food (a drumstick and a minus)")

    c = Canvas()
    skull(c, 60, 70, 84)
    sword_shape(c, 70, 58, 104, angle=-50)
    save("kill_enemies", c, "kill enemies (a sword over a skull)")


def effects():
    # flying coin / crystal 64
    c = Canvas(); coin_shape(c, 32, 33, 27, 3); write("ui/coin.svg", c, 64, 64, "flying coin (rewards)")
    c = Canvas(); crystal_shape(c, 32, 32, 28, 3); write("ui/crystal.svg", c, 64, 64, "flying crystal (rewards)")
    # blood drop 32
    c = Canvas()
    drop = spline([(16, 3), (24, 15), (26, 22), (16, 29), (6, 22), (8, 15)], True, 6)
    c.shaded(drop, Mat("#d92e2e", "#9a1c24", "#ff8080"), 2.5, depth=3)
    c.poly(ellipse(12, 18, 2.5, 4, 10, rot=20), "#ffffff", opacity=0.7)
    write("ui/blood_drop.svg", c, 32, 32, "blood particle")
    # smoke 128
    c = Canvas()
    blobs = [(64, 72, 40), (40, 78, 26), (88, 80, 26), (52, 52, 26), (80, 50, 24)]
    for x, y, r in blobs:
        c.poly(circle(x, y, r + 3, 32), "#8b8690", opacity=0.45)
    for x, y, r in blobs:
        c.poly(circle(x - 3, y - 4, r - 2, 32), "#e4e0e6", opacity=0.7)
    for x, y, r in blobs[:3]:
        c.poly(circle(x - 8, y - 10, r * 0.4, 20), "#ffffff", opacity=0.6)
    write("ui/smoke.svg", c, 128, 128, "soft smoke puff (shots, deaths, base hits)")
    # death mark 96x48
    c = Canvas()
    c.poly(ellipse(48, 30, 44, 14, 40), "#3b2a2a", opacity=0.45)
    c.poly(ellipse(44, 29, 30, 9, 32), "#5a1e22", opacity=0.55)
    x1 = [(34, 20), (58, 38)]
    x2 = [(58, 20), (34, 38)]
    for l in (x1, x2):
        c.line(l, OUTLINE, 9)
        c.line(l, "#c9bfae", 4.5)
    write("ui/death_mark.svg", c, 96, 48, "stain and cross left where a unit fell")
    # muzzle flash 64
    c = Canvas()
    st = star(32, 32, 30, 11, 7, -90)
    c.poly(st, "#ff8a1f", OUTLINE, 2.5)
    c.poly(star(32, 32, 20, 8, 7, -70), "#ffd23a")
    c.poly(circle(32, 32, 8, 18), "#fffbe0")
    write("ui/muzzle_flash.svg", c, 64, 64, "muzzle flash (centre at the muzzle)")
    # laser bolt 96x24
    c = Canvas()
    c.poly(rrect(3, 4, 93, 20, 8, 6), "#ff4fd8", opacity=0.45)
    c.poly(rrect(8, 7, 90, 17, 5, 6), "#ff7ae6")
    c.poly(rrect(16, 9.5, 88, 14.5, 2.5, 4), "#ffffff")
    write("ui/laser_bolt.svg", c, 96, 24, "laser bolt, flying right")
    # bullet 32x12
    c = Canvas()
    c.poly(rrect(1, 4, 14, 8, 2, 2), "#ffd23a", opacity=0.6)
    b = [(8, 2.5), (22, 2.5)] + ellipse(22, 6, 8, 3.5, 16, a0=-90, a1=90) + [(8, 9.5)]
    c.shaded(b, Mat("#e0a540", "#a8702a", "#ffe08a"), 2, depth=1.5)
    write("ui/bullet.svg", c, 32, 12, "bullet, flying right")
    # arrow 96x16
    c = Canvas()
    c.line([(14, 8), (80, 8)], OUTLINE, 6)
    c.line([(14, 8), (80, 8)], "#c98e52", 3)
    head = [(76, 2), (94, 8), (76, 14), (80, 8)]
    c.shaded(head, STEEL, 2.5, depth=1.5)
    for x in (4, 12):
        c.poly([(x, 2), (x + 12, 8), (x, 14), (x + 5, 8)], "#f04e3a" if x == 4 else "#ffffff", OUTLINE, 2)
    write("ui/arrow_projectile.svg", c, 96, 16, "arrow / crossbow bolt, flying right")
    # spear 140x16
    c = Canvas()
    c.line([(4, 8), (112, 8)], OUTLINE, 7)
    c.line([(4, 8), (112, 8)], "#b27a44", 3.5)
    head = [(104, 3), (126, 4), (138, 8), (126, 12), (104, 13)]
    c.shaded(head, STEEL, 2.5, depth=2)
    c.poly(rrect(98, 4, 106, 12, 2), "#8a5530", OUTLINE, 2)
    write("ui/spear_projectile.svg", c, 140, 16, "spear / javelin, flying right")
    # stone 32
    c = Canvas()
    rock = spline([(8, 10), (16, 5), (25, 8), (28, 18), (22, 27), (10, 27), (5, 18)], True, 4)
    c.shaded(rock, Mat("#a89c8e", "#756a60", "#d6cdc2"), 2.5, depth=4)
    write("ui/stone_projectile.svg", c, 32, 32, "sling stone / thrown rock")
    # team rings 160x48 under every unit's feet, drawn facing right (the enemy's is mirrored):
    # the army's colour on the ground and a point toward where it marches
    for team, main, deep in (("player", "#3a86e0", "#1f4f9a"), ("enemy", "#e0453a", "#8a2420")):
        c = Canvas()
        c.poly(ellipse(76, 24, 68, 17, 48), main, opacity=0.35)
        c.poly(ellipse(76, 24, 68, 17, 48), None, deep, 7, closed=True)
        c.poly(ellipse(76, 24, 68, 17, 48), None, main, 4, closed=True)
        c.poly([(140, 12), (158, 24), (140, 36)], main, deep, 3)
        write(f"ui/team_ring_{team}.svg", c, 160, 48,
              f"{team} team mark on the ground under a unit, pointing the way it marches")
    # rubble 360x140: what is left of a fallen base, a heap of broken stone and beams
    c = Canvas()
    c.poly(ellipse(180, 118, 170, 22, 48), "#3b2a2a", opacity=0.35)
    heap = spline([(20, 126), (60, 84), (120, 58), (180, 40), (250, 56), (310, 88), (345, 126)], True, 6)
    c.shaded(heap, Mat("#8e8478", "#645c54", "#b4aa9c"), 4, depth=14)
    for x, y, a in ((90, 78, -25), (230, 56, 18)):
        c.shaded(rotate(rrect(x - 50, y - 8, x + 50, y + 8, 3), a, (x, y)), Mat("#8a5a34", "#6a4027", "#a8703e"), 3.5, depth=4)
    for i, (x, y, r) in enumerate(((70, 108, 18), (140, 96, 22), (205, 84, 20), (270, 102, 17), (315, 116, 12), (180, 112, 14))):
        rock_pts = spline([(x - r, y), (x - r * 0.4, y - r), (x + r * 0.6, y - r * 0.8), (x + r, y), (x, y + r * 0.5)], True, 4)
        c.shaded(rock_pts, Mat("#a8a090", "#7a7266", "#cfc8b8"), 3, depth=4)
    write("ui/rubble.svg", c, 360, 140, "what is left of a fallen base")
    # debris chunk 32: flung out as a base breaks
    c = Canvas()
    c.shaded(spline([(6, 20), (12, 6), (24, 8), (28, 20), (16, 28)], True, 4), Mat("#9a9084", "#6e665c", "#c4bcae"), 2.5, depth=4)
    write("ui/debris.svg", c, 32, 32, "a chunk of a breaking base (particle)")
    # card glow 256: white, tinted by the game in the rarity's colour
    c = Canvas()
    glow = c.radial([(0, "#ffffff", 0.95), (0.45, "#ffffff", 0.55), (1, "#ffffff", 0)])
    c.poly(circle(128, 128, 127, 64), glow)
    write("ui/glow.svg", c, 256, 256, "soft round glow behind a revealed card (tinted by the game)")
    # light rays 256: white, tinted and turned slowly behind a legendary card
    c = Canvas()
    rays = c.radial([(0, "#ffffff", 0.9), (0.6, "#ffffff", 0.35), (1, "#ffffff", 0)])
    for i in range(12):
        a0 = math.radians(i * 30 - 5)
        a1 = math.radians(i * 30 + 5)
        c.poly([(128, 128), (128 + 127 * math.cos(a0), 128 + 127 * math.sin(a0)),
                (128 + 127 * math.cos(a1), 128 + 127 * math.sin(a1))], rays)
    write("ui/rays.svg", c, 256, 256, "light rays behind a legendary card (tinted by the game)")
    # grenade 32
    c = Canvas()
    c.shaded(circle(15, 18, 11, 24), Mat("#6b7a44", "#4a5630", "#9aab6a"), 2.5, depth=3)
    c.poly(rrect(12, 3, 20, 9, 2), "#8e9bab", OUTLINE, 2)
    c.line([(20, 6), (27, 4)], OUTLINE, 2.5)
    write("ui/grenade_projectile.svg", c, 32, 32, "grenade, lobbed in an arc (Grenadier)")


def logo():
    c = Canvas()
    W, H = 900, 300
    # crossed swords behind the shield
    sword_shape(c, 450, 150, 300, angle=-40)
    sword_shape(c, 450, 150, 300, angle=-140)
    # the shield
    sh = spline([(450, 8), (560, 30), (572, 130), (540, 220), (450, 292), (360, 220), (328, 130), (340, 30)], True, 8)
    c.shaded(sh, BLUE, 5, depth=18)
    inner = scale(sh, 0.8, 0.82, (450, 150))
    c.poly(inner, None, GOLD.main, 6)
    c.poly(inner, None, OUTLINE, 2)
    c.shaded(rounded_star(450, 60, 26, 12), GOLD, 3.5, depth=5)
    # ribbon tails folded behind the band
    red = Mat("#e94f3c", "#b3302b", "#ff9a84")
    for sx in (1, -1):
        tail = [(450 + sx * 330, 140), (450 + sx * 440, 140), (450 + sx * 405, 188), (450 + sx * 440, 236),
                (450 + sx * 330, 236)]
        c.shaded(tail, Mat("#c43d32", "#8e2424", "#f07a66"), 4, depth=8)
        c.poly([(450 + sx * 330, 220), (450 + sx * 380, 236), (450 + sx * 330, 236)], "#7a1e1e", OUTLINE, 3)
    # the band the title is written on
    band = spline([(80, 118), (450, 100), (820, 118), (820, 214), (450, 196), (80, 214)], True, 10)
    c.shaded(band, red, 4.5, depth=14)
    c.poly(spline([(100, 126), (450, 110), (800, 126), (800, 142), (450, 126), (100, 142)], True, 10), "#ffffff",
           opacity=0.2)
    for x in (104, 796):
        c.poly(circle(x, 166, 8, 16), GOLD.main, OUTLINE, 3)
    write("ui/logo.svg", c, W, H,
          "game emblem: shield and crossed swords behind a red banner; the title is drawn by the game "
          "on the banner (area 130..770 x 115..200)")


def all_ui():
    panels()
    buttons()
    icons()
    tabs()
    bars_and_frames()
    rarity_cards()
    quests_and_dungeons()
    quest_icons()
    effects()
    logo()
