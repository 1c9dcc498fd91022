"""Portrait lobby scenes (720 x 1280) drawn with the pieces of the battle backgrounds (tools/hudart):
the fifteen areas in their battle palettes, and nine special places with their own palettes and a
few landmarks of their own."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hudart"))
import backgrounds as bg  # noqa: E402

W, H = 720, 1280
# Where the lobby character stands (svg y): the canvas shows the scene centred, so this is canvas y -220.
GROUND = 860


def circle(x, y, r, fill, extra=""):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"%s/>' % (x, y, r, fill, extra)


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"%s/>' % (x, y, w, h, fill, extra)


def poly(points, fill, extra=""):
    """A closed polygon through (x, y) points."""
    d = "M" + " L".join("%.1f %.1f" % p for p in points) + " Z"
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def lantern(x, y, s, body="#E8483A", glow="#FFC46A"):
    return (circle(x, y, 26 * s, glow, ' opacity="0.35"') +
            rect(x - 10 * s, y - 13 * s, 20 * s, 26 * s, body,
                 ' rx="%.1f" stroke="#5A1A16" stroke-width="1.5"' % (8 * s)) +
            rect(x - 6 * s, y - 16 * s, 12 * s, 4 * s, "#3A1E14") +
            rect(x - 4 * s, y - 8 * s, 8 * s, 16 * s, glow, ' rx="%.1f" opacity="0.7"' % (4 * s)))


def lantern_string(x0, y0, x1, y1, sag, n, rng):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2
    out = '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="#2A1A22" stroke-width="2" fill="none"/>' % (
        x0, y0, cx, cy, x1, y1)
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * cx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * cy + t * t * y1
        out += lantern(x, y + 16, 0.9, rng.choice(["#E8483A", "#F08A2E", "#E8483A", "#D8365A"]))
    return out


def sky_lanterns(rng, n, top, bottom):
    out = ""
    for _ in range(n):
        x, y, s = rng.uniform(30, W - 30), rng.uniform(top, bottom), rng.uniform(0.4, 0.8)
        out += lantern(x, y, s, "#F2A03A", "#FFE0A0")
    return out


def sea(y, c, light):
    out = rect(0, y, W, GROUND - y + 40, c)
    for k in range((GROUND - y) // 22):
        for x in range(3 + k % 2):
            ripple = (x * 97) % W, y + 14 + k * 22, 40 + (x * 13) % 50
            out += rect(*ripple, 3, light, ' rx="1.5" opacity="0.45"')
    return out


def pier(y, c, dark):
    out = poly([(150, y - 40), (570, y - 40), (640, y + 60), (80, y + 60)], c)
    for i in range(1, 10):
        out += '<path d="M%.1f %d L%.1f %d" stroke="%s" stroke-width="2" opacity="0.5"/>' % (
            150 + i * 42, y - 40, 80 + i * 56, y + 60, dark)
    for x in (170, 550):
        out += rect(x - 6, y - 120, 12, 90, dark) + lantern(x, y - 128, 0.9, "#F2B84A", "#FFE6A8")
    return out


def boat(x, y, s, hull, sail):
    hull_points = [(x - 60 * s, y), (x + 60 * s, y), (x + 42 * s, y + 22 * s), (x - 42 * s, y + 22 * s)]
    return (poly(hull_points, hull) +
            rect(x - 2 * s, y - 90 * s, 4 * s, 90 * s, hull) +
            poly([(x + 3 * s, y - 86 * s), (x + 50 * s, y - 12 * s), (x + 3 * s, y - 12 * s)], sail) +
            lantern(x - 40 * s, y - 8 * s, 0.6 * s))


def lighthouse(x, y, s, c, stripe, light):
    out = poly([(x - 30 * s, y), (x - 18 * s, y - 230 * s), (x + 18 * s, y - 230 * s), (x + 30 * s, y)], c)
    for k in range(3):
        inset, low, high = k * 2.6 * s, y - (40 + k * 60) * s, y - (70 + k * 60) * s
        out += poly([(x - 28 * s + inset, low), (x - 26 * s + inset, high), (x + 26 * s - inset, high),
                     (x + 28 * s - inset, low)], stripe)
    out += rect(x - 16 * s, y - 262 * s, 32 * s, 32 * s, light, ' rx="4"')
    out += poly([(x - 24 * s, y - 262 * s), (x, y - 290 * s), (x + 24 * s, y - 262 * s)], stripe)
    # the beam sweeping out over the harbour
    beam = [(x, y - 246 * s), (x - 300, y - 320 * s), (x - 300, y - 170 * s)]
    return out + poly(beam, light, ' opacity="0.18"')


def floating_island(x, y, s, top, rock, tree):
    return ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
        x - 90 * s, y, x - 20 * s, y + 110 * s, x, y + 130 * s, x + 30 * s, y + 100 * s, x + 90 * s, y,
        rock) +
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (x, y, 92 * s, 18 * s, top) +
        bg.round_tree(x - 30 * s, y - 4 * s, 0.8 * s, "#6B4A2E", tree, "#C8F0A0") +
        bg.round_tree(x + 34 * s, y - 2 * s, 0.6 * s, "#6B4A2E", tree, "#C8F0A0"))


def stalactites(rng, c, n):
    out = '<path d="M0 0 L%d 0 L%d 120 ' % (W, W)
    x = W
    while x > 0:
        x2 = max(0, x - rng.uniform(30, 70))
        out += "L%.1f %.1f L%.1f %.1f " % ((x + x2) / 2, rng.uniform(160, 300), x2, rng.uniform(90, 130))
        x = x2
    return out + 'Z" fill="%s"/>' % c


def aurora(rng):
    out = ""
    for k, (c, op) in enumerate((("#7CF5C0", 0.35), ("#6AD8F0", 0.28), ("#C89AF5", 0.22))):
        y0 = 150 + k * 70
        pts = [(x, y0 + 60 * math.sin(x / 120 + k * 1.7) + rng.uniform(-8, 8)) for x in range(0, W + 40, 40)]
        top = " ".join("L%.1f %.1f" % p for p in pts)
        bottom = " ".join("L%.1f %.1f" % (x, y + 110) for x, y in reversed(pts))
        out += '<path d="M0 %.1f %s %s Z" fill="%s" opacity="%.2f"/>' % (pts[0][1], top, bottom, c, op)
    return out


def eclipse(x, y, r):
    return (circle(x, y, r * 2.2, "#FF9A4A", ' opacity="0.18"') +
            circle(x, y, r * 1.25, "#FFC46A", ' opacity="0.55"') + circle(x, y, r, "#14081E"))


def throne(x, y, c, gold):
    back = [(x - 80, y - 70), (x - 80, y - 300), (x - 40, y - 340), (x + 40, y - 340), (x + 80, y - 300),
            (x + 80, y - 70)]
    inlay = [(x - 60, y - 80), (x - 60, y - 290), (x, y - 320), (x + 60, y - 290), (x + 60, y - 80)]
    return (rect(x - 110, y - 40, 220, 40, c) + rect(x - 90, y - 70, 180, 30, c) + poly(back, c) +
            poly(inlay, "none", ' stroke="%s" stroke-width="5"' % gold) + circle(x, y - 300, 12, gold))


def peak(x, y, w, h, c, snow):
    cap = [(x - w * 0.3, y - h * 0.7), (x, y - h), (x + w * 0.3, y - h * 0.7), (x + w * 0.1, y - h * 0.76),
           (x - w * 0.1, y - h * 0.66)]
    return poly([(x - w, y), (x, y - h), (x + w, y)], c) + poly(cap, snow)


def fireflies(rng, n, top, bottom, c="#E8FF9A"):
    out = ""
    for _ in range(n):
        x, y, r = rng.uniform(10, W - 10), rng.uniform(top, bottom), rng.uniform(2, 3.5)
        out += circle(x, y, r, c, ' opacity="%.2f"' % rng.uniform(0.5, 0.9))
    return out


def theme(base, **changes):
    t = dict(bg.THEMES[base])
    t.update(changes)
    return t


def nothing(rng):
    return ""


def harbour(rng):
    return (sea(700, "#2E4A7A", "#FFC88A") + lighthouse(620, 740, 1.0, "#F0E8E0", "#D84A3A", "#FFE6A0") +
            boat(160, 752, 0.9, "#5A3A2A", "#F4E8D8") + boat(420, 770, 0.7, "#4A2E22", "#E8C8A8") +
            lantern_string(0, 560, W, 600, 40, 8, rng))


# name -> (theme, extras behind the hills, extras in front of them), each extra a function of the seeded draw.
SPECIAL = {
    "starlit_pier": (
        theme(2, sky=["#0E1640", "#27306A", "#4A4E8A"], far="#222A58", mid="#1A2248",
              ground=["#2A3050", "#1A1E36"],
              path="#4A4A6A", feat="rock", sun=("#F4F0FF", "#B8C8FF"), cloud=None, tuft="#12162A",
              rockc=("#2E3450", "#5A6080"), starsky=True, lake=None),
        nothing, lambda r: sea(720, "#1E3A78", "#9AB8FF") + pier(GROUND + 40, "#6A4A36", "#3A2618")),
    "lantern_festival": (
        theme(9, sky=["#2A1A4A", "#7A3A6A", "#F08A5A"], cloud=None, sun=None, fireflies=False, feat="round",
              fc=("#3A2A2E", "#4A3A4A", "#6A5A6A")),
        lambda r: sky_lanterns(r, 16, 80, 560),
        lambda r: lantern_string(0, 520, W, 560, 40, 9, r) + lantern_string(0, 650, W, 620, 30, 7, r)),
    "sky_garden": (
        theme(10, sky=["#5AB4F0", "#9ED6F6", "#E8F8FF"], far="#C8E8F8", mid="#A8D8F0", feat="round"),
        lambda r: (floating_island(170, 300, 0.9, "#7FC870", "#B08A6A", "#5EA86A") +
                   floating_island(560, 420, 0.7, "#7FC870", "#B08A6A", "#4E9A5A")),
        nothing),
    "moonlit_lake": (
        theme(4, sky=["#0A1230", "#1E2E5A", "#3A5A7A"], far="#1A2A40", mid="#14223A",
              ground=["#1E3A34", "#122420"],
              sun=("#F8F4E0", "#C8D0F0"), cloud=None, starsky=True, fc=("#0E1E1A", "#2A1E16")),
        nothing, lambda r: sea(740, "#1A3A66", "#C8D8FF") + fireflies(r, 30, 600, 900)),
    "crystal_cave": (
        theme(12, sky=["#160E2E", "#2A1E50", "#3A2E6A"], far="#24184A", mid="#1C143A",
              ground=["#2E2454", "#1A1434"],
              path="#4A3A7A", sun=None, cloud=None, snowcaps=False, fc=("#8A6AF0", "#E0D0FF"), tuft="#1A1030",
              rockc=("#3A2E60", "#7A6AB0")),
        lambda r: fireflies(r, 40, 300, 800, "#B8A0FF"), lambda r: stalactites(r, "#120A24", 12)),
    "aurora_field": (
        theme(11, sky=["#08122A", "#14284A", "#2A4A6A"], far="#1E3048", mid="#182840",
              ground=["#C8D8E8", "#90A8C0"],
              path="#E8F0F8", sun=None, cloud=None, starsky=True, fc=("#14242A", "#2A1E16")),
        aurora, nothing),
    "eclipse_throne": (
        theme(14, sky=["#10061E", "#2A0E3A", "#5A1E4A"], sun=None, feat="column", fc=("#3A2A4E", "#1A1028")),
        lambda r: eclipse(W / 2, 260, 80), lambda r: throne(W / 2, GROUND - 20, "#3A2850", "#F2C94C")),
    "dawn_summit": (
        theme(11, sky=["#F8A878", "#FCD0A0", "#FFF0D8"], far="#B8A0B8", mid="#8A7A98", cloud="#FFFFFF",
              sun=("#FFFBE8", "#FFD890"), feat="rock", rockc=("#7A6A7E", "#C8B8C8")),
        lambda r: (peak(W * 0.5, 640, 300, 420, "#9A88A8", "#FFFFFF") +
                   peak(W * 0.1, 660, 220, 280, "#8A7A98", "#FFFFFF")),
        lambda r: bg.clouds(r, 3, 720, 780, "#FFFFFF", 0.7)),
    "lantern_harbor": (
        theme(2, sky=["#2A2A5A", "#8A5A8A", "#F6A86A"], far="#4A4A6E", mid="#3A3A5A",
              ground=["#6A5A5A", "#4A3E40"], path="#A08A7A", feat="rock", sun=None, cloud="#F0B8A0",
              tuft="#2E2630", rockc=("#4E4450", "#8A7A80"), lake=None),
        nothing, harbour),
}


def portrait_svg(t, seed, back, front):
    """One scene: the battle background's layers on the portrait canvas, with the extras behind the hills
    and in front of them (before the ground). seed: the area number (its battle background makes the same
    draws) or a number of its own."""
    saved = (bg.W, bg.H, bg.GROUND)
    bg.W, bg.H, bg.GROUND = W, H, GROUND
    added = seed not in bg.THEMES
    if added:
        bg.THEMES[seed] = t
    try:
        svg = bg.build(seed)
    finally:
        if added:
            del bg.THEMES[seed]
        bg.W, bg.H, bg.GROUND = saved
    rng = random.Random(seed)
    sky_end = svg.index("\n", svg.index('fill="url(#sky)"/>'))
    svg = svg[:sky_end] + "\n" + back(rng) + svg[sky_end:]
    ground = svg.rfind("\n", 0, svg.index('fill="url(#ground)"/>')) + 1
    return svg[:ground] + front(rng) + "\n" + svg[ground:]


def scenes():
    """name (as in the talk table, under lobbybg/) -> svg text."""
    out = {}
    for n in range(1, 16):
        out["area_%02d" % n] = portrait_svg(bg.THEMES[n], n, nothing, nothing)
    for i, (name, (t, back, front)) in enumerate(SPECIAL.items()):
        out[name] = portrait_svg(t, 100 + i, back, front)
    return out
