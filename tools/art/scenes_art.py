"""Battlefield backgrounds (one per age), the bases in two layers, and the menu/loading scenes."""

from __future__ import annotations

import math
import random

from artlib import (OUTLINE, Canvas, Mat, capsule, circle, clip_convex, ellipse, hull, mix, puff,
                    rotate, rounded_star, rrect, scale, shade, spline, star, tint, translate, write)

W, H = 1920, 1080
# lanes, measured from the top of the picture (the game's y 250..700 from the bottom)
LANE_TOP, LANE_BOTTOM = H - 700, H - 250
LANES = [LANE_TOP + i * (LANE_BOTTOM - LANE_TOP) / 4 for i in range(5)]
HORIZON = 330


# ---------------------------------------------------------------------------------------------
# helpers

def ridge(seed: int, y: float, amp: float, x0: float = -20, x1: float = W + 20, waves=(0.004, 0.009, 0.021),
          bottom: float = H, step: float = 16) -> list:
    rnd = random.Random(seed)
    ph = [rnd.uniform(0, 6.28) for _ in waves]
    wt = [1.0, 0.5, 0.22]
    pts = []
    x = x0
    while x <= x1:
        v = sum(w * math.sin(x * f + p) for f, p, w in zip(waves, ph, wt))
        pts.append((x, y - amp * v))
        x += step
    pts.append((x1, y - amp * sum(w * math.sin(x1 * f + p) for f, p, w in zip(waves, ph, wt))))
    return pts + [(x1, bottom), (x0, bottom)]


def sky(c: Canvas, top: str, bottom: str, h: float = HORIZON + 60):
    g = c.linear([(0, top, 1), (1, bottom, 1)], "0", "0", "0", str(h), user=True)
    c.poly([(0, 0), (W, 0), (W, h), (0, h)], g)


def cloud(c: Canvas, cx, cy, w, h, col="#ffffff", shade_col="#d8e4f0", seed=1, outline=None, sw=3):
    base = puff(cx, cy, w, h, 5, seed)
    c.poly(base, shade_col, outline, sw if outline else None)
    top = translate(scale(base, 0.9, 0.82, (cx, cy)), -w * 0.03, -h * 0.08)
    c.poly(top, col)


def lanes(c: Canvas, light: str, dark: str, line: str, line_op=0.35, dash="28 22", strip_op=0.22):
    for i in range(4):
        y0, y1 = LANES[i], LANES[i + 1]
        if i % 2 == 0:
            c.poly([(-10, y0), (W + 10, y0), (W + 10, y1), (-10, y1)], light, opacity=strip_op)
        else:
            c.poly([(-10, y0), (W + 10, y0), (W + 10, y1), (-10, y1)], dark, opacity=strip_op * 0.6)
    for y in LANES:
        c.line([(0, y), (W, y)], line, 4, opacity=line_op, dash=dash, cap="butt")


def tuft(c: Canvas, x, y, s, col, dark):
    blades = []
    for a, l in ((-35, 0.7), (-15, 1.0), (5, 0.85), (25, 1.05), (42, 0.65)):
        t = math.radians(a - 90)
        blades.append([(x - 4 * s, y), (x + math.cos(t) * 26 * s * l, y + math.sin(t) * 26 * s * l), (x + 4 * s, y)])
    for b in blades:
        c.poly(b, col, dark, 2.5)


def rock(c: Canvas, x, y, w, h, mat: Mat, sw=3.5, seed=2):
    rnd = random.Random(seed)
    pts = [(x - w / 2, y), (x - w * 0.45, y - h * 0.55), (x - w * 0.15, y - h * rnd.uniform(0.9, 1.0)),
           (x + w * 0.25, y - h * rnd.uniform(0.8, 1.0)), (x + w * 0.5, y - h * 0.4), (x + w * 0.5, y)]
    c.shaded(spline(pts, True, 4), mat, sw, depth=min(w, h) * 0.25, highlight=False)


def ground_shadow(c: Canvas, x, y, w, h, op=0.18):
    c.poly(ellipse(x, y, w, h, 28), "#1a1020", opacity=op)


def blob(cx, cy, rx, ry, bumps=7, amp=0.07, seed=1, n=84):
    rnd = random.Random(seed)
    ph = rnd.uniform(0, 6.28)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = 1 + amp * abs(math.cos(bumps * t / 2 + ph)) - amp * 0.5
        pts.append((cx + rx * k * math.cos(t), cy + ry * k * math.sin(t)))
    return pts


def tree_round(c: Canvas, x, y, s, leaf: Mat, trunk: Mat, sw=3.5, seed=4):
    c.shaded([(x - 6 * s, y), (x - 4 * s, y - 60 * s), (x + 4 * s, y - 60 * s), (x + 6 * s, y)], trunk, sw, depth=4 * s)
    crown = blob(x, y - 78 * s, 44 * s, 40 * s, 7, 0.12, seed)
    c.shaded(crown, leaf, sw, depth=12 * s)
    c.poly(blob(x + 10 * s, y - 94 * s, 16 * s, 11 * s, 5, 0.1, seed + 1, 40), leaf.light, opacity=0.6)


def sprinkle(c: Canvas, seed: int, light: str, dark: str, n: int = 70, y0=None, y1=None, op=0.25):
    rnd = random.Random(seed)
    y0 = LANE_TOP + 8 if y0 is None else y0
    y1 = LANE_BOTTOM - 8 if y1 is None else y1
    for i in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        w = rnd.uniform(8, 22)
        c.poly(ellipse(x, y, w, w * 0.4, 14), light if i % 2 else dark, opacity=op)


def pine(c: Canvas, x, y, s, leaf: Mat, trunk: Mat, sw=3.0):
    c.shaded(rrect(x - 5 * s, y - 24 * s, x + 5 * s, y, 2), trunk, sw, depth=3)
    for i, (w, yy) in enumerate(((44, 20), (36, 48), (26, 74))):
        tri = [(x - w * s, y - yy * s), (x, y - (yy + 46) * s), (x + w * s, y - yy * s)]
        c.shaded(spline(tri, True, 3), leaf, sw, depth=8 * s)


def palm(c: Canvas, x, y, s, sw=3.5):
    trunk = Mat("#b98a52", "#8a6236", "#dcb07a")
    pts = [(x - 6 * s, y), (x - 2 * s, y - 60 * s), (x + 10 * s, y - 120 * s), (x + 18 * s, y - 120 * s),
           (x + 6 * s, y - 60 * s), (x + 6 * s, y)]
    c.shaded(spline(pts, True, 4), trunk, sw, depth=4)
    for i in range(5):
        c.line([(x - 2 * s, y - (15 + i * 22) * s), (x + 6 * s + i * 2 * s, y - (18 + i * 22) * s)], "#8a6236", 2.5)
    leaf = Mat("#5fae4a", "#3f8034", "#96d67a")
    top = (x + 14 * s, y - 122 * s)
    for a in (-170, -135, -95, -50, -15, 20):
        t = math.radians(a)
        tip = (top[0] + math.cos(t) * 80 * s, top[1] + math.sin(t) * 50 * s + 30 * s)
        mid = (top[0] + math.cos(t) * 45 * s, top[1] + math.sin(t) * 40 * s - 6 * s)
        nrm = (-(tip[1] - top[1]), tip[0] - top[0])
        ln = math.hypot(*nrm) or 1
        off = (nrm[0] / ln * 12 * s, nrm[1] / ln * 12 * s)
        fr = spline([top, (mid[0] + off[0], mid[1] + off[1]), tip, (mid[0] - off[0] * 0.3, mid[1] - off[1] * 0.3)], True, 5)
        c.shaded(fr, leaf, sw, depth=5)


