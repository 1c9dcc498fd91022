"""Drop and inventory icons: the point coin, the BP mark, element badges, items and weapons.

Icons are solid objects in the flat outlined style of the creature parts: one outline colour, flat fills,
a light rim for the highlight and a darker shade for the body.
"""
from svg import GOLD, PALETTE, STEEL, circle, document, ellipse, group, line, path, poly, radial, ring, star


def coin():
    # The point coin: a thick gold coin with a star stamped in it.
    return document(64, [ellipse(32, 35, 27, 26, GOLD[0]), circle(32, 31, 26, GOLD[1]),
                         ring(32, 31, 19, GOLD[0], 3, 0.5), poly(star(32, 31, 12, 5.5, 5), GOLD[2], True,
                                                                 None, 2),
                         line("M16 22 Q22 12 32 10", GOLD[3], 4, 0.8)])


def battle_point():
    # A battle point: a blue orb with a lightning bolt.
    return document(64, [circle(32, 32, 27, "#2F6FD0"), circle(32, 32, 20, "#5EA8FF", False),
                         poly([(36, 10), (20, 36), (31, 36), (27, 54), (44, 26), (33, 26)], "#FFE58A", True,
                              None, 2),
                         line("M14 24 Q20 12 32 9", "#E3F4FF", 4, 0.7)])


def element_badge(element):
    deep, main, light, glow = PALETTE[element]
    items = [circle(32, 32, 28, deep), circle(32, 32, 22, main, False)]
    if element == "dark":
        items.append(path("M38 14 A18 18 0 1 0 50 40 A14 14 0 1 1 38 14 Z", glow, True, None, 2))
    elif element == "fire":
        items.append(path("M32 10 C42 22 48 30 46 40 C44 48 38 52 32 52 C24 52 18 46 18 38 "
                          "C18 30 24 26 26 20 C28 26 30 28 32 10 Z", light, True, None, 2))
        items.append(path("M32 30 C37 36 40 40 38 45 C36 49 34 50 32 50 C28 50 26 47 26 44 "
                          "C26 40 30 36 32 30 Z", glow, False))
    elif element == "light":
        items.append(poly(star(32, 32, 20, 8, 8), glow, True, None, 2))
        items.append(circle(32, 32, 7, "#FFFFFF", False))
    elif element == "water":
        items.append(path("M32 10 C40 22 46 30 46 38 A14 14 0 0 1 18 38 C18 30 24 22 32 10 Z", light, True,
                          None,
                          2))
        items.append(line("M25 38 Q25 31 30 26", "#FFFFFF", 3, 0.8))
    else:
        items.append(line("M14 26 L36 26 A7 7 0 1 0 29 19", glow, 5))
        items.append(line("M14 36 L44 36 A7 7 0 1 1 37 43", light, 5))
        items.append(line("M18 46 L30 46", glow, 4))
    items.append(line("M12 24 Q18 10 32 8", "#FFFFFF", 3, 0.35))
    return document(64, items)


def ticket(color, emblem):
    # An exchange ticket: a notched card with an emblem.
    deep, main, light = color
    d = "M14 34 L114 34 L114 50 A10 10 0 0 0 114 78 L114 94 L14 94 L14 78 A10 10 0 0 0 14 50 Z"
    return document(128, [group([path(d, main), line("M40 38 L40 90", deep, 3, 0.5),
                                 line("M20 40 L108 40", light, 4, 0.7)] + emblem, "rotate(-12 64 64)")])


def paw(cx, cy, fill):
    return [ellipse(cx, cy + 8, 13, 11, fill), circle(cx - 14, cy - 6, 5.5, fill), circle(cx - 5, cy - 13,
                                                                                          5.5, fill),
            circle(cx + 5, cy - 13, 5.5, fill), circle(cx + 14, cy - 6, 5.5, fill)]


def small_sword(cx, cy, fill):
    return [poly([(cx - 3, cy + 8), (cx - 3, cy - 22), (cx, cy - 28), (cx + 3, cy - 22), (cx + 3, cy + 8)],
                 STEEL[2],
                 True, None, 2.5),
            poly([(cx - 11, cy + 8), (cx + 11, cy + 8), (cx + 11, cy + 13), (cx - 11, cy + 13)], fill, True,
                 None, 2.5),
            poly([(cx - 3, cy + 13), (cx + 3, cy + 13), (cx + 3, cy + 24), (cx - 3, cy + 24)], "#5A3A24",
                 True, None,
                 2.5)]


def forge_stone():
    return document(128, [poly([(22, 74), (50, 40), (106, 48), (110, 78), (80, 104), (26, 96)], "#8C93A8"),
                          poly([(22, 74), (50, 40), (106, 48), (72, 70)], "#B9C0D2", True, None, 2.5),
                          poly([(72, 70), (106, 48), (110, 78), (80, 104)], "#6E7489", True, None, 2.5),
                          poly(star(92, 32, 12, 4, 4), "#FFF3B0", False), poly(star(40, 30, 7, 2.5, 4),
                                                                               "#FFF3B0", False)])


def crystal(element):
    deep, main, light, glow = PALETTE[element]
    return document(128, [
        poly([(64, 10), (88, 40), (80, 112), (48, 112), (40, 40)], main),
        poly([(64, 10), (64, 112), (48, 112), (40, 40)], light, True, None, 2.5),
        poly([(30, 62), (44, 80), (42, 114), (24, 114), (18, 80)], deep),
        poly([(98, 56), (112, 76), (106, 114), (88, 114), (86, 76)], deep),
        line("M56 30 L52 80", glow, 4, 0.8), poly(star(96, 28, 9, 3, 4), glow, False)])


