#!/usr/bin/env python3
"""Writes the shop's sprites and the desktop sandbox's (store sheet, advertisement) as SVG files.

usage: shopart.py [OUTPUT_FOLDER]     (default assets/sprites)
       shopart.py --check             (exit 1 when a shipped file differs from what this writes)

The card-lottery offer, five jewel packs, eleven event packages, the summon glow and burst of the
lottery results, and the sandbox store's sheet parts and stand-in advertisement. Standard library only;
the output is a pure function of this code.
"""
import math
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
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + "".join(f"  {line}\n" for line in body) + "</svg>\n"


def linear(name, top, bottom, top_opacity=1, bottom_opacity=1, x2="0%", y2="100%"):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'      <stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/>\n'
            f"    </linearGradient>\n")


def radial(name, inner, outer, inner_opacity=1, outer_opacity=0):
    return (f'    <radialGradient id="{name}" cx="50%" cy="50%" r="50%">\n'
            f'      <stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>\n'
            f'      <stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>\n'
            f"    </radialGradient>\n")


def star(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(rotation + 180 * k / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def sparkle(cx, cy, size, colour="#FFFFFF", opacity=0.9):
    return (f'<polygon points="{star(cx, cy, size, size * 0.22, 4, -90)}" fill="{colour}" '
            f'opacity="{opacity}"/>')


# --- The lottery offer and its result effects --------------------------------------------------------

def card(x, y, w, h, angle, fill, stroke=OUTLINE):
    return (f'<g transform="rotate({angle} {x + w / 2} {y + h})">'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="5"/></g>')


def lottery_offer():
    defs = (linear("back", "#9C6BE0", "#4B2A8C") + linear("front", GOLD_LIGHT, "#E0A530") +
            radial("halo", "#FFF4C2", "#FFD76A", 0.9, 0))
    body = ['<circle cx="128" cy="120" r="118" fill="url(#halo)"/>',
            card(58, 48, 96, 140, -18, "url(#back)"),
            card(102, 48, 96, 140, 18, "url(#back)"),
            card(80, 40, 96, 144, 0, "url(#front)"),
            '<rect x="92" y="52" width="72" height="120" rx="8" fill="none" stroke="#FFFFFF" stroke-width="3" '
            'opacity="0.6"/>',
            f'<polygon points="{star(128, 110, 34, 14)}" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="4" '
            'stroke-linejoin="round"/>',
            f'<polygon points="{star(128, 110, 14, 6)}" fill="{VIOLET_LIGHT}"/>',
            sparkle(40, 44, 14), sparkle(214, 70, 11), sparkle(204, 196, 9), sparkle(52, 186, 8)]
    return svg(256, 256, body, defs)


def summon_glow():
    return svg(256, 256, ['<circle cx="128" cy="128" r="128" fill="url(#glow)"/>'],
               radial("glow", "#FFF6D0", "#F2C94C", 0.95, 0))


def summon_burst():
    rays = []
    for k in range(16):
        a = math.radians(22.5 * k)
        w = 0.09 if k % 2 == 0 else 0.05
        r = 126 if k % 2 == 0 else 96
        p1 = (128 + 24 * math.cos(a - w * 3), 128 + 24 * math.sin(a - w * 3))
        p2 = (128 + r * math.cos(a), 128 + r * math.sin(a))
        p3 = (128 + 24 * math.cos(a + w * 3), 128 + 24 * math.sin(a + w * 3))
        rays.append(f'<polygon points="{p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f} {p3[0]:.1f},{p3[1]:.1f}" '
                    f'fill="url(#ray)" opacity="{0.85 if k % 2 == 0 else 0.6}"/>')
    defs = radial("ray", "#FFFFFF", GOLD, 1, 0.2) + radial("core", "#FFFFFF", GOLD_LIGHT, 1, 0)
    return svg(256, 256, rays + ['<circle cx="128" cy="128" r="56" fill="url(#core)"/>',
                                 sparkle(60, 70, 12), sparkle(200, 88, 10), sparkle(178, 204, 12)], defs)


# --- Jewel packs ------------------------------------------------------------------------------------

def gem(cx, cy, s, grad):
    """A cut gem of half-width s: crown, table and pavilion."""
    top = cy - s * 0.55
    girdle = cy - s * 0.1
    return [
        f'<polygon points="{cx - s * 0.55:.1f},{top:.1f} {cx + s * 0.55:.1f},{top:.1f} {cx + s:.1f},{girdle:.1f} '
        f'{cx:.1f},{cy + s:.1f} {cx - s:.1f},{girdle:.1f}" fill="url(#{grad})" stroke="{OUTLINE}" '
        f'stroke-width="{max(2.5, s * 0.09):.1f}" stroke-linejoin="round"/>',
        f'<polygon points="{cx - s * 0.55:.1f},{top:.1f} {cx + s * 0.55:.1f},{top:.1f} {cx + s * 0.3:.1f},'
        f'{girdle:.1f} {cx - s * 0.3:.1f},{girdle:.1f}" fill="#FFFFFF" opacity="0.45"/>',
        f'<path d="M{cx - s:.1f} {girdle:.1f} L{cx + s:.1f} {girdle:.1f} M{cx - s * 0.3:.1f} {girdle:.1f} '
        f'L{cx:.1f} {cy + s:.1f} L{cx + s * 0.3:.1f} {girdle:.1f}" stroke="{OUTLINE}" stroke-width="1.6" '
        f'fill="none" opacity="0.5"/>',
    ]


# Where the gems of each pack sit: (x, y, half-width); bigger packs pile more and larger gems.
JEWEL_PILES = [
    [(80, 84, 40)],
    [(58, 96, 30), (102, 86, 36)],
    [(50, 104, 26), (110, 104, 26), (80, 76, 36)],
    [(42, 110, 22), (118, 110, 22), (62, 82, 26), (100, 78, 30)],
    [(34, 114, 20), (126, 114, 20), (80, 118, 22), (56, 84, 24), (104, 84, 24), (80, 54, 28)],
]
JEWEL_COLOURS = [("#9FF3FF", "#2E9BD6"), ("#B8F7C8", "#2FAE6A"), ("#FFC8F0", "#C0398F"),
                 ("#FFE79A", "#D9901C"), ("#E2C8FF", "#7A3FD0")]


def jewel_pack(level):
    light, dark = JEWEL_COLOURS[level]
    defs = linear("gem", light, dark) + radial("halo", light, dark, 0.55, 0)
    body = ['<circle cx="80" cy="86" r="76" fill="url(#halo)"/>']
    if level >= 3:
        body.append(f'<ellipse cx="80" cy="136" rx="66" ry="12" fill="{OUTLINE}" opacity="0.35"/>')
    for x, y, s in JEWEL_PILES[level]:
        body += gem(x, y, s, "gem")
    body += [sparkle(26 + 10 * level, 30, 9), sparkle(138, 46 + 6 * level, 7)]
    return svg(160, 160, body, defs)


# --- Event packages ---------------------------------------------------------------------------------

PACK_COLOURS = ["#6FCF97", "#56CCF2", "#F2994A", "#9B51E0", "#F2C94C", "#EB5757", "#2D9CDB", "#BB6BD9",
                "#27AE60", "#F299C1", "#4F4FBF"]


def event_pack(number):
    colour = PACK_COLOURS[(number - 1) % len(PACK_COLOURS)]
    defs = (linear("box", colour, OUTLINE, 1, 0.55) + linear("lid", "#FFFFFF", colour, 0.5, 1) +
            radial("halo", colour, colour, 0.45, 0))
    body = ['<circle cx="80" cy="84" r="76" fill="url(#halo)"/>',
            f'<rect x="30" y="70" width="100" height="72" rx="8" fill="url(#box)" stroke="{OUTLINE}" '
            'stroke-width="4"/>',
            f'<rect x="22" y="52" width="116" height="26" rx="7" fill="url(#lid)" stroke="{OUTLINE}" '
            'stroke-width="4"/>',
            f'<rect x="72" y="52" width="16" height="90" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="3"/>',
            f'<path d="M80 52 C60 30 44 38 52 50 C56 55 68 54 80 52 Z" fill="{GOLD}" stroke="{OUTLINE}" '
            'stroke-width="3.5" stroke-linejoin="round"/>',
            f'<path d="M80 52 C100 30 116 38 108 50 C104 55 92 54 80 52 Z" fill="{GOLD}" stroke="{OUTLINE}" '
            'stroke-width="3.5" stroke-linejoin="round"/>',
            f'<circle cx="80" cy="52" r="7" fill="{GOLD_LIGHT}" stroke="{OUTLINE}" stroke-width="3"/>',
            f'<polygon points="{star(122, 36, 17, 7)}" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3" '
            'stroke-linejoin="round"/>']
    # A row of dots tells the packages apart at a glance: one per step up the table.
    for k in range(min(number, 6)):
        body.append(f'<circle cx="{46 + k * 13.6:.1f}" cy="122" r="3.6" fill="#FFFFFF" opacity="0.85"/>')
    return svg(160, 160, body, defs)


# --- The desktop sandbox: store sheet and advertisement ---------------------------------------------

def sandbox_sheet():
    return svg(96, 96, ['<rect x="0" y="0" width="96" height="96" rx="28" fill="#FFFFFF"/>',
                        '<rect x="0" y="60" width="96" height="36" fill="#FFFFFF"/>'])


def sandbox_row():
    return svg(96, 96, ['<rect x="1" y="1" width="94" height="94" rx="18" fill="#F1F3F4" stroke="#DADCE0" '
                        'stroke-width="2"/>'])


def sandbox_button():
    return svg(96, 96, ['<rect x="0" y="0" width="96" height="96" rx="22" fill="#01875F"/>',
                        '<rect x="4" y="4" width="88" height="30" rx="14" fill="#FFFFFF" opacity="0.10"/>'])


def sandbox_handle():
    return svg(80, 10, ['<rect x="0" y="0" width="80" height="10" rx="5" fill="#DADCE0"/>'])


def sandbox_divider():
    return svg(64, 2, ['<rect x="0" y="0" width="64" height="2" fill="#E8EAED"/>'])


def sandbox_store_icon():
    return svg(44, 44, ['<rect x="2" y="2" width="40" height="40" rx="10" fill="#01875F"/>',
                        '<polygon points="15,11 33,22 15,33" fill="#FFFFFF"/>',
                        '<polygon points="15,11 24,22 15,33" fill="#B8F0D8"/>'])


def sandbox_card_icon():
    return svg(56, 40, ['<rect x="2" y="2" width="52" height="36" rx="6" fill="#3C4043"/>',
                        '<rect x="2" y="10" width="52" height="7" fill="#202124"/>',
                        f'<rect x="8" y="24" width="14" height="9" rx="2" fill="{GOLD}"/>',
                        '<rect x="28" y="27" width="20" height="3" rx="1.5" fill="#BDC1C6"/>'])


def sandbox_done():
    return svg(96, 96, ['<circle cx="48" cy="48" r="44" fill="#01875F"/>',
                        '<path d="M28 50 L42 64 L70 34" fill="none" stroke="#FFFFFF" stroke-width="9" '
                        'stroke-linecap="round" stroke-linejoin="round"/>'])


def sandbox_failed():
    return svg(96, 96, ['<circle cx="48" cy="48" r="44" fill="#D93025"/>',
                        '<path d="M32 32 L64 64 M64 32 L32 64" stroke="#FFFFFF" stroke-width="9" '
                        'stroke-linecap="round"/>'])


def ad_close():
    return svg(64, 64, ['<circle cx="32" cy="32" r="28" fill="#202124" opacity="0.85" stroke="#FFFFFF" '
                        'stroke-width="3"/>',
                        '<path d="M22 22 L42 42 M42 22 L22 42" stroke="#FFFFFF" stroke-width="5" '
                        'stroke-linecap="round"/>'])


def ad_poster():
    defs = (linear("sky", "#2B1B5A", "#FF9A5A") + radial("sun", "#FFF3C4", "#FFB347", 1, 0) +
            linear("hill", "#3A2466", "#1A1033") + linear("cup", "#FFFFFF", "#E7D8C9") +
            linear("tea", "#C8702E", "#7A3A12"))
    body = ['<rect x="0" y="0" width="640" height="900" fill="url(#sky)"/>',
            '<circle cx="320" cy="520" r="260" fill="url(#sun)"/>',
            '<path d="M0 640 C120 580 220 600 320 640 C430 682 530 600 640 620 L640 900 L0 900 Z" fill="url(#hill)"/>',
            '<ellipse cx="320" cy="610" rx="170" ry="26" fill="#140B26" opacity="0.5"/>',
            f'<path d="M180 470 L460 470 C452 560 400 610 320 610 C240 610 188 560 180 470 Z" fill="url(#cup)" '
            f'stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round"/>',
            f'<path d="M458 494 C520 490 526 560 452 568" fill="none" stroke="{OUTLINE}" stroke-width="22" '
            'stroke-linecap="round"/>',
            '<path d="M458 494 C520 490 526 560 452 568" fill="none" stroke="#FFFFFF" stroke-width="12" '
            'stroke-linecap="round"/>',
            f'<ellipse cx="320" cy="472" rx="140" ry="20" fill="url(#tea)" stroke="{OUTLINE}" stroke-width="6"/>',
            f'<polygon points="{star(320, 540, 26, 11)}" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4" '
            'stroke-linejoin="round"/>']
    for x, y, s in [(90, 140, 14), (520, 110, 18), (460, 260, 10), (150, 330, 12), (560, 380, 9), (70, 470, 8)]:
        body.append(sparkle(x, y, s, "#FFF6D6", 0.8))
    return svg(640, 900, body, defs)


def ad_steam():
    body = []
    for k, x in enumerate((70, 110, 150)):
        body.append(f'<path d="M{x} 210 C{x - 30} 170 {x + 30} 130 {x} 90 C{x - 28} 56 {x + 20} 30 {x} 10" '
                    f'fill="none" stroke="#FFFFFF" stroke-width="{14 - 3 * k}" stroke-linecap="round" '
                    f'opacity="{0.55 - 0.1 * k:.2f}"/>')
    return svg(220, 220, body)


def all_sprites():
    sprites = {
        "shop_gotcha": lottery_offer(),
        "shop_summon_glow": summon_glow(),
        "shop_summon_burst": summon_burst(),
        "sandbox_sheet": sandbox_sheet(),
        "sandbox_row": sandbox_row(),
        "sandbox_button": sandbox_button(),
        "sandbox_handle": sandbox_handle(),
        "sandbox_divider": sandbox_divider(),
        "sandbox_store_icon": sandbox_store_icon(),
        "sandbox_card_icon": sandbox_card_icon(),
        "sandbox_done": sandbox_done(),
        "sandbox_failed": sandbox_failed(),
        "sandbox_ad_close": ad_close(),
        "sandbox_ad_poster": ad_poster(),
        "sandbox_ad_steam": ad_steam(),
    }
    for level in range(5):
        sprites[f"shop_jewel_{level + 1}"] = jewel_pack(level)
    for number in range(1, 12):
        sprites[f"shop_pack_{number:02d}"] = event_pack(number)
    return sprites


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(ROOT, "assets", "sprites")
    files = {name + ".svg": text for name, text in all_sprites().items()}
    return shipped.sync(files, folder, "tools/shopart", "python3 tools/shopart/shopart.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