def flower(c: Canvas, x, y, col, s=1.0):
    c.line([(x, y), (x, y - 16 * s)], "#3f8034", 3)
    for a in range(0, 360, 72):
        t = math.radians(a)
        c.poly(circle(x + math.cos(t) * 5 * s, y - 18 * s + math.sin(t) * 5 * s, 4.2 * s, 10), col, OUTLINE, 2)
    c.poly(circle(x, y - 18 * s, 3.2 * s, 10), "#ffd84a", OUTLINE, 1.8)


# ---------------------------------------------------------------------------------------------
# backgrounds

def bg_stone():
    c = Canvas()
    sky(c, "#6fc3f0", "#dff3ff")
    c.poly(circle(1560, 120, 120, 48), "#fff4c0", opacity=0.35)
    c.poly(circle(1560, 120, 66, 40), "#ffe27a", "#f2b640", 4)
    for x, y, w, s in ((300, 130, 260, 1), (820, 80, 200, 2), (1200, 170, 300, 3), (1780, 260, 180, 4)):
        cloud(c, x, y, w, w * 0.42, seed=s)
    # far hills
    c.poly(ridge(11, 250, 40), "#9cc7b8")
    # volcano with smoke and lava
    vx = 1250
    vol = [(vx - 330, 330), (vx - 60, 130), (vx + 60, 130), (vx + 330, 330)]
    c.shaded(spline(vol, True, 3), Mat("#8a7468", "#6a5650", "#b09a8a"), 3.5, depth=26)
    c.poly([(vx - 60, 130), (vx - 30, 165), (vx - 10, 150), (vx + 15, 178), (vx + 35, 150), (vx + 60, 130)],
           "#ff7a2a", OUTLINE, 3)
    c.poly(spline([(vx + 10, 160), (vx + 32, 200), (vx + 20, 250), (vx + 44, 300), (vx + 30, 300), (vx + 8, 250),
                   (vx + 18, 200)], True, 4), "#ff9a3a", OUTLINE, 2.5)
    for i, (dx, dy, r) in enumerate(((0, 100, 30), (-26, 70, 38), (14, 40, 44), (-6, 8, 48))):
        c.poly(circle(vx + dx, dy + 20, r, 28), "#8a8490", opacity=0.55)
        c.poly(circle(vx + dx - 8, dy + 12, r * 0.8, 28), "#c4bec8", opacity=0.6)
    # mid hills
    c.poly(ridge(12, 300, 34), "#6fb35a", "#4f8f45", 3)
    for x in (120, 260, 560, 700, 1560, 1700, 1840):
        tree_round(c, x, 322 + (x % 5) * 2, 0.55, Mat("#4f9c3e", "#3a7a34", "#7cc25e"), Mat("#8a5a34", "#6a4027", "#a8703e"), 3, x)
    # ground
    c.poly([(0, HORIZON), (W, HORIZON), (W, H), (0, H)], "#7cc25a")
    c.poly(ridge(13, HORIZON + 6, 6, step=24, bottom=HORIZON + 40), "#6aae4c")
    lanes(c, "#c8a36a", "#5a9a44", "#3f7a34", 0.28, strip_op=0.1)
    sprinkle(c, 1, "#a8d87a", "#5a9a44")
    # trampled paths along the lanes
    for i in range(4):
        y = (LANES[i] + LANES[i + 1]) / 2
        c.poly(rrect(-20, y - 26, W + 20, y + 26, 26), "#b8955e", opacity=0.28)
    c.poly([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10), (W, H), (0, H)], "#69ad4a")
    c.line([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10)], "#4f8f45", 4)
    for x in range(40, W, 150):
        tuft(c, x + (x * 7) % 40, 900 + (x * 13) % 140, 1.0, "#8fd46a", "#3f7a34")
    for i, x in enumerate((200, 760, 1300, 1720)):
        rock(c, x, 1010 - (i % 2) * 60, 110, 60, Mat("#a8a090", "#7a7266", "#cfc8b8"), seed=i)
    for x, col in ((480, "#ff8fb0"), (1050, "#fff07a"), (1500, "#ff8fb0"), (90, "#fff07a"), (1860, "#ff8fb0")):
        flower(c, x, 1050, col, 1.6)
    for x in (0, 1920):
        c.shaded(blob(x, 1070, 150, 90, 9, 0.12, x + 3), Mat("#4f9c3e", "#3a7a34", "#7cc25e"), 4, depth=14)
    # ferns at the horizon, bones in the grass
    for x in (420, 900, 1620):
        for a in (-60, -30, 0, 30, 60):
            t = math.radians(a - 90)
            c.poly(spline([(x, 360), (x + math.cos(t) * 40 + 6, 360 + math.sin(t) * 40), (x + math.cos(t) * 60, 360 + math.sin(t) * 60),
                           (x + math.cos(t) * 40 - 6, 360 + math.sin(t) * 40)], True, 3), "#4f9c3e", "#2f6a2c", 2.5)
    bone = Mat("#f4ecd8", "#d2c6a8", "#ffffff")
    for x, y, a in ((620, 960, 15), (1420, 1000, -10)):
        b = rotate(capsule((x - 22, y), (x + 22, y), 5, 5), a, (x, y))
        c.shaded(b, bone, 3, depth=2)
        for ex in (-22, 22):
            for ey in (-5, 5):
                c.shaded(rotate(circle(x + ex, y + ey, 6, 14), a, (x, y)), bone, 3, depth=2)
    write("ages/stone/background.svg", c, W, H,
          "Stone Age battlefield: sky, volcano, green hills; lanes between y=380 and y=830 from the top")


