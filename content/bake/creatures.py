"""The creatures: the shell of both characters with its eye, ball and tentacles, the cannon jellies and the four
kinds of target. Each painter returns one picture's SVG text, drawn in a 100-unit box (or as noted) and baked at
the pixel size the main atlas gives it.

Translucency is always the same recipe: a clear centre, a bright rim, a warm core and one highlight. What the game
tints by vertex colour (DART's shell and cannon, the shell's eye) is drawn pale, so that the tint shows true."""

import math

from .brushes import Svg, mix, num, ribbon, smooth

INK = "#1a1046"
PALE_RIM, PALE_BODY, PALE_CORE = "#ffffff", "#e8eef8", "#fff4f0"


def canvas(pixels, seed, width=100, height=None):
    height = height or width
    h_px = round(pixels * height / width)
    return Svg(width, height, seed, pixels=(pixels, h_px))


def bell(svg, d, rim, body, core, rim_width=2.4, glow=True):
    """A clear body: the outline d filled clear-to-rim, a warm core, a bright edge and a blurred halo."""
    fill = svg.radial([(0, core, 0.55), (0.5, body, 0.28), (0.82, rim, 0.55), (1, mix(rim, "#ffffff", 0.6), 0.95)],
                      'cy=".6" r=".62"')
    halo = (f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="{num(rim_width * 2.5)}" opacity=".55" '
            f'{svg.blur(rim_width)}/>') if glow else ""
    return (halo + svg.path(d, fill) +
            f'<path d="{d}" fill="none" stroke="{mix(rim, "#ffffff", 0.6)}" stroke-width="{num(rim_width * 0.5)}" '
            f'opacity=".9"/>')


def eye(x, y, r, look=(0.25, 0.2), iris=INK, white="#ffffff"):
    """A big round eye: white, a big pupil looking ahead, two catchlights."""
    px, py = x + look[0] * r, y + look[1] * r
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{white}"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="none" stroke="{mix(white, INK, 0.35)}" '
            f'stroke-width="{num(r * 0.08)}"/>'
            f'<circle cx="{num(px)}" cy="{num(py)}" r="{num(r * 0.62)}" fill="{iris}"/>'
            f'<circle cx="{num(px + r * 0.22)}" cy="{num(py - r * 0.25)}" r="{num(r * 0.22)}" fill="#ffffff"/>'
            f'<circle cx="{num(px - r * 0.2)}" cy="{num(py + r * 0.22)}" r="{num(r * 0.1)}" fill="#ffffff" '
            f'opacity=".8"/>')


def highlight(x, y, w, h, opacity=0.7):
    """The one highlight: a crescent on the upper left of a clear body."""
    return (f'<path d="M{num(x)} {num(y + h)}C{num(x)} {num(y + h * 0.2)} {num(x + w * 0.4)} {num(y)} {num(x + w)} '
            f'{num(y)}C{num(x + w * 0.45)} {num(y + h * 0.25)} {num(x + w * 0.2)} {num(y + h * 0.55)} {num(x)} '
            f'{num(y + h)}Z" fill="#ffffff" opacity="{num(opacity)}"/>')


def blob(cx, cy, rx, ry, wobble, seed_random, count=10):
    return smooth([(cx + math.cos(a) * rx * (1 + seed_random.uniform(-wobble, wobble)),
                    cy + math.sin(a) * ry * (1 + seed_random.uniform(-wobble, wobble)))
                   for a in (2 * math.pi * k / count for k in range(count))])


# The shell: drawn 60 x 60, centred; the eye is a layer of its own that trails the body.

SHELL = "M50 8C74 8 90 26 90 50C90 74 74 92 50 92C26 92 10 74 10 50C10 26 26 8 50 8Z"


def _shell_scales(svg, colour, opacity):
    """The breathing scales of the shell's back: overlapping lobes, lit at their lower edges."""
    out = []
    for row, (y, count) in enumerate([(30, 3), (48, 4), (66, 3)]):
        for k in range(count):
            x = 50 + (k - (count - 1) / 2) * 20
            out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="11" ry="9" fill="{colour}" '
                       f'opacity="{num(opacity * (0.6 + 0.15 * row))}"/>')
    return "".join(out)


