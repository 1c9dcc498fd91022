# Writes the battle screen sprites (bars, BP slots, buttons, warning, damage digits) into the given folder.
import sys, math
OUT = sys.argv[1]
def svg(name, w, h, body, defs=""):
    open("%s/%s.svg" % (OUT, name), "w").write(
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))
def grad(id_, stops, v=True):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % op) if op is not None else "") for o, c, op in stops)
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>' % (id_, "0%" if v else "100%", "100%" if v else "0%", s)
GOLD = "#F2C94C"; NAVY = "#2E2356"; NAVY2 = "#1A1433"

svg("hud_bar_frame", 64, 32, '<rect x="1.5" y="1.5" width="61" height="29" rx="10" fill="url(#f)" stroke="%s" stroke-width="3"/>' % GOLD,
    grad("f", [("0", "#120E26", 0.9), ("1", "#2A2150", 0.9)]))
svg("hud_bar_fill", 32, 24, '<rect x="0" y="0" width="32" height="24" rx="7" fill="#FFFFFF"/>')
svg("hud_bar_shine", 32, 24, '<rect x="2" y="2" width="28" height="8" rx="4" fill="#FFFFFF" opacity="0.35"/><rect x="2" y="18" width="28" height="4" rx="2" fill="#000000" opacity="0.18"/>')
svg("hud_level_badge", 80, 80, '<circle cx="40" cy="40" r="35" fill="url(#b)" stroke="%s" stroke-width="4"/><circle cx="40" cy="40" r="28" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="2"/><path d="M22 8 L30 16 L40 4 L50 16 L58 8 L56 22 L24 22 Z" fill="%s"/>' % (GOLD, GOLD),
    grad("b", [("0", "#5A3FA0", None), ("1", "#24184A", None)]))
svg("hud_name_plate", 300, 38, '<path d="M14 1 L286 1 L299 19 L286 37 L14 37 L1 19 Z" fill="url(#p)" stroke="%s" stroke-opacity="0.7" stroke-width="2"/>' % GOLD,
    grad("p", [("0", "#2E2356", 0.85), ("1", "#140F2A", 0.85)]))
svg("hud_stage_plate", 340, 70, '<rect x="2" y="2" width="336" height="66" rx="20" fill="url(#p)" stroke="%s" stroke-width="3"/><rect x="9" y="9" width="322" height="52" rx="14" fill="none" stroke="#FFFFFF" stroke-opacity="0.12" stroke-width="2"/>' % GOLD,
    grad("p", [("0", "#2E2356", 0.88), ("1", "#1A1433", 0.88)]))
def pips(n, on):
    out = ""
    for i in range(5):
        cx = 7.75 + 15.5 * i
        if i < n:
            out += '<path d="M%.2f 3 L%.2f 10 L%.2f 17 L%.2f 10 Z" fill="url(#on)" stroke="#FFFFFF" stroke-width="1.2"/>' % (cx, cx + 6.5, cx, cx - 6.5)
        elif not on:
            out += '<path d="M%.2f 3 L%.2f 10 L%.2f 17 L%.2f 10 Z" fill="#1A1433" stroke="#8E84B8" stroke-width="1.2"/>' % (cx, cx + 6.5, cx, cx - 6.5)
    return out
ondefs = grad("on", [("0", "#BFF3FF", None), ("1", "#2E9BE0", None)])
svg("slot_bg", 84, 20, pips(0, False))
for n in range(1, 6): svg("slot_on%d" % n, 84, 20, pips(n, True), ondefs)
svg("hud_bp_glow", 34, 34, '<circle cx="17" cy="17" r="16" fill="url(#g)"/>', '<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.4" stop-color="#9EE6FF" stop-opacity="0.8"/><stop offset="1" stop-color="#2E9BE0" stop-opacity="0"/></radialGradient>')
svg("hud_timer_icon", 52, 52, '<circle cx="26" cy="29" r="20" fill="#FFF4D6" stroke="%s" stroke-width="4"/><rect x="21" y="2" width="10" height="7" rx="2" fill="%s"/><path d="M26 29 L26 16" stroke="#2E2356" stroke-width="4" stroke-linecap="round"/><path d="M26 29 L35 34" stroke="#E0463C" stroke-width="3.5" stroke-linecap="round"/><circle cx="26" cy="29" r="3" fill="#2E2356"/>' % (GOLD, GOLD))
svg("hud_warning_band", 760, 150,
    '<rect x="0" y="18" width="760" height="114" fill="url(#r)"/><rect x="0" y="14" width="760" height="8" fill="#FFD24A"/><rect x="0" y="128" width="760" height="8" fill="#FFD24A"/>' +
    "".join('<path d="M%d 22 L%d 22 L%d 36 L%d 36 Z" fill="#2A0A0A" opacity="0.5"/><path d="M%d 114 L%d 114 L%d 128 L%d 128 Z" fill="#2A0A0A" opacity="0.5"/>' % (x, x + 20, x + 34, x + 14, x + 14, x + 34, x + 20, x) for x in range(-20, 780, 40)),
    grad("r", [("0", "#7A0A12", 0.92), ("0.5", "#D4202A", 0.95), ("1", "#7A0A12", 0.92)]))
