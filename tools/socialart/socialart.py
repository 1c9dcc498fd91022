#!/usr/bin/env python3
"""Writes the sprites of the quest, mail, ranking and announcement screens as SVG files.

usage: socialart.py [OUTPUT_FOLDER]     (default assets/sprites)
       socialart.py --check             (exit 1 when a shipped file differs from what this writes)

The jewel icon of rewards ("ui_ruby"), one badge per quest of the quest table ("quest_..."), the
announcement's banner and the promotion's page button icon (normal and pressed). Standard library only; the output is a pure function of this code.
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
WHITE = "#FFFFFF"


def svg(width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + "".join(f"  {line}\n" for line in body) + "</svg>\n"


def gradient(name, top, bottom):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}"/>\n'
            f"    </linearGradient>\n")


def stroke(width=3):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def ruby():
    defs = gradient("gem", "#FF8FA3", "#C2183B") + gradient("facet", "#FFD3DC", "#FF6F8A")
    return svg(64, 64, [
        f'<path d="M14 22 L24 10 L40 10 L50 22 L32 56 Z" fill="url(#gem)" {stroke()}/>',
        '<path d="M14 22 L50 22" stroke="#7A0F27" stroke-width="2"/>',
        '<path d="M24 10 L28 22 L32 56 L36 22 L40 10" fill="none" stroke="#7A0F27" stroke-width="2" '
        'stroke-linejoin="round"/>',
        '<path d="M18 22 L25 12 L28 22 Z" fill="url(#facet)" opacity="0.85"/>',
        f'<circle cx="44" cy="14" r="3" fill="{WHITE}" opacity="0.9"/>',
    ], defs)


# Each quest badge: a round plate in the quest's colour and a white-outlined symbol on it.
def badge(colour_top, colour_bottom, symbol):
    defs = gradient("plate", colour_top, colour_bottom) + gradient("shine", "#FFFFFF", "#FFFFFF")
    return svg(64, 64, [
        f'<circle cx="32" cy="32" r="29" fill="url(#plate)" {stroke(3)}/>',
        f'<path d="M10 26 A23 23 0 0 1 54 26" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.35"/>',
    ] + symbol, defs)


def star(cx, cy, r, fill=GOLD_LIGHT):
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" {stroke(2)}/>'


def sword(x, y, length, angle, fill="#E8EEF7"):
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M-3 0 L-3 {-length} L0 {-length - 6} L3 {-length} L3 0 Z" fill="{fill}" {stroke(2)}/>'
            f'<rect x="-8" y="-1" width="16" height="5" rx="2" fill="{GOLD}" {stroke(2)}/>'
            f'<rect x="-2.5" y="4" width="5" height="9" rx="2" fill="#8A4B22" {stroke(2)}/></g>')


def paw(cx, cy, s, fill=CREAM):
    toes = "".join(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{4.2 * s:.1f}" fill="{fill}" {stroke(2)}/>'
                   for dx, dy in ((-9, -8), (-3, -13), (4, -13), (10, -8)))
    return toes + f'<ellipse cx="{cx}" cy="{cy + 3 * s:.1f}" rx="{10 * s:.1f}" ry="{8 * s:.1f}" fill="{fill}" {stroke(2)}/>'


def card(x, y, angle, fill):
    return (f'<g transform="translate({x} {y}) rotate({angle})"><rect x="-10" y="-14" width="20" height="28" rx="3" '
            f'fill="{fill}" {stroke(2)}/><circle cx="0" cy="0" r="5" fill="{WHITE}" opacity="0.8"/></g>')


def up_arrow(cx, cy, fill="#7CF29A"):
    return (f'<path d="M{cx} {cy - 12} L{cx + 9} {cy} L{cx + 4} {cy} L{cx + 4} {cy + 10} L{cx - 4} {cy + 10} '
            f'L{cx - 4} {cy} L{cx - 9} {cy} Z" fill="{fill}" {stroke(2)}/>')


def cycle_arrows():
    return [f'<path d="M16 30 A16 16 0 0 1 44 20" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M44 12 L46 22 L37 22 Z" fill="{CREAM}"/>',
            f'<path d="M48 34 A16 16 0 0 1 20 44" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M20 52 L18 42 L27 42 Z" fill="{CREAM}"/>']


def quests():
    slime = [f'<path d="M14 46 C14 30 22 18 32 18 C42 18 50 30 50 46 Z" fill="#7CF29A" {stroke()}/>',
             f'<circle cx="26" cy="34" r="3" fill="{OUTLINE}"/>', f'<circle cx="38" cy="34" r="3" fill="{OUTLINE}"/>']
    skull = [f'<path d="M18 16 L24 26 M46 16 L40 26" {stroke(4)} fill="none"/>',
             f'<path d="M20 34 C20 22 26 18 32 18 C38 18 44 22 44 34 L44 42 L20 42 Z" fill="{CREAM}" {stroke()}/>',
             f'<rect x="24" y="42" width="16" height="8" rx="2" fill="{CREAM}" {stroke(2)}/>',
             f'<circle cx="27" cy="32" r="4" fill="{OUTLINE}"/>', f'<circle cx="37" cy="32" r="4" fill="{OUTLINE}"/>']
    bolt = [f'<path d="M36 10 L18 36 L30 36 L26 54 L46 26 L34 26 Z" fill="{GOLD_LIGHT}" {stroke()}/>']
    level = [star(32, 26, 13), up_arrow(32, 46)]
    pets = [paw(24, 32, 0.8), paw(40, 40, 0.8)]
    pet_attack = [paw(28, 36, 1.0), '<path d="M44 14 L40 24 L46 24 L42 34" fill="none" stroke="#FFE58A" '
                  'stroke-width="3" stroke-linecap="round"/>']
    deck = [sword(32, 46, 26, -35), sword(32, 46, 26, 35)]
    pet_rank = [star(20, 40, 8), star(32, 30, 9), star(44, 20, 10)]
    weapon_level = [sword(26, 50, 30, 0), up_arrow(44, 30)]
    flag = [f'<path d="M20 54 L20 12" {stroke(4)}/>',
            f'<path d="M20 14 L46 20 L20 30 Z" fill="#FF7A6B" {stroke()}/>']
    castle = [f'<path d="M14 52 L14 26 L20 26 L20 32 L26 32 L26 26 L38 26 L38 32 L44 32 L44 26 L50 26 L50 52 Z" '
              f'fill="{CREAM}" {stroke()}/>', f'<path d="M28 52 L28 42 C28 38 36 38 36 42 L36 52 Z" fill="{OUTLINE}"/>',
              f'<path d="M32 26 L32 12 L42 16 L32 20" fill="#FF7A6B" {stroke(2)}/>']
    hammer = [f'<g transform="rotate(-35 32 32)"><rect x="29" y="22" width="6" height="30" rx="2" fill="#8A4B22" {stroke(2)}/>'
              f'<rect x="18" y="12" width="28" height="14" rx="3" fill="#C9D2E3" {stroke()}/></g>',
              '<path d="M44 44 L52 40 M44 50 L54 50 M40 54 L46 58" stroke="#FFE58A" stroke-width="3" stroke-linecap="round"/>']
    gem = [f'<path d="M16 26 L24 14 L40 14 L48 26 L32 52 Z" fill="#FF8FA3" {stroke()}/>',
           '<path d="M16 26 L48 26 M24 14 L32 52 L40 14" fill="none" stroke="#7A0F27" stroke-width="2"/>']
    draw = [card(24, 34, -14, "#6FB4FF"), card(40, 32, 12, "#C3A2F2"), star(32, 16, 7)]
    change_card = cycle_arrows() + [card(32, 32, 0, "#C3A2F2")]
    change_weapon = cycle_arrows() + [sword(32, 46, 22, 0)]
    video = [f'<rect x="12" y="18" width="40" height="28" rx="5" fill="{CREAM}" {stroke()}/>',
             f'<path d="M28 24 L40 32 L28 40 Z" fill="#FF7A6B" {stroke(2)}/>',
             f'<path d="M24 52 L40 52" {stroke(4)}/>']
    return {
        "quest_monster": badge("#5FCB7A", "#2F8A4C", slime),
        "quest_boss": badge("#C25B6E", "#7A2235", skull),
        "quest_skill": badge("#6FB4FF", "#2E6FD0", bolt),
        "quest_level": badge("#F2A64C", "#B8661E", level),
        "quest_petcount": badge("#E8902E", "#9A5612", pets),
        "quest_petatk": badge("#D9614A", "#8E2C1C", pet_attack),
        "quest_deckatk": badge("#8C6BD6", "#4C2E96", deck),
        "quest_petrank": badge("#E0B33C", "#9A7412", pet_rank),
        "quest_weaponlevel": badge("#4FB8B0", "#1E7A73", weapon_level),
        "quest_stage": badge("#5E9BE0", "#2C5AA0", flag),
        "quest_bossstage": badge("#9B5FC0", "#5C2A82", castle),
        "quest_destroy": badge("#8A8FA8", "#4D5166", hammer),
        "quest_jewel": badge("#E86A8A", "#A0284A", gem),
        "quest_gotcha": badge("#4C7FD9", "#233F8A", draw),
        "quest_changecard": badge("#B070D0", "#6A2E8E", change_card),
        "quest_changeweapon": badge("#D08A3C", "#8A4E12", change_weapon),
        "quest_ads": badge("#48B8E0", "#1E6E96", video),
    }


def event_banner():
    """The announcement's picture: a festival night over the harbour, room for the text below it."""
    defs = gradient("sky", "#2B2466", "#6A3FA0") + gradient("sea", "#23306E", "#141A40")
    body = ['<rect x="0" y="0" width="520" height="300" rx="18" fill="url(#sky)"/>',
            '<rect x="0" y="210" width="520" height="90" fill="url(#sea)"/>',
            f'<circle cx="420" cy="70" r="34" fill="{CREAM}" opacity="0.9"/>']
    for i, (x, y, r, c) in enumerate(((120, 80, 46, "#FF7A6B"), (250, 60, 36, GOLD_LIGHT), (330, 110, 28, "#7CF29A"))):
        for k in range(12):
            a = math.radians(30 * k + 7 * i)
            body.append(f'<path d="M{x + r * 0.3 * math.cos(a):.1f} {y + r * 0.3 * math.sin(a):.1f} '
                        f'L{x + r * math.cos(a):.1f} {y + r * math.sin(a):.1f}" stroke="{c}" stroke-width="4" '
                        'stroke-linecap="round"/>')
        body.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>')
    for k in range(9):
        x = 30 + 58 * k
        body.append(f'<path d="M{x} 210 L{x} 180 L{x + 20} 168 L{x + 40} 180 L{x + 40} 210 Z" fill="#1A1433"/>')
        body.append(f'<rect x="{x + 14}" y="186" width="10" height="12" fill="{GOLD}" opacity="0.85"/>')
    body += [f'<path d="M0 240 Q130 226 260 240 T520 240" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2" opacity="0.5"/>',
             f'<rect x="3" y="3" width="514" height="294" rx="16" fill="none" stroke="{GOLD}" stroke-width="6"/>']
    return svg(520, 300, body, defs)