def bg_ancient():
    c = Canvas()
    sky(c, "#7cc8f2", "#fff0c8")
    c.poly(circle(420, 150, 150, 48), "#fff6c8", opacity=0.35)
    c.poly(circle(420, 150, 80, 40), "#fff0a0", "#f2c040", 4)
    for x, y, w, s in ((900, 90, 220, 5), (1500, 140, 280, 6)):
        cloud(c, x, y, w, w * 0.35, "#fffaf0", "#f4e2c4", seed=s)
    c.poly(ridge(21, 285, 26, waves=(0.003, 0.007, 0.015)), "#eacb94")
    # pyramids
    sand = Mat("#e8b46a", "#c08a4a", "#f8d89a")
    for px, py, s in ((1120, 320, 1.0), (1420, 320, 0.72), (860, 320, 0.55)):
        h = 260 * s
        left = [(px - h * 1.25, py), (px, py - h), (px, py)]
        right = [(px, py - h), (px + h * 1.25, py), (px, py)]
        c.poly(left, sand.main)
        c.poly(right, sand.dark)
        for k in range(1, 6):
            y = py - h * k / 6
            dx = h * 1.25 * (1 - k / 6)
            c.line([(px - dx, y), (px + dx, y)], shade(sand.main, 0.15), 2, opacity=0.6)
        c.poly([(px - h * 1.25, py), (px, py - h), (px + h * 1.25, py)], None, "#7a5436", 3.5)
        c.poly([(px - h * 0.13, py - h * 0.9), (px, py - h), (px + h * 0.13, py - h * 0.9)], "#ffe27a", "#7a5436", 2.5)
    # temple columns on the left
    col = Mat("#f4e2bc", "#d2b88a", "#fff6e0")
    for x in (150, 240, 330, 420):
        c.shaded(rrect(x - 18, 196, x + 18, 330, 4), col, 3, depth=8)
        for k in (0, 1, 2):
            c.line([(x - 8 + k * 8, 206), (x - 8 + k * 8, 320)], col.dark, 2)
        c.shaded(rrect(x - 26, 186, x + 26, 198, 3), col, 3, depth=3)
    c.shaded([(110, 186), (110, 164), (460, 164), (460, 186)], col, 3, depth=5)
    c.shaded([(110, 164), (285, 112), (460, 164)], col, 3, depth=8)
    c.shaded(rrect(160, 320, 330, 334, 2), col, 3, depth=3)  # broken step; the fourth column is fallen
    # dunes
    c.poly(ridge(22, 326, 16, waves=(0.005, 0.011, 0.02)), "#f0c77e", "#c89858", 3)
    for x in (600, 1660, 1800):
        palm(c, x, 340, 0.75, 3)
    # ground
    c.poly([(0, 350), (W, 350), (W, H), (0, H)], "#f2cf8a")
    lanes(c, "#fff0c8", "#d8a860", "#b88a50", 0.3, strip_op=0.14)
    # paved stones under the lanes
    rnd = random.Random(7)
    for i in range(90):
        x = rnd.uniform(0, W)
        y = rnd.uniform(LANE_TOP + 10, LANE_BOTTOM - 10)
        c.poly(rrect(x - 26, y - 9, x + 26, y + 9, 6), "#e2b877", opacity=0.35)
    c.poly([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10), (W, H), (0, H)], "#e8bc72")
    c.line([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10)], "#c08a4a", 4)
    for x, y in ((220, 990), (980, 1030), (1560, 980)):
        c.shaded(rotate(rrect(x - 80, y - 22, x + 80, y + 22, 8), -6, (x, y)), col, 3.5, depth=8)
        c.shaded(ellipse(x + 80, y - 8, 10, 24, 20, rot=-6), col, 3, depth=4)
    # amphora
    amph = Mat("#d9743a", "#a84a26", "#f6a866")
    for x, y in ((640, 1000), (1320, 1040)):
        body = spline([(x - 6, y - 60), (x - 22, y - 40), (x - 18, y - 10), (x, y), (x + 18, y - 10), (x + 22, y - 40),
                       (x + 6, y - 60)], True, 4)
        c.shaded(body, amph, 3.5, depth=7, highlight=True)
        c.shaded(rrect(x - 9, y - 70, x + 9, y - 58, 3), amph, 3, depth=2)
        c.line([(x - 10, y - 60), (x - 18, y - 52), (x - 16, y - 40)], OUTLINE, 3.5)
        c.line([(x - 10, y - 54), (x + 10, y - 54)], "#fff0c8", 3, opacity=0.7)
    for x in range(80, W, 260):
        tuft(c, x, 930 + (x % 3) * 40, 0.8, "#b8c060", "#6a7a34")
    write("ages/ancient/background.svg", c, W, H,
          "Ancient battlefield: desert, pyramids, temple columns; lanes between y=380 and y=830 from the top")


def castle(c: Canvas, x, y, s, stone: Mat, roof: Mat, sw=3):
    def R(x0, y0, x1, y1, r=2):
        return rrect(x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s, r)

    c.shaded(R(-120, -110, 120, 0), stone, sw, depth=10)
    for tx in (-150, 110):
        c.shaded(R(tx, -170, tx + 40, 0), stone, sw, depth=8)
        c.shaded([(x + (tx - 8) * s, y - 170 * s), (x + (tx + 20) * s, y - 230 * s), (x + (tx + 48) * s, y - 170 * s)], roof, sw, depth=8)
    c.shaded(R(-40, -200, 40, -100), stone, sw, depth=8)
    c.shaded([(x - 50 * s, y - 200 * s), (x, y - 270 * s), (x + 50 * s, y - 200 * s)], roof, sw, depth=10)
    for k in range(-110, 120, 30):
        c.shaded(R(k, -124, k + 16, -108), stone, sw, depth=2)
    c.poly(R(-16, -50, 16, 0, 14), "#3a2e40", OUTLINE, sw)
    for wx, wy in ((-20, -170), (10, -170), (-140, -140), (120, -140)):
        c.poly(R(wx, wy, wx + 10, wy + 18, 4), "#3a2e40")
    c.line([(x, y - 270 * s), (x, y - 300 * s)], OUTLINE, 3)
    c.poly([(x, y - 300 * s), (x + 26 * s, y - 292 * s), (x, y - 284 * s)], "#e8c23a", OUTLINE, 2.5)


def bg_medieval():
    c = Canvas()
    sky(c, "#5fb0f0", "#d8f0ff")
    for x, y, w, s in ((260, 110, 300, 7), (760, 180, 200, 8), (1300, 90, 260, 9), (1760, 170, 220, 10)):
        cloud(c, x, y, w, w * 0.4, seed=s)
    c.poly(ridge(31, 240, 46), "#a8c8d8")
    c.poly(ridge(32, 280, 40), "#8ec08a", "#6a9a6a", 3)
    c.poly(spline([(1160, 340), (1250, 286), (1380, 272), (1520, 290), (1600, 340)], True, 6), "#7ab070", "#5a8a5a", 3)
    castle(c, 1380, 290, 0.8, Mat("#b8b4c4", "#8e8aa0", "#dcd8e8"), Mat("#5a7ad0", "#3a5aa8", "#8aa8f0"))
    # forest
    for i, x in enumerate(range(-20, W + 40, 46)):
        if 1180 < x < 1560:
            continue
        pine(c, x, 330 + (i % 3) * 6, 0.7 + (i % 2) * 0.15, Mat("#3f8a4a", "#2a6a3a", "#6ab070"), Mat("#7a5030", "#5a3820", "#9a6a40"))
    c.poly(ridge(33, 332, 10, step=24, bottom=H), "#86c860", "#5a9a44", 3)
    c.poly([(0, 350), (W, 350), (W, H), (0, H)], "#86c860")
    lanes(c, "#d8b880", "#6aac4c", "#4f8a3a", 0.3, strip_op=0.1)
    sprinkle(c, 2, "#b0e080", "#5a9a44")
    for i in range(4):
        y = (LANES[i] + LANES[i + 1]) / 2
        c.poly(rrect(-20, y - 30, W + 20, y + 30, 30), "#c9a872", opacity=0.3)
        c.line([(0, y - 30), (W, y - 30)], "#a8865a", 2, opacity=0.2)
    c.poly([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10), (W, H), (0, H)], "#74b852")
    c.line([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10)], "#4f8a3a", 4)
    # wooden fence in the foreground
    wood = Mat("#b27a44", "#8a5530", "#d9a06a")
    for x in range(30, W, 120):
        c.shaded(rrect(x - 8, 880, x + 8, 970, 3), wood, 3.5, depth=4)
    for y in (900, 936):
        c.shaded(rrect(-10, y, W + 10, y + 12, 4), wood, 3.5, depth=4)
    for x in range(90, W, 180):
        flower(c, x, 1040, "#ff8fb0" if x % 360 else "#fff07a", 1.6)
        tuft(c, x + 60, 1020, 0.9, "#9ad870", "#4f8a3a")
    for i, x in enumerate((350, 1150, 1750)):
        rock(c, x, 1070, 120, 60, Mat("#a8a4b0", "#7a7688", "#cfcbd8"), seed=20 + i)
    write("ages/medieval/background.svg", c, W, H,
          "Medieval battlefield: castle hills, pine forest; lanes between y=380 and y=830 from the top")


