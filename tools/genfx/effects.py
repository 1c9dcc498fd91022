"""Battle effect sprites: hit flashes, status marks, skill effects and the pets' attack effects.

Effects glow rather than sit: no outline, soft radial halos under crisp bright cores.
"""
import math
import random

from svg import PALETTE, ELEMENTS, circle, document, fmt, line, path, poly, pts, radial, ring, star


def halo(gid, color, alpha=0.8):
    return radial(gid, [(0, color, alpha), (0.55, color, alpha * 0.35), (1, color, 0)])


def lens(x1, y1, x2, y2, bulge):
    """A crescent-like blade of light from (x1, y1) to (x2, y2), `bulge` wide at its middle."""
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    nx, ny = -dy / n, dx / n
    a = (mx + nx * bulge, my + ny * bulge)
    b = (mx + nx * bulge * 0.25, my + ny * bulge * 0.25)
    return (f"M{fmt(x1)} {fmt(y1)} Q{fmt(a[0])} {fmt(a[1])} {fmt(x2)} {fmt(y2)} "
            f"Q{fmt(b[0])} {fmt(b[1])} {fmt(x1)} {fmt(y1)} Z")


def slash(x1, y1, x2, y2, bulge, edge, core="#FFFFFF"):
    return [path(lens(x1, y1, x2, y2, bulge * 1.8), edge, False, 0.45),
            path(lens(x1, y1, x2, y2, bulge), edge, False, 0.9),
            path(lens(x1, y1, x2, y2, bulge * 0.45), core, False)]


def sparks(cx, cy, count, r1, r2, color, width, seed):
    rnd = random.Random(seed)
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count + rnd.uniform(-0.2, 0.2)
        a1, a2 = r1 * rnd.uniform(0.8, 1.1), r2 * rnd.uniform(0.7, 1.1)
        out.append(line(f"M{fmt(cx + a1 * math.cos(a))} {fmt(cy + a1 * math.sin(a))} "
                        f"L{fmt(cx + a2 * math.cos(a))} {fmt(cy + a2 * math.sin(a))}", color, width))
    return out


def hit_line():
    # The normal hit: one white slash with an ice-blue edge and a few sparks.
    return document(256, [circle(128, 128, 90, "url(#h)", False)] + slash(18, 226, 238, 30, 44, "#7FD3FF")
                    + sparks(128, 128, 8, 70, 104, "#DFF4FF", 5, 1), [halo("h", "#9FDCFF", 0.55)])


def hit_yellow():
    # The critical hit: a golden eight-point burst around a white star.
    return document(256, [circle(128, 128, 118, "url(#h)", False),
                          poly(star(128, 128, 120, 34, 8), "#FFB020", False, 0.85),
                          poly(star(128, 128, 84, 28, 8, math.pi / 8), "#FFE066", False),
                          poly(star(128, 128, 50, 18, 4), "#FFFFFF", False),
                          circle(128, 128, 16, "#FFFFFF", False)]
                    + sparks(128, 128, 12, 96, 124, "#FFF3B0", 5, 2), [halo("h", "#FFC845", 0.75)])


def hit_outer(color, core, seed):
    # A ring burst: a bright ring with outward shards, the look of a heavy blow.
    rnd = random.Random(seed)
    shards = []
    for k in range(10):
        a = 2 * math.pi * k / 10 + rnd.uniform(-0.12, 0.12)
        r1, r2, w = 62, rnd.uniform(100, 122), 0.12
        shards.append(poly([(128 + r1 * math.cos(a - w), 128 + r1 * math.sin(a - w)),
                            (128 + r2 * math.cos(a), 128 + r2 * math.sin(a)),
                            (128 + r1 * math.cos(a + w), 128 + r1 * math.sin(a + w))], color, False, 0.9))
    return document(256, [circle(128, 128, 110, "url(#h)", False)] + shards +
                    [ring(128, 128, 64, color, 16, 0.9), ring(128, 128, 64, core, 6), circle(128, 128, 26,
                                                                                             core,
                                                                                         False, 0.9)],
                    [halo("h", color, 0.6)])


