"""Shared drawing kit for the Epoch Lanes art generator.

Everything is drawn as plain SVG that SDL2_image's built-in SVG reader (nanosvg) renders:
paths, basic shapes, groups with transforms, linear/radial gradients (percent or user-space
coordinates only) and fill/stroke/opacity attributes written inline.

Geometry is built as point lists (polygons) so that two-tone shading can be cut out of a shape
with polygon clipping instead of clip paths, which the renderer lacks.
"""

from __future__ import annotations

import colorsys
import math
import os
from typing import Iterable, Sequence

Point = tuple[float, float]
Poly = list[Point]

OUTLINE = "#2b1e22"  # the one outline colour of the whole game
SW = 3.5  # outline width at the drawn size

# ---------------------------------------------------------------------------------------------
# Colours


def _rgb(hexcolor: str) -> tuple[float, float, float]:
    h = hexcolor.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))  # type: ignore[return-value]


def _hex(rgb: Sequence[float]) -> str:
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def mix(a: str, b: str, t: float) -> str:
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c: str, amount: float = 0.28) -> str:
    """The darker tone of a material: darker, a little more saturated, hue nudged to purple."""
    r, g, b = _rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l2 = l * (1 - amount)
    s2 = min(1.0, s * 1.08 + 0.02)
    # shadows lean toward a warm purple
    target = 0.8 if h > 0.3 else -0.05
    h2 = h + (target - h) * 0.06
    h2 %= 1.0
    rr, gg, bb = colorsys.hls_to_rgb(h2, l2, s2)
    return _hex((rr, gg, bb))


def tint(c: str, amount: float = 0.3) -> str:
    """The lighter tone of a material: toward a warm white."""
    return mix(c, "#fff8e8", amount)


class Mat:
    """A material: main (lit) tone, dark (shadow) tone, light (highlight) tone."""

    def __init__(self, main: str, dark: str | None = None, light: str | None = None):
        self.main = main
        self.dark = dark or shade(main)
        self.light = light or tint(main, 0.38)

    def darker(self, k: float = 0.82) -> "Mat":
        return Mat(mix(self.main, "#1a1020", 1 - k), mix(self.dark, "#1a1020", 1 - k),
                   mix(self.light, "#1a1020", 1 - k))


def M(c: str) -> Mat:
    return Mat(c)


# ---------------------------------------------------------------------------------------------
# Geometry


def fmt(v: float) -> str:
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def ellipse(cx: float, cy: float, rx: float, ry: float, n: int = 36, rot: float = 0.0,
            a0: float = 0.0, a1: float = 360.0) -> Poly:
    pts = []
    full = abs(a1 - a0) >= 360
    count = n if full else max(3, int(n * abs(a1 - a0) / 360) + 1)
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(count):
        t = math.radians(a0 + (a1 - a0) * i / (count if full else count - 1))
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def circle(cx: float, cy: float, r: float, n: int = 32) -> Poly:
    return ellipse(cx, cy, r, r, n)


def rrect(x0: float, y0: float, x1: float, y1: float, r: float, n: int = 5) -> Poly:
    """Rounded rectangle (any y direction)."""
    xa, xb = min(x0, x1), max(x0, x1)
    ya, yb = min(y0, y1), max(y0, y1)
    r = max(0.0, min(r, (xb - xa) / 2, (yb - ya) / 2))
    if r <= 0:
        return [(xa, ya), (xb, ya), (xb, yb), (xa, yb)]
    pts: Poly = []
    for cx, cy, start in ((xb - r, yb - r, 0), (xa + r, yb - r, 90), (xa + r, ya + r, 180),
                          (xb - r, ya + r, 270)):
        for i in range(n + 1):
            t = math.radians(start + 90 * i / n)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def capsule(a: Point, b: Point, ra: float, rb: float, n: int = 14) -> Poly:
    """A tapered limb: the convex hull of two circles."""
    return hull(circle(a[0], a[1], ra, n * 2) + circle(b[0], b[1], rb, n * 2))