def bg_modern():
    c = Canvas()
    sky(c, "#f2a65a", "#ffe2b0")
    c.poly(circle(1500, 250, 120, 48), "#fff0c0", opacity=0.4)
    c.poly(circle(1500, 250, 70, 40), "#ffe08a", "#f0a040", 4)
    rnd = random.Random(5)
    # far skyline
    x = -20
    while x < W:
        w = rnd.uniform(60, 130)
        h = rnd.uniform(80, 200)
        c.poly([(x, 330), (x, 330 - h), (x + w, 330 - h), (x + w, 330)], "#c88a7a")
        x += w + rnd.uniform(-10, 6)
    # near skyline with windows
    x = -30
    k = 0
    while x < W:
        w = rnd.uniform(90, 170)
        h = rnd.uniform(120, 260)
        mat = Mat(["#6a7090", "#7a6a8a", "#5a6a84"][k % 3])
        c.shaded([(x, 340), (x, 340 - h), (x + w, 340 - h), (x + w, 340)], mat, 3, depth=12)
        for wy in range(int(340 - h + 18), 320, 26):
            for wx in range(int(x + 14), int(x + w - 18), 24):
                lit = rnd.random() < 0.35
                c.poly([(wx, wy), (wx + 12, wy), (wx + 12, wy + 14), (wx, wy + 14)], "#ffe08a" if lit else "#48506a")
        if rnd.random() < 0.4:
            c.line([(x + w * 0.6, 340 - h), (x + w * 0.6, 340 - h - 40)], OUTLINE, 3)
            c.poly(circle(x + w * 0.6, 340 - h - 40, 4, 10), "#ff4a3a")
        x += w + rnd.uniform(4, 30)
        k += 1
    # sidewalk and asphalt
    c.poly([(0, 340), (W, 340), (W, 372), (0, 372)], "#b8b0a8", OUTLINE, 3)
    c.poly([(0, 372), (W, 372), (W, 384), (0, 384)], "#8a8480")
    c.poly([(0, 384), (W, 384), (W, H), (0, H)], "#5e5f66")
    # lanes: worn asphalt strips and painted dashes
    for i in range(4):
        y0, y1 = LANES[i], LANES[i + 1]
        c.poly([(-10, y0), (W + 10, y0), (W + 10, y1), (-10, y1)], "#6a6b72" if i % 2 == 0 else "#585960", opacity=0.8)
    for y in LANES[1:-1]:
        c.line([(0, y), (W, y)], "#f2f2e8", 5, opacity=0.45, dash="60 50", cap="butt")
    for y in (LANES[0], LANES[-1]):
        c.line([(0, y), (W, y)], "#f2c23a", 5, opacity=0.45, cap="butt")
    # cracks and manholes
    for x, y in ((300, 450), (900, 700), (1500, 560), (1200, 430)):
        c.line([(x, y), (x + 20, y + 10), (x + 30, y + 4), (x + 52, y + 16)], "#3e3f46", 2.5, opacity=0.6)
    for x, y in ((640, 560), (1380, 780)):
        c.poly(ellipse(x, y, 44, 18, 28), "#4a4b52", "#3a3b42", 3)
        for dx in (-20, 0, 20):
            c.line([(x + dx - 8, y), (x + dx + 8, y)], "#3a3b42", 2.5)
    # curb and foreground
    c.poly([(0, LANE_BOTTOM + 14), (W, LANE_BOTTOM + 14), (W, LANE_BOTTOM + 40), (0, LANE_BOTTOM + 40)], "#b8b0a8", OUTLINE, 3)
    c.poly([(0, LANE_BOTTOM + 40), (W, LANE_BOTTOM + 40), (W, H), (0, H)], "#8a8a7a")
    for x in range(0, W, 140):
        c.line([(x, LANE_BOTTOM + 14), (x, LANE_BOTTOM + 40)], "#8a8480", 2.5)
    cone = Mat("#f58a2a", "#c8601c", "#ffb870")
    for x, y in ((260, 1000), (1180, 1040)):
        c.shaded([(x - 24, y), (x - 6, y - 70), (x + 6, y - 70), (x + 24, y)], cone, 3.5, depth=5)
        c.poly([(x - 16, y - 28), (x + 16, y - 28), (x + 12, y - 42), (x - 12, y - 42)], "#ffffff")
        c.shaded(rrect(x - 34, y - 6, x + 34, y + 6, 3), cone, 3.5, depth=3)
    sand = Mat("#c8b07a", "#a08a58", "#e6d4a0")
    for x, y in ((720, 1050), (1600, 1000)):
        for dx, dy in ((-60, 0), (0, 0), (60, 0), (-30, -34), (30, -34)):
            c.shaded(rrect(x + dx - 34, y + dy - 22, x + dx + 34, y + dy + 10, 14), sand, 3.5, depth=6)
    tire = Mat("#3a3b42", "#2a2b32", "#5a5b62")
    c.shaded(ellipse(1880, 1030, 50, 34, 28), tire, 3.5, depth=6)
    c.poly(ellipse(1880, 1026, 20, 12, 20), "#8a8a7a", OUTLINE, 3)
    write("ages/modern/background.svg", c, W, H,
          "Modern battlefield: city skyline at sunset, asphalt road; lanes between y=380 and y=830 from the top")


def bg_space():
    c = Canvas()
    sky(c, "#1a1440", "#5a3a8a", 400)
    rnd = random.Random(9)
    for i in range(140):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 330)
        r = rnd.choice((1.5, 2, 2, 3))
        c.poly(circle(x, y, r, 8), "#ffffff", opacity=rnd.uniform(0.4, 1))
    for x, y in ((300, 80), (1100, 60), (1700, 150)):
        c.poly(rounded_star(x, y, 10, 3, 4), "#ffffff", opacity=0.9)
    # two moons and a ringed planet
    c.shaded(circle(1450, 140, 90, 48), Mat("#f0d8a0", "#c8a870", "#fff2d0"), 4, depth=26)
    for cx, cy, r in ((1420, 110, 16), (1490, 170, 12), (1470, 100, 8)):
        c.poly(circle(cx, cy, r, 18), "#c8a870", opacity=0.8)
    c.shaded(circle(1650, 230, 40, 36), Mat("#9ad8e8", "#5aa8c8", "#d0f4ff"), 3.5, depth=12)
    c.shaded(circle(400, 180, 60, 40), Mat("#d86aa8", "#a84a80", "#f8a8d0"), 3.5, depth=16)
    ring = ellipse(400, 180, 110, 22, 40, rot=-14)
    inner = ellipse(400, 180, 80, 13, 40, rot=-14)
    c.poly(ring + inner[::-1], "#f2c878", OUTLINE, 3, rule="evenodd")
    c.shaded(clip_convex(circle(400, 180, 60, 40), hull([(300, 80), (520, 80), (520, 176), (300, 206)])),
             Mat("#d86aa8", "#a84a80", "#f8a8d0"), 3.5, depth=16)
    # alien ridges and crystal spires
    c.poly(ridge(41, 260, 50, waves=(0.006, 0.013, 0.03)), "#4a3a7a")
    for x, h in ((220, 130), (760, 90), (1080, 160), (1820, 110)):
        spire = [(x - 30, 320), (x - 8, 320 - h), (x + 6, 320 - h - 20), (x + 30, 320)]
        c.shaded(spire, Mat("#5fd8e8", "#3a98b8", "#b0f4ff"), 3, depth=8)
    c.poly(ridge(42, 320, 22, waves=(0.008, 0.017, 0.035)), "#6a4a9a", "#3a2a6a", 3)
    c.poly([(0, 345), (W, 345), (W, H), (0, H)], "#7a5aa8")
    lanes(c, "#9a7ac8", "#5a3a8a", "#5fe3ff", 0.45, dash="40 20", strip_op=0.3)
    for y in LANES:
        c.line([(0, y), (W, y)], "#5fe3ff", 10, opacity=0.08)
    # craters and rocks
    for x, y, w in ((300, 470, 90), (1000, 660, 120), (1600, 500, 80), (700, 760, 70)):
        c.poly(ellipse(x, y, w, w * 0.3, 28), "#5a3a8a", opacity=0.6)
        c.poly(ellipse(x, y + w * 0.06, w * 0.75, w * 0.2, 28), "#4a2e78", opacity=0.6)
    c.poly([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10), (W, H), (0, H)], "#6a4a98")
    c.line([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10)], "#3a2a6a", 4)
    crystal = Mat("#5fe3ff", "#2a9ac8", "#c8faff")
    pink = Mat("#ff7ad8", "#c84aa8", "#ffc8f0")
    for i, x in enumerate((150, 640, 1120, 1540, 1860)):
        y = 1010 + (i % 2) * 40
        mat = crystal if i % 2 == 0 else pink
        for dx, h, a in ((-22, 60, -18), (0, 96, 0), (24, 54, 20)):
            shard = rotate([(x + dx - 12, y), (x + dx - 10, y - h * 0.8), (x + dx, y - h), (x + dx + 10, y - h * 0.8),
                            (x + dx + 12, y)], a, (x + dx, y))
            c.shaded(shard, mat, 3.5, depth=6)
    plant = Mat("#7ad86a", "#4aa84a", "#b8f4a0")
    for x in (400, 900, 1350, 1750):
        c.line(spline([(x, 1080), (x - 10, 1000), (x + 8, 940)], False, 5), OUTLINE, 10)
        c.line(spline([(x, 1080), (x - 10, 1000), (x + 8, 940)], False, 5), plant.dark, 5)
        c.shaded(circle(x + 8, 930, 16, 20), Mat("#ffd84a", "#e0a02a", "#fff2a0"), 3.5, depth=5)
    write("ages/space/background.svg", c, W, H,
          "Space battlefield: alien planet, stars, two moons and a ringed planet; lanes between y=380 and y=830 from the top")


