"""The lobby's button icons, badges and list parts, in the flat look of the battle buttons (tools/hudart):
a round face in the button's colour with a gold ring and a cream glyph."""

GOLD = "#F2C94C"
CREAM = "#FFF4D6"
INK = "#2A1A3A"


def doc(w, h, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        w, h, w, h)
    return head + "<defs>%s</defs>\n%s\n</svg>\n" % (defs, body)


def vgrad(id_, top, bottom, opacity=None):
    op = ' stop-opacity="%s"' % opacity if opacity is not None else ""
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">' % id_ +
            '<stop offset="0" stop-color="%s"%s/>' % (top, op) +
            '<stop offset="1" stop-color="%s"%s/>' % (bottom, op) +
            "</linearGradient>")


def round_icon(top, bottom, glyph):
    body = ('<circle cx="48" cy="50" r="43" fill="#140E26" opacity="0.45"/>'
            '<circle cx="48" cy="47" r="42" fill="url(#face)" stroke="%s" stroke-width="4"/>'
            '<ellipse cx="48" cy="27" rx="28" ry="12" fill="#FFFFFF" opacity="0.18"/>' % GOLD + glyph)
    return doc(96, 96, body, vgrad("face", top, bottom))


G = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK
# the exchange mark on the pet and weapon exchange buttons: two arrows in a gold coin
SWAP = ('<circle cx="71" cy="70" r="15" fill="#FFD24A" stroke="%s" stroke-width="3"/>'
        '<path d="M63 66 L77 66 M73 62 L77 66 L73 70 M79 75 L65 75 M69 71 L65 75 L69 79" fill="none" '
        'stroke="%s" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>' % (INK, INK))
INFINITY_STROKE = '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>'
INFINITY = "M48 48 C40 36 24 36 24 48 C24 60 40 60 48 48 C56 36 72 36 72 48 C72 60 56 60 48 48 Z"
GLYPHS = {
    # a scroll with two ticked lines
    "quest": ("#5CBF6A", "#2E7A3E",
              '<rect x="26" y="24" width="44" height="48" rx="6" fill="%s" %s/>'
              '<path d="M33 38 L37 42 L44 34 M33 54 L37 58 L44 50" fill="none" %s/>'
              '<path d="M49 39 L62 39 M49 55 L62 55" fill="none" %s/>' % (CREAM, G, G, G)),
    "mail": ("#3A8FE0", "#1E5A99",
             '<rect x="22" y="30" width="52" height="36" rx="5" fill="%s" %s/>'
             '<path d="M23 32 L48 52 L73 32" fill="none" %s/>' % (CREAM, G, G)),
    "event": ("#E86A9A", "#A23A6A",
              '<rect x="24" y="42" width="48" height="30" rx="4" fill="%s" %s/>'
              '<rect x="21" y="32" width="54" height="12" rx="3" fill="%s" %s/>'
              '<path d="M48 32 L48 72" %s/>'
              '<path d="M48 32 Q36 16 30 26 Q28 32 48 32 Q68 32 66 26 Q60 16 48 32 Z" fill="%s" %s/>'
              % (CREAM, G, GOLD, G, G, GOLD, G)),
    # an hourglass over coins: points earned while away
    "reward": ("#F2A93A", "#B0641E",
               '<path d="M32 22 L64 22 L64 26 Q64 40 52 47 Q64 54 64 68 L64 72 L32 72 L32 68 Q32 54 44 47 '
               'Q32 40 32 26 Z" fill="%s" %s/>'
               '<path d="M38 66 Q40 58 48 55 Q56 58 58 66 Z M40 30 L56 30 Q54 38 48 42 Q42 38 40 30 Z" '
               'fill="%s"/>' % (CREAM, G, GOLD)),
    "ads": ("#2EC4B6", "#16807A",
            '<rect x="20" y="26" width="56" height="40" rx="8" fill="%s" %s/>'
            '<path d="M42 36 L56 46 L42 56 Z" fill="#E0463C" %s/>'
            '<path d="M62 60 L70 52 L78 60 L70 72 Z" fill="#7FD8FF" %s/>' % (CREAM, G, G, G)),
    # a clothes hanger over a picture: the lobby's look
    "style": ("#9B7BE0", "#4A2F94",
              '<rect x="24" y="38" width="48" height="34" rx="5" fill="%s" %s/>'
              '<path d="M28 68 L42 52 L52 62 L58 56 L68 68 Z" fill="#5CBF6A"/>'
              '<circle cx="60" cy="46" r="5" fill="%s"/>'
              '<path d="M48 38 L48 28 Q48 22 54 22" fill="none" %s/>' % (CREAM, G, GOLD, G)),
    "pet": ("#F58A5D", "#B04A2A",
            '<ellipse cx="48" cy="56" rx="14" ry="12" fill="%s" %s/>'
            '<circle cx="32" cy="40" r="6" fill="%s" %s/><circle cx="42" cy="30" r="6" fill="%s" %s/>'
            '<circle cx="54" cy="30" r="6" fill="%s" %s/><circle cx="64" cy="40" r="6" fill="%s" %s/>'
            % ((CREAM, G) * 5) + SWAP),
    "weapon": ("#E0463C", "#7A0E1A",
               '<path d="M64 18 L74 22 L46 56 L40 50 Z" fill="%s" %s/>'
               '<path d="M34 48 L48 62 M38 58 L28 68" fill="none" %s/>'
               '<path d="M34 48 L48 62" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
               % (CREAM, G, G, GOLD) + SWAP),
    "story": ("#B0804A", "#6A4422",
              '<path d="M48 30 Q36 22 20 26 L20 68 Q36 64 48 72 Q60 64 76 68 L76 26 Q60 22 48 30 Z" '
              'fill="%s" %s/>'
              '<path d="M48 30 L48 72" %s/>'
              '<path d="M27 38 L41 38 M27 48 L41 48 M55 38 L69 38 M55 48 L69 48" %s/>'
              % (CREAM, G, G, 'stroke="#B0804A" stroke-width="3" stroke-linecap="round"')),
    "stage": ("#5EA873", "#2E6A3E",
              '<path d="M22 70 L40 46 L52 60 L60 50 L76 70 Z" fill="%s" %s/>'
              '<path d="M56 50 L56 20" %s/>'
              '<path d="M56 20 L72 26 L56 32 Z" fill="#E0463C" %s/>' % (CREAM, G, G, G)),
    "boss": ("#E0463C", "#7A0E1A",
             '<path d="M24 40 L36 52 L48 28 L60 52 L72 40 L68 70 L28 70 Z" fill="#FFD24A" %s/>'
             '<rect x="34" y="60" width="28" height="5" rx="2.5" fill="#E0463C"/>' % G),
    "timeattack": ("#3AB0E0", "#1E5A99",
                   '<circle cx="48" cy="52" r="22" fill="%s" %s/>'
                   '<rect x="43" y="20" width="10" height="8" rx="2" fill="%s" %s/>'
                   '<path d="M48 52 L48 38 M48 52 L58 58" fill="none" %s/>' % (CREAM, G, GOLD, G, G)),
    "infinity": ("#8A5AD0", "#3E2A66",
                 INFINITY_STROKE % (INFINITY, INK, 12) + INFINITY_STROKE % (INFINITY, CREAM, 6)),
}