svg("hud_warning_skull", 64, 64, '<path d="M32 6 C16 6 8 18 8 30 C8 40 14 44 18 46 L18 56 L46 56 L46 46 C50 44 56 40 56 30 C56 18 48 6 32 6 Z" fill="#FFF4E0" stroke="#3A0A0A" stroke-width="3"/><circle cx="22" cy="30" r="7" fill="#3A0A0A"/><circle cx="42" cy="30" r="7" fill="#3A0A0A"/><path d="M32 38 L28 45 L36 45 Z" fill="#3A0A0A"/><path d="M25 50 L25 56 M32 50 L32 56 M39 50 L39 56" stroke="#3A0A0A" stroke-width="2.5"/>')
svg("hud_boss_btn", 132, 132,
    '<circle cx="66" cy="66" r="60" fill="url(#b)" stroke="%s" stroke-width="5"/><circle cx="66" cy="66" r="50" fill="none" stroke="#FFFFFF" stroke-opacity="0.2" stroke-width="3"/>' % GOLD +
    '<path d="M38 50 L50 62 L66 38 L82 62 L94 50 L90 84 L42 84 Z" fill="#FFD24A" stroke="#6A3A06" stroke-width="3" stroke-linejoin="round"/><circle cx="66" cy="38" r="5" fill="#FFD24A" stroke="#6A3A06" stroke-width="2"/><circle cx="38" cy="50" r="4" fill="#FFD24A"/><circle cx="94" cy="50" r="4" fill="#FFD24A"/><rect x="46" y="74" width="40" height="6" rx="3" fill="#E0463C"/>',
    grad("b", [("0", "#E0463C", None), ("1", "#7A0E1A", None)]))
svg("hud_lobby_btn", 64, 64, '<rect x="3" y="3" width="58" height="58" rx="16" fill="url(#b)" stroke="%s" stroke-width="3"/><path d="M16 32 L32 18 L48 32" stroke="#FFF4D6" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/><path d="M21 31 L21 46 L43 46 L43 31" stroke="#FFF4D6" stroke-width="5" fill="none" stroke-linejoin="round"/><rect x="28" y="36" width="8" height="10" fill="#FFF4D6"/>' % GOLD,
    grad("b", [("0", "#5A3FA0", None), ("1", "#24184A", None)]))
svg("hud_skill_frame", 128, 128, '<rect x="4" y="4" width="120" height="120" rx="28" fill="url(#f)" stroke="%s" stroke-width="5"/><rect x="14" y="14" width="100" height="100" rx="20" fill="#0E0A1E" opacity="0.55"/><rect x="14" y="14" width="100" height="100" rx="20" fill="none" stroke="#FFFFFF" stroke-opacity="0.14" stroke-width="2"/><circle cx="64" cy="64" r="22" fill="none" stroke="#8E84B8" stroke-opacity="0.35" stroke-width="3" stroke-dasharray="6 6"/>' % GOLD,
    grad("f", [("0", "#3B2A6B", 0.95), ("1", "#1A1433", 0.95)]))
svg("hud_top_shade", 760, 230, '<rect width="760" height="230" fill="url(#s)"/>', grad("s", [("0", "#0E0A1E", 0.75), ("0.6", "#0E0A1E", 0.35), ("1", "#0E0A1E", 0)]))
svg("dmg_critical", 190, 120,
    '<path d="%s" fill="url(#c)" stroke="#8A2A06" stroke-width="3" stroke-linejoin="round"/>' % (
        "M" + " L".join("%.1f %.1f" % (95 + (90 if i % 2 == 0 else 52) * math.cos(math.pi * i / 9), 60 + (56 if i % 2 == 0 else 32) * math.sin(math.pi * i / 9)) for i in range(18)) + " Z"),
    grad("c", [("0", "#FFF2A0", None), ("1", "#FF8A1E", None)]))
DIGITS = {
    0: '<ellipse cx="23" cy="31" rx="12" ry="20"/>',
    1: '<path d="M15 17 L25 10 L25 52"/><path d="M15 52 L35 52"/>',
    2: '<path d="M11 19 Q13 9 23 9 Q35 9 35 20 Q35 30 11 52 L36 52"/>',
    3: '<path d="M11 13 Q22 5 32 12 Q37 24 23 29 Q38 32 34 45 Q25 57 10 49"/>',
    4: '<path d="M30 52 L30 10 L9 38 L38 38"/>',
    5: '<path d="M35 10 L15 10 L13 27 Q32 22 35 37 Q35 52 21 52 Q14 52 10 47"/>',
    6: '<path d="M33 12 Q20 6 14 21 Q9 38 15 48 Q24 57 32 47 Q37 35 24 31 Q15 31 12 39"/>',
    7: '<path d="M10 10 L36 10 L19 52"/>',
    8: '<ellipse cx="23" cy="19" rx="10" ry="9"/><ellipse cx="23" cy="41" rx="12" ry="11"/>',
    9: '<path d="M33 12 Q20 6 14 21 Q9 38 15 48 Q24 57 32 47 Q37 35 24 31 Q15 31 12 39" transform="rotate(180 23 31)"/>',
}
for d, shape in DIGITS.items():
    svg("dmg_num_%d" % d, 46, 62,
        '<g fill="none" stroke="#1A0E10" stroke-width="18" stroke-linecap="round" stroke-linejoin="round">%s</g>' % shape +
        '<g fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">%s</g>' % shape)
