"""Effects and small pieces of the growth screens: the summon circle and its burst, the rank-up rise
and its burst, the passive reveal's glow, the card exchange's sparkle, the character's level-up ring
and the held button's glow, the collection gift's button and gauge and the in-use mark."""
import math

from svg import GOLD, OUTLINE, circle, document, line, path, poly, radial, ring, star

VIOLET = ("#3B2266", "#7A4CC2", "#C3A2F2", "#E7D9FF")


def rays(cx, cy, r1, r2, count, color, width, alpha, turn=0.0):
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count + turn
        out.append(line(f"M{cx + r1 * math.cos(a):.1f} {cy + r1 * math.sin(a):.1f} "
                        f"L{cx + r2 * math.cos(a):.1f} {cy + r2 * math.sin(a):.1f}", color, width, alpha))
    return out


def summon_circle():
    # A magic circle: two rings with marks between them and a six-pointed star inside.
    c = 160
    items = [circle(c, c, 150, "url(#g)", False), ring(c, c, 140, VIOLET[2], 5, 0.9),
             ring(c, c, 112, VIOLET[3], 3, 0.8)]
    for k in range(12):
        a = 2 * math.pi * k / 12
        x, y = c + 126 * math.cos(a), c + 126 * math.sin(a)
        items.append(poly(star(x, y, 8, 3, 4, a), GOLD[2], False, 0.9))
    tri = lambda t: [(c + 104 * math.cos(t + 2 * math.pi * k / 3), c + 104 * math.sin(t + 2 * math.pi * k / 3))
                     for k in range(3)]
    items.append(poly(tri(-math.pi / 2), "none", False).replace('fill="none"',
                                                                  f'fill="none" stroke="{VIOLET[3]}" stroke-width="4"'))
    items.append(poly(tri(math.pi / 2), "none", False).replace('fill="none"',
                                                                 f'fill="none" stroke="{VIOLET[3]}" stroke-width="4"'))
    items.append(circle(c, c, 26, VIOLET[3], False, 0.6))
    defs = [radial("g", [(0, "#C3A2F2", 0.55), (0.7, "#7A4CC2", 0.25), (1, "#3B2266", 0)])]
    return document(320, items, defs)


def burst(size, core, edge, ray_color, count, gid):
    c = size / 2
    items = [circle(c, c, c - 4, f"url(#{gid})", False)]
    items += rays(c, c, c * 0.3, c * 0.95, count, ray_color, 8, 0.85)
    items += rays(c, c, c * 0.25, c * 0.7, count, "#FFFFFF", 4, 0.9, math.pi / count)
    items.append(circle(c, c, c * 0.22, "#FFFFFF", False, 0.95))
    defs = [radial(gid, [(0, core, 1), (0.45, edge, 0.7), (1, edge, 0)])]
    return document(int(size), items, defs)


def rankup_rise():
    # Rank-up: gold arrows rising through a ring of sparks.
    c = 150
    items = [circle(c, c, 140, "url(#r)", False), ring(c, c, 120, GOLD[2], 4, 0.7)]
    for x, y, s in ((150, 110, 1.0), (96, 150, 0.7), (204, 150, 0.7), (150, 200, 0.55)):
        w, h = 34 * s, 46 * s
        items.append(poly([(x, y - h), (x + w, y), (x + w * 0.4, y), (x + w * 0.4, y + h), (x - w * 0.4, y + h),
                           (x - w * 0.4, y), (x - w, y)], GOLD[1], True, 0.95, 3))
    for k in range(10):
        a = 2 * math.pi * k / 10
        items.append(poly(star(c + 130 * math.cos(a), c + 130 * math.sin(a), 9, 3.5, 4), "#FFFFFF", False, 0.9))
    defs = [radial("r", [(0, "#FFF8D6", 0.6), (0.7, "#F2C94C", 0.25), (1, "#F2C94C", 0)])]
    return document(300, items, defs)


