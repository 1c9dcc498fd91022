"""Sprites of the weapon screens: the enchant, level-up, upgrade, destroy and exchange effects, the
placeholder icon of a weapon kind the table lacks, the arrow between a weapon now and after its
upgrade, and the upgrade stars "slot_on0" and "slot_on6" ... "slot_on10" (the battle-point pips
"slot_on1" ... "slot_on5" serve one to five upgrades).

Effects glow like the battle's (no outline, soft halos under bright cores); icons are outlined.
"""
import math

from svg import GOLD, STEEL, circle, document, fmt, line, linear, path, poly, radial, ring, star


def fading(gid, stops, vertical=True):
    """A linear gradient whose stops are (offset, colour, opacity)."""
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def halo(gid, color, alpha=0.8):
    return radial(gid, [(0, color, alpha), (0.55, color, alpha * 0.35), (1, color, 0)])


def rays(cx, cy, count, r1, r2, color, width, turn=0.0, alpha=None):
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count + turn
        out.append(line(f"M{fmt(cx + r1 * math.cos(a))} {fmt(cy + r1 * math.sin(a))} "
                        f"L{fmt(cx + r2 * math.cos(a))} {fmt(cy + r2 * math.sin(a))}", color, width, alpha))
    return out


def weapon_get():
    # A weapon bought: a golden eight-point burst with white sparkles.
    return document(256, [circle(128, 128, 120, "url(#h)", False),
                          poly(star(128, 128, 118, 40, 8), "#FFC845", False, 0.8),
                          poly(star(128, 128, 70, 24, 8, math.pi / 8), "#FFF1A8", False),
                          circle(128, 128, 20, "#FFFFFF", False)]
                    + [poly(star(x, y, 16, 5, 4), "#FFFFFF", False) for x, y in ((54, 60), (206, 82), (186, 208))]
                    + rays(128, 128, 12, 84, 116, "#FFF8D6", 4), [halo("h", "#FFD24A", 0.7)])


def enchant_glow():
    # Behind the weapon while the enchant button is held: a violet-blue glow in a ring of runes.
    marks = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        x, y = 128 + 100 * math.cos(a), 128 + 100 * math.sin(a)
        marks.append(poly([(x, y - 9), (x + 7, y), (x, y + 9), (x - 7, y)], "#E3F4FF", False, 0.9))
    return document(256, [circle(128, 128, 124, "url(#h)", False), ring(128, 128, 100, "#9FD4FF", 5, 0.8),
                          ring(128, 128, 84, "#C3A2F2", 2.5, 0.6)] + marks,
                    [radial("h", [(0, "#FFFFFF", 0.55), (0.45, "#9FB8FF", 0.45), (1, "#7A4CC2", 0)])])


def weapon_levelup():
    # A level gained: a bright ring bursting outwards with three rising chevrons.
    chevrons = [line(f"M{fmt(128 - 34)} {fmt(y + 26)} L128 {fmt(y)} L{fmt(128 + 34)} {fmt(y + 26)}", "#FFF8D6", 9)
                for y in (54, 92, 130)]
    return document(256, [circle(128, 128, 124, "url(#h)", False), ring(128, 128, 108, "#FFE58A", 8, 0.85),
                          ring(128, 128, 92, "#FFFFFF", 3, 0.7)] + rays(128, 128, 16, 110, 126, "#FFE58A", 4)
                    + chevrons, [halo("h", "#FFC845", 0.6)])


def upgrade_summon():
    # The upgrade result: a column of light with a turning star of rays.
    return document(256, [circle(128, 128, 126, "url(#h)", False),
                          path("M104 0 L152 0 L170 256 L86 256 Z", "url(#p)", False, 0.75)]
                    + rays(128, 128, 24, 40, 124, "#FFF1A8", 5, 0.13, 0.8)
                    + [poly(star(128, 128, 58, 20, 6), "#FFFFFF", False, 0.9)],
                    [halo("h", "#FFD24A", 0.65),
                     fading("p", [(0, "#FFFFFF", 0), (0.5, "#FFF8D6", 0.9), (1, "#FFFFFF", 0)], vertical=False)])