def limb(points: Sequence[Point], radii: Sequence[float], n: int = 12) -> list[Poly]:
    """A bent limb as one capsule per segment."""
    return [capsule(points[i], points[i + 1], radii[i], radii[i + 1], n)
            for i in range(len(points) - 1)]


def spline(ctrl: Sequence[Point], closed: bool = True, samples: int = 8) -> Poly:
    """Catmull-Rom curve through the control points."""
    pts: Poly = []
    n = len(ctrl)
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = ctrl[(i - 1) % n] if closed else ctrl[max(i - 1, 0)]
        p1 = ctrl[i]
        p2 = ctrl[(i + 1) % n] if closed else ctrl[min(i + 1, n - 1)]
        p3 = ctrl[(i + 2) % n] if closed else ctrl[min(i + 2, n - 1)]
        for s in range(samples):
            t = s / samples
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            pts.append((x, y))
    if not closed:
        pts.append(ctrl[-1])
    return pts


def translate(pts: Iterable[Point], dx: float, dy: float) -> Poly:
    return [(x + dx, y + dy) for x, y in pts]


def rotate(pts: Iterable[Point], deg: float, about: Point = (0.0, 0.0)) -> Poly:
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    ox, oy = about
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in pts]


def scale(pts: Iterable[Point], sx: float, sy: float | None = None, about: Point = (0.0, 0.0)) -> Poly:
    sy = sx if sy is None else sy
    ox, oy = about
    return [(ox + (x - ox) * sx, oy + (y - oy) * sy) for x, y in pts]


def mirror_x(pts: Iterable[Point], x0: float = 0.0) -> Poly:
    return [(2 * x0 - x, y) for x, y in pts][::-1]


def area(pts: Sequence[Point]) -> float:
    a = 0.0
    for i in range(len(pts)):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % len(pts)]
        a += x1 * y2 - x2 * y1
    return a / 2


def centroid(pts: Sequence[Point]) -> Point:
    return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))


def hull(pts: Iterable[Point]) -> Poly:
    p = sorted(set((round(x, 3), round(y, 3)) for x, y in pts))
    if len(p) < 3:
        return list(p)

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower: Poly = []
    for q in p:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    upper: Poly = []
    for q in reversed(p):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    return lower[:-1] + upper[:-1]