def shell_back():
    svg = canvas(128, 1)
    # Lit from within and haloed, so that the shell outshines every backdrop it crosses.
    body = svg.radial([(0, "#ffc4ea"), (0.55, "#a866f0"), (1, "#4a2e9e")], 'cx=".45" cy=".4" r=".65"')
    svg.add(svg.glow(50, 50, 50, "#c8a8ff", 0.75), svg.path(SHELL, body, 0.95), _shell_scales(svg, "#ffe0f6", 0.4))
    return svg.text()


def _shell_front(svg, rim, body, core):
    svg.add(bell(svg, SHELL, rim, body, core, 3))
    for a in range(6):  # the ribs of the shell, faint lines from its crown
        t = (a + 0.5) / 6
        x = 20 + t * 60
        svg.add(f'<path d="M50 12Q{num(x)} 40 {num(x)} 88" fill="none" stroke="{rim}" stroke-width="1" '
                f'opacity=".35"/>')
    svg.add(highlight(20, 16, 30, 26, 0.75))
    return svg.text()


def shell_front():
    return _shell_front(canvas(128, 2), "#a8f6ff", "#8aaaff", "#ffa8e0")


def shell_front_dart():
    return _shell_front(canvas(128, 3), PALE_RIM, PALE_BODY, PALE_CORE)


def shell_ball_front():
    svg = canvas(128, 4)
    ball = "M50 6A44 44 0 1 1 49.9 6Z"
    svg.add(bell(svg, ball, "#7fe6ff", "#6c7cff", "#ffb0e0", 3))
    for k in range(5):  # curled tentacles wound round the ball
        a = k * 2 * math.pi / 5
        svg.add(f'<path d="M{num(50 + math.cos(a) * 30)} {num(50 + math.sin(a) * 30)}A22 22 0 0 1 '
                f'{num(50 + math.cos(a + 1.1) * 30)} {num(50 + math.sin(a + 1.1) * 30)}" fill="none" '
                f'stroke="#c9f6ff" stroke-width="3" stroke-linecap="round" opacity=".55"/>')
    svg.add(highlight(18, 14, 30, 28, 0.8))
    return svg.text()


def shell_ghost():
    svg = canvas(128, 5)
    d = ("M50 10C72 10 86 28 86 50L86 86Q78 78 71 88Q64 78 57 88Q50 78 43 88Q36 78 29 88Q22 78 14 86L14 50"
         "C14 28 28 10 50 10Z")
    svg.add(bell(svg, d, "#e8f4ff", "#c8d8ff", "#ffffff", 3), highlight(22, 16, 26, 22, 0.6))
    return svg.text()


def shell_eye(spiked=False):
    """Drawn pale: the game tints the eye. Centred, 60 x 60 like the body; the eye fills the middle third."""
    svg = canvas(128, 6)
    if spiked:  # blue flames left thorns round the eye
        spikes = []
        for k in range(12):
            a = k * math.pi / 6
            spikes += [(50 + math.cos(a - 0.18) * 24, 50 + math.sin(a - 0.18) * 24),
                       (50 + math.cos(a) * 38, 50 + math.sin(a) * 38),
                       (50 + math.cos(a + 0.18) * 24, 50 + math.sin(a + 0.18) * 24)]
        svg.add(svg.path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in spikes) + "Z", "#d8e4f0"),
                f'<circle cx="50" cy="50" r="25" fill="#6a7690"/>')
    svg.add(eye(50, 50, 21, (0.3, 0.1), "#14122e", "#fbfbff"))
    return svg.text()


def shell_spec():
    svg = canvas(32, 7)
    # The glow fades out inside the frame: cut by the picture's edge it would show as a square.
    svg.add(svg.glow(34, 64, 34, "#ffffff", 0.6), '<ellipse cx="34" cy="64" rx="22" ry="16" fill="#ffffff"/>')
    return svg.text()


