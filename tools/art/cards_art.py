"""Bonus card pictures (200x200, names from core.json BonusCards[].Icon) and the dungeon card
backgrounds (420x520, from core.json DungeonDatas[].CardBG)."""

from __future__ import annotations

import json
import math
import os
import random

from artlib import (OUTLINE, ROOT, Canvas, Mat, capsule, circle, clip_convex, ellipse, hull, mix,
                    rotate, rounded_star, rrect, scale, shade, spline, star, tint, translate, write)
from ui_art import GOLD, STEEL, WOOD, CREAM, RED, BLUE, GREEN, skull, sword_shape

SW = 4.0
BRONZE = Mat("#e0a84a", "#b07a2a", "#f8d890")
STONE = Mat("#b0a89c", "#807868", "#d8d0c4")
FURM = Mat("#b07a44", "#80522c", "#d8a870")
IRON = Mat("#9aa4b0", "#6a7480", "#c8d0d8")


def inside(poly, p, margin=0.0) -> bool:
    """Point in polygon (even-odd), at least margin away from the edges."""
    x, y = p
    res = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            res = not res
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / ((dx * dx + dy * dy) or 1)))
        if math.hypot(x - x1 - t * dx, y - y1 - t * dy) < margin:
            return False
    return res


def backdrop(c: Canvas, col: str):
    g = c.radial([(0, tint(col, 0.55), 1), (0.7, col, 0.55), (1, col, 0)], "50%", "50%", "50%")
    c.poly(circle(100, 100, 96, 48), g)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        c.poly([(100, 100), (100 + 100 * math.cos(a - 0.12), 100 + 100 * math.sin(a - 0.12)),
                (100 + 100 * math.cos(a + 0.12), 100 + 100 * math.sin(a + 0.12))], "#ffffff", opacity=0.12)


def sparkle(c: Canvas, x, y, r, col="#ffffff"):
    c.poly(star(x, y, r, r * 0.28, 4, -90), col, OUTLINE, 2.5)


def sharp_flint(c):
    backdrop(c, "#c8b090")
    blade = spline([(58, 150), (70, 92), (108, 40), (150, 28), (140, 70), (104, 124), (74, 160)], True, 4)
    c.shaded(blade, Mat("#8a8a98", "#5e5e70", "#c0c0d0"), SW, depth=12)
    for p in ((90, 70, 112, 92), (110, 54, 130, 80), (76, 100, 98, 118)):
        c.line([(p[0], p[1]), (p[2], p[3])], "#5e5e70", 2.5)
    c.shaded(rotate(rrect(40, 140, 90, 168, 8), -40, (64, 154)), WOOD, SW, depth=6)
    for k in (-10, 4):
        c.line(rotate([(54 + k, 138), (60 + k, 170)], -40, (64, 154)), "#f4e4c0", 3)
    sparkle(c, 150, 30, 16)
    sparkle(c, 40, 60, 9)


def thick_hide(c):
    backdrop(c, "#d8b080")
    pelt = spline([(100, 22), (128, 40), (168, 30), (160, 70), (180, 110), (150, 130), (158, 174), (120, 160), (100, 182),
                   (80, 160), (42, 174), (50, 130), (20, 110), (40, 70), (32, 30), (72, 40)], True, 4)
    c.shaded(pelt, FURM, SW, depth=14)
    for x, y in ((80, 80), (120, 90), (100, 128), (70, 120), (132, 130), (104, 60)):
        c.poly(ellipse(x, y, 9, 6, 14, rot=20), FURM.dark)


def war_drums(c):
    backdrop(c, "#e0a060")
    c.shaded(rrect(44, 80, 156, 166, 20), Mat("#c8603a", "#98402a", "#f09068"), SW, depth=14)
    for i in range(5):
        x0 = 52 + i * 19.2
        c.line([(x0, 86), (x0 + 20, 156)], "#f4e4c0", 3)
        c.line([(x0 + 20, 86), (x0, 156)], "#f4e4c0", 3)
    c.shaded(ellipse(100, 80, 56, 18, 36), CREAM, SW, depth=4)
    c.shaded(rrect(40, 152, 160, 168, 6), WOOD, SW, depth=4)
    for a, x in ((-30, 70), (30, 130)):
        stick = rotate(capsule((x, 20), (x, 80), 4.5, 4.5), a, (x, 70))
        c.shaded(stick, WOOD, SW, depth=2)
        top = rotate([(x, 20)], a, (x, 70))[0]
        c.shaded(circle(top[0], top[1], 10, 18), CREAM, SW, depth=3)
    for x, y in ((34, 60), (166, 60)):
        c.line([(x, y), (x + (8 if x < 100 else -8), y - 14)], OUTLINE, 3.5)