def social_page_icon(pressed):
    """The promotion window's page button: a speech bubble with a heart, the community's sign."""
    top, bottom = ("#FFE58A", "#F2A64C") if pressed else ("#8FC7FF", "#3F7FE0")
    defs = gradient("bubble", top, bottom)
    return svg(64, 64, [
        f'<path d="M10 12 L54 12 Q58 12 58 16 L58 40 Q58 44 54 44 L28 44 L16 56 L18 44 L10 44 Q6 44 6 40 '
        f'L6 16 Q6 12 10 12 Z" fill="url(#bubble)" {stroke()}/>',
        f'<path d="M32 38 C20 30 20 20 26 19 C29 18 31 20 32 22 C33 20 35 18 38 19 C44 20 44 30 32 38 Z" '
        f'fill="{WHITE}" {stroke(2)}/>',
    ], defs)


def all_sprites():
    sprites = {"ui_ruby": ruby(), "event_banner": event_banner(), "social_page_icon": social_page_icon(False),
               "social_page_icon_press": social_page_icon(True)}
    sprites.update(quests())
    return sprites


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(ROOT, "assets", "sprites")
    files = {name + ".svg": text for name, text in all_sprites().items()}
    return shipped.sync(files, folder, "tools/socialart", "python3 tools/socialart/socialart.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
