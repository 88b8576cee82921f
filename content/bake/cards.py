"""The ability deck: its base and button frame, the slot back, the star icons, one card per ability and the hint
that flies ahead of the shell. Each ability has one glyph, drawn in a 100-unit box pointing right, that its card and
its hint share, so that the card in the button slot and the mark in the sky read as the same thing without words.
A card held down is marked by a ring of dashes round its glyph; a card pressed once by a burst of ticks."""

import math

from .brushes import mix, num, points
from .creatures import canvas, highlight
from .props import star_points

OUTLINE = "#140c34"


def _stroke(d, colour, width, outline=True):
    under = (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{num(width + 5)}" stroke-linecap="round" '
             f'stroke-linejoin="round"/>') if outline else ""
    return under + (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')


def _filled(svg, d, colour):
    return svg.path(d, colour, 1, f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"')


def _flame(svg, x, y, length, colour="#ffb02a"):
    """A jet of flame pointing left from (x, y): the rocket's thrust."""
    d = (f"M{num(x)} {num(y - 9)}Q{num(x - length * 0.5)} {num(y - 12)} {num(x - length)} {num(y)}"
         f"Q{num(x - length * 0.5)} {num(y + 12)} {num(x)} {num(y + 9)}Z")
    inner = (f"M{num(x)} {num(y - 4)}Q{num(x - length * 0.4)} {num(y - 5)} {num(x - length * 0.65)} {num(y)}"
             f"Q{num(x - length * 0.4)} {num(y + 5)} {num(x)} {num(y + 4)}Z")
    return svg.glow(x - length * 0.4, y, length * 0.6, colour, 0.6) + _filled(svg, d, colour) + svg.path(inner,
                                                                                                          "#fff6c8")


def _rocket(svg, x, y, colour):
    body = f"M{x - 16} {y - 10}H{x + 8}Q{x + 24} {y} {x + 8} {y + 10}H{x - 16}Z"
    return _filled(svg, body, colour) + svg.dot(x + 2, y, 4, "#1a1046") + svg.dot(x + 1, y - 1, 1.5, "#ffffff")


def glyph(svg, kind, colour):
    """The ability's mark, centred in the 100-unit box."""
    if kind == "flap":  # the cannon jelly's bell, squeezing out a puff
        return (_filled(svg, "M22 60C18 30 34 16 50 16C66 16 82 30 78 60Q64 70 50 62Q36 70 22 60Z", colour)
                + _stroke("M32 76Q50 90 68 76M38 88Q50 96 62 88", "#ffffff", 4, False))
    if kind == "rocket":  # thrust straight ahead
        return _flame(svg, 42, 50, 34) + _rocket(svg, 52, 50, colour) + _stroke("M76 50H92M86 44L92 50L86 56",
                                                                                "#ffffff", 4)
    if kind == "steer":  # thrust that the player aims: a rocket on a curved arrow
        return (_stroke("M20 78Q30 30 80 26M70 16L82 26L70 36", "#ffffff", 5)
                + f'<g transform="rotate(-40 50 54)">{_flame(svg, 40, 54, 26)}{_rocket(svg, 50, 54, colour)}</g>')
    if kind == "hook":  # the grappling hook flying up on its rope
        return (_stroke("M50 94Q44 80 50 66", "#e8d8c0", 4) + _stroke("M50 66V22", colour, 7)
                + _stroke("M50 30Q30 32 26 52L20 46M50 30Q70 32 74 52L80 46", colour, 6)
                + _filled(svg, "M42 24L50 8L58 24Z", colour))
    if kind == "explode":
        burst = points(star_points(50, 50, 42, 20, 9)) + "Z"
        return (svg.glow(50, 50, 48, "#ffb040", 0.8) + _filled(svg, burst, colour)
                + svg.path(points(star_points(50, 50, 22, 10, 7)) + "Z", "#fff6c8"))
    if kind == "launch":  # out of the cannon, up and to the right
        return (_filled(svg, "M14 86C10 66 20 56 32 56C44 56 54 66 50 86Z", "#8ff0ff")
                + _stroke("M36 54Q46 22 84 16M70 10L84 16L76 30", colour, 6))
    if kind == "tap":  # press the button in the air: a key with a finger's press
        return (_filled(svg, "M14 44H86V74H14Z", "#e8e0ff") + _stroke("M14 74V80H86V74", "#8a7ab8", 4, False)
                + svg.dot(50, 46, 10, colour) + _stroke("M50 14V28M34 20L40 30M66 20L60 30", "#ffffff", 4))
    if kind == "parachute":
        return (_filled(svg, "M12 48C14 20 86 20 88 48Q76 40 63 48Q50 40 37 48Q24 40 12 48Z", colour)
                + _stroke("M14 48L46 78M37 48L48 78M63 48L52 78M86 48L54 78", "#ffffff", 2.5, False)
                + svg.dot(50, 82, 8, "#8ff0ff"))
    if kind == "gravity":  # the world turned over: arrows up and down round a shell
        return (svg.dot(50, 50, 13, "#8ff0ff") + _stroke("M26 70V20M16 30L26 18L36 30", colour, 6)
                + _stroke("M74 30V80M64 70L74 82L84 70", colour, 6))
    if kind == "ball":  # curled up into a bouncing ball
        return (_stroke("M12 84H88", "#ffffff", 4) + _stroke("M16 70Q24 30 34 46", "#ffffff", 3, False)
                + f'<circle cx="60" cy="56" r="24" fill="{colour}" stroke="{OUTLINE}" stroke-width="4"/>'
                + _stroke("M44 50A18 18 0 0 1 74 46", "#ffffff", 3, False))
    if kind == "ghost":
        return (_filled(svg, "M50 12C70 12 80 28 80 46V86L70 78L60 88L50 78L40 88L30 78L20 86V46C20 28 30 12 50 12Z",
                        colour)
                + svg.dot(40, 42, 6, "#1a1046") + svg.dot(60, 42, 6, "#1a1046"))
    raise ValueError(f"no glyph {kind}")


# (region, glyph, colour, pressed: "hold" or "click" or None)
ABILITIES = [
    ("TexCannonFlapAbility", "flap", "#b9a0ff", "click"),
    ("TexDirectionalRocketAbility", "steer", "#ff7a5a", "hold"),
    ("TexDirectionalRocketClickAbility", "steer", "#ff7a5a", "click"),
    ("TexForwardRocketHoldAbility", "rocket", "#ffb02a", "hold"),
    ("TexForwardRocketClickAbility", "rocket", "#ffb02a", "click"),
    ("TexGrapplingHookAbility", "hook", "#ffe08a", None),
    ("TexExplodeAbility", "explode", "#ff5a3a", None),
    ("TexLaunchAbility", "launch", "#7dffc4", None),
    ("TexHitSpaceAbility", "tap", "#ff8fd4", None),
    ("TexParachuteAbilityHold", "parachute", "#7fe6ff", "hold"),
    ("TexReverseGravity", "gravity", "#c8ff6a", None),
    ("TexBallAbilityHold", "ball", "#7fe6ff", "hold"),
    ("TexGhostAbility", "ghost", "#e8f0ff", None),
]

HINTS = [("TexForwardRocketHint", "rocket", "#ffb02a"), ("TexDirectionalRocketHint", "steer", "#ff7a5a"),
         ("TexExplodeHint", "explode", "#ff5a3a"), ("TexGrappleHint", "hook", "#ffe08a"),
         ("TexParachuteHint", "parachute", "#7fe6ff"), ("TexReverseGravityHint", "gravity", "#c8ff6a"),
         ("TexBallHint", "ball", "#7fe6ff"), ("TexGhostAbilityHint", "ghost", "#e8f0ff")]


def card(kind, colour, pressed, seed):
    """A card in a deck slot (drawn 155 square on the slot back): the glyph over a disc of its colour."""
    svg = canvas(256, seed)
    svg.add(svg.glow(50, 50, 48, colour, 0.55),
            f'<circle cx="50" cy="50" r="44" fill="{mix(colour, "#1a1046", 0.72)}" stroke="{colour}" '
            f'stroke-width="3"/>')
    if pressed == "hold":
        svg.add('<circle cx="50" cy="50" r="47" fill="none" stroke="#ffffff" stroke-width="3" '
                'stroke-dasharray="7 5"/>')
    elif pressed == "click":
        for k in range(8):
            a = k * math.pi / 4 + math.pi / 8
            svg.add(_stroke(f"M{num(50 + math.cos(a) * 44)} {num(50 + math.sin(a) * 44)}L{num(50 + math.cos(a) * 49)} "
                            f"{num(50 + math.sin(a) * 49)}", "#ffffff", 3, False))
    svg.add(f'<g transform="translate(50 50) scale(.72) translate(-50 -50)">{glyph(svg, kind, colour)}</g>',
            highlight(18, 14, 30, 20, 0.25))
    return svg.text()


def hint(kind, colour, seed):
    """The mark ahead of the shell (150 square, pointing along the ability): light, so it never hides play."""
    svg = canvas(256, seed)
    if kind == "explode":
        return _burst_ring(svg, colour)
    svg.add(svg.glow(50, 50, 46, colour, 0.45),
            f'<g opacity=".85">{glyph(svg, kind, mix(colour, "#ffffff", 0.35))}</g>')
    return svg.text()


def _burst_ring(svg, colour):
    """The explosion's mark sits on the shell itself: sparks round an open middle, so the creature stays in sight
    inside the burst that waits for it."""
    light = mix(colour, "#ffffff", 0.35)
    rays = ""
    for k in range(12):
        a = k * math.pi / 6
        inner, outer = (31, 47) if k % 2 == 0 else (34, 42)
        rays += (f"M{num(50 + math.cos(a) * inner)} {num(50 + math.sin(a) * inner)}"
                 f"L{num(50 + math.cos(a) * outer)} {num(50 + math.sin(a) * outer)}")
    svg.add(f'<circle cx="50" cy="50" r="29" fill="none" stroke="{colour}" stroke-width="2.5" opacity=".55" '
            f'stroke-dasharray="5 4"/>',
            f'<g opacity=".85">{_stroke(rays, light, 4.5)}</g>')
    return svg.text()


def deck_base(slots):
    """The HUD behind the deck: a rounded tray from the button slot along the track, 290 high."""
    width = 225 + slots * 180 + 40
    svg = canvas(round(width * 1.4), 200 + slots, width, 290)
    tray = svg.linear(0, 0, 0, 290, [(0, "#3a2a7a", 0.55), (1, "#120f3a", 0.8)])
    svg.add(f'<path d="M20 40Q20 20 40 20H{width - 60}Q{width - 20} 20 {width - 20} 120V270H20Z" fill="{tray}" '
            f'stroke="#b9a0ff" stroke-width="4"/>')
    svg.add(f'<rect x="24" y="24" width="{width - 100}" height="6" rx="3" fill="#ffffff" opacity=".2"/>')
    return svg.text()


def deck_button_frame():
    svg = canvas(300, 210)
    svg.add(svg.glow(50, 50, 50, "#ffe08a", 0.4),
            '<rect x="5" y="5" width="90" height="90" rx="18" fill="none" stroke="#140c34" stroke-width="8"/>'
            '<rect x="5" y="5" width="90" height="90" rx="18" fill="none" stroke="#ffd070" stroke-width="5"/>'
            '<rect x="9" y="9" width="82" height="82" rx="14" fill="none" stroke="#fff6d0" stroke-width="1.5"/>')
    return svg.text()


def deck_ability_back():
    svg = canvas(256, 211)
    back = svg.radial([(0, "#4a3a9a"), (1, "#1a1046")], 'cy=".35" r=".8"')
    svg.add(f'<rect x="3" y="3" width="94" height="94" rx="18" fill="{back}" stroke="#8a7ad8" stroke-width="3"/>')
    return svg.text()


def star_icon(collected):
    svg = canvas(128, 212 + collected)
    d = points(star_points(50, 53, 42, 20)) + "Z"
    if collected:
        svg.add(svg.glow(50, 52, 50, "#ffc84a", 0.7), svg.path(d, svg.radial(
            [(0, "#fff6c0"), (0.6, "#ffc84a"), (1, "#c0661a")], 'cx=".42" cy=".36" r=".7"'), 1,
            'stroke="#5a2a0a" stroke-width="4" stroke-linejoin="round"'))
    else:
        svg.add(svg.path(d, "#1a1046", 0.6, 'stroke="#b9a0ff" stroke-width="4" stroke-linejoin="round" '
                                             'stroke-dasharray="8 5"'))
    return svg.text()


def round_button(kind, seed):
    """The end-of-flight buttons: restart (a looping arrow) and scores (a podium of three bars)."""
    svg = canvas(256, seed)
    svg.add('<circle cx="50" cy="50" r="44" fill="#2a1a6a" stroke="#ffd070" stroke-width="5"/>',
            highlight(18, 12, 36, 22, 0.25))
    if kind == "restart":
        svg.add(_stroke("M72 40A24 24 0 1 0 74 58", "#ffffff", 8), _filled(svg, "M62 22L82 40L58 46Z", "#ffffff"))
    else:
        for x, h in ((30, 28), (50, 44), (70, 18)):
            svg.add(f'<rect x="{x - 8}" y="{72 - h}" width="16" height="{h}" rx="3" fill="#ffe08a" '
                    f'stroke="{OUTLINE}" stroke-width="3"/>')
        svg.add(_stroke("M20 74H80", "#ffffff", 4, False))
    return svg.text()

