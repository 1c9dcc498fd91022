"""Frames and grade marks of the card and weapon icons: the pet card frame and the weapon tile per
element, and the grade stars 1-5."""
from svg import ELEMENTS, GOLD, OUTLINE, PALETTE, circle, document, line, linear, path, poly, star


def rounded_square(inset, radius):
    a, b = inset, 128 - inset
    r = radius
    return (f"M{a + r} {a} L{b - r} {a} Q{b} {a} {b} {a + r} L{b} {b - r} Q{b} {b} {b - r} {b} "
            f"L{a + r} {b} Q{a} {b} {a} {b - r} L{a} {a + r} Q{a} {a} {a + r} {a} Z")


def pet_card_frame(element):
    # A frame laid over a pet's face: an element-coloured rim with an open centre and a corner gem.
    deep, main, light, glow = PALETTE[element]
    rim = rounded_square(4, 22) + " " + rounded_square(14, 14)
    return document(128, [f'<path d="{rim}" fill="{main}" fill-rule="evenodd" stroke="{OUTLINE}" '
                          f'stroke-width="3" stroke-linejoin="round"/>',
                          line("M20 10 L96 10", glow, 3, 0.6),
                          poly([(112, 100), (122, 112), (112, 124), (102, 112)], light, True, None, 2.5)])


def weapon_tile(element):
    # The tile behind a weapon icon: an element gradient under a gold rim.
    deep, main, light, glow = PALETTE[element]
    return document(128, [path(rounded_square(4, 22), "url(#t)"),
                          f'<path d="{rounded_square(12, 15)}" fill="none" stroke="{GOLD[1]}" '
                          f'stroke-width="3" opacity="0.8"/>',
                          circle(64, 60, 40, light, False, 0.18)],
                    [linear("t", [(0, main), (1, deep)])])


def grade_stars(count):
    width = 26 * count + 4
    return document((width, 30), [poly(star(15 + 26 * k, 15, 12, 5.5, 5), GOLD[1], True, None, 2)
                                  for k in range(count)])


def sprites():
    out = {}
    for element in ELEMENTS:
        out["inframe1_" + element] = pet_card_frame(element)
        out["mainweapon_" + element] = weapon_tile(element)
    for grade in range(1, 6):
        out[f"grade_{grade}"] = grade_stars(grade)
    return out