def battle_icon():
    blade = '<path d="M%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
    hilt = '<path d="%s" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
    body = (blade % ("10 8 L16 6 L44 38 L38 44 Z", CREAM, INK) +
            blade % ("54 8 L48 6 L20 38 L26 44 Z", CREAM, INK) +
            hilt % ("M32 40 L42 50 M22 50 L32 40", "#7A3A06", 7) +
            hilt % ("M14 42 L24 52 M40 52 L50 42", GOLD, 5))
    return doc(64, 64, body)


def lock_icon():
    shackle = ('<path d="M15 22 L15 16 Q15 6 24 6 Q33 6 33 16 L33 22" fill="none" stroke="%s" '
               'stroke-width="5"/>')
    body = '<rect x="9" y="21" width="30" height="23" rx="5" fill="%s" stroke="%s" stroke-width="3"/>'
    keyhole = ('<circle cx="24" cy="31" r="3.5" fill="%s"/>'
               '<rect x="22.5" y="32" width="3" height="7" fill="%s"/>')
    return doc(48, 48, shackle % CREAM + body % (GOLD, INK) + keyhole % (INK, INK))


def list_parts():
    """The badge, the caption plate, the selection ring of the style list and its scroll bar, the glow the
    lobby character stands on."""
    glow = ('<radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0" stop-color="#FFF4D6" stop-opacity="0.55"/>'
            '<stop offset="0.6" stop-color="#FFE08A" stop-opacity="0.2"/>'
            '<stop offset="1" stop-color="#FFE08A" stop-opacity="0"/></radialGradient>')
    plate = ('<rect x="1" y="1" width="122" height="38" rx="16" fill="#140E26" fill-opacity="0.72" '
             'stroke="%s" stroke-opacity="0.55" stroke-width="2"/>' % GOLD)
    ring = ('<rect x="3" y="3" width="130" height="178" rx="24" fill="none" stroke="%s" stroke-width="5"/>'
            '<rect x="9" y="9" width="118" height="166" rx="19" fill="none" stroke="#FFFFFF" '
            'stroke-opacity="0.35" stroke-width="2"/>' % GOLD)
    badge = '<circle cx="20" cy="20" r="17" fill="url(#b)" stroke="#FFFFFF" stroke-width="3"/>'
    return {
        "lobby_badge": doc(40, 40, badge, vgrad("b", "#FF6A5A", "#C8202A")),
        "lobby_caption_plate": doc(124, 40, plate),
        "lobby_row_selected": doc(136, 184, ring),
        "lobby_scroll_track": doc(10, 800, '<rect x="1" y="1" width="8" height="798" rx="4" fill="#140E26" '
                                  'fill-opacity="0.6"/>'),
        "lobby_scroll_thumb": doc(10, 120, '<rect x="1" y="1" width="8" height="118" rx="4" fill="%s"/>'
                                  % GOLD),
        "lobby_stage_glow": doc(300, 90, '<ellipse cx="150" cy="45" rx="146" ry="42" fill="url(#g)"/>', glow),
    }


def parts():
    """sprite name -> svg text."""
    out = {"lobby_icon_" + name: round_icon(*art) for name, art in GLYPHS.items()}
    out["lobby_icon_battle"] = battle_icon()
    out["lobby_icon_lock"] = lock_icon()
    out.update(list_parts())
    return out