def weapon_destroy():
    # A weapon dismantled: orange sparks and steel shards flying out of a flash.
    shards = []
    for k in range(9):
        a = 2 * math.pi * k / 9 + 0.3
        x, y = 128 + 78 * math.cos(a), 128 + 78 * math.sin(a)
        dx, dy = 16 * math.cos(a), 16 * math.sin(a)
        shards.append(poly([(x - dy * 0.5, y + dx * 0.5), (x + dx * 1.6, y + dy * 1.6), (x + dy * 0.5, y - dx * 0.5)],
                           STEEL[2], True, None, 2))
    return document(256, [circle(128, 128, 124, "url(#h)", False),
                          poly(star(128, 128, 96, 36, 10), "#FF9A3C", False, 0.8),
                          circle(128, 128, 34, "#FFF1D6", False)]
                    + rays(128, 128, 14, 100, 124, "#FFD0A0", 4) + shards, [halo("h", "#FF7A2A", 0.7)])


def weapon_unknown():
    # A weapon whose kind the table lacks: a grey blade outline on its tile's place with a question mark.
    return document(128, [path("M64 10 L78 30 L78 88 L50 88 L50 30 Z", "#8E8AA0", True, 0.55),
                          poly([(36, 88), (92, 88), (92, 98), (36, 98)], "#6E6A80", True, 0.55),
                          poly([(58, 98), (70, 98), (70, 120), (58, 120)], "#5A5670", True, 0.55),
                          path("M52 48 Q52 34 64 34 Q76 34 76 46 Q76 54 66 58 L66 66 L62 66 L62 55 "
                               "Q71 52 71 46 Q71 40 64 40 Q57 40 57 48 Z", "#FFFFFF", True, None, 2),
                          circle(64, 76, 4.5, "#FFFFFF", True, None, 2)])


def arrow_right():
    # Between a weapon now and after its upgrade.
    return document((72, 56), [path("M4 18 L40 18 L40 4 L68 28 L40 52 L40 38 L4 38 Z", "url(#g)")],
                    [linear("g", [(0, GOLD[2]), (1, GOLD[1])])])


def pip(cx, fill, edge):
    return (f'<path d="M{fmt(cx)} 3 L{fmt(cx + 6.5)} 10 L{fmt(cx)} 17 L{fmt(cx - 6.5)} 10 Z" fill="{fill}" '
            f'stroke="{edge}" stroke-width="1.2"/>')


def upgrade_stars(count):
    # Like the battle-point pips, only lit pips are drawn (none for no upgrade); past five upgrades all
    # five are lit and the first (count - 5) turn gold.
    defs = ('<linearGradient id="on" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#BFF3FF"/>'
            '<stop offset="1" stop-color="#2E9BE0"/></linearGradient>'
            '<linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFF3B0"/>'
            '<stop offset="1" stop-color="#E8A41E"/></linearGradient>')
    items = []
    for i in range(5):
        cx = 7.75 + 15.5 * i
        if i >= count:
            continue
        if i < count - 5:
            items.append(pip(cx, "url(#gold)", "#FFFFFF"))
        else:
            items.append(pip(cx, "url(#on)", "#FFFFFF"))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="84" height="20" viewBox="0 0 84 20">\n'
            f"<defs>{defs}</defs>\n" + "".join(items) + "\n</svg>\n")


def sprites():
    out = {
        "fx_weapon_get": weapon_get(),
        "fx_enchant_glow": enchant_glow(),
        "fx_weapon_levelup": weapon_levelup(),
        "fx_upgrade_summon": upgrade_summon(),
        "fx_weapon_destroy": weapon_destroy(),
        "weapon_unknown": weapon_unknown(),
        "ui_arrow_right": arrow_right(),
        "slot_on0": upgrade_stars(0),
    }
    for count in range(6, 11):
        out[f"slot_on{count}"] = upgrade_stars(count)
    return out