# ---------------------------------------------------------------------------------------------
# bases: 360x480, facing right, standing on the bottom edge

BW, BH = 360, 480
BASE_USE_BACK = "base, back layer (behind units), faces right"
BASE_USE_FRONT = "base, front layer (over units), same box as the back layer"


def base_stone():
    back, front = Canvas(), Canvas()
    rockm = Mat("#a89c8e", "#7a6e62", "#d0c6b8")
    hide = Mat("#c8905a", "#9a6438", "#e8b880")
    wood = Mat("#a8703e", "#7a4e2a", "#c8925a")
    # cave mound
    mound = spline([(10, 470), (20, 300), (90, 170), (200, 130), (300, 190), (345, 330), (350, 470)], True, 6)
    back.shaded(mound, rockm, 4, depth=30, highlight=True)
    for x, y, w in ((80, 260, 40), (250, 210, 50), (120, 390, 60)):
        back.poly(ellipse(x, y, w * 0.5, w * 0.25, 16, rot=-20), rockm.dark)
    cave = [(150, 470), (150, 380)] + ellipse(230, 380, 80, 110, 30, a0=180, a1=360) + [(310, 380), (310, 470)]
    back.poly(cave, "#2a1e26", OUTLINE, 4)
    back.poly(ellipse(230, 440, 60, 16, 20), "#ff9a3a", opacity=0.25)
    # hide tent at the top with bones
    tent = [(120, 170), (200, 40), (280, 170)]
    back.shaded(spline(tent, True, 2), hide, 4, depth=14)
    back.poly([(186, 170), (200, 110), (214, 170)], "#5a3420", OUTLINE, 3)
    for dx in (-16, 16):
        back.line([(200, 40), (200 + dx, 14)], OUTLINE, 8)
        back.line([(200, 40), (200 + dx, 14)], "#a8703e", 4)
    for x in (150, 250):
        back.poly(circle(x, 140, 6, 12), "#f4ecd8", OUTLINE, 2.5)
    # torch by the entrance
    back.shaded(rrect(322, 330, 334, 440, 3), wood, 3.5, depth=3)
    back.poly(spline([(316, 330), (328, 290), (340, 330)], True, 3), "#ff9a3a", OUTLINE, 3)
    back.poly(spline([(322, 330), (328, 306), (334, 330)], True, 3), "#ffe27a")
    # palisade in front: sharpened logs at the left and bottom, open at the right
    for i, x in enumerate(range(6, 160, 30)):
        h = 150 + (i % 2) * 24
        log = [(x, 478), (x, 478 - h), (x + 13, 478 - h - 26), (x + 26, 478 - h), (x + 26, 478)]
        front.shaded(log, wood, 4, depth=8)
        front.line([(x + 8, 478 - h + 20), (x + 8, 470)], wood.dark, 2.5)
    front.shaded(rrect(0, 380, 170, 396, 5), Mat("#8a5a34", "#6a4027", "#a8703e"), 3.5, depth=4)
    for x in (40, 110):
        front.line([(x, 374), (x + 12, 402)], OUTLINE, 3)
    for x, w in ((200, 60), (300, 56)):
        rock(front, x, 478, w, 30, rockm, seed=x)
    return back, front


