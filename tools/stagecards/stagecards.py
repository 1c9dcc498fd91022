#!/usr/bin/env python3
"""Writes the stage list art into assets/sprites: the wide row banners of the fifteen areas
(stage1..stage15, cut from the area's battle background bg<n>.svg), their greyed, darker variants for
locked rows (stage<n>_off), and the boss pictures (bossstage1..bossstage15: the area boss, drawn from
its portrait face_pet_<30+n>.svg, against the area's colours).

    python3 tools/stagecards/stagecards.py           write into the repository's assets/sprites
    python3 tools/stagecards/stagecards.py --check   compare with the shipped files, exit 1 on a difference
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genkit"))

import shipped  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
AREAS = range(1, 16)
BANNER_W, BANNER_H = 580, 176
BOSS_W, BOSS_H = 200, 176
BG_W = 1280
BAND_TOP = 496  # background y shown at the banner's top edge (the ground line is at 800)
GOLD = "#F2C94C"
INK = "#241B33"


def read(name):
    with open(os.path.join(SPRITES, name), encoding="utf-8") as fh:
        return fh.read()


def split_svg(svg):
    """(defs, body) of one of our flat SVG files."""
    m = re.search(r"<defs>(.*?)</defs>", svg, re.S)
    defs = m.group(1) if m else ""
    start = svg.index("</defs>") + len("</defs>") if m else svg.index(">", svg.index("<svg")) + 1
    return defs, svg[start:svg.rindex("</svg>")].strip("\n")


def prefixed(defs, body, prefix):
    """Gradient ids renamed so that several drawings can share one file."""
    for gid in re.findall(r'id="([^"]+)"', defs):
        defs = defs.replace('id="%s"' % gid, 'id="%s%s"' % (prefix, gid))
        body = body.replace("url(#%s)" % gid, "url(#%s%s)" % (prefix, gid))
    return defs, body


def greyed(text):
    """Every colour desaturated and darkened (the locked look)."""
    def grey(m):
        r, g, b = (int(m.group(1)[i:i + 2], 16) for i in (0, 2, 4))
        lum = 0.3 * r + 0.59 * g + 0.11 * b
        mix = [0.78 * lum + 0.22 * c for c in (r, g, b)]
        return "#%02X%02X%02X" % tuple(max(0, min(255, int(v * 0.52 + 8))) for v in mix)
    return re.sub(r"#([0-9A-Fa-f]{6})\b", grey, text)


def banner(n):
    defs, body = prefixed(*split_svg(read("bg%d.svg" % n)), "a%d" % n)
    k = BANNER_W / BG_W
    shade = ('<linearGradient id="legible" x1="0%" y1="0%" x2="100%" y2="0%">'
             '<stop offset="0" stop-color="#140E26" stop-opacity="0.62"/>'
             '<stop offset="0.6" stop-color="#140E26" stop-opacity="0.12"/>'
             '<stop offset="1" stop-color="#140E26" stop-opacity="0"/></linearGradient>'
             '<linearGradient id="foot" x1="0%" y1="0%" x2="0%" y2="100%">'
             '<stop offset="0" stop-color="#140E26" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#140E26" stop-opacity="0.55"/></linearGradient>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s%s</defs>\n'
            '<rect width="%d" height="%d" fill="#140E26"/>\n'
            '<g transform="matrix(%.5f 0 0 %.5f 0 %.3f)">\n%s\n</g>\n'
            '<rect width="%d" height="%d" fill="url(#legible)"/>\n'
            '<rect y="%d" width="%d" height="%d" fill="url(#foot)"/>\n'
            '<rect x="2" y="2" width="%d" height="%d" rx="10" fill="none" stroke="%s" stroke-width="4"/>\n'
            '<rect x="6" y="6" width="%d" height="%d" rx="7" fill="none" stroke="#FFFFFF" stroke-width="1.5"'
            ' opacity="0.35"/>\n'
            '</svg>\n'
            % (BANNER_W, BANNER_H, BANNER_W, BANNER_H, defs, shade, BANNER_W, BANNER_H,
               k, k, -BAND_TOP * k, body,
               BANNER_W, BANNER_H, BANNER_H // 2, BANNER_W, BANNER_H - BANNER_H // 2,
               BANNER_W - 4, BANNER_H - 4, INK, BANNER_W - 12, BANNER_H - 12))


def locked_banner(n):
    svg = banner(n)
    # The frame keeps its ink; everything else goes grey and dark.
    head, rest = svg.split("<defs>", 1)
    return head + "<defs>" + greyed(rest)


def area_colours(n):
    """Sky stops, far and mid hill colours of an area, read from its battle background."""
    svg = read("bg%d.svg" % n)
    sky = re.search(r'<linearGradient id="sky".*?</linearGradient>', svg, re.S).group(0)
    stops = re.findall(r'stop-color="(#[0-9A-Fa-f]{6})"', sky)
    hills = re.findall(r'<path d="M0 1316 [^"]*" fill="(#[0-9A-Fa-f]{6})"', svg)
    far = hills[0] if hills else stops[-1]
    mid = hills[1] if len(hills) > 1 else far
    return stops, far, mid


def boss_picture(n):
    stops, far, mid = area_colours(n)
    face = read("face_pet_%d.svg" % (30 + n))
    number = r"[-0-9.]+"
    m = re.search(r'<g transform="matrix\((%s) %s %s %s %s %s\)">(.*)</g>' % ((number,) * 6), face, re.S)
    scale, creature = float(m.group(1)), m.group(2).strip("\n")
    box = 150.0  # the portrait fits its creature into 120 units at that scale
    s = scale * box / 120.0
    x0, y0 = (BOSS_W - box) / 2, BOSS_H - box - 10
    sky = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in zip(("0", "0.55", "1"), stops))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs><linearGradient id="sky" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient>'
            '<radialGradient id="glow" cx="50%%" cy="50%%" r="50%%">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
            '<rect x="2" y="2" width="%d" height="%d" rx="14" fill="url(#sky)"/>\n'
            '<path d="M2 %d Q50 %d 100 %d T198 %d L198 %d Q198 %d 184 %d L16 %d Q2 %d 2 %d Z" fill="%s"/>\n'
            '<path d="M2 %d Q60 %d 120 %d T198 %d L198 %d Q198 %d 184 %d L16 %d Q2 %d 2 %d Z" fill="%s"/>\n'
            '<ellipse cx="%.1f" cy="%.1f" rx="86" ry="70" fill="url(#glow)"/>\n'
            '<ellipse cx="%.1f" cy="%d" rx="62" ry="9" fill="%s" opacity="0.35"/>\n'
            '<g transform="matrix(%.5f 0 0 %.5f %.3f %.3f)">\n%s\n</g>\n'
            '<rect x="2" y="2" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="4"/>\n'
            '<rect x="6.5" y="6.5" width="%d" height="%d" rx="10" fill="none" stroke="%s" stroke-width="2.5"'
            ' opacity="0.9"/>\n'
            '</svg>\n'
            % (BOSS_W, BOSS_H, BOSS_W, BOSS_H, sky, BOSS_W - 4, BOSS_H - 4,
               110, 84, 104, 100, 160, 174, 174, 174, 174, 160, far,
               136, 124, 140, 132, 160, 174, 174, 174, 174, 160, mid,
               BOSS_W / 2, BOSS_H / 2 + 4, BOSS_W / 2, BOSS_H - 14, INK,
               s, s, x0, y0, creature, BOSS_W - 4, BOSS_H - 4, INK, BOSS_W - 13, BOSS_H - 13, GOLD))


def outputs():
    """Every file the generator writes: name under assets/sprites -> text."""
    files = {}
    for n in AREAS:
        files["stage%d.svg" % n] = banner(n)
        files["stage%d_off.svg" % n] = locked_banner(n)
        files["bossstage%d.svg" % n] = boss_picture(n)
    return files


def main(argv):
    check = "--check" in argv
    return shipped.sync(outputs(), SPRITES, "tools/stagecards", "python3 tools/stagecards/stagecards.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