def guard():
    # God mode: a translucent hexagonal shield dome with a gold rim.
    hexagon = [(128 + 104 * math.cos(math.pi / 3 * k + math.pi / 6),
                128 + 116 * math.sin(math.pi / 3 * k + math.pi / 6)) for k in range(6)]
    inner = [(128 + (x - 128) * 0.72, 128 + (y - 128) * 0.72) for x, y in hexagon]
    cells = [line(f"M128 128 L{fmt(x)} {fmt(y)}", "#BFE6FF", 2, 0.6) for x, y in hexagon]
    return document(256, [poly(hexagon, "url(#g)", False)] + cells +
                    [f'<polygon points="{pts(hexagon)}" fill="none" stroke="#F2C94C" stroke-width="7" '
                     f'stroke-linejoin="round"/>',
                     f'<polygon points="{pts(inner)}" fill="none" stroke="#E3F4FF" stroke-width="3" '
                     f'stroke-linejoin="round" opacity="0.7"/>',
                     line("M62 96 Q86 52 128 42", "#FFFFFF", 6, 0.6)],
                    [radial("g", [(0, "#6FC3FF", 0.15), (0.8, "#3A8FE0", 0.35), (1, "#9FD4FF", 0.6)])])


def stun():
    # Stunned: three stars circling on a tilted orbit.
    items = [line("M12 48 A84 26 0 1 0 180 48 A84 26 0 1 0 12 48", "#FFE58A", 4, 0.7)]
    for k, (x, y, r) in enumerate([(26, 56, 20), (110, 72, 24), (164, 32, 18)]):
        items.append(poly(star(x, y, r, r * 0.45, 5, 0.2 * k), "#FFD23F", True, None, 3))
    return document((192, 96), items)


def dash():
    # The dash: speed lines streaming left behind the character, with a puff of dust.
    rnd = random.Random(3)
    items = []
    for k in range(7):
        y = 40 + k * 26 + rnd.uniform(-6, 6)
        x1 = rnd.uniform(8, 60)
        items.append(line(f"M{fmt(x1)} {fmt(y)} L{fmt(x1 + rnd.uniform(120, 190))} {fmt(y)}", "#FFFFFF",
                          rnd.uniform(4, 9), rnd.uniform(0.45, 0.85)))
    for x, y, r in [(212, 206, 24), (184, 220, 18), (232, 226, 16)]:
        items.append(circle(x, y, r, "#E9DFF7", False, 0.7))
    return document(256, items)


def casting():
    # Casting: a gold and violet magic circle with a hexagram and rune ticks.
    items = [circle(128, 128, 124, "url(#h)", False), ring(128, 128, 112, "#F2C94C", 6),
             ring(128, 128, 96, "#C3A2F2", 3, 0.9), ring(128, 128, 52, "#F2C94C", 4)]
    angles = [math.pi * 2 * k / 3 - math.pi / 2 for k in range(3)]
    tri1 = [(128 + 92 * math.cos(a), 128 + 92 * math.sin(a)) for a in angles]
    tri2 = [(256 - x, 256 - y) for x, y in tri1]
    for tri in (tri1, tri2):
        items.append(f'<polygon points="{pts(tri)}" fill="none" stroke="#FFE58A" stroke-width="4" '
                     f'stroke-linejoin="round"/>')
    for k in range(16):
        a = 2 * math.pi * k / 16
        items.append(line(f"M{fmt(128 + 100 * math.cos(a))} {fmt(128 + 100 * math.sin(a))} "
                          f"L{fmt(128 + 108 * math.cos(a))} {fmt(128 + 108 * math.sin(a))}", "#FFF3B0", 4))
    items.append(circle(128, 128, 14, "#FFF8D6", False))
    return document(256, items, [halo("h", "#9B6BE0", 0.5)])


def skill0():
    # Four slashes: two crossed pairs of golden-white blades.
    items = [circle(128, 128, 110, "url(#h)", False)]
    for (x1, y1, x2, y2) in [(24, 200, 232, 56), (24, 56, 232, 200), (60, 236, 196, 20), (20, 150, 236, 110)]:
        items += slash(x1, y1, x2, y2, 26, "#FFD56B")
    return document(256, items, [halo("h", "#FFC845", 0.5)])