def base_ancient():
    back, front = Canvas(), Canvas()
    stone = Mat("#f0d8a8", "#cfb07a", "#fff2d4")
    trim = Mat("#d9a444", "#b07a2a", "#f6d080")
    back.shaded(rrect(20, 150, 340, 474, 6), stone, 4, depth=20)
    for y in range(190, 470, 40):
        back.line([(22, y), (338, y)], stone.dark, 2.5, opacity=0.6)
        for x in range(40 + (y // 40 % 2) * 30, 338, 60):
            back.line([(x, y), (x, y + 40)], stone.dark, 2.5, opacity=0.6)
    # the gate
    gate = [(160, 474), (160, 320)] + ellipse(240, 320, 80, 70, 28, a0=180, a1=360) + [(320, 320), (320, 474)]
    back.poly(gate, "#3a2a30", OUTLINE, 4)
    # pediment with a sun disk
    back.shaded([(4, 160), (180, 40), (356, 160)], stone, 4, depth=12)
    back.shaded(rrect(0, 150, 360, 176, 4), trim, 4, depth=5)
    back.poly(circle(180, 112, 26, 28), "#ffe27a", OUTLINE, 3.5)
    for a in range(0, 360, 30):
        t = math.radians(a)
        back.line([(180 + 32 * math.cos(t), 112 + 32 * math.sin(t)), (180 + 40 * math.cos(t), 112 + 40 * math.sin(t))], trim.dark, 3)
    # banners
    for x in (60, 110):
        back.shaded([(x - 16, 190), (x + 16, 190), (x + 16, 300), (x, 284), (x - 16, 300)], Mat("#e8c23a", "#c09a2a", "#fff0a0"), 3.5, depth=5)
        back.poly(rounded_star(x, 230, 10, 5), "#fff6d0", OUTLINE, 2)
    # front: two columns flanking the gate and steps
    col = Mat("#fff2d4", "#d8bd8a", "#ffffff")
    for x in (138, 330):
        front.shaded(rrect(x - 20, 230, x + 20, 456, 4), col, 4, depth=10)
        for k in (-8, 0, 8):
            front.line([(x + k, 240), (x + k, 448)], col.dark, 2.5)
        front.shaded(rrect(x - 28, 214, x + 28, 232, 4), trim, 3.5, depth=4)
        front.shaded(rrect(x - 26, 452, x + 26, 468, 3), trim, 3.5, depth=4)
    front.shaded(rrect(-4, 464, 364, 478, 3), stone, 3.5, depth=4)
    for x in (40, 80):
        vase = spline([(x - 6, 464), (x - 16, 440), (x - 12, 416), (x - 4, 408), (x + 4, 408), (x + 12, 416), (x + 16, 440),
                       (x + 6, 464)], True, 3)
        front.shaded(vase, Mat("#d9743a", "#a84a26", "#f6a866"), 3.5, depth=5)
    return back, front


def base_medieval():
    back, front = Canvas(), Canvas()
    stone = Mat("#b8b4c4", "#8e8aa0", "#dcd8e8")
    roof = Mat("#5a7ad0", "#3a5aa8", "#8aa8f0")
    back.shaded(rrect(40, 130, 250, 476, 4), stone, 4, depth=20)
    for y in range(160, 470, 34):
        for x in range(50 + (y // 34 % 2) * 24, 246, 48):
            back.poly(rrect(x, y, x + 40, y + 28, 5), stone.dark, opacity=0.25)
    for x in range(36, 256, 36):
        back.shaded(rrect(x, 104, x + 22, 134, 3), stone, 3.5, depth=4)
    back.shaded([(30, 108), (145, 10), (260, 108)], roof, 4, depth=14)
    back.line([(145, 10), (145, -1 + 4)], OUTLINE, 3)
    back.poly(rrect(120, 200, 170, 270, 24), "#2e2838", OUTLINE, 4)
    back.line([(145, 200), (145, 270)], OUTLINE, 3)
    # flag pole and a neutral gold banner
    back.line([(64, 104), (64, 20)], OUTLINE, 5)
    back.line([(64, 104), (64, 20)], "#a8703e", 2.5)
    back.shaded([(66, 24), (112, 36), (66, 52)], Mat("#e8c23a", "#c09a2a", "#fff0a0"), 3, depth=4)
    # gatehouse on the right
    back.shaded(rrect(200, 250, 352, 476, 4), stone, 4, depth=14)
    for x in range(200, 352, 32):
        back.shaded(rrect(x, 230, x + 20, 254, 3), stone, 3.5, depth=3)
    gate = [(238, 476), (238, 360)] + ellipse(286, 360, 48, 50, 24, a0=180, a1=360) + [(334, 360), (334, 476)]
    back.poly(gate, "#2e2838", OUTLINE, 4)
    # front: the raised portcullis edge, a low wall on the left, torches
    wood = Mat("#8a5a34", "#6a4027", "#a8703e")
    pc = [(236, 312), (336, 312), (336, 330), (236, 330)]
    front.shaded(pc, wood, 3.5, depth=4)
    for x in range(246, 330, 16):
        front.shaded([(x, 330), (x + 6, 330), (x + 3, 344)], Mat("#8c95a2"), 2.5, depth=1)
    front.shaded(rrect(-4, 396, 210, 478, 4), stone, 4, depth=12)
    for x in range(-4, 210, 40):
        front.shaded(rrect(x, 376, x + 26, 400, 3), stone, 3.5, depth=3)
    for y in (420, 448):
        for x in range(10 + (y // 28 % 2) * 20, 200, 44):
            front.poly(rrect(x, y, x + 36, y + 22, 4), stone.dark, opacity=0.25)
    for x in (226, 346):
        front.shaded(rrect(x - 6, 380, x + 6, 420, 2), wood, 3, depth=2)
        front.poly(spline([(x - 10, 380), (x, 352), (x + 10, 380)], True, 3), "#ff9a3a", OUTLINE, 3)
        front.poly(spline([(x - 5, 380), (x, 364), (x + 5, 380)], True, 3), "#ffe27a")
    return back, front


def base_modern():
    back, front = Canvas(), Canvas()
    conc = Mat("#a8a8a0", "#807f78", "#cfcfc8")
    olive = Mat("#7d8a4c", "#5a6636", "#a8b878")
    # antenna mast
    back.line([(90, 200), (90, 40)], OUTLINE, 7)
    back.line([(90, 200), (90, 40)], "#8a9098", 3.5)
    for y in (70, 110, 150):
        back.line([(76, y), (104, y)], OUTLINE, 4)
    back.poly(circle(90, 38, 7, 12), "#ff4a3a", OUTLINE, 3)
    # radar dish
    back.shaded(ellipse(230, 170, 50, 22, 30, rot=-25), Mat("#d8dde5", "#aab4c0", "#f4f6fa"), 3.5, depth=6)
    back.line([(230, 170), (238, 220)], OUTLINE, 6)
    # bunker body
    body = spline([(10, 476), (14, 250), (60, 200), (300, 200), (348, 260), (352, 476)], True, 3)
    back.shaded(body, conc, 4, depth=22, highlight=True)
    back.poly(rrect(30, 270, 330, 300, 6), "#2a2b32", OUTLINE, 3.5)  # gun slit
    for x in (60, 150, 240):
        back.line([(x, 320), (x + 30, 350)], conc.dark, 3, opacity=0.7)
    # hazard door
    back.poly(rrect(220, 340, 330, 476, 8), "#3a3b42", OUTLINE, 4)
    for i in range(6):
        x = 222 + i * 20
        back.poly([(x, 340), (x + 10, 340), (x - 4, 356), (x - 14, 356)], "#f2c23a", opacity=0.9)
    back.poly(rrect(220, 340, 330, 356, 2), None, OUTLINE, 3)
    back.shaded(rrect(34, 220, 120, 250, 5), olive, 3.5, depth=4)
    # front: sandbag wall and a barrier
    sand = Mat("#c8b07a", "#a08a58", "#e6d4a0")
    for row, (y, n, x0) in enumerate(((448, 5, 0), (414, 4, 20), (380, 3, 40))):
        for i in range(n):
            x = x0 + i * 44
            front.shaded(rrect(x, y, x + 52, y + 32, 14), sand, 3.5, depth=6)
            front.line([(x + 10, y + 16), (x + 42, y + 16)], sand.dark, 2, opacity=0.6)
    front.shaded(rrect(300, 430, 356, 478, 4), olive, 3.5, depth=5)
    for x in (306, 330):
        front.poly([(x, 430), (x + 12, 430), (x + 24, 478), (x + 12, 478)], "#f2c23a", opacity=0.8)
    front.poly(rrect(300, 430, 356, 478, 4), None, OUTLINE, 3.5)
    return back, front


def base_space():
    back, front = Canvas(), Canvas()
    white = Mat("#eef1f5", "#b8c2ce", "#ffffff")
    glass = Mat("#7ae8ff", "#3ab0d8", "#d0faff")
    dark = Mat("#5a5f68", "#3e434c", "#8a9098")
    # tower with a beacon
    back.shaded(rrect(50, 120, 96, 420, 10), white, 4, depth=10)
    back.shaded(circle(73, 104, 26, 28), glass, 3.5, depth=7)
    back.line([(73, 78), (73, 30)], OUTLINE, 6)
    back.line([(73, 78), (73, 30)], "#aab4c0", 3)
    back.poly(circle(73, 26, 8, 14), "#ff7ae6", OUTLINE, 3)
    # dome station
    dome = ellipse(200, 400, 150, 170, 48, a0=180, a1=360) + [(350, 400), (50, 400)]
    back.shaded(dome, glass, 4, depth=26)
    for a in (200, 230, 260, 290, 320):
        t = math.radians(a)
        back.line([(200, 400), (200 + 150 * math.cos(t), 400 + 170 * math.sin(t))], white.dark, 3, opacity=0.7)
    back.line(ellipse(200, 400, 150, 100, 30, a0=180, a1=360), white.dark, 3, opacity=0.7)
    back.poly(ellipse(140, 300, 30, 50, 20, rot=30), "#ffffff", opacity=0.5)
    back.shaded(rrect(30, 392, 370, 476, 12), white, 4, depth=12)
    back.poly(rrect(240, 400, 340, 476, 14), "#2a2b3a", OUTLINE, 4)
    back.poly(rrect(250, 410, 330, 420, 3), "#5fe3ff", opacity=0.8)
    for x in (60, 110, 160):
        back.poly(circle(x, 430, 9, 16), "#5fe3ff", OUTLINE, 3)
    # front: a low energy fence and landing struts
    for x in (20, 200):
        front.shaded(rrect(x, 420, x + 24, 478, 6), dark, 3.5, depth=4)
        front.poly(circle(x + 12, 428, 6, 12), "#ff7ae6", OUTLINE, 2.5)
    front.line([(32, 440), (212, 440)], "#ff7ae6", 8, opacity=0.35)
    front.line([(32, 440), (212, 440)], "#ffc8f4", 3, opacity=0.9)
    front.line([(32, 460), (212, 460)], "#ff7ae6", 8, opacity=0.35)
    front.line([(32, 460), (212, 460)], "#ffc8f4", 3, opacity=0.9)
    front.shaded(rrect(-4, 468, 364, 480, 4), dark, 3.5, depth=3)
    return back, front


# ---------------------------------------------------------------------------------------------
# menu and loading scenes

def menu_background():
    c = Canvas()
    sky(c, "#5fb8f0", "#fff0d0", 700)
    c.poly(circle(960, 260, 200, 48), "#fff6c8", opacity=0.35)
    c.poly(circle(960, 260, 110, 40), "#ffe27a", "#f2b640", 4)
    for x, y, w, s in ((220, 140, 300, 1), (700, 90, 220, 2), (1300, 120, 260, 3), (1720, 200, 240, 4)):
        cloud(c, x, y, w, w * 0.4, seed=s)
    c.poly(ridge(51, 520, 60), "#a8d0c8")
    c.poly(ridge(52, 600, 50), "#8ccc6a", "#5a9a44", 3)
    # landmarks of the five ages along the far hills
    rockm = Mat("#a89c8e", "#7a6e62", "#d0c6b8")
    c.shaded(spline([(80, 600), (120, 500), (230, 470), (300, 600)], True, 4), rockm, 3.5, depth=14)
    c.poly([(150, 600), (150, 560)] + ellipse(190, 560, 40, 44, 16, a0=180, a1=360) + [(230, 600)], "#2a1e26", OUTLINE, 3)
    sand = Mat("#e8b46a", "#c08a4a", "#f8d89a")
    c.poly([(480, 600), (600, 450), (600, 600)], sand.main, "#7a5436", 3)
    c.poly([(600, 450), (720, 600), (600, 600)], sand.dark, "#7a5436", 3)
    castle(c, 960, 590, 0.6, Mat("#b8b4c4", "#8e8aa0", "#dcd8e8"), Mat("#5a7ad0", "#3a5aa8", "#8aa8f0"))
    rnd = random.Random(3)
    x = 1200
    for i in range(5):
        w, h = rnd.uniform(40, 70), rnd.uniform(90, 170)
        c.shaded([(x, 600), (x, 600 - h), (x + w, 600 - h), (x + w, 600)], Mat("#6a7090"), 3, depth=8)
        for wy in range(int(600 - h + 12), 590, 22):
            c.poly(rrect(x + 10, wy, x + w - 10, wy + 10, 1), "#ffe08a", opacity=0.8)
        x += w + 6
    c.shaded(ellipse(1700, 600, 90, 90, 36, a0=180, a1=360) + [(1790, 600), (1610, 600)],
             Mat("#7ae8ff", "#3ab0d8", "#d0faff"), 3.5, depth=16)
    c.shaded([(1560, 600), (1575, 470), (1590, 600)], Mat("#eef1f5", "#b8c2ce", "#ffffff"), 3, depth=4)
    c.poly(ridge(53, 640, 30), "#7cc25a", "#4f8f45", 3)
    # a winding path from the front to the horizon
    path = spline([(880, 1090), (1100, 960), (800, 840), (1150, 740), (900, 660), (1000, 620)], False, 10)
    left = [(x - 90 * ((y - 600) / 490 + 0.1), y) for x, y in path]
    right = [(x + 90 * ((y - 600) / 490 + 0.1), y) for x, y in path]
    c.poly(left + right[::-1], "#e8cf98", "#b89460", 3.5)
    c.line(path, "#f6e4b8", 8, opacity=0.6)
    for x in range(60, W, 170):
        tuft(c, x, 1000 + (x % 3) * 25, 1.0, "#9ad870", "#4f8a3a")
    for x, col in ((300, "#ff8fb0"), (520, "#fff07a"), (1400, "#ff8fb0"), (1650, "#fff07a"), (1850, "#ff8fb0")):
        flower(c, x, 1050, col, 1.6)
    for x in (80, 1830):
        tree_round(c, x, 1080, 1.6, Mat("#4f9c3e", "#3a7a34", "#7cc25e"), Mat("#8a5a34", "#6a4027", "#a8703e"), 4, x)
    write("ui/menu_background.svg", c, W, H,
          "menu backdrop: hills with a path winding past landmarks of the five ages")


def loading_background():
    c = Canvas()
    sky(c, "#2a3a7a", "#f2a65a", 1080)
    glow = c.radial([(0, "#fff0c0", 0.8), (0.6, "#ffd080", 0.25), (1, "#ffd080", 0)], "960", "420", "620", user=True)
    c.poly([(0, 0), (W, 0), (W, H), (0, H)], glow)
    rnd = random.Random(2)
    for i in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 300)
        c.poly(circle(x, y, rnd.choice((1.5, 2, 2.5)), 8), "#ffffff", opacity=rnd.uniform(0.3, 0.8))
    # silhouettes of the ages on the horizon
    sil = "#3a2a4a"
    c.poly(ridge(61, 820, 40), "#6a4a6a")
    c.poly(spline([(60, 830), (120, 720), (260, 700), (320, 830)], True, 4), sil)
    c.poly([(430, 830), (570, 660), (710, 830)], sil)
    c.poly([(620, 830), (700, 740), (780, 830)], sil)
    for x, h in ((880, 160), (940, 220), (1000, 160)):
        c.poly([(x - 20, 830), (x - 20, 830 - h), (x + 20, 830 - h), (x + 20, 830)], sil)
        c.poly([(x - 28, 830 - h), (x, 830 - h - 50), (x + 28, 830 - h)], sil)
    x = 1160
    for w, h in ((50, 150), (70, 240), (46, 180), (60, 120)):
        c.poly([(x, 830), (x, 830 - h), (x + w, 830 - h), (x + w, 830)], sil)
        x += w + 8
    c.poly(ellipse(1640, 830, 110, 110, 30, a0=180, a1=360) + [(1750, 830), (1530, 830)], sil)
    c.poly([(1790, 830), (1810, 620), (1830, 830)], sil)
    c.poly([(0, 826), (W, 826), (W, H), (0, H)], "#2a1e36")
    c.poly(ridge(62, 900, 20, step=30), "#221830")
    write("ui/loading_background.svg", c, W, H,
          "loading screen backdrop: dusk sky with a glow behind the logo and the skylines of the five ages")



# ---------------------------------------------------------------------------------------------
# dungeon battlefields: the zombie battles are fought where their dungeon's name says

def tombstone(c: Canvas, x, y, s, mat: Mat, seed=0):
    w, h = 34 * s, 52 * s
    top = ellipse(x, y - h + w / 2, w / 2, w / 2, 20, a0=180, a1=360)
    c.shaded([(x - w / 2, y)] + top + [(x + w / 2, y)], mat, 3, depth=4)
    c.line([(x, y - h + 10 * s), (x, y - h + 30 * s)], shade(mat.main, 0.35), 3)
    c.line([(x - 8 * s, y - h + 17 * s), (x + 8 * s, y - h + 17 * s)], shade(mat.main, 0.35), 3)


def dead_tree(c: Canvas, x, y, s, col="#3a2e2a", seed=0):
    rnd = random.Random(seed)
    c.line([(x, y), (x + 4 * s, y - 120 * s)], col, 12 * s)
    for i in range(4):
        by = y - (50 + i * 20) * s
        dx = (60 if i % 2 else -60) * s * rnd.uniform(0.6, 1.0)
        c.line([(x + 2 * s, by), (x + dx, by - 40 * s), (x + dx * 1.3, by - 50 * s)], col, 6 * s)


def field_ground(c: Canvas, ground: str, strip: str, line: str, path: str, foot: str, edge: str):
    c.poly([(0, HORIZON), (W, HORIZON), (W, H), (0, H)], ground)
    lanes(c, strip, shade(ground, 0.2), line, 0.3, strip_op=0.12)
    for i in range(4):
        y = (LANES[i] + LANES[i + 1]) / 2
        c.poly(rrect(-20, y - 26, W + 20, y + 26, 26), path, opacity=0.25)
    c.poly([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10), (W, H), (0, H)], foot)
    c.line([(0, LANE_BOTTOM + 10), (W, LANE_BOTTOM + 10)], edge, 4)


def bg_crypt():
    c = Canvas()
    sky(c, "#1c1838", "#4a3f6e")
    c.poly(circle(1500, 130, 110, 48), "#fff6d8", opacity=0.18)
    c.poly(circle(1500, 130, 62, 40), "#f4ecd0", "#c8bc98", 4)
    c.poly(ridge(51, 250, 36), "#2e2a4a")
    # mausoleums on the hill
    stone = Mat("#7a7690", "#55526a", "#a09cb8")
    for x, w in ((300, 150), (760, 110), (1180, 170), (1680, 130)):
        c.shaded(rrect(x - w / 2, 200, x + w / 2, 320, 4), stone, 3.5, depth=10)
        c.shaded([(x - w / 2 - 14, 204), (x, 150), (x + w / 2 + 14, 204)], stone, 3.5, depth=6)
        c.poly(rrect(x - 18, 250, x + 18, 320, 16), "#1a1626", OUTLINE, 3)
    c.poly(ridge(52, HORIZON, 10, step=24, bottom=HORIZON + 40), "#3e3a56")
    field_ground(c, "#4e4a5e", "#8a849c", "#2a2638", "#6a6478", "#403c50", "#2a2638")
    sprinkle(c, 5, "#8a84a0", "#2a2638")
    grave = Mat("#9a96aa", "#6e6a80", "#c4c0d4")
    for i, x in enumerate(range(80, W, 210)):
        tombstone(c, x + (i % 3) * 20, 1000 - (i % 2) * 50, 1.3, grave, i)
    for x in (140, 980, 1800):
        c.poly(circle(x, 905, 22, 16), "#ffd27a", opacity=0.35)
        c.shaded(rrect(x - 6, 900, x + 6, 930, 2), Mat("#f4ecd8", "#d2c6a8", "#ffffff"), 2.5, depth=2)
        c.poly(ellipse(x, 893, 5, 9, 12), "#ffb040")
    write("dungeons/crypt_field.svg", c, W, H,
          "Zombie Crypt battlefield: moonlit graveyard, mausoleums; lanes between y=380 and y=830 from the top")


def bg_marsh():
    c = Canvas()
    sky(c, "#5e7a4a", "#c4d49a")
    c.poly(ridge(61, 240, 30), "#6e8a5a", opacity=0.8)
    for x in (180, 520, 900, 1340, 1760):
        dead_tree(c, x, 330, 1.2, "#3e3a2a", x)
    c.poly(ridge(62, HORIZON, 10, step=24, bottom=HORIZON + 40), "#56703e")
    field_ground(c, "#5e7a3e", "#8aa060", "#34481e", "#4a6a5a", "#4a6432", "#34481e")
    # pools of green water and reeds
    for i, (x, y) in enumerate(((260, 960), (820, 1020), (1420, 950), (1800, 1030))):
        c.poly(ellipse(x, y, 150, 34, 40), "#3e6a58", OUTLINE, 3)
        c.poly(ellipse(x - 30, y - 8, 80, 12, 30), "#7ab09a", opacity=0.6)
    for x in range(60, W, 170):
        for d in (-10, 0, 10):
            c.line([(x + d, 900), (x + d * 2, 850 - abs(d) * 2)], "#4a6a2a", 4)
        c.poly(ellipse(x, 850, 5, 14, 12), "#7a5a30", OUTLINE, 2)
    # fog over the lanes
    for i, x in enumerate(range(-100, W + 200, 320)):
        c.poly(ellipse(x, 420 + (i % 2) * 30, 260, 40, 40), "#e4f0c8", opacity=0.18)
    write("dungeons/marsh_field.svg", c, W, H,
          "Plague Marsh battlefield: fog, dead trees, green pools; lanes between y=380 and y=830 from the top")


def bg_citadel():
    c = Canvas()
    sky(c, "#5a1e24", "#e0784a")
    c.poly(circle(420, 150, 90, 40), "#ffcf8a", opacity=0.3)
    c.poly(ridge(71, 250, 44), "#6a3a3a")
    # the citadel on the horizon
    wall = Mat("#5a5058", "#3e363e", "#7e7480")
    c.shaded(rrect(900, 190, 1500, 320, 4), wall, 3.5, depth=12)
    for x in (900, 1060, 1340, 1500):
        c.shaded(rrect(x - 40, 110, x + 40, 320, 4), wall, 3.5, depth=10)
        c.shaded([(x - 50, 114), (x, 50), (x + 50, 114)], Mat("#7a2a2a", "#5a1a1e", "#a84a40"), 3.5, depth=6)
        c.poly(rrect(x - 8, 150, x + 8, 180, 6), "#ffb040", OUTLINE, 2)
    c.poly(rrect(1160, 240, 1240, 320, 40), "#1a1416", OUTLINE, 3)
    c.poly(ridge(72, HORIZON, 10, step=24, bottom=HORIZON + 40), "#5a4040")
    field_ground(c, "#6e5a56", "#a08a80", "#3a2a28", "#8a726a", "#5a4844", "#3a2a28")
    sprinkle(c, 7, "#a08a80", "#3a2a28")
    bone = Mat("#f4ecd8", "#d2c6a8", "#ffffff")
    for i, x in enumerate(range(120, W, 260)):
        y = 990 - (i % 2) * 60
        for j, a in enumerate((20, -25, 60)):
            b = rotate(capsule((x - 26, y), (x + 26, y), 5, 5), a, (x + j * 8, y))
            c.shaded(b, bone, 3, depth=2)
        c.shaded(circle(x + 18, y - 16, 14, 18), bone, 3, depth=3)
        c.poly(circle(x + 13, y - 18, 3.5, 8), OUTLINE)
        c.poly(circle(x + 23, y - 18, 3.5, 8), OUTLINE)
    write("dungeons/citadel_field.svg", c, W, H,
          "Bone Citadel battlefield: red dusk, dark citadel, bone piles; lanes between y=380 and y=830 from the top")


def all_scenes():
    bg_stone()
    bg_ancient()
    bg_medieval()
    bg_modern()
    bg_space()
    for age, fn in (("stone", base_stone), ("ancient", base_ancient), ("medieval", base_medieval),
                    ("modern", base_modern), ("space", base_space)):
        back, front = fn()
        names = {"stone": "cave with a hide tent and a palisade", "ancient": "sandstone temple gate",
                 "medieval": "stone keep with a gatehouse", "modern": "concrete bunker with sandbags",
                 "space": "dome station with an energy fence"}
        write(f"ages/{age}/home_back.svg", back, BW, BH, f"{age.capitalize()} {BASE_USE_BACK}: {names[age]}")
        write(f"ages/{age}/home_front.svg", front, BW, BH, f"{age.capitalize()} {BASE_USE_FRONT}")
    menu_background()
    loading_background()
    bg_crypt()
    bg_marsh()
    bg_citadel()
