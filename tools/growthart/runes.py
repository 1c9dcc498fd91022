"""Skill rune icons and the rune slot's ring and lock.

Rune 4k + r belongs to skill k. Each is a hexagonal stone in the element colour of its skill (Fourfold
Slash dark, Gale Flurry wind, Flame Barrage fire, Starburst light) with a carved sign of its place r and
the element's mark in a corner, so a rune's skill and element show at a glance."""
import math

from svg import GOLD, OUTLINE, PALETTE, circle, document, line, path, poly, ring, star

SKILL_ELEMENTS = ["dark", "wind", "fire", "light"]


def hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.pi / 3 * k + math.pi / 6), cy + r * math.sin(math.pi / 3 * k + math.pi / 6))
            for k in range(6)]


def carved(place, color):
    """The sign of a rune's place in its skill's list: four distinct carvings."""
    signs = [
        "M32 16 L32 48",
        "M24 48 L24 18 L40 28 L40 48",
        "M32 48 L32 16 M20 22 L32 32 L44 22",
        "M32 14 L44 30 L32 46 L20 30 Z M26 46 L20 52 M38 46 L44 52",
    ]
    return line(signs[place % 4], color, 5)


def element_mark(element, cx, cy):
    deep, main, light, glow = PALETTE[element]
    items = [circle(cx, cy, 9, deep, True, None, 2)]
    if element == "dark":
        items.append(path(f"M{cx + 2} {cy - 6} A6 6 0 1 0 {cx + 6} {cy + 2} A4.5 4.5 0 1 1 {cx + 2} {cy - 6} Z",
                          glow, False))
    elif element == "fire":
        items.append(path(f"M{cx} {cy - 6} C{cx + 5} {cy - 1} {cx + 5} {cy + 5} {cx} {cy + 6} "
                          f"C{cx - 5} {cy + 5} {cx - 5} {cy} {cx} {cy - 6} Z", light, False))
    elif element == "light":
        items.append(poly(star(cx, cy, 7, 3, 4), glow, False))
    else:
        items.append(line(f"M{cx - 5} {cy - 2} L{cx + 3} {cy - 2} M{cx - 5} {cy + 3} L{cx + 5} {cy + 3}", glow, 2.5))
    return items


def icon(index):
    skill, place = divmod(max(0, index), 4)
    element = SKILL_ELEMENTS[skill % 4]
    deep, main, light, glow = PALETTE[element]
    items = [poly(hexagon(32, 33, 28), deep), poly(hexagon(32, 31, 23), main, False),
             line("M14 22 L32 10 L50 22", light, 3, 0.7), carved(place, glow)]
    items += element_mark(element, 50, 50)
    return document(64, items)


def slot_sprites():
    return {
        # The chosen rune's ring: gold with four corner studs.
        "rune_selected": document(102, [ring(51, 51, 46, GOLD[1], 6), ring(51, 51, 46, GOLD[3], 2, 0.8)] +
                                  [circle(51 + 46 * math.cos(a), 51 + 46 * math.sin(a), 5, GOLD[2], True, None, 2)
                                   for a in (math.pi / 4, 3 * math.pi / 4, 5 * math.pi / 4, 7 * math.pi / 4)]),
        # The rune's place on its skill row.
        "rune_slot_frame": document(72, ['<rect x="2" y="2" width="68" height="68" rx="14" fill="#1A1433" '
                                         'stroke="#7A4CC2" stroke-width="3"/>']),
        # A locked rune lies under a dark veil.
        "rune_lock_shade": document(86, [f'<rect x="2" y="2" width="82" height="82" rx="16" fill="{OUTLINE}" '
                                         'opacity="0.72"/>']),
    }