def soft_glow(width, height, color, gid):
    return document((width, height), [f'<ellipse cx="{width / 2}" cy="{height / 2}" rx="{width / 2 - 2}" '
                                      f'ry="{height / 2 - 2}" fill="url(#{gid})"/>'],
                    [radial(gid, [(0, color, 0.85), (0.6, color, 0.35), (1, color, 0)])])


def level_ring():
    c = 170
    items = [ring(c, c, 150, GOLD[2], 10, 0.9), ring(c, c, 132, "#FFFFFF", 4, 0.8)]
    items += rays(c, c, 100, 165, 16, GOLD[1], 6, 0.8)
    return document(340, items)


def card_sparkle():
    c = 75
    items = [circle(c, c, 70, "url(#s)", False), poly(star(c, c, 62, 14, 4), "#FFFFFF", False, 0.95),
             poly(star(c, c, 40, 10, 4, math.pi / 4), GOLD[2], False, 0.9)]
    return document(150, items, [radial("s", [(0, "#FFFFFF", 0.9), (0.5, "#9FE07A", 0.4), (1, "#9FE07A", 0)])])


def gift_box(lit):
    box, lid, ribbon = ("#E2553A", "#FF7A5C", GOLD[1]) if lit else ("#6E6880", "#8A8499", "#A9A4B8")
    items = []
    if lit:
        items.append(circle(48, 50, 46, "url(#l)", False))
    items += [path("M18 44 L78 44 L78 84 L18 84 Z", box), path("M12 32 L84 32 L84 46 L12 46 Z", lid),
              path("M42 32 L54 32 L54 84 L42 84 Z", ribbon, False),
              path("M48 32 C40 16 24 18 28 28 C30 32 40 32 48 32 Z", ribbon),
              path("M48 32 C56 16 72 18 68 28 C66 32 56 32 48 32 Z", ribbon)]
    if lit:
        items += [poly(star(80, 20, 9, 3.5, 4), "#FFFFFF", False), poly(star(16, 22, 6, 2.5, 4), "#FFFFFF", False)]
    defs = [radial("l", [(0, "#FFE58A", 0.8), (1, "#FFE58A", 0)])] if lit else []
    return document(96, items, defs)


def sprites():
    return {
        "fx_pet_summon": summon_circle(),
        "fx_pet_summon_done": burst(380, "#FFFFFF", "#C3A2F2", "#E7D9FF", 14, "b"),
        "fx_pet_rankup": rankup_rise(),
        "fx_pet_rankup_done": burst(340, "#FFFFFF", "#F2C94C", "#FFE58A", 12, "u"),
        "fx_passive_glow": soft_glow(600, 200, "#C3A2F2", "p"),
        "fx_card_get": card_sparkle(),
        "fx_levelup_ring": level_ring(),
        "fx_hold_glow": soft_glow(420, 150, "#FFE58A", "h"),
        "counter_reward_on": gift_box(True),
        "counter_reward_off": gift_box(False),
        "gift_gauge_frame": document((164, 34), [f'<rect x="2" y="2" width="160" height="30" rx="15" fill="#1A1433" '
                                                 f'stroke="{GOLD[1]}" stroke-width="3"/>']),
        "gift_gauge_fill": document((150, 22), [f'<rect x="0" y="0" width="150" height="22" rx="11" fill="url(#f)"/>',
                                                '<rect x="6" y="3" width="138" height="5" rx="2.5" fill="#FFFFFF" '
                                                'opacity="0.45"/>'],
                                    ['<linearGradient id="f" x1="0%" y1="0%" x2="100%" y2="0%">'
                                     '<stop offset="0" stop-color="#FF9A3C"/><stop offset="1" stop-color="#FFE58A"/>'
                                     '</linearGradient>']),
        "pet_inuse_mark": document((96, 30), [f'<rect x="1.5" y="1.5" width="93" height="27" rx="13.5" fill="#2E8B57" '
                                              f'stroke="{OUTLINE}" stroke-width="3"/>',
                                              '<rect x="8" y="5" width="80" height="6" rx="3" fill="#FFFFFF" '
                                              'opacity="0.3"/>']),
    }