def medal():
    return document(128, [poly([(40, 10), (58, 10), (70, 56), (52, 56)], "#D9463B"),
                          poly([(88, 10), (70, 10), (58, 56), (76, 56)], "#3A6FD0"),
                          circle(64, 80, 36, GOLD[1]), circle(64, 80, 26, GOLD[2], False),
                          poly(star(64, 80, 18, 8, 5), "#FFFFFF", True, None, 2.5),
                          line("M38 66 Q46 50 62 46", GOLD[3], 4, 0.8)])


def pearl():
    return document(128, [path("M14 92 Q64 126 114 92 L100 72 Q64 90 28 72 Z", "#E890A8"),
                          path("M20 70 Q30 24 64 20 Q98 24 108 70 Q64 86 20 70 Z", "#F6B3C6"),
                          line("M40 64 L46 34 M64 70 L64 26 M88 64 L82 34", "#C9708C", 3),
                          circle(64, 84, 20, "#F3F0FF"), circle(58, 78, 6, "#FFFFFF", False)])


def ember():
    return document(128, [circle(64, 68, 54, "url(#g)", False),
                          poly([(26, 92), (36, 52), (64, 34), (96, 48), (104, 88), (70, 108)], "#4A2A2A"),
                          line("M40 70 L58 60 L70 76 L90 64", "#FF7A2E", 5),
                          line("M50 92 L66 84 L84 94", "#FFB36B", 4),
                          path("M64 8 C76 22 80 30 72 40 C70 32 64 30 64 8 Z", "#FFB36B", False)],
                    [radial("g", [(0, "#FF7A2E", 0.8), (1, "#FF7A2E", 0)])])


def fang():
    return document(128, [path("M36 16 Q96 20 98 64 Q100 96 70 118 Q80 84 64 60 Q50 40 30 36 Z", "#F4EBD6"),
                          path("M36 16 Q60 18 74 28 Q52 30 30 36 Z", "#C9B78F", True, None, 2.5),
                          line("M82 50 Q88 74 78 98", "#FFFFFF", 4, 0.7),
                          circle(42, 26, 5, "#8F3A3A", False)])


def tear():
    return document(128, [path("M64 10 C86 42 98 60 98 80 A34 34 0 0 1 30 80 C30 60 42 42 64 10 Z",
                               "#5AA8F0"),
                          path("M64 30 C78 50 84 64 84 78 A20 20 0 0 1 44 78 C44 64 50 50 64 30 Z",
                               "#9FD4FF", False),
                          ring(64, 82, 34, GOLD[1], 6), line("M48 70 Q48 56 58 44", "#FFFFFF", 4, 0.9)])


def dragon_heart():
    return document(128, [circle(64, 66, 56, "url(#g)", False),
                          path("M64 108 C20 78 14 52 26 36 C38 20 58 24 64 42 C70 24 90 20 102 36 "
                               "C114 52 108 78 64 108 Z", "#D42A3A"),
                          path("M64 92 C36 72 32 56 40 46 C48 38 58 42 64 54 C70 42 80 38 88 46 "
                               "C96 56 92 72 64 92 Z", "#FF6B6B", False),
                          line("M36 48 Q40 36 50 34", "#FFD0D0", 4, 0.9)],
                    [radial("g", [(0, "#FF4A4A", 0.6), (1, "#FF4A4A", 0)])])


def crown_shard():
    return document(128, [poly([(16, 104), (22, 48), (42, 74), (58, 30), (74, 70), (86, 56), (92, 104)],
                               "#7A4CC2"),
                          poly([(16, 104), (92, 104), (92, 90), (16, 90)], "#3B2266", True, None, 2.5),
                          poly([(92, 104), (86, 56), (104, 40), (112, 100)], "#C3A2F2"),
                          circle(58, 30, 7, "#9FE8FF"), circle(42, 97, 5, "#9FE8FF", False),
                          circle(66, 97, 5, "#9FE8FF", False)])


def feather():
    return document(128, [path("M100 14 Q118 56 86 88 Q62 110 30 112 Q46 86 54 60 Q68 26 100 14 Z",
                               "#FFF8E8"),
                          path("M100 14 Q90 60 30 112", "none"),
                          line("M96 22 Q84 64 32 110", GOLD[0], 3),
                          line("M70 50 L58 44 M78 62 L64 58 M66 78 L52 74", "#E8D9B0", 3),
                          path("M100 14 Q110 40 96 60 Q96 36 100 14 Z", GOLD[2], False)])


def item_icons():
    return {
        "item_01": forge_stone(),
        "item_02": crystal("dark"), "item_03": crystal("fire"), "item_04": crystal("light"),
        "item_05": crystal("water"), "item_06": crystal("wind"),
        "item_08": medal(), "item_09": pearl(), "item_10": ember(), "item_11": fang(),
        "item_12": tear(), "item_13": dragon_heart(), "item_14": crown_shard(), "item_15": feather(),
        "item_23": ticket(("#3B2266", "#9B6BE0", "#E7D9FF"), paw(72, 66, "#FFE58A")),
        "item_24": ticket((GOLD[0], GOLD[1], GOLD[3]), small_sword(72, 64, "#3A8FE0")),
    }