def herbal_poultice(c):
    backdrop(c, "#90c870")
    leafm = Mat("#5fae4a", "#3f8034", "#96d67a")
    for a in (-50, -15, 20, 55):
        lf = rotate(spline([(100, 96), (88, 60), (100, 24), (112, 60)], True, 5), a, (100, 100))
        c.shaded(lf, leafm, SW, depth=6)
        c.line(rotate([(100, 92), (100, 36)], a, (100, 100)), leafm.dark, 2.5)
    bowl = [(36, 100), (164, 100)] + ellipse(100, 100, 64, 62, 30, a0=0, a1=180)
    c.shaded(bowl, Mat("#b8865a", "#8a5e3a", "#d8aa7a"), SW, depth=12)
    c.poly(ellipse(100, 100, 64, 14, 30), "#7ab04a", OUTLINE, 3)
    c.line([(60, 130), (140, 130)], "#8a5e3a", 3)
    c.shaded(rrect(60, 160, 140, 172, 5), Mat("#b8865a", "#8a5e3a", "#d8aa7a"), SW, depth=3)
    for x, y in ((70, 96), (120, 94), (96, 104)):
        c.poly(circle(x, y, 5, 12), "#d8f0a0", OUTLINE, 2)


def bronze_blades(c):
    backdrop(c, "#e8b860")
    for ang in (-45, -135):
        s = 170
        blade = [(-s * 0.07, s * 0.16), (-s * 0.1, -s * 0.45), (0, -s * 0.62), (s * 0.1, -s * 0.45), (s * 0.07, s * 0.16)]

        def P(p):
            return translate(rotate(p, ang + 90), 100, 104)
        c.shaded(P(blade), BRONZE, SW, depth=5)
        c.line(P([(0, s * 0.12), (0, -s * 0.5)]), BRONZE.dark, 2.5)
        c.shaded(P(rrect(-s * 0.05, s * 0.24, s * 0.05, s * 0.42, 4)), WOOD, SW, depth=3)
        c.shaded(P(rrect(-s * 0.2, s * 0.15, s * 0.2, s * 0.25, 5)), GOLD, SW, depth=3)
        c.shaded(P(circle(0, s * 0.47, s * 0.06, 16)), GOLD, SW, depth=3)
    sparkle(c, 150, 40, 14)


def tower_shields(c):
    backdrop(c, "#80a8e0")
    for dx, col in ((-34, RED), (34, GREEN), (0, BLUE)):
        sh = rrect(100 + dx - 40, 34 + (0 if dx == 0 else 14), 100 + dx + 40, 176 - (0 if dx == 0 else 10), 16)
        c.shaded(sh, col, SW, depth=10)
        c.poly(rrect(100 + dx - 30, 44 + (0 if dx == 0 else 14), 100 + dx + 30, 166 - (0 if dx == 0 else 10), 10),
               None, GOLD.main, 4)
        c.shaded(circle(100 + dx, 104, 14, 22), GOLD, SW, depth=4)


def granary(c):
    backdrop(c, "#e8c070")
    body = rrect(46, 80, 154, 170, 8)
    c.shaded(body, Mat("#e8c88a", "#c0a060", "#f8e4b0"), SW, depth=10)
    c.shaded(spline([(34, 86), (100, 26), (166, 86)], True, 2), Mat("#c8603a", "#98402a", "#f09068"), SW, depth=10)
    c.poly(rrect(84, 118, 116, 170, 14), "#5a3a2a", OUTLINE, SW)
    for y in (100, 140):
        c.line([(50, y), (80, y)], "#c0a060", 3)
        c.line([(120, y), (150, y)], "#c0a060", 3)
    sack = Mat("#d8c090", "#b09a68", "#f4e4c0")
    for x in (38, 162):
        c.shaded(spline([(x - 22, 176), (x - 18, 146), (x - 6, 136), (x + 6, 136), (x + 18, 146), (x + 22, 176)], True, 4),
                 sack, SW, depth=6)
        c.line([(x - 8, 140), (x + 8, 140)], OUTLINE, 3)
    for x in (90, 100, 110):
        c.line([(x, 30), (x + (x - 100) * 0.6, 8)], "#d8a030", 3.5)
        c.poly(ellipse(x + (x - 100) * 0.6, 8, 4, 7, 10), "#f2c23a", OUTLINE, 2)


def steel_forge(c):
    backdrop(c, "#f09050")
    anvil = [(40, 92), (150, 92), (168, 100), (150, 112), (126, 118), (118, 140), (140, 166), (60, 166), (82, 140),
             (74, 118), (44, 112)]
    c.shaded(anvil, IRON, SW, depth=12, highlight=True)
    c.shaded(rrect(68, 84, 132, 94, 3), Mat("#ff8a2a", "#d0601c", "#ffd080"), SW, depth=2)
    hammer = rotate(capsule((100, 70), (160, 20), 5, 5), 0)
    c.shaded(hammer, WOOD, SW, depth=2)
    c.shaded(rotate(rrect(80, 40, 124, 64, 5), 40, (102, 52)), IRON, SW, depth=5)
    for x, y, r in ((50, 60, 10), (150, 70, 8), (70, 36, 7), (40, 90, 6)):
        sparkle(c, x, y, r, "#ffe27a")


