"""Tiny SVG writing helpers shared by the effect and icon drawings."""

OUTLINE = "#241B33"
STROKE = 3

# Element palettes (index 0-4: dark, fire, light, water, wind): deep, main, light, glow.
ELEMENTS = ["dark", "fire", "light", "water", "wind"]
PALETTE = {
    "dark": ("#3B2266", "#7A4CC2", "#C3A2F2", "#E7D9FF"),
    "fire": ("#9E2A1E", "#E2553A", "#FFB36B", "#FFE7B8"),
    "light": ("#A8741F", "#F2C94C", "#FFEB99", "#FFFBE6"),
    "water": ("#1F4F99", "#3A8FE0", "#9FD4FF", "#E3F4FF"),
    "wind": ("#1E6B45", "#3FB370", "#A8EFC2", "#E4FFF0"),
}
GOLD = ("#8A5A12", "#F2C94C", "#FFE58A", "#FFF8D6")
STEEL = ("#5D6B82", "#AEB9CC", "#E8EEF7", "#FFFFFF")


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def stroke(outline=True, width=STROKE):
    return f' stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"' if outline else ""


def opacity(value):
    return f' opacity="{fmt(value) if value < 1 else 1}"' if value is not None and value < 1 else ""


def path(d, fill, outline=True, alpha=None, width=STROKE):
    return f'<path d="{d}" fill="{fill}"{stroke(outline, width)}{opacity(alpha)}/>'


def poly(points, fill, outline=True, alpha=None, width=STROKE):
    return f'<polygon points="{pts(points)}" fill="{fill}"{stroke(outline, width)}{opacity(alpha)}/>'


def circle(cx, cy, r, fill, outline=True, alpha=None, width=STROKE):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{stroke(outline, width)}'
            f'{opacity(alpha)}/>')


def ellipse(cx, cy, rx, ry, fill, outline=True, alpha=None):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{stroke(outline)}{opacity(alpha)}/>')


def line(d, color, width, alpha=None, cap="round"):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{opacity(alpha)}/>')


def ring(cx, cy, r, color, width, alpha=None):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{color}" '
            f'stroke-width="{fmt(width)}"{opacity(alpha)}/>')


def radial(gid, stops):
    """A radial gradient in percent coordinates; stops are (offset, colour, opacity)."""
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">{s}</radialGradient>'


def linear(gid, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def group(items, transform=None, alpha=None):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{opacity(alpha)}>" + "".join(items) + "</g>"


def document(size, items, defs=()):
    w, h = (size, size) if isinstance(size, int) else size
    d = "<defs>" + "".join(defs) + "</defs>" if defs else ""
    body = "\n  ".join(items)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  {d}\n  {body}\n</svg>\n" if d else
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  {body}\n</svg>\n")


def star(cx, cy, outer, inner, points, turn=0.0):
    import math
    out = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points + turn - math.pi / 2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out
