"""Weapon icons, one per weapon table row: the family comes from the row, the colours from its element
(row index mod 5: dark, fire, light, water, wind) and the ornament from its grade.

Each weapon is drawn upright around x = 64 (tip near y = -14, pommel near y = 142) and turned 45
degrees so it lies across the square icon, tip to the upper right.
"""
from svg import ELEMENTS, GOLD, PALETTE, STEEL, circle, document, line, path, poly, radial

FAMILIES = ["knife", "sword", "sword", "sword", "sword", "saber", "saber", "rapier", "cutlass", "katana",
            "scythe", "glaive", "spear", "trident", "halberd"] + ["greatblade"] * 5 + ["legend"] * 5

GRIP = "#5A3A24"
WOOD = "#8A5A34"


def grip(y1, y2, half=5):
    items = [poly([(64 - half, y1), (64 + half, y1), (64 + half, y2), (64 - half, y2)], GRIP, True, None,
                  2.5)]
    for y in range(int(y1) + 6, int(y2) - 2, 7):
        items.append(line(f"M{64 - half} {y + 3} L{64 + half} {y}", "#8C6A4A", 2))
    return items


def guard(y, half, color, height=8):
    return [path(f"M{64 - half} {y} Q64 {y - height} {64 + half} {y} L{64 + half} {y + height / 2} "
                 f"Q64 {y + height / 2 - 3} {64 - half} {y + height / 2} Z", color, True, None, 2.5)]


def straight_blade(tip, base, half, fill, edge):
    return [poly([(64 - half, base), (64 - half, tip + half * 2.2), (64, tip), (64 + half, tip + half * 2.2),
                  (64 + half, base)], fill),
            poly([(64, tip + 4), (64 + half - 2, tip + half * 2.2), (64 + half - 2, base - 1),
                  (64, base - 1)], edge, False, 0.45),
            line(f"M64 {tip + half * 2.4} L64 {base - 4}", edge, 2.5, 0.9)]


def curved_blade(tip, base, half, bend, fill, edge):
    d = (f"M{64 - half} {base} Q{64 - half + bend} {(tip + base) / 2} {64 + bend * 0.6} {tip} "
         f"Q{64 + half + bend} {(tip + base) / 2 + 6} {64 + half} {base} Z")
    return [path(d, fill),
            line(f"M{64 + half - 3} {base - 4} Q{64 + half + bend - 4} {(tip + base) / 2 + 6} "
                 f"{64 + bend * 0.6} {tip + 6}", edge, 3, 0.9)]


def shaft(y1, y2):
    return [poly([(60, y1), (68, y1), (68, y2), (60, y2)], WOOD, True, None, 2.5),
            line(f"M62 {y1 + 4} L62 {y2 - 4}", "#B07E52", 2, 0.8)]


def gem(y, r, color):
    return [circle(64, y, r, color, True, None, 2.5), circle(64 - r * 0.3, y - r * 0.3, r * 0.35, "#FFFFFF",
                                                             False, 0.8)]