def chainmail(c):
    backdrop(c, "#a0b0d0")
    shirt = [(60, 34), (80, 30), (100, 44), (120, 30), (140, 34), (176, 70), (160, 92), (148, 84), (146, 170),
             (54, 170), (52, 84), (40, 92), (24, 70)]
    c.shaded(shirt, IRON, SW, depth=12)
    for y in range(46, 168, 10):
        for x in range(30 + (y // 10 % 2) * 5, 172, 10):
            if inside(shirt, (x, y), 5):
                c.poly(circle(x, y, 3.2, 8), None, IRON.dark, 1.6)
    c.shaded(spline([(80, 30), (100, 50), (120, 30), (112, 26), (100, 38), (88, 26)], True, 3), GOLD, SW, depth=2)
    c.poly(shirt, None, OUTLINE, SW)


def stone_walls(c):
    backdrop(c, "#b0c0c8")
    wall = rrect(24, 96, 176, 176, 4)
    c.shaded(wall, STONE, SW, depth=10)
    for y in range(110, 176, 22):
        for x in range(28 + (y // 22 % 2) * 18, 170, 36):
            c.poly(rrect(x, y - 8, x + 30, y + 8, 4), STONE.dark, opacity=0.35)
    for x in range(24, 176, 30):
        c.shaded(rrect(x, 80, x + 18, 98, 3), STONE, SW, depth=3)
    c.shaded(rrect(74, 40, 126, 176, 4), STONE, SW, depth=10)
    for x in range(74, 126, 18):
        c.shaded(rrect(x, 24, x + 12, 42, 3), STONE, SW, depth=2)
    c.poly(rrect(88, 120, 112, 176, 12), "#3a2e40", OUTLINE, SW)
    c.poly(rrect(94, 60, 106, 84, 6), "#3a2e40")


def dragon_banner(c):
    backdrop(c, "#e07060")
    c.shaded(rrect(46, 14, 56, 190, 4), WOOD, SW, depth=3)
    c.shaded(circle(51, 14, 9, 16), GOLD, SW, depth=3)
    cloth = [(56, 30), (170, 30), (160, 80), (170, 130), (56, 130)]
    c.shaded(spline(cloth, True, 2), RED, SW, depth=10)
    # a stylised dragon head in gold
    head = spline([(76, 100), (90, 70), (120, 56), (150, 66), (158, 80), (138, 84), (150, 96), (126, 98), (110, 112),
                   (88, 116)], True, 4)
    c.shaded(head, GOLD, 3.5, depth=6)
    c.poly(circle(126, 72, 5, 12), OUTLINE)
    for hx, hy in ((100, 66), (112, 58)):
        c.shaded([(hx, hy), (hx - 14, hy - 22), (hx + 6, hy - 4)], GOLD, 3, depth=2)
    c.line([(140, 90), (126, 92)], OUTLINE, 3)
    for x in (66, 96, 126, 156):
        c.poly([(x - 8, 130), (x + 8, 130), (x, 146)], GOLD.main, OUTLINE, 3)


def golden_idol(c):
    backdrop(c, "#f0d060")
    c.shaded(rrect(52, 150, 148, 180, 6), STONE, SW, depth=6)
    body = spline([(64, 152), (60, 110), (72, 92), (128, 92), (140, 110), (136, 152)], True, 4)
    c.shaded(body, GOLD, SW, depth=10)
    head = ellipse(100, 66, 40, 42, 40)
    c.shaded(head, GOLD, SW, depth=10, highlight=True)
    for x in (84, 116):
        c.poly(ellipse(x, 62, 9, 6, 16), "#3fd0f0", OUTLINE, 3)
    c.line([(88, 86), (112, 86)], OUTLINE, 3.5)
    c.shaded([(60, 40), (100, 10), (140, 40), (120, 36), (100, 24), (80, 36)], GOLD, SW, depth=4)
    c.poly(rounded_star(100, 124, 12, 6), "#e84a5a", OUTLINE, 3)
    sparkle(c, 160, 40, 14)
    sparkle(c, 36, 110, 10)


def sling_stones(c):
    backdrop(c, "#c0b090")
    strap = Mat("#a06a3a", "#704420", "#d09a60")
    c.line([(30, 40), (70, 120)], strap.dark, 7)
    c.line([(170, 40), (130, 120)], strap.dark, 7)
    c.line([(30, 40), (70, 120)], strap.main, 4)
    c.line([(170, 40), (130, 120)], strap.main, 4)
    pouch = [(64, 112)] + ellipse(100, 118, 40, 30, 24, a0=0, a1=180) + [(136, 112)]
    c.shaded(pouch, strap, SW, depth=8)
    for x, y, r in ((86, 104, 15), (114, 102, 13), (100, 92, 12), (60, 160, 14), (100, 168, 12), (140, 158, 15)):
        c.shaded(ellipse(x, y, r, r * 0.82, 20, rot=15), STONE, 3, depth=r * 0.4, highlight=True)
    sparkle(c, 156, 40, 12)


def leather_jerkin(c):
    backdrop(c, "#d8a870")
    vest = [(62, 30), (84, 30), (100, 60), (116, 30), (138, 30), (164, 64), (150, 88), (152, 172), (48, 172),
            (50, 88), (36, 64)]
    c.shaded(vest, FURM, SW, depth=12)
    c.line([(100, 60), (100, 172)], FURM.dark, 3)
    for y in (84, 112, 140):
        c.line([(90, y), (110, y + 6)], "#f4e4c0", 3)
        c.line([(110, y), (90, y + 6)], "#f4e4c0", 3)
    for x in (60, 140):
        c.line([(x - 6, 100), (x + 6, 100)], FURM.dark, 2.5)
        c.line([(x - 6, 132), (x + 6, 132)], FURM.dark, 2.5)
    c.shaded(rrect(48, 150, 152, 164, 4), WOOD, SW, depth=3)
    c.shaded(rrect(92, 148, 108, 166, 3), GOLD, 3, depth=2)


def campfire(c):
    backdrop(c, "#f0a060")
    for a in (-20, 20):
        c.shaded(rotate(rrect(40, 150, 160, 168, 8), a, (100, 159)), WOOD, SW, depth=5)
    flame = spline([(100, 24), (126, 70), (140, 110), (124, 150), (76, 150), (60, 110), (76, 76)], True, 5)
    c.shaded(flame, Mat("#f5962a", "#d05a1c", "#ffd060"), SW, depth=10)
    inner = spline([(100, 70), (116, 104), (112, 142), (88, 142), (84, 104)], True, 5)
    c.poly(inner, "#ffe27a", OUTLINE, 3)
    for x, y in ((56, 160), (144, 160), (100, 176)):
        c.shaded(ellipse(x, y, 14, 9, 16), STONE, 3, depth=3)
    for x, y, r in ((50, 60, 7), (150, 48, 9), (136, 24, 5)):
        sparkle(c, x, y, r, "#ffe27a")


def longbow(c):
    backdrop(c, "#b0c880")
    bow = spline([(60, 20), (96, 60), (110, 100), (96, 140), (60, 180)], False, 6)
    c.line(bow, OUTLINE, 14)
    c.line(bow, WOOD.main, 8)
    c.line([(60, 20), (60, 180)], "#f4e4c0", 2.5)
    c.shaded(rrect(100, 90, 118, 110, 4), Mat("#8a3a2a", "#5a2418", "#c06048"), 3, depth=2)
    shaft = [(40, 100), (170, 100)]
    c.line(shaft, OUTLINE, 8)
    c.line(shaft, "#d8b070", 4)
    c.shaded([(170, 90), (190, 100), (170, 110)], IRON, 3, depth=3)
    for dx in (0, 12):
        c.shaded([(40 + dx, 100), (28 + dx, 88), (46 + dx, 88), (54 + dx, 100)], RED, 2.5, depth=2)
        c.shaded([(40 + dx, 100), (28 + dx, 112), (46 + dx, 112), (54 + dx, 100)], RED, 2.5, depth=2)
    sparkle(c, 160, 50, 12)


def iron_helm(c):
    backdrop(c, "#a8b8c8")
    dome = [(40, 120)] + ellipse(100, 120, 60, 84, 36, a0=180, a1=360) + [(160, 120), (160, 170), (124, 170),
                                                                         (118, 130), (82, 130), (76, 170),
                                                                         (40, 170)]
    c.shaded(dome, IRON, SW, depth=12, highlight=True)
    c.shaded(rrect(94, 38, 106, 150, 4), IRON.darker(), 3, depth=3)
    c.poly(rrect(62, 100, 92, 114, 6), "#2b2430", OUTLINE, 3)
    c.poly(rrect(108, 100, 138, 114, 6), "#2b2430", OUTLINE, 3)
    for x in (56, 76, 124, 144):
        c.poly(circle(x, 150, 3.5, 10), GOLD.main, OUTLINE, 2)
    plume = spline([(100, 38), (120, 16), (150, 20), (170, 44), (150, 34), (124, 36)], True, 4)
    c.shaded(plume, RED, 3.5, depth=4)


def whetstone(c):
    backdrop(c, "#c8c0b0")
    c.shaded(rotate(rrect(40, 120, 160, 160, 12), -8, (100, 140)), Mat("#7a8a9a", "#56626e", "#a8b4c0"), SW,
             depth=10)
    blade = [(44, 108), (150, 56), (170, 50), (158, 66), (52, 118)]
    c.shaded(blade, IRON, SW, depth=4, highlight=True)
    c.shaded(rotate(rrect(16, 112, 54, 126, 5), -26, (40, 116)), WOOD, SW, depth=3)
    for x, y, r in ((120, 100, 10), (140, 88, 7), (96, 112, 6)):
        sparkle(c, x, y, r, "#ffe27a")
    sparkle(c, 166, 30, 12)


def thunder_hammer(c):
    backdrop(c, "#8090e0")
    c.shaded(rotate(rrect(92, 80, 108, 186, 5), 20, (100, 110)), WOOD, SW, depth=3)
    head = rotate(rrect(44, 40, 156, 96, 10), 20, (100, 68))
    c.shaded(head, IRON, SW, depth=12, highlight=True)
    c.shaded(rotate(rrect(44, 54, 60, 82, 3), 20, (100, 68)), GOLD, 3, depth=2)
    c.shaded(rotate(rrect(140, 54, 156, 82, 3), 20, (100, 68)), GOLD, 3, depth=2)
    bolt = [(150, 104), (176, 104), (160, 130), (180, 130), (140, 176), (152, 140), (134, 140)]
    c.shaded(bolt, Mat("#ffe27a", "#e0b030", "#fff6c0"), 3.5, depth=4)
    bolt2 = translate(scale(bolt, 0.6, 0.6, (160, 140)), -120, -100)
    c.shaded(bolt2, Mat("#ffe27a", "#e0b030", "#fff6c0"), 3, depth=3)


def healing_spring(c):
    backdrop(c, "#80d0d0")
    c.shaded(ellipse(100, 150, 76, 26, 36), STONE, SW, depth=8)
    c.poly(ellipse(100, 146, 60, 16, 36), "#3fb8e0", OUTLINE, 3)
    jet = spline([(92, 146), (88, 100), (96, 60), (100, 40), (104, 60), (112, 100), (108, 146)], True, 4)
    c.shaded(jet, Mat("#7ad8f8", "#3fa8d8", "#d0f4ff"), 3.5, depth=5)
    for a in (-1, 1):
        arc = [(100, 44), (100 + a * 40, 50), (100 + a * 58, 90), (100 + a * 56, 134)]
        c.line(spline(arc, False, 5), "#3fa8d8", 6)
        c.line(spline(arc, False, 5), "#d0f4ff", 2.5)
    c.poly(rounded_star(100, 96, 14, 7, 4), "#ffffff", OUTLINE, 2.5)
    for x, y, r in ((46, 56, 10), (156, 64, 8), (130, 30, 6)):
        sparkle(c, x, y, r)


def phoenix_feather(c):
    backdrop(c, "#f08060")
    vane = spline([(56, 176), (60, 120), (84, 64), (124, 28), (160, 22), (150, 64), (120, 118), (80, 160)], True, 5)
    c.shaded(vane, Mat("#f5962a", "#d0501c", "#ffd060"), SW, depth=12)
    tip = spline([(124, 28), (160, 22), (150, 64), (132, 60)], True, 4)
    c.poly(tip, "#e0453a", OUTLINE, 3)
    c.line(spline([(46, 190), (70, 140), (104, 86), (150, 30)], False, 5), OUTLINE, 6)
    c.line(spline([(46, 190), (70, 140), (104, 86), (150, 30)], False, 5), "#fff0b0", 3)
    for t in (0.3, 0.5, 0.7):
        x, y = 46 + 104 * t, 190 - 160 * t
        c.line([(x, y), (x + 26, y + 8)], "#d0501c", 2.5)
        c.line([(x, y), (x - 8, y - 24)], "#d0501c", 2.5)
    for x, y, r in ((40, 60, 10), (170, 110, 9), (100, 20, 6)):
        sparkle(c, x, y, r, "#ffe27a")


def crown_of_ages(c):
    backdrop(c, "#f0d070")
    band = rrect(40, 120, 160, 160, 8)
    crown = [(40, 140), (34, 60), (66, 96), (100, 40), (134, 96), (166, 60), (160, 140)]
    c.shaded(crown, GOLD, SW, depth=12, highlight=True)
    c.shaded(band, GOLD.darker(), SW, depth=6)
    for x, col in ((62, "#e0453a"), (100, "#3a86e0"), (138, "#2fc4b2")):
        c.poly(rounded_star(x, 140, 10, 6, 4), col, OUTLINE, 3)
    for x, y in ((34, 60), (100, 40), (166, 60)):
        c.shaded(circle(x, y, 9, 16), Mat("#f4f0ff", "#c0b8d8", "#ffffff"), 3, depth=3)
    sparkle(c, 160, 30, 14)
    sparkle(c, 30, 120, 9)


PICTURES = {
    "sharp_flint": sharp_flint, "thick_hide": thick_hide, "war_drums": war_drums,
    "herbal_poultice": herbal_poultice, "bronze_blades": bronze_blades, "tower_shields": tower_shields,
    "granary": granary, "steel_forge": steel_forge, "chainmail": chainmail, "stone_walls": stone_walls,
    "dragon_banner": dragon_banner, "golden_idol": golden_idol, "sling_stones": sling_stones,
    "leather_jerkin": leather_jerkin, "campfire": campfire, "longbow": longbow, "iron_helm": iron_helm,
    "whetstone": whetstone, "thunder_hammer": thunder_hammer, "healing_spring": healing_spring,
    "phoenix_feather": phoenix_feather, "crown_of_ages": crown_of_ages,
}


# ---------------------------------------------------------------------------------------------
# dungeon card backgrounds 420x520

DW, DH = 420, 520


def zombie_crypt(c):
    g = c.linear([(0, "#1e2a40", 1), (1, "#4a5a6a", 1)], "0%", "0%", "0%", "100%")
    c.poly([(0, 0), (DW, 0), (DW, DH), (0, DH)], g)
    c.poly(circle(300, 90, 50, 36), "#f4f0d0", OUTLINE, 3.5)
    c.poly(circle(286, 80, 10, 14), "#d8d4b0")
    c.poly([(0, 300), (60, 250), (140, 280), (240, 240), (330, 270), (420, 240), (420, 520), (0, 520)], "#2e3a4a")
    # crypt
    stone = Mat("#8a90a0", "#62687a", "#b0b6c4")
    c.shaded(rrect(120, 200, 300, 380, 4), stone, 4, depth=14)
    c.shaded([(100, 210), (210, 130), (320, 210)], stone, 4, depth=10)
    c.poly([(170, 380), (170, 290)] + ellipse(210, 290, 40, 40, 20, a0=180, a1=360) + [(250, 380)], "#141820", OUTLINE, 4)
    for x in (186, 234):
        c.poly(circle(x, 320, 5, 10), "#8aff6a")
    c.poly(rrect(196, 150, 224, 158, 2), stone.dark)
    c.poly(rrect(206, 140, 214, 176, 2), stone.dark)
    # graves
    for x, y, a in ((60, 400, -8), (350, 410, 6), (110, 450, 4), (300, 460, -5)):
        t = rotate(rrect(x - 24, y - 50, x + 24, y + 10, 18), a, (x, y))
        c.shaded(t, stone, 3.5, depth=6)
        c.line(rotate([(x - 10, y - 24), (x + 10, y - 24)], a, (x, y)), stone.dark, 3)
    c.poly([(0, 430), (420, 410), (420, 520), (0, 520)], "#3a4a3a")
    # fog
    for x, y, w in ((80, 470, 140), (260, 490, 180), (380, 450, 120), (170, 420, 120)):
        c.poly(ellipse(x, y, w, 26, 28), "#a8f0a0", opacity=0.22)
    hand = [(230, 520), (232, 470), (226, 450), (232, 446), (238, 462), (240, 440), (246, 440), (248, 462), (254, 446),
            (260, 450), (256, 480), (258, 520)]
    c.shaded(hand, Mat("#9cbf7a", "#6a8a52", "#c4e0a4"), 3.5, depth=4)


def titan_lair(c):
    g = c.linear([(0, "#5a2a2a", 1), (1, "#c8603a", 1)], "0%", "0%", "0%", "100%")
    c.poly([(0, 0), (DW, 0), (DW, DH), (0, DH)], g)
    rockm = Mat("#6a5a5a", "#4a3c40", "#8a7a78")
    c.shaded([(-10, 520), (-10, 120), (80, 40), (200, 20), (340, 50), (430, 140), (430, 520)], rockm, 4, depth=20)
    mouth = spline([(80, 420), (90, 240), (150, 160), (270, 150), (340, 230), (350, 420)], True, 5)
    c.poly(mouth, "#1a1014", OUTLINE, 4)
    c.poly(ellipse(215, 400, 130, 30, 30), "#ff7a2a", opacity=0.35)
    for x in (170, 260):
        c.poly(ellipse(x, 260, 22, 13, 18), "#ffd23a", OUTLINE, 3)
        c.poly(ellipse(x + 4, 260, 7, 10, 12), "#1a1014")
    c.line([(140, 236), (196, 248)], "#ff9a3a", 5)
    c.line([(290, 236), (234, 248)], "#ff9a3a", 5)
    for x in (110, 150, 190, 230, 270, 310):
        c.shaded([(x - 14, 170 + abs(x - 210) * 0.3), (x + 14, 170 + abs(x - 210) * 0.3), (x, 220 + abs(x - 210) * 0.3)],
                 Mat("#f4ecd8", "#d2c6a8", "#ffffff"), 3, depth=3)
    c.poly([(0, 430), (420, 430), (420, 520), (0, 520)], "#3a2a2a")
    for x in range(0, 420, 60):
        c.poly(spline([(x, 520), (x + 20, 460), (x + 40, 520)], True, 3), "#ff7a2a", OUTLINE, 3)
        c.poly(spline([(x + 10, 520), (x + 20, 482), (x + 30, 520)], True, 3), "#ffd23a")
    skull(c, 350, 450, 60, 3.5)
    skull(c, 70, 470, 44, 3.5)


def myth_gate(c):
    g = c.linear([(0, "#2a1a5a", 1), (1, "#7a4aa8", 1)], "0%", "0%", "0%", "100%")
    c.poly([(0, 0), (DW, 0), (DW, DH), (0, DH)], g)
    rnd = random.Random(4)
    for i in range(40):
        c.poly(circle(rnd.uniform(0, DW), rnd.uniform(0, 260), rnd.choice((1.5, 2, 3)), 8), "#ffffff",
               opacity=rnd.uniform(0.4, 1))
    stone = Mat("#c8c0b0", "#9a9282", "#ece4d4")
    c.poly([(0, 420), (420, 400), (420, 520), (0, 520)], "#3a2a5a")
    # portal
    vortex = c.radial([(0, "#ffffff", 1), (0.35, "#ff9af0", 1), (0.75, "#8a4ae8", 1), (1, "#4a2a9a", 1)],
                      "50%", "50%", "50%")
    c.poly(ellipse(210, 260, 100, 140, 48), vortex)
    for k in range(3):
        arc = ellipse(210, 260, 80 - k * 22, 112 - k * 30, 30, a0=200 + k * 40, a1=330 + k * 40)
        c.line(arc, "#ffffff", 4, opacity=0.6)
    outer = ellipse(210, 260, 130, 170, 48)
    inner = ellipse(210, 260, 100, 140, 48)
    c.poly(outer + inner[::-1], stone.main, OUTLINE, 4, rule="evenodd")
    for a in range(0, 360, 30):
        t = math.radians(a)
        p1 = (210 + 100 * math.cos(t), 260 + 140 * math.sin(t))
        p2 = (210 + 130 * math.cos(t), 260 + 170 * math.sin(t))
        c.line([p1, p2], stone.dark, 3)
    for a in (-90, 30, 150):
        t = math.radians(a)
        c.poly(rounded_star(210 + 115 * math.cos(t), 260 + 155 * math.sin(t), 12, 6, 4), "#5fe3ff", OUTLINE, 3)
    c.shaded(rrect(70, 420, 350, 450, 6), stone, 4, depth=6)
    for x, y, r in ((50, 180, 26), (370, 140, 20), (380, 330, 16), (40, 360, 14)):
        c.shaded(spline([(x - r, y), (x - r * 0.5, y - r * 0.7), (x + r * 0.6, y - r * 0.6), (x + r, y + r * 0.1),
                         (x + r * 0.3, y + r * 0.8), (x - r * 0.6, y + r * 0.6)], True, 3), stone, 3.5, depth=r * 0.3)
        c.poly(ellipse(x, y + r + 14, r * 0.8, 4, 14), "#ff9af0", opacity=0.4)


def plague_marsh(c):
    g = c.linear([(0, "#1a2a22", 1), (1, "#4e6a4a", 1)], "0%", "0%", "0%", "100%")
    c.poly([(0, 0), (DW, 0), (DW, DH), (0, DH)], g)
    c.poly(circle(110, 96, 42, 32), "#d8e6a0", OUTLINE, 3.5)
    c.poly([(0, 290), (90, 262), (200, 286), (310, 258), (420, 280), (420, 520), (0, 520)], "#2c3e30")
    # dead trees on the far bank
    bark = Mat("#5a4a3e", "#3e322a", "#7a6656")
    for x, h, lean in ((60, 150, -6), (350, 180, 8)):
        c.shaded(rotate(rrect(x - 9, 290 - h, x + 9, 292, 4), lean, (x, 290)), bark, 3.5, depth=5)
        for dy, side in ((h * 0.35, -1), (h * 0.6, 1)):
            y = 290 - dy
            c.line(rotate([(x, y), (x + side * 38, y - 30), (x + side * 52, y - 34)], lean, (x, 290)),
                   OUTLINE, 9)
            c.line(rotate([(x, y), (x + side * 38, y - 30), (x + side * 52, y - 34)], lean, (x, 290)),
                   bark.main, 5)
    # the mire, with a rotting hut half sunk in it
    wood = Mat("#7a6a4a", "#55492f", "#9c8a62")
    c.shaded(rotate(rrect(150, 250, 290, 350, 4), -4, (220, 350)), wood, 4, depth=10)
    c.shaded(rotate([(136, 258), (220, 196), (304, 258)], -4, (220, 350)), Mat("#4a5a3a", "#34402a",
             "#66784e"), 4, depth=8)
    c.poly(rotate(rrect(200, 290, 240, 350, 3), -4, (220, 350)), "#101810", OUTLINE, 4)
    c.poly(ellipse(210, 420, 230, 90, 40), "#3e6a2e", OUTLINE, 4)
    c.poly(ellipse(210, 426, 200, 70, 36), "#5a8a34")
    for x, y, r in ((120, 410, 12), (260, 440, 9), (320, 404, 14), (180, 452, 7)):
        c.poly(circle(x, y, r, 16), "#9ad86a", OUTLINE, 3)
        c.poly(circle(x - r * 0.35, y - r * 0.35, r * 0.3, 10), "#d4f6a8")
    # fog
    for y, o in ((330, 0.35), (372, 0.25)):
        c.poly(ellipse(210, y, 260, 26, 30), "#b8e6a0", opacity=o)


def bone_citadel(c):
    g = c.linear([(0, "#2a1020", 1), (1, "#7a2e2a", 1)], "0%", "0%", "0%", "100%")
    c.poly([(0, 0), (DW, 0), (DW, DH), (0, DH)], g)
    c.poly(circle(320, 84, 46, 32), "#ffb070", OUTLINE, 3.5)
    c.poly([(0, 320), (80, 300), (170, 318), (260, 296), (420, 316), (420, 520), (0, 520)], "#3a1a22")
    # the citadel: a keep between two towers
    bone = Mat("#e8dcc0", "#b4a488", "#fff6e0")
    c.shaded(rrect(60, 170, 130, 380, 4), bone, 4, depth=12)
    c.shaded(rrect(290, 170, 360, 380, 4), bone, 4, depth=12)
    c.shaded(rrect(120, 230, 300, 380, 4), bone, 4, depth=14)
    for x0 in (60, 290):
        for i in range(3):
            c.shaded(rrect(x0 + i * 26, 150, x0 + i * 26 + 18, 174, 2), bone, 3.5, depth=4)
    c.poly([(180, 380), (180, 310)] + ellipse(210, 310, 30, 30, 16, a0=180, a1=360) + [(240, 380)],
           "#1a0c10", OUTLINE, 4)
    # a skull over the gate
    c.poly(circle(210, 262, 24, 20), bone.light, OUTLINE, 3.5)
    c.poly(rrect(198, 276, 222, 292, 4), bone.light, OUTLINE, 3.5)
    for x in (201, 219):
        c.poly(circle(x, 262, 6, 10), "#2a1020")
    for x in (95, 325):
        c.poly(rrect(x - 8, 220, x + 8, 250, 3), "#ffcf5a", OUTLINE, 3)
    # bones scattered on the ground
    for x, y, a in ((70, 440, 20), (330, 460, -30), (200, 480, 5)):
        c.line(rotate([(x - 30, y), (x + 30, y)], a, (x, y)), OUTLINE, 14)
        c.line(rotate([(x - 30, y), (x + 30, y)], a, (x, y)), bone.main, 8)
        for end in (-30, 30):
            c.poly(circle(*rotate([(x + end, y)], a, (x, y))[0], 9, 12), bone.main, OUTLINE, 3)


DUNGEONS = {"zombie_crypt": zombie_crypt, "plague_marsh": plague_marsh, "bone_citadel": bone_citadel,
            "titan_lair": titan_lair, "myth_gate": myth_gate}


def all_cards():
    core = json.load(open(os.path.join(ROOT, "..", "config", "core.json"), encoding="utf-8"))
    missing = []
    for card in core.get("BonusCards", []):
        path = card["Icon"]
        assert path.startswith("art/")
        rel = path[4:]
        key = os.path.splitext(os.path.basename(rel))[0]
        fn = PICTURES.get(key)
        if fn is None:
            missing.append(path)
            continue
        c = Canvas()
        fn(c)
        write(rel, c, 200, 200, f"bonus card picture: {card['Name']} ({card['Rarity']})")
    for d in core.get("DungeonDatas", []):
        path = d["CardBG"]
        rel = path[4:]
        key = os.path.splitext(os.path.basename(rel))[0]
        fn = DUNGEONS.get(key)
        if fn is None:
            missing.append(path)
            continue
        c = Canvas()
        fn(c)
        write(rel, c, DW, DH, f"dungeon card background: {d['Name']} (behind ui/dungeon_card.svg)")
    if missing:
        print("no drawing for:", ", ".join(missing))
