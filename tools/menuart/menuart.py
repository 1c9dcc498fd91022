#!/usr/bin/env python3
"""Writes the main menu bar's and the currency counters' sprites as SVG files.

usage: menuart.py [OUTPUT_FOLDER]     (default assets/sprites)
       menuart.py --check             (exit 1 when a shipped file differs from what this writes)

The bar background, the button cell, six menu icons (character, pets, weapons, bag, shop, options),
the new-mark badge and the counter pill. Standard library only; the output is a pure function of
this code.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genkit"))

import shipped  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

OUTLINE = "#241B33"
GOLD = "#F2C94C"
GOLD_LIGHT = "#FFE58A"
CREAM = "#FFF4D6"
VIOLET = "#7A4CC2"
VIOLET_LIGHT = "#C3A2F2"


def svg(width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + "".join(f"  {line}\n" for line in body) + "</svg>\n"


def vertical_gradient(name, top, bottom, top_opacity=1, bottom_opacity=1):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/>\n'
            f"    </linearGradient>\n")


def bar_background():
    defs = vertical_gradient("bar", "#3A2C6B", "#1A1433")
    return svg(640, 108, [
        '<rect x="0" y="0" width="640" height="108" fill="url(#bar)"/>',
        f'<rect x="0" y="0" width="640" height="4" fill="{GOLD}"/>',
        '<rect x="0" y="4" width="640" height="2" fill="#FFFFFF" opacity="0.18"/>',
    ] + [f'<rect x="{round(640 * i / 6) - 1}" y="18" width="2" height="74" fill="#FFFFFF" opacity="0.08"/>'
         for i in range(1, 6)], defs)


def button_cell():
    defs = vertical_gradient("cell", "#FFFFFF", "#FFFFFF", 0.10, 0.02)
    return svg(100, 100, [
        '<rect x="4" y="4" width="92" height="92" rx="20" fill="url(#cell)"/>',
        '<rect x="4" y="4" width="92" height="92" rx="20" fill="none" stroke="#FFFFFF" stroke-opacity="0.10" '
        'stroke-width="2"/>',
    ], defs)


def icon(body, defs=""):
    return svg(64, 64, body, defs)


def icon_character():
    defs = vertical_gradient("skin", "#FFE2C4", "#F2B98A") + vertical_gradient("coat", "#6FB4FF", "#2E6FD0")
    return icon([
        f'<path d="M12 58 C12 42 20 36 32 36 C44 36 52 42 52 58 Z" fill="url(#coat)" stroke="{OUTLINE}" '
        'stroke-width="3" stroke-linejoin="round"/>',
        f'<circle cx="32" cy="22" r="13" fill="url(#skin)" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<path d="M19 20 C19 9 27 6 32 6 C40 6 46 10 45 20 C41 14 35 13 30 15 C26 16 22 17 19 20 Z" '
        f'fill="#8A4B22" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>',
        f'<path d="M26 40 L32 48 L38 40" fill="none" stroke="{GOLD_LIGHT}" stroke-width="3" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ], defs)


def icon_pet():
    defs = vertical_gradient("fur", "#FFD27A", "#E8902E")
    return icon([
        f'<path d="M14 26 L12 8 L26 18 Z" fill="url(#fur)" stroke="{OUTLINE}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        f'<path d="M50 26 L52 8 L38 18 Z" fill="url(#fur)" stroke="{OUTLINE}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        f'<ellipse cx="32" cy="36" rx="21" ry="19" fill="url(#fur)" stroke="{OUTLINE}" stroke-width="3"/>',
        '<ellipse cx="32" cy="44" rx="10" ry="7" fill="#FFF2D6"/>',
        f'<circle cx="24" cy="33" r="3.2" fill="{OUTLINE}"/>',
        f'<circle cx="40" cy="33" r="3.2" fill="{OUTLINE}"/>',
        f'<path d="M29 41 L35 41 L32 44 Z" fill="{OUTLINE}"/>',
        '<circle cx="25" cy="32" r="1" fill="#FFFFFF"/>',
        '<circle cx="41" cy="32" r="1" fill="#FFFFFF"/>',
    ], defs)


def icon_weapon():
    defs = vertical_gradient("blade", "#FFFFFF", "#AEB9CC")
    return icon([
        f'<path d="M46 6 L58 6 L58 18 L28 46 L18 36 Z" fill="url(#blade)" stroke="{OUTLINE}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        '<path d="M52 12 L26 38" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>',
        f'<path d="M12 32 L32 52" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>',
        f'<path d="M12 32 L32 52" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M20 44 L8 56" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>',
        '<path d="M20 44 L8 56" stroke="#8A4B22" stroke-width="4" stroke-linecap="round"/>',
        f'<circle cx="7" cy="57" r="4" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5"/>',
    ], defs)


def icon_bag():
    defs = vertical_gradient("bag", "#D49A5C", "#8F5A2C")
    return icon([
        f'<path d="M22 18 C22 8 42 8 42 18" fill="none" stroke="{OUTLINE}" stroke-width="6" '
        'stroke-linecap="round"/>',
        '<path d="M22 18 C22 8 42 8 42 18" fill="none" stroke="#C98A4A" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M10 24 C10 18 14 16 20 16 L44 16 C50 16 54 18 54 24 L54 52 C54 57 50 59 45 59 L19 59 '
        f'C14 59 10 57 10 52 Z" fill="url(#bag)" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="M10 30 L54 30" stroke="{OUTLINE}" stroke-width="2.5" opacity="0.5"/>',
        f'<rect x="26" y="25" width="12" height="12" rx="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5"/>',
        '<path d="M16 38 L16 52" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.35"/>',
    ], defs)


def icon_shop():
    defs = vertical_gradient("roof", "#FF8A7A", "#D9443A")
    stripes = "".join(
        f'<path d="M{8 + 12 * i} 10 L{20 + 12 * i} 10 L{20 + 12 * i} 26 L{8 + 12 * i} 26 Z" fill="#FFF4D6"/>'
        for i in range(0, 4, 2))
    return icon([
        f'<rect x="12" y="26" width="40" height="30" rx="3" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<rect x="26" y="38" width="12" height="18" rx="2" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="2.5"/>',
        f'<path d="M8 10 L56 10 L58 26 L6 26 Z" fill="url(#roof)" stroke="{OUTLINE}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        stripes,
        f'<path d="M8 10 L56 10 L58 26 L6 26 Z" fill="none" stroke="{OUTLINE}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        f'<circle cx="47" cy="44" r="5" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5"/>',
    ], defs)


def icon_options():
    import math
    defs = vertical_gradient("gear", "#E8EEF7", "#8E9BB3")
    teeth = []
    for k in range(8):
        a = math.radians(45 * k)
        cx, cy = 32 + 21 * math.cos(a), 32 + 21 * math.sin(a)
        teeth.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="6.5" fill="url(#gear)" stroke="{OUTLINE}" '
                     'stroke-width="3"/>')
    return icon(teeth + [
        '<circle cx="32" cy="32" r="20" fill="url(#gear)"/>',
        f'<circle cx="32" cy="32" r="8" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="3"/>',
        '<circle cx="32" cy="32" r="15" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.5"/>',
    ], defs)


def new_mark():
    defs = vertical_gradient("mark", "#FF7A6B", "#D92E3A")
    return svg(32, 32, [
        '<circle cx="16" cy="16" r="13.5" fill="url(#mark)" stroke="#FFFFFF" stroke-width="3"/>',
        '<path d="M16 8 L16 18" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>',
        '<circle cx="16" cy="23.5" r="2.4" fill="#FFFFFF"/>',
    ], defs)


def counter_pill():
    defs = vertical_gradient("pill", "#2E2356", "#1A1433", 0.92, 0.92)
    return svg(230, 40, [
        '<rect x="2" y="2" width="226" height="36" rx="18" fill="url(#pill)" stroke="#F2C94C" stroke-width="3"/>',
        '<rect x="8" y="6" width="214" height="10" rx="5" fill="#FFFFFF" opacity="0.08"/>',
    ], defs)


def all_sprites():
    return {
        "menu_bar_bg": bar_background(),
        "menu_btn_cell": button_cell(),
        "menu_icon_char": icon_character(),
        "menu_icon_pet": icon_pet(),
        "menu_icon_weapon": icon_weapon(),
        "menu_icon_inven": icon_bag(),
        "menu_icon_shop": icon_shop(),
        "menu_icon_option": icon_options(),
        "menu_new_mark": new_mark(),
        "counter_pill": counter_pill(),
    }


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(ROOT, "assets", "sprites")
    files = {name + ".svg": text for name, text in all_sprites().items()}
    return shipped.sync(files, folder, "tools/menuart", "python3 tools/menuart/menuart.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