def clip_halfplane(subject: Sequence[Point], p: Point, n: Point) -> Poly:
    """Keeps the part of subject where dot(x - p, n) >= 0."""
    def inside(q):
        return (q[0] - p[0]) * n[0] + (q[1] - p[1]) * n[1] >= 0

    def inter(a, b):
        da = (a[0] - p[0]) * n[0] + (a[1] - p[1]) * n[1]
        db = (b[0] - p[0]) * n[0] + (b[1] - p[1]) * n[1]
        t = da / (da - db) if da != db else 0
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    out: Poly = []
    if not subject:
        return out
    prev = subject[-1]
    for cur in subject:
        if inside(cur):
            if not inside(prev):
                out.append(inter(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(inter(prev, cur))
        prev = cur
    return out


def clip_convex(subject: Sequence[Point], window: Sequence[Point]) -> Poly:
    """Sutherland-Hodgman: subject cut to a convex window."""
    w = list(window)
    if area(w) < 0:
        w = w[::-1]
    out = list(subject)
    for i in range(len(w)):
        a, b = w[i], w[(i + 1) % len(w)]
        n = (-(b[1] - a[1]), b[0] - a[0])  # left normal (inside for CCW)
        out = clip_halfplane(out, a, n)
        if not out:
            break
    return out


def bbox(pts: Iterable[Point]) -> tuple[float, float, float, float]:
    xs, ys = zip(*pts)
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------------------------
# SVG emission


def d_of(pts: Sequence[Point], closed: bool = True) -> str:
    if not pts:
        return ""
    s = "M" + fmt(pts[0][0]) + " " + fmt(pts[0][1])
    last = None
    for x, y in pts[1:]:
        t = fmt(x) + " " + fmt(y)
        if t != last:
            s += "L" + t
        last = t
    return s + ("Z" if closed else "")


def attrs(**kw) -> str:
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Canvas:
    """Collects SVG elements in document coordinates (y down)."""

    def __init__(self):
        self.items: list[str] = []
        self.defs: list[str] = []
        self.bounds: list[Point] = []
        self._gid = 0

    # raw -------------------------------------------------------------------------------
    def raw(self, s: str):
        self.items.append(s)

    def track(self, pts: Iterable[Point], pad: float = 0.0):
        for x, y in pts:
            self.bounds += [(x - pad, y - pad), (x + pad, y + pad)]

    # gradients ---------------------------------------------------------------------------
    def linear(self, stops: Sequence[tuple[float, str, float]], x1="0%", y1="0%", x2="0%", y2="100%",
               user: bool = False) -> str:
        self._gid += 1
        gid = f"g{self._gid}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(f'<stop offset="{fmt(o * 100)}%" stop-color="{c}"'
                    + (f' stop-opacity="{fmt(a)}"' if a < 1 else "") + "/>" for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}"{units} x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops: Sequence[tuple[float, str, float]], cx="50%", cy="50%", r="50%",
               user: bool = False) -> str:
        self._gid += 1
        gid = f"g{self._gid}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(f'<stop offset="{fmt(o * 100)}%" stop-color="{c}"'
                    + (f' stop-opacity="{fmt(a)}"' if a < 1 else "") + "/>" for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}"{units} cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    # shapes --------------------------------------------------------------------------------
    def poly(self, pts: Sequence[Point], fill: str | None = None, stroke: str | None = None,
             sw: float | None = None, opacity: float | None = None, closed: bool = True,
             join: str = "round", cap: str = "round", rule: str | None = None, dash: str | None = None):
        if not pts:
            return
        a = attrs(d=d_of(pts, closed), fill=fill or "none", stroke=stroke,
                  stroke_width=(sw if stroke else None),
                  stroke_linejoin=(join if stroke else None),
                  stroke_linecap=(cap if stroke else None), opacity=opacity,
                  fill_rule=rule, stroke_dasharray=dash)
        self.items.append(f"<path {a}/>")
        self.track(pts, (sw or 0) / 2 if stroke else 0)

    def path(self, d: str, fill: str | None = None, stroke: str | None = None, sw: float | None = None,
             opacity: float | None = None, join: str = "round", cap: str = "round",
             track: Sequence[Point] = (), rule: str | None = None):
        a = attrs(d=d, fill=fill or "none", stroke=stroke, stroke_width=(sw if stroke else None),
                  stroke_linejoin=(join if stroke else None), stroke_linecap=(cap if stroke else None),
                  opacity=opacity, fill_rule=rule)
        self.items.append(f"<path {a}/>")
        self.track(track, (sw or 0) / 2)

    def line(self, pts: Sequence[Point], stroke: str = OUTLINE, sw: float = SW, opacity: float | None = None,
             cap: str = "round", dash: str | None = None):
        self.poly(pts, None, stroke, sw, opacity, closed=False, cap=cap, dash=dash)

    def outlined(self, pts: Sequence[Point], fill: str, sw: float = SW, stroke: str = OUTLINE,
                 opacity: float | None = None):
        self.poly(pts, fill, stroke, sw, opacity)

    def shaded(self, pts: Sequence[Point], mat: Mat, sw: float | None = SW, depth: float | None = None,
               light: Point = (0.45, -1.0), highlight: bool | Sequence[Point] = False,
               stroke: str = OUTLINE, opacity: float | None = None):
        """Dark tone everywhere, main tone where the shape overlaps itself moved toward the
        light (so a dark rim remains on the far side), optional highlight, then the outline."""
        pts = list(pts)
        if len(pts) < 3:
            return
        x0, y0, x1, y1 = bbox(pts)
        size = min(x1 - x0, y1 - y0)
        k = depth if depth is not None else max(2.5, min(11.0, size * 0.2))
        ln = math.hypot(*light)
        dx, dy = light[0] / ln * k, light[1] / ln * k
        self.poly(pts, mat.dark, opacity=opacity)
        if k > 0:
            window = hull(translate(pts, dx, dy))
            lit = clip_convex(pts, window)
            if len(lit) >= 3:
                self.poly(lit, mat.main, opacity=opacity)
        else:
            self.poly(pts, mat.main, opacity=opacity)
        if highlight:
            if highlight is True:
                cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
                hw, hh = (x1 - x0), (y1 - y0)
                hl = ellipse(cx + hw * 0.12, cy - hh * 0.22, hw * 0.16, hh * 0.09, 20,
                             rot=-20)
                hl = clip_convex(hl, hull(pts)) if len(pts) > 2 else hl
            else:
                hl = list(highlight)
            self.poly(hl, mat.light, opacity=opacity)
        if sw:
            self.poly(pts, None, stroke, sw, opacity)

    def group(self, inner: "Canvas", transform: str | None = None, opacity: float | None = None):
        self.defs += inner.defs
        a = attrs(transform=transform, opacity=opacity)
        self.items.append(f"<g {a}>" + "".join(inner.items) + "</g>")

    def svg(self, w: float, h: float, vb: tuple[float, float, float, float] | None = None) -> str:
        vb = vb or (0, 0, w, h)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
                f'viewBox="{" ".join(fmt(v) for v in vb)}">')
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.items) + "\n</svg>\n"