def tentacle_segment():
    """Added to the scene, so black is clear: a soft bead of light, brightest at its heart."""
    svg = canvas(128, 8, 100, 60)
    # A warm heart, a clearer body and a soft luminous rim that fades out: no hard ring, which reads as a cut-out.
    core = svg.radial([(0, "#ffd2f2", 0.9), (0.22, "#d078dc", 0.6), (0.5, "#6a58d0", 0.28), (0.74, "#70d8ff", 0.42),
                       (0.88, "#3a80d8", 0.16), (1, "#1030a0", 0)])
    svg.add(f'<ellipse cx="50" cy="30" rx="48" ry="28" fill="{core}"/>', svg.glow(36, 21, 9, "#ffffff", 0.55, 4))
    return svg.text()


# The cannon jelly: a great bell (drawn 150 wide, its top 75 above the centre) over its eye and four tentacles.

CANNON_BELL = ("M8 78C2 36 24 6 60 6C96 6 118 36 112 78Q104 84 96 80Q88 88 78 82Q69 90 60 83Q51 90 42 82Q32 88 24 80"
               "Q16 84 8 78Z")


def cannon_front(pale=False):
    svg = canvas(300, 9, 120, 96)
    rim, body, core = ("#ffffff", "#eef2ff", "#ffffff") if pale else ("#8ff0ff", "#6f8cff", "#ff8fd4")
    svg.add(svg.glow(60, 44, 70, rim, 0.35, 50), bell(svg, CANNON_BELL, rim, body, core, 2.4))
    for k in range(7):  # the bell's radial canals
        x = 20 + k * 13.3
        svg.add(f'<path d="M60 10Q{num(x)} 40 {num(x)} 80" fill="none" stroke="{rim}" stroke-width=".8" '
                f'opacity=".4"/>')
    for k in range(9):  # glowing beads along the hem
        x = 14 + k * 11.5
        svg.add(svg.glow(x, 81, 5, "#ffffff" if pale else "#bff8ff", 0.8), svg.dot(x, 81, 1.2, "#ffffff"))
    svg.add(highlight(22, 14, 34, 30, 0.7))
    return svg.text()


def cannon_back():
    svg = canvas(300, 10, 120, 96)
    body = svg.radial([(0, "#ff9ad0", 0.6), (0.6, "#5a3aa8", 0.7), (1, "#1c1650", 0.9)], 'cy=".7" r=".7"')
    svg.add(svg.path(CANNON_BELL, body))
    return svg.text()


def cannon_eye():
    """Behind the bell, so it shows through the clear centre; the skin tints it by vertex colour on DART."""
    svg = canvas(160, 11)
    svg.add(svg.glow(50, 50, 48, "#ffffff", 0.3), eye(32, 50, 17, (0.3, 0.15)), eye(68, 50, 17, (0.3, 0.15)),
            '<path d="M42 74Q50 80 58 74" fill="none" stroke="#1a1046" stroke-width="3" stroke-linecap="round"/>',
            svg.dot(20, 72, 5, "#ff8fb8", 0.5), svg.dot(80, 72, 5, "#ff8fb8", 0.5))
    return svg.text()


def wavy_segment(tint, core, seed, dull=False):
    """A bead of a wavy tentacle, hung from a fifth of its height: round at the top, tapering below."""
    svg = canvas(96, seed)
    d = "M50 4C66 4 74 16 72 30C70 48 58 70 50 96C42 70 30 48 28 30C26 16 34 4 50 4Z"
    svg.add(bell(svg, d, tint, mix(tint, core, 0.5), core, 2, glow=not dull))
    if not dull:
        svg.add(svg.glow(50, 24, 10, "#ffffff", 0.7))
    return svg.text()


# Targets: drawn H x H (126 for the standard target).