def skill1():
    # The flurry: many thin cyan cuts in every direction.
    rnd = random.Random(11)
    items = [circle(128, 128, 116, "url(#h)", False)]
    for k in range(9):
        a = math.pi * k / 9 + rnd.uniform(-0.1, 0.1)
        r = rnd.uniform(86, 118)
        cx, cy = 128 + rnd.uniform(-18, 18), 128 + rnd.uniform(-18, 18)
        items += slash(cx - r * math.cos(a), cy - r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
                       rnd.uniform(7, 12), "#7FE7FF")
    return document(256, items, [halo("h", "#5CC8FF", 0.45)])


def skill2():
    # The barrage: a cluster of fire bursts.
    rnd = random.Random(21)
    items = []
    for k in range(7):
        x, y = 128 + rnd.uniform(-70, 70), 128 + rnd.uniform(-70, 70)
        r = rnd.uniform(30, 52)
        items += [circle(x, y, r * 1.5, "url(#h)", False),
                  poly(star(x, y, r, r * 0.6, 9, rnd.uniform(0, 1)), "#FF7A2E", False, 0.9),
                  circle(x, y, r * 0.55, "#FFD56B", False), circle(x, y, r * 0.25, "#FFFBE6", False)]
    return document(256, items, [halo("h", "#FF5A2A", 0.55)])


def skill3():
    # The charged blast: a wide violet-white burst with long rays.
    items = [circle(128, 128, 126, "url(#h)", False)]
    for k in range(16):
        a = 2 * math.pi * k / 16
        r2 = 126 if k % 2 == 0 else 96
        items.append(poly([(128 + 20 * math.cos(a - 0.2), 128 + 20 * math.sin(a - 0.2)),
                           (128 + r2 * math.cos(a), 128 + r2 * math.sin(a)),
                           (128 + 20 * math.cos(a + 0.2),
                            128 + 20 * math.sin(a + 0.2))], "#D7B8FF", False, 0.85))
    items += [circle(128, 128, 58, "#B58CE8", False, 0.9), circle(128, 128, 40, "#F3E9FF", False),
              circle(128, 128, 22, "#FFFFFF", False), ring(128, 128, 80, "#E7D9FF", 5, 0.7)]
    return document(256, items, [halo("h", "#9B6BE0", 0.8)])


def blood():
    # The bleed tick: a red splash with droplets.
    rnd = random.Random(31)
    items = [poly(star(128, 128, 70, 40, 9, 0.3), "#C0182C", False, 0.95), circle(128, 128, 38, "#E0303F",
                                                                                  False)]
    for k in range(9):
        a = 2 * math.pi * k / 9 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(80, 112)
        items.append(circle(128 + r * math.cos(a), 128 + r * math.sin(a), rnd.uniform(6, 13), "#C0182C",
                            False))
    return document(256, items)


def bleed_mark():
    # The bleed mark over the enemy: an outlined blood drop.
    return document(64, [path("M32 6 C44 22 52 32 52 42 A20 20 0 0 1 12 42 C12 32 20 22 32 6 Z", "#D42A3A"),
                         line("M22 42 Q22 32 29 23", "#FF9AA2", 4)])


def guard_break():
    # The guard breaking: shield shards flying apart from a white flash.
    rnd = random.Random(41)
    items = [circle(128, 128, 60, "url(#h)", False)]
    for k in range(8):
        a = 2 * math.pi * k / 8 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(64, 98)
        x, y = 128 + r * math.cos(a), 128 + r * math.sin(a)
        s = rnd.uniform(14, 24)
        items.append(poly([(x - s, y - s * 0.4), (x + s * 0.6, y - s), (x + s * 0.8, y + s * 0.5),
                           (x - s * 0.3, y + s * 0.8)], "#6FC3FF", True, 0.9, 2.5))
        items.append(line(f"M{fmt(x - s * 0.5)} {fmt(y - s * 0.2)} L{fmt(x + s * 0.4)} {fmt(y - s * 0.6)}",
                          "#F2C94C", 4))
    items.append(circle(128, 128, 28, "#FFFFFF", False))
    return document(256, items, [halo("h", "#E3F4FF", 0.9)])