# ---------------------------------------------------------------------------------------------
# Output registry (feeds the README listing)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))
REGISTRY: list[tuple[str, int, int, str]] = []


def write(rel: str, canvas: Canvas, w: int, h: int, use: str,
          vb: tuple[float, float, float, float] | None = None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(canvas.svg(w, h, vb))
    REGISTRY.append((rel, int(w), int(h), use))


def write_text(rel: str, text: str, use: str):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    REGISTRY.append((rel, 0, 0, use))


# ---------------------------------------------------------------------------------------------
# Common ornaments


def star(cx: float, cy: float, r_out: float, r_in: float, n: int = 5, rot: float = -90) -> Poly:
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def rounded_star(cx: float, cy: float, r_out: float, r_in: float, n: int = 5, rot: float = -90) -> Poly:
    return spline(star(cx, cy, r_out, r_in, n, rot), True, 4)


def wobble(pts: Sequence[Point], amount: float, seed: int = 1) -> Poly:
    import random
    rnd = random.Random(seed)
    return [(x + rnd.uniform(-amount, amount), y + rnd.uniform(-amount, amount)) for x, y in pts]


def puff(cx: float, cy: float, w: float, h: float, bumps: int = 5, seed: int = 3) -> Poly:
    """A cloud / bush silhouette: flat-ish bottom, round bumps on top."""
    import random
    rnd = random.Random(seed)
    circles = []
    for i in range(bumps):
        t = i / (bumps - 1) if bumps > 1 else 0.5
        x = cx - w / 2 + w * (0.12 + 0.76 * t)
        r = h * (0.32 + 0.28 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.1)
        circles.append((x, cy - r * 0.55, r))
    return hull_upper_union(circles, cx, cy, w)


def hull_upper_union(circles, cx, cy, w) -> Poly:
    """The top envelope of a row of circles, closed with a flat bottom at cy."""
    x_start = min(x - r for x, y, r in circles)
    x_end = max(x + r for x, y, r in circles)
    pts: Poly = []
    steps = 80
    for i in range(steps + 1):
        x = x_start + (x_end - x_start) * i / steps
        top = cy
        for (ccx, ccy, r) in circles:
            if abs(x - ccx) <= r:
                yy = ccy - math.sqrt(max(0.0, r * r - (x - ccx) ** 2))
                top = min(top, yy)
        pts.append((x, min(top, cy)))
    pts.append((x_end, cy))
    pts.append((x_start, cy))
    return pts
