"""Pet passive icons: a round badge per passive, its ring in the colour of what the passive helps
(green for health, blue for mana and skills, red for attack, gold for rewards, the element's colour
for the element passives) and a glyph of its effect in the middle."""
from svg import GOLD, PALETTE, ELEMENTS, circle, document, line, path, poly, ring, star

HEALTH = ("#1E6B45", "#3FB370", "#A8EFC2", "#E4FFF0")
MANA = ("#1F4F99", "#3A8FE0", "#9FD4FF", "#E3F4FF")
MIGHT = ("#9E2A1E", "#E2553A", "#FFB36B", "#FFE7B8")
SKILL = ("#3B2266", "#7A4CC2", "#C3A2F2", "#E7D9FF")


def badge(colors, glyph):
    deep, main, light, glow = colors
    return document(64, [circle(32, 32, 29, deep), circle(32, 32, 23, main, False),
                         ring(32, 32, 26, light, 2, 0.7)] + glyph +
                    [line("M12 22 Q18 9 32 7", "#FFFFFF", 3, 0.4)])


def heart(fill):
    return path("M32 48 C18 38 14 31 14 25 C14 19 19 15 24 15 C28 15 31 18 32 21 C33 18 36 15 40 15 "
                "C45 15 50 19 50 25 C50 31 46 38 32 48 Z", fill, True, None, 2)


def sword(fill, turn=45):
    return poly([(30, 12), (34, 12), (34, 40), (40, 40), (40, 44), (34, 44), (34, 52), (30, 52), (30, 44),
                 (24, 44), (24, 40), (30, 40)], fill, True, None, 2).replace(
        "/>", f' transform="rotate({turn} 32 32)"/>')


def paw(fill):
    return [path("M32 46 C24 46 20 42 21 37 C22 33 26 31 32 31 C38 31 42 33 43 37 C44 42 40 46 32 46 Z",
                 fill, True, None, 2),
            circle(21, 27, 4.5, fill, True, None, 2), circle(28, 21, 4.5, fill, True, None, 2),
            circle(36, 21, 4.5, fill, True, None, 2), circle(43, 27, 4.5, fill, True, None, 2)]


def arrow_up(fill, x=44, y=18):
    return poly([(x, y - 8), (x + 8, y + 2), (x + 3, y + 2), (x + 3, y + 10), (x - 3, y + 10), (x - 3, y + 2),
                 (x - 8, y + 2)], fill, True, None, 2)


def glyph(index):
    """The glyph and ring colours of passive `index` (0-22)."""
    if index == 0:
        return HEALTH, [heart("#FF8FA3"), line("M32 24 L32 38 M25 31 L39 31", "#FFFFFF", 4)]
    if index == 1:
        return MIGHT, [sword("#E8EEF7"), line("M14 40 A18 18 0 0 0 40 50", "#FFE58A", 3)]
    if index == 2:
        return MANA, [path("M32 12 C40 24 46 31 46 38 A14 14 0 0 1 18 38 C18 31 24 24 32 12 Z", "#9FD4FF",
                           True, None, 2), line("M26 38 Q26 31 31 27", "#FFFFFF", 3, 0.8)]
    if index == 3:
        return HEALTH, [line("M20 16 L28 48 M30 14 L36 48 M40 16 L44 46", "#FFFFFF", 4)]
    if index == 4:
        return SKILL, [poly([(20, 14), (44, 14), (34, 32), (44, 50), (20, 50), (30, 32)], "#E7D9FF", True,
                            None, 2), poly([(26, 46), (38, 46), (32, 38)], "#F2C94C", False)]
    if index == 5:
        return SKILL, [poly([(16, 18), (28, 32), (16, 46), (22, 46), (34, 32), (22, 18)], "#FFE58A", True,
                            None, 2),
                       poly([(30, 18), (42, 32), (30, 46), (36, 46), (48, 32), (36, 18)], "#FFFFFF", True,
                            None, 2)]
    if index == 6:
        return HEALTH, [path("M32 12 L48 18 L46 36 C44 44 38 48 32 52 C26 48 20 44 18 36 L16 18 Z",
                             "#AEB9CC", True, None, 2), line("M32 18 L32 46", "#FFFFFF", 3, 0.6)]
    if index == 7:
        return MIGHT, [sword("#E8EEF7", 0), arrow_up("#FFE58A", 46, 22)]
    if index == 8:
        return SKILL, [poly(star(32, 32, 18, 8, 5), "#FFE58A", True, None, 2), ring(32, 32, 22, "#E7D9FF", 3)]
    if index == 9:
        return GOLD, [poly([(20, 14), (40, 12), (44, 48), (24, 50)], "#FFFFFF", True, None, 2),
                      poly(star(32, 31, 8, 3.5, 5), "#E2553A", False)]
    if index == 10:
        return GOLD, [circle(32, 32, 14, "#FFE58A"), poly(star(32, 32, 8, 3.5, 5), "#F2C94C", True, None,
                                                           1.5), arrow_up("#3FB370", 46, 18)]
    if index == 11:
        return GOLD, [poly([(32, 12), (46, 26), (32, 52), (18, 26)], "#9FD4FF", True, None, 2),
                      line("M18 26 L46 26 M32 12 L32 52", "#FFFFFF", 2, 0.6)]
    if index == 12:
        return GOLD, [sword("#E8EEF7"), poly(star(46, 18, 6, 2.5, 4), "#FFFFFF", False)]
    if 13 <= index <= 17:
        element = ELEMENTS[index - 13]
        return PALETTE[element], paw(PALETTE[element][3])
    element = ELEMENTS[index - 18]
    return PALETTE[element], [sword(PALETTE[element][3])]


def icon(index):
    colors, items = glyph(max(0, min(22, index)))
    return badge(colors, items)