def player_hit():
    # The character being struck: a red impact flash.
    return document(256, [circle(128, 128, 110, "url(#h)", False),
                          poly(star(128, 128, 104, 42, 7, 0.2), "#FF4A4A", False, 0.85),
                          poly(star(128, 128, 62, 26, 7, 0.6), "#FFB0A0", False),
                          circle(128, 128, 18, "#FFFFFF", False)], [halo("h", "#FF3030", 0.6)])


def polar(r, a):
    """The point at radius r and angle a around the centre of a 256 box, as "x y"."""
    return f"{fmt(128 + r * math.cos(a))} {fmt(128 + r * math.sin(a))}"


def pet_attack(element):
    deep, main, light, glow = PALETTE[element]
    defs = [halo("h", main, 0.7)]
    items = [circle(128, 128, 120, "url(#h)", False)]
    if element == "dark":
        # A swirling void orb.
        for k in range(4):
            a = math.pi / 2 * k
            p0, p1, p2 = polar(30, a), polar(110, a + 0.9), polar(96, a + 1.8)
            items.append(line(f"M{p0} Q{p1} {p2}", light, 10, 0.85))
        items += [circle(128, 128, 44, deep, False), circle(128, 128, 30, main, False),
                  ring(128, 128, 44, glow, 4)]
    elif element == "fire":
        # A rising flame.
        items += [path("M128 20 C170 70 206 110 190 170 C178 214 150 232 128 232 C100 232 70 214 62 172 "
                       "C54 128 86 110 96 70 C110 96 120 104 128 20 Z", main, False),
                  path("M128 80 C156 118 168 146 160 180 C152 206 140 214 128 214 C110 214 96 202 94 180 "
                       "C92 150 116 140 128 80 Z", light, False),
                  path("M128 140 C142 160 146 176 142 190 C138 202 132 206 128 206 C120 206 112 198 114 186 "
                       "C116 170 124 166 128 140 Z", glow, False)]
    elif element == "light":
        # A radiant star.
        items += [poly(star(128, 128, 118, 30, 4), light, False, 0.9),
                  poly(star(128, 128, 80, 24, 4, math.pi / 4), glow, False, 0.9), circle(128, 128, 24,
                                                                                         "#FFFFFF",
                                                                                         False)]
    elif element == "water":
        # A splash: a crown of droplets around a burst wave.
        items += [path("M40 170 Q70 110 92 150 Q110 80 128 140 Q146 80 164 150 Q186 110 216 170 "
                       "Q128 210 40 170 Z", main, False, 0.9),
                  path("M70 168 Q98 140 110 160 Q128 120 146 160 Q158 140 186 168 Q128 190 70 168 Z", light,
                       False)]
        for x, y, r in [(60, 96, 10), (100, 56, 13), (156, 52, 12), (196, 92, 10), (128, 86, 9)]:
            items.append(path(f"M{x} {y - r * 1.8} C{x + r} {y - r * 0.4} {x + r} {y + r} {x} {y + r} "
                              f"C{x - r} {y + r} {x - r} {y - r * 0.4} {x} {y - r * 1.8} Z", light, False))
    else:
        # Wind: three crescent gusts.
        for k, (r, w) in enumerate([(96, 14), (70, 11), (44, 9)]):
            a0 = 0.5 + k * 1.9
            items.append(line(f"M{polar(r, a0)} A{r} {r} 0 0 1 {polar(r, a0 + 2.6)}", light if k else main, w,
                              0.95))
        items.append(circle(128, 128, 14, glow, False))
    return document(256, items, defs)


def sprites():
    out = {
        "hit-line-2": hit_line(),
        "hit-yellow-1": hit_yellow(),
        "hit-outer-1": hit_outer("#FF9A3C", "#FFF1C9", 5),
        "hit-outer-2": hit_outer("#9FE07A", "#F1FFE6", 6),
        "fx_guard": guard(),
        "fx_stun": stun(),
        "fx_dash": dash(),
        "fx_casting": casting(),
        "skillhit_0": skill0(),
        "skillhit_1": skill1(),
        "skillhit_2": skill2(),
        "skillhit_3": skill3(),
        "fx_blood": blood(),
        "fx_bleed_mark": bleed_mark(),
        "fx_guard_break": guard_break(),
        "fx_player_hit": player_hit(),
    }
    for element in ELEMENTS:
        out["petatk_" + element] = pet_attack(element)
    return out