def baddie():
    """The baddie: a squat, sulking blob of acid-magenta with thick brows; it squashes on its bottom edge."""
    svg = canvas(256, 12)
    d = blob(50, 58, 40, 36, 0.06, svg.random, 12)
    body = svg.radial([(0, "#ff9ae0"), (0.55, "#e0368e"), (1, "#6a1050")], 'cx=".4" cy=".35" r=".7"')
    svg.add(svg.glow(50, 58, 50, "#ff5fae", 0.45), svg.path(d, body),
            f'<path d="{d}" fill="none" stroke="#2a0626" stroke-width="3"/>')
    for x in (36, 64):  # two horns
        svg.add(svg.path(f"M{x - 7} 30Q{x} 8 {x + (6 if x > 50 else -6)} 10Q{x + 2} 20 {x + 7} 28Z", "#ffd0ec"))
    svg.add(eye(37, 52, 10, (0.1, 0.3)), eye(63, 52, 10, (-0.1, 0.3)),
            '<path d="M25 40L46 46M75 40L54 46" stroke="#2a0626" stroke-width="4.5" stroke-linecap="round"/>',
            '<path d="M38 74Q50 66 62 74" fill="none" stroke="#2a0626" stroke-width="3.5" stroke-linecap="round"/>',
            '<path d="M42 72L45 77L48 71M52 71L55 77L58 72" fill="#ffffff"/>', highlight(22, 30, 20, 20, 0.45))
    return svg.text()


def parasite():
    """A barbed leech clamped on a jelly: dark green-black, with a ring of teeth and a mean eye."""
    svg = canvas(256, 13)
    d = blob(50, 50, 30, 24, 0.15, svg.random, 14)
    body = svg.radial([(0, "#d6ff5a"), (0.5, "#4a8a1a"), (1, "#102808")], 'cx=".4" cy=".35" r=".7"')
    for k in range(8):
        a = k * math.pi / 4 + 0.2
        x, y = 50 + math.cos(a) * 30, 50 + math.sin(a) * 24
        svg.add(svg.path(ribbon([(x, y), (x + math.cos(a) * 10, y + math.sin(a) * 10),
                                 (x + math.cos(a + 0.5) * 18, y + math.sin(a + 0.5) * 18)], lambda t: 4 * (1 - t)),
                         "#1d3a0e"))
    svg.add(svg.path(d, body), f'<path d="{d}" fill="none" stroke="#0a1804" stroke-width="2.5"/>',
            eye(50, 46, 11, (0.1, 0.25), "#3a0606"),
            '<path d="M37 38L50 42L63 38" stroke="#0a1804" stroke-width="4" fill="none" stroke-linecap="round"/>',
            highlight(28, 32, 16, 14, 0.4))
    return svg.text()


def teen_jelly(bright):
    """The teenager: a young jelly with big eyes, bright while it stands and dull and dizzy when hit."""
    svg = canvas(256, 14)
    d = "M14 58C10 30 28 12 50 12C72 12 90 30 86 58Q78 66 68 60Q59 68 50 61Q41 68 32 60Q22 66 14 58Z"
    if bright:
        svg.add(svg.glow(50, 42, 50, "#7fffd0", 0.5), bell(svg, d, "#8affd8", "#5ac8ff", "#ffe08a", 2.5),
                eye(37, 40, 10, (0.15, 0.2)), eye(63, 40, 10, (0.15, 0.2)),
                '<path d="M44 53Q50 58 56 53" fill="none" stroke="#1a1046" stroke-width="2.5" stroke-linecap="round"/>',
                highlight(22, 18, 20, 18, 0.7))
    else:
        svg.add(bell(svg, d, "#8aa0b8", "#50607a", "#a08aa0", 2.5, glow=False))
        for x in (37, 63):  # dizzy eyes
            svg.add(f'<circle cx="{x}" cy="40" r="9" fill="#e8ecf4"/>'
                    f'<path d="M{x - 5} 35L{x + 5} 45M{x + 5} 35L{x - 5} 45" stroke="#1a1046" stroke-width="2.5" '
                    f'stroke-linecap="round"/>')
        svg.add('<path d="M43 55Q46 51 50 55Q54 59 57 55" fill="none" stroke="#1a1046" stroke-width="2"/>')
    return svg.text()