def weapon_parts(family, element, grade):
    deep, main, light, glow = PALETTE[element]
    blade = STEEL[2] if grade <= 2 else light
    edge = main
    trim = GOLD[1] if grade >= 3 else STEEL[1]
    if family == "knife":
        return (straight_blade(30, 84, 8, blade, edge) + guard(84, 16, deep) + grip(88, 110) + gem(114, 6,
                                                                                                   main))
    if family == "sword":
        return (straight_blade(0, 96, 9, blade, edge) + guard(96, 24, deep) + grip(100, 124) + gem(128, 7,
                                                                                                   main))
    if family == "saber":
        return (curved_blade(2, 96, 10, 14, blade, edge) + guard(96, 22, trim) + grip(100, 124) + gem(128, 7,
                                                                                                      main))
    if family == "rapier":
        return (straight_blade(-8, 96, 4.5, blade, edge)
                + [path("M44 96 Q44 80 64 80 Q84 80 84 96 Z", trim)] + guard(96, 14, deep) + grip(100, 126, 4)
                + gem(130, 7, main))
    if family == "cutlass":
        return (curved_blade(6, 96, 13, 18, blade, edge) + [path("M46 96 Q40 116 56 126", "none")]
                + guard(96, 22, trim) + grip(100, 124) + gem(128, 7, main))
    if family == "katana":
        return (curved_blade(-6, 100, 7, 10, blade, edge) + [circle(64, 102, 11, deep, True, None, 2.5)]
                + grip(108, 138, 4.5) + [circle(64, 140, 4, trim, True, None, 2)])
    if family in ("scythe", "glaive", "spear", "trident", "halberd"):
        return shaft(24, 140) + [circle(64, 142, 5, trim, True, None, 2.5)] + polearm_head(family, blade,
                                                                                           edge,
                                                                                        trim, main)
    if family == "greatblade":
        return (straight_blade(-10, 92, 15, blade, edge) + guard(92, 30, deep, 10)
                + [poly([(64, 84), (74, 92), (64, 100), (54, 92)], main, True, None, 2.5)]
                + grip(98, 126, 6) + gem(131, 8, main))
    # Legendary blades: a glowing aura, a winged guard and a large gem.
    return ([circle(64, 56, 62, "url(#aura)", False)] + straight_blade(-14, 92, 15, light, main)
            + [line("M64 -4 L64 84", glow, 4, 0.9),
               path("M64 92 Q38 74 22 84 Q30 92 26 102 Q46 94 64 100 Z", trim),
               path("M64 92 Q90 74 106 84 Q98 92 102 102 Q82 94 64 100 Z", trim)]
            + gem(95, 9, main) + grip(102, 128, 6) + gem(133, 8, deep))


def polearm_head(family, blade, edge, trim, main):
    if family == "scythe":
        return [path("M58 34 Q54 -12 108 18 Q78 6 72 34 Z", blade), line("M62 26 Q62 -2 96 12", edge, 3, 0.9),
                poly([(56, 28), (72, 28), (72, 38), (56, 38)], trim, True, None, 2.5)]
    if family == "glaive":
        return [path("M60 34 L60 -2 Q76 4 80 20 Q74 30 68 34 Z", blade), line("M72 6 Q78 18 72 28", edge, 3,
                                                                              0.9),
                poly([(56, 32), (72, 32), (72, 40), (56, 40)], trim, True, None, 2.5)]
    if family == "spear":
        return [path("M64 -12 Q80 12 70 32 L58 32 Q48 12 64 -12 Z", blade), line("M64 -4 L64 26", edge, 3,
                                                                                 0.9),
                path("M52 34 L76 34 L70 42 L58 42 Z", trim)]
    if family == "trident":
        return [path("M40 -2 L46 -2 L48 24 L80 24 L82 -2 L88 -2 L86 34 L42 34 Z", blade),
                path("M64 -14 L70 2 L68 26 L60 26 L58 2 Z", blade),
                line("M64 -6 L64 20", edge, 3, 0.9), path("M52 34 L76 34 L72 42 L56 42 Z", trim)]
    # Halberd: a spike and an axe blade.
    return [path("M64 -12 L70 6 L58 6 Z", blade),
            path("M68 8 Q98 6 100 26 Q96 46 68 44 Z", blade), line("M94 16 Q98 28 92 40", edge, 3, 0.9),
            path("M60 12 L46 20 L60 26 Z", edge), poly([(56, 44), (72, 44), (72, 52), (56, 52)], trim, True,
                                                       None, 2.5)]


def weapon_icon(index, grade):
    family = FAMILIES[index] if index < len(FAMILIES) else "sword"
    element = ELEMENTS[index % 5]
    parts = weapon_parts(family, element, grade)
    defs = [radial("aura", [(0, PALETTE[element][3], 0.9), (0.6, PALETTE[element][1], 0.35),
                            (1, PALETTE[element][1], 0)])] if family == "legend" else []
    aura = [p for p in parts if "url(#aura)" in p]
    body = [p for p in parts if "url(#aura)" not in p]
    rotated = '<g transform="rotate(45 64 64)">' + "".join(body) + "</g>"
    # The aura stays upright so the glow sits centred behind the turned blade.
    return document(128, [a.replace('cy="56"', 'cy="64"') for a in aura] + [rotated], defs)


def weapon_icons(rows):
    """rows: (index, icon name, grade) of every weapon table row."""
    return {icon: weapon_icon(index, grade) for index, icon, grade in rows}