def blow_hole():
    """The blow hole: a coral-pink vent with a dark mouth, puffing."""
    svg = canvas(256, 15)
    d = blob(50, 56, 40, 30, 0.08, svg.random, 12)
    body = svg.radial([(0, "#ffd2a0"), (0.55, "#ff7a5a"), (1, "#7a2040")], 'cx=".45" cy=".3" r=".7"')
    svg.add(svg.glow(50, 55, 50, "#ff9a6a", 0.45), svg.path(d, body),
            f'<path d="{d}" fill="none" stroke="#3a0a20" stroke-width="3"/>')
    for k in range(7):  # polyps round the rim
        a = math.pi + k * math.pi / 6
        x, y = 50 + math.cos(a) * 30, 50 + math.sin(a) * 22
        svg.add(svg.dot(x, y, 5, "#ffe6b8"), svg.dot(x, y, 2, "#ff8a5a"))
    svg.add('<ellipse cx="50" cy="44" rx="14" ry="8" fill="#3a0a20"/><ellipse cx="50" cy="42" rx="10" ry="4" '
            'fill="#12020a"/>', eye(36, 64, 8, (0, 0.2)), eye(64, 64, 8, (0, 0.2)),
            '<path d="M45 76Q50 80 55 76" fill="none" stroke="#3a0a20" stroke-width="2.5" stroke-linecap="round"/>',
            highlight(20, 34, 18, 16, 0.45))
    return svg.text()


def blow_hole_hit():
    """The backdrop of a blow hole that has been hit (and of the teenager and the parasite): an open flower of
    soft coral, clear at its heart so that what sits in it reads."""
    svg = canvas(256, 16)
    for k in range(8):
        a = k * math.pi / 4
        x, y = 50 + math.cos(a) * 26, 50 + math.sin(a) * 26
        petal = svg.radial([(0, "#ffe8c8", 0.9), (0.7, "#ff8a7a", 0.75), (1, "#b03a6a", 0.6)])
        svg.add(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="20" ry="13" transform="rotate({k * 45} {num(x)} '
                f'{num(y)})" fill="{petal}"/>')
    svg.add('<circle cx="50" cy="50" r="20" fill="#4a1438" opacity=".85"/>', svg.glow(50, 50, 26, "#ffb0a0", 0.6))
    return svg.text()


def blow_hole_glow():
    svg = canvas(256, 17)
    svg.add(svg.glow(50, 50, 50, "#ffe0b0", 0.6),
            '<circle cx="50" cy="50" r="40" fill="none" stroke="#fff2d8" stroke-width="5" opacity=".85"/>')
    return svg.text()


def baby_jelly():
    svg = canvas(256, 18)
    d = "M22 56C18 34 32 20 50 20C68 20 82 34 78 56Q70 62 62 57Q56 63 50 58Q44 63 38 57Q30 62 22 56Z"
    for k in range(4):
        x = 34 + k * 11
        svg.add(svg.path(ribbon([(x, 58), (x + 2, 68), (x - 1, 78), (x + 1, 88)], lambda t: 2.2 * (1 - 0.8 * t)),
                         "#bff4ff", 0.7))
    svg.add(svg.glow(50, 42, 45, "#ffd0ff", 0.5), bell(svg, d, "#ffc8f0", "#b89cff", "#fff0a0", 2),
            eye(41, 40, 7, (0.1, 0.2)), eye(59, 40, 7, (0.1, 0.2)),
            '<path d="M46 50Q50 54 54 50" fill="none" stroke="#1a1046" stroke-width="2" stroke-linecap="round"/>',
            svg.dot(33, 48, 3, "#ff8fb8", 0.6), svg.dot(67, 48, 3, "#ff8fb8", 0.6), highlight(28, 25, 14, 12, 0.7))
    return svg.text()
