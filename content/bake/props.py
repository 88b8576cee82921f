"""Level props: stars, rocks, bouncers, brambles, flames, wind and the other decal kinds, each world's scenery
decals and syphons, doors, the grappling hook and rope, fruit, water and the small effects.

Decals are drawn 1.3 times their box, centred, in a 100-unit square. Every hazard has a colour and an outline of its
own, so that none is told from another by hue alone: the rock is a grey faceted boulder, the bouncer a ringed
spring pad, the brambles a thorn knot, the flames a tongue of fire and the repulsor a ring of outward chevrons."""

import math

from .brushes import mix, num, points, ribbon
from .creatures import bell, blob, canvas, eye, highlight


def star_points(cx, cy, outer, inner, count=5, turn=-math.pi / 2):
    return [(cx + math.cos(turn + math.pi * k / count) * (outer if k % 2 == 0 else inner),
             cy + math.sin(turn + math.pi * k / count) * (outer if k % 2 == 0 else inner)) for k in range(2 * count)]


def star(pixels, seed, gold=("#fff6c0", "#ffc84a", "#c0661a"), pale=False):
    """The star to collect: a plump gold star with a soft halo, a bright rim and a face-on shine."""
    svg = canvas(pixels, seed)
    if pale:
        gold = ("#ffffff", "#eeeef6", "#a8a8c0")
    fill = svg.radial([(0, gold[0]), (0.6, gold[1]), (1, gold[2])], 'cx=".42" cy=".36" r=".7"')
    d = points(star_points(50, 53, 40, 19)) + "Z"
    svg.add(svg.glow(50, 52, 50, gold[1], 0.7), svg.path(d, fill, 1, 'stroke-linejoin="round" stroke="#7a3a0a" '
                                                                      'stroke-width="3"'),
            svg.path(points(star_points(47, 49, 22, 10)) + "Z", "#ffffff", 0.35), svg.dot(40, 40, 4, "#ffffff", 0.9))
    return svg.text()


def little_guy():
    """A tiny lost jelly to rescue: a pale bubble with eyes."""
    svg = canvas(64, 20)
    d = "M20 62C16 36 30 22 50 22C70 22 84 36 80 62Q65 72 50 64Q35 72 20 62Z"
    svg.add(svg.glow(50, 48, 48, "#b8ffe8", 0.55), bell(svg, d, "#b8ffe8", "#7ad8ff", "#ffffff", 2.5),
            eye(40, 44, 8), eye(60, 44, 8), highlight(28, 28, 14, 12))
    return svg.text()


def rock():
    """A boulder that breaks: grey-violet facets lit from above, with a dark outline and cracks."""
    svg = canvas(256, 21)
    corners = [(50 + math.cos(a) * 38 * svg.uniform(0.85, 1.1), 52 + math.sin(a) * 34 * svg.uniform(0.85, 1.1))
               for a in (2 * math.pi * k / 9 + svg.uniform(-0.15, 0.15) for k in range(9))]
    svg.add(svg.path(points(corners) + "Z", svg.linear(0, 15, 0, 90, [(0, "#c8c0dc"), (0.5, "#746c94"),
                                                                      (1, "#2e2848")]), 1,
                     'stroke="#151228" stroke-width="3.5" stroke-linejoin="round"'))
    for i in range(0, 9, 2):  # lit facets toward the top
        a, b = corners[i], corners[(i + 1) % 9]
        shade = "#ffffff" if a[1] + b[1] < 104 else "#000000"
        svg.add(svg.path(points([(50, 50), a, b]) + "Z", shade, 0.16))
    svg.add('<path d="M40 30L48 46L42 60M48 46L62 52" fill="none" stroke="#151228" stroke-width="2.2" '
            'stroke-linecap="round"/>')
    return svg.text()


def bouncer():
    """A spring pad: a green ring with a bright inner rim; the tiled centre fills its middle."""
    svg = canvas(256, 22)
    svg.add(svg.glow(50, 50, 50, "#8aff6a", 0.45),
            '<circle cx="50" cy="50" r="42" fill="none" stroke="#0c3a14" stroke-width="13"/>',
            '<circle cx="50" cy="50" r="42" fill="none" stroke="#5ee04a" stroke-width="9"/>',
            '<circle cx="50" cy="50" r="44" fill="none" stroke="#d8ffb0" stroke-width="2"/>')
    for k in range(8):
        a = k * math.pi / 4
        svg.add(svg.dot(50 + math.cos(a) * 42, 50 + math.sin(a) * 42, 2.6, "#f0ffd8"))
    return svg.text()


def bouncer_centre():
    """A tile that repeats: a honeycomb of springy green cells."""
    svg = canvas(64, 23)
    svg.add('<rect width="100" height="100" fill="#2a8a30"/>')
    for x, y in [(0, 0), (50, 0), (100, 0), (25, 50), (75, 50), (0, 100), (50, 100), (100, 100)]:
        svg.add(f'<circle cx="{x}" cy="{y}" r="22" fill="#5ee04a"/><circle cx="{x - 5}" cy="{y - 6}" r="8" '
                f'fill="#c8ff9a" opacity=".7"/>')
    return svg.text()


def repulsor():
    """Pushes the shell away: a violet core inside a ring of outward-pointing chevrons."""
    svg = canvas(256, 24)
    svg.add(svg.glow(50, 50, 50, "#c48aff", 0.5),
            '<circle cx="50" cy="50" r="17" fill="#6a2ab8" stroke="#f0e0ff" stroke-width="3"/>')
    for k in range(8):
        a = k * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        tip = (50 + c * 44, 50 + s * 44)
        left = (50 + c * 32 - s * 9, 50 + s * 32 + c * 9)
        right = (50 + c * 32 + s * 9, 50 + s * 32 - c * 9)
        svg.add(f'<path d="{points([left, tip, right])}" fill="none" stroke="#e8d0ff" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg.text()


def flames(blue=True):
    """A tongue of flame: cold blue with a white heart, jagged outline."""
    svg = canvas(256, 25)
    outer, mid, heart = ("#2a5aff", "#4ad0ff", "#e8ffff") if blue else ("#ff4a1a", "#ffb02a", "#fff6c8")
    d = ("M50 96C24 96 16 74 24 56C28 66 34 68 34 62C32 44 42 30 40 10C52 20 58 34 56 44C62 38 62 30 60 22"
         "C76 36 84 58 78 74C74 88 64 96 50 96Z")
    svg.add(svg.glow(50, 66, 50, mid, 0.7), svg.path(d, outer, 1, 'stroke="#0a1446" stroke-width="3"'),
            svg.path("M50 94C34 94 30 80 36 68C40 74 44 72 44 66C44 56 50 48 50 40C60 52 68 66 64 80C62 88 56 94 50 94Z",
                     mid),
            svg.path("M50 92C42 92 40 84 44 78C46 80 48 80 48 76C50 70 52 66 54 62C60 72 60 90 50 92Z", heart))
    return svg.text()


def brambles():
    """A knot of thorny stems with a cold crystal bud: the brambles that spike the shell's eye."""
    svg = canvas(256, 26)
    svg.add(svg.glow(50, 50, 48, "#5ac8ff", 0.35))
    for k in range(6):
        a = k * math.pi / 3 + svg.uniform(-0.2, 0.2)
        p = [(50 + math.cos(a + t * 1.4) * t * 44, 50 + math.sin(a + t * 1.4) * t * 44) for t in
             (i / 12 for i in range(13))]
        svg.add(svg.path(ribbon(p, lambda t: 4.5 * (1 - 0.7 * t)), "#1a2a5a", 1, 'stroke="#0a0a24" stroke-width="1"'))
        for i in (4, 7, 10):
            x, y = p[i]
            b = a + i / 12 * 1.4 + math.pi / 2
            svg.add(svg.path(points([(x - 2, y), (x + math.cos(b) * 9, y + math.sin(b) * 9), (x + 2, y)]) + "Z",
                             "#8ad8ff"))
    svg.add(svg.path(points(star_points(50, 50, 14, 6, 6)) + "Z", "#bff0ff", 1, 'stroke="#0a2a5a" stroke-width="2"'),
            svg.dot(47, 46, 3, "#ffffff"))
    return svg.text()


def eye_decal():
    svg = canvas(256, 27)
    svg.add(eye(50, 50, 36, (0.2, 0.1)))
    return svg.text()


def eye_base():
    svg = canvas(128, 28)
    white = svg.radial([(0, "#ffffff"), (0.8, "#f0e8f8"), (1, "#b8a8d0")], 'cx=".45" cy=".4"')
    svg.add(f'<circle cx="50" cy="50" r="46" fill="{white}" stroke="#2a1a4a" stroke-width="4"/>')
    return svg.text()


def eye_pupil():
    svg = canvas(128, 29)
    iris = svg.radial([(0, "#0a0820"), (0.55, "#2a2070"), (0.8, "#5a8aff"), (1, "#1a1046")])
    svg.add(f'<circle cx="50" cy="50" r="26" fill="{iris}"/><circle cx="50" cy="50" r="12" fill="#06040f"/>')
    return svg.text()


def eye_spec():
    svg = canvas(128, 30)
    svg.add('<ellipse cx="38" cy="32" rx="12" ry="9" fill="#ffffff" opacity=".95"/>'
            '<circle cx="60" cy="62" r="4" fill="#ffffff" opacity=".7"/>')
    return svg.text()


def wind():
    """Wind blows to the right: three curling streaks and arrowheads, pale cyan with a dark edge."""
    svg = canvas(256, 31)
    for y, length in ((30, 70), (50, 84), (70, 64)):
        x0 = 50 - length / 2
        d = f"M{num(x0)} {y}C{num(x0 + length * 0.3)} {y - 8} {num(x0 + length * 0.6)} {y + 8} {num(x0 + length)} {y}"
        svg.add(f'<path d="{d}" fill="none" stroke="#0a3a5a" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="#c8f8ff" stroke-width="4.5" stroke-linecap="round"/>'
                f'<path d="M{num(x0 + length - 8)} {y - 7}L{num(x0 + length + 2)} {y}L{num(x0 + length - 8)} {y + 7}" '
                f'fill="none" stroke="#c8f8ff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg.text()


def hint(kind):
    """Tutorial hints drawn in the level: a finger pressing (hold), a hook, a ball bouncing."""
    svg = canvas(256, 32)
    svg.add(svg.glow(50, 50, 50, "#ffffff", 0.35),
            '<circle cx="50" cy="50" r="40" fill="#1a1046" opacity=".55" stroke="#ffffff" stroke-width="3"/>')
    if kind == "hold":
        svg.add('<circle cx="50" cy="50" r="14" fill="#ffffff"/><circle cx="50" cy="50" r="24" fill="none" '
                'stroke="#ffffff" stroke-width="3" stroke-dasharray="6 5"/>')
    elif kind == "grapple":
        svg.add('<path d="M50 72V30M38 40L50 26L62 40" fill="none" stroke="#ffffff" stroke-width="6" '
                'stroke-linecap="round" stroke-linejoin="round"/><circle cx="50" cy="76" r="7" fill="#ffd070"/>')
    else:
        svg.add('<path d="M22 30Q36 78 50 72Q64 66 78 30" fill="none" stroke="#ffffff" stroke-width="4" '
                'stroke-dasharray="6 5"/><circle cx="50" cy="64" r="11" fill="#7fe6ff"/>'
                '<path d="M30 80H70" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    return svg.text()


# Scenery decals of each world: (foreground prop, background prop), drawn in the world's own palette.

def _frond(svg, x, y, height, lean, colour, tip):
    p = [(x + math.sin(t * 2.2) * lean * t, y - t * height) for t in (i / 16 for i in range(17))]
    return svg.path(ribbon(p, lambda t: 4 * (1 - 0.8 * t)), colour) + svg.glow(*p[-1], 8, tip, 0.8)


def _lamp(svg, x, y, height, lean, tip, drop=1.0):
    """A stem that rises and arches over, hanging a glowing drop (drop times its full size) from its end."""
    p = [(x + lean * math.sin(t * math.pi * 0.62) * t * 1.6, y - height * math.sin(t * math.pi * 0.58))
         for t in (i / 20 for i in range(21))]
    ex, ey = p[-1]
    k = drop
    return (svg.path(ribbon(p, lambda t: 2.2 * k * (1 - 0.65 * t)), "#14285a")
            + svg.glow(ex, ey + 6 * k, 16 * k, tip, 0.75)
            + f'<path d="M{num(ex)} {num(ey)}C{num(ex + 4.5 * k)} {num(ey + 4 * k)} {num(ex + 4.5 * k)} {num(ey + 10 * k)} '
              f'{num(ex)} {num(ey + 10 * k)}C{num(ex - 4.5 * k)} {num(ey + 10 * k)} {num(ex - 4.5 * k)} {num(ey + 4 * k)} '
              f'{num(ex)} {num(ey)}Z" fill="{mix(tip, "#ffffff", 0.45)}"/>'
            + svg.dot(ex - 1.2 * k, ey + 5.5 * k, 1.3 * k, "#ffffff", 0.9))


def _lamps(svg):
    """World 1's foreground scenery: three bulb lamps out of a mossy knoll with a fringe of blades."""
    out = [svg.glow(50, 60, 46, "#38e0a8", 0.3)]
    for (x, h, lean, tip) in [(44, 72, 12, "#ff9ad8"), (52, 56, -13, "#7fe6ff"), (58, 42, 10, "#ffc36a")]:
        out.append(_lamp(svg, x, 96, h, lean, tip))
    knoll = svg.radial([(0, "#7dffc4"), (0.45, "#1fa58f"), (1, "#0c3f5c")], 'cx=".5" cy=".1" r=".9"')
    out.append(svg.path("M22 99C24 88 36 84 50 84S76 88 78 99Z", knoll))
    blades = ""
    for i in range(26):
        x = 25 + i * 2 + svg.uniform(-0.8, 0.8)
        top = 99 - 13 * math.sin(math.pi * (x - 22) / 56)
        tall, bend = svg.uniform(3, 7), svg.uniform(-2.5, 2.5)
        blades += f"M{num(x - 0.9)} {num(top + 2)}Q{num(x)} {num(top - tall * 0.6)} {num(x + bend)} {num(top - tall)}" \
                  f"Q{num(x + 0.4)} {num(top - tall * 0.4)} {num(x + 0.9)} {num(top + 2)}Z"
    out.append(svg.path(blades, "#b4ffd4"))
    return "".join(out)


def _far_island(svg):
    """World 1's far scenery: a mini-island hazed toward the sky, grass on top, scalloped rock and roots below."""
    haze = "#b48ad0"
    out = [svg.glow(50, 48, 48, "#f5a5b4", 0.35)]
    for k in range(5):  # hanging roots, behind the rock
        x = 28 + k * 11 + svg.uniform(-2, 2)
        p = [(x + math.sin(t * 4 + k) * 2.5, 56 + t * svg.uniform(24, 38)) for t in (i / 12 for i in range(13))]
        out.append(svg.path(ribbon(p, lambda t: 1.1 * (1 - 0.8 * t)), mix("#2a1a4a", haze, 0.45), 0.9)
                   + svg.glow(*p[-1], 3.5, "#9ff4ff", 0.8))
    rock = svg.radial([(0, mix("#8a62b4", haze, 0.3)), (0.6, mix("#5a3e8e", haze, 0.3)), (1, mix("#3a2866", haze, 0.3))],
                      'cx=".5" cy=".15" r=".95"')
    body = "M12 46Q50 40 88 46Q86 56 76 60Q72 70 62 72Q58 86 50 94Q44 84 40 72Q28 70 24 60Q14 56 12 46Z"
    out.append(svg.path(body, rock))
    for cx, cy, r in [(24, 54, 7), (38, 60, 9), (52, 62, 10), (66, 58, 8), (78, 52, 6), (46, 74, 7), (56, 76, 6)]:
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{num(r * 0.75)}" '
                   f'fill="{mix("#6e4ea2", haze, 0.3)}" opacity=".7"/>')
    top = svg.linear(0, 40, 0, 50, [(0, mix("#b4ffd4", haze, 0.3)), (0.5, mix("#38e0a8", haze, 0.35)),
                                    (1, mix("#1fa58f", haze, 0.4))])
    out.append(svg.path("M11 46Q50 38 89 46Q86 50 78 50Q50 47 22 50Q14 50 11 46Z", top))
    blades = ""
    for i in range(40):
        x = 13 + i * 1.9 + svg.uniform(-0.6, 0.6)
        y = 46 - 3.5 * math.sin(math.pi * (x - 11) / 78)
        tall = svg.uniform(2, 5)
        blades += f"M{num(x - 0.6)} {num(y + 1)}L{num(x + svg.uniform(-1, 1))} {num(y - tall)}L{num(x + 0.6)} {num(y + 1)}Z"
    out.append(svg.path(blades, mix("#c8ffe0", haze, 0.3), 0.8))
    out.append(_lamp(svg, 66, 45, 10, -4, "#ff9ad8", 0.4) + _lamp(svg, 30, 46, 7, 3, "#7fe6ff", 0.3))
    return "".join(out)


def scenery(world, front):
    svg = canvas(256, 40 + world * 2 + front)
    if world == 1:  # dawn: glowing bulb lamps on a moss knoll, or a far mini-island
        if front:
            svg.add(_lamps(svg))
        else:
            svg.add(_far_island(svg))
    elif world == 2:  # lagoon: a coral fan with polyps, or a far kelp tower
        if front:
            coral = svg.linear(0, 96, 0, 20, [(0, "#1c2a5a"), (0.5, "#3e5c9c"), (1, "#9ab8f0")])
            svg.add(svg.glow(50, 60, 46, "#ff9a4a", 0.25))
            for k in range(7):
                a = -math.pi / 2 + (k - 3) * 0.32
                p = [(50 + math.cos(a) * r, 94 + math.sin(a) * r + math.sin(r / 8) * 3) for r in range(0, 80, 5)]
                svg.add(svg.path(ribbon(p, lambda t: 3.5 * (1 - 0.6 * t)), coral),
                        svg.glow(*p[-1], 10, "#ff9a4a", 0.6),
                        svg.dot(*p[-1], 4, "#ff9a4a"), svg.dot(*p[-1], 1.6, "#fff0c0"))
        else:
            for x in (38, 58):
                p = [(x + math.sin(t * 9) * 6, 98 - t * 94) for t in (i / 30 for i in range(31))]
                svg.add(svg.path(ribbon(p, lambda t: 5 * (1 - 0.5 * t)), "#2a8a8a", 0.8))
                for t in (0.3, 0.55, 0.8):
                    px, py = p[int(t * 30)]
                    svg.add(f'<ellipse cx="{num(px + 8)}" cy="{num(py)}" rx="9" ry="3.5" fill="#5ad0b0" '
                            f'opacity=".7" transform="rotate(-25 {num(px + 8)} {num(py)})"/>')
    elif world == 3:  # storm: an acid-moss mushroom, or hanging roots
        if front:
            cap = svg.radial([(0, "#a0602a"), (0.6, "#6a3a1a"), (1, "#2a1408")], 'cx=".4" cy=".25" r=".85"')
            stalk = svg.linear(44, 0, 56, 0, [(0, "#2a1608"), (0.6, "#5a3418"), (1, "#3a200c")])
            svg.add(svg.glow(50, 56, 44, "#c8ff3a", 0.4),
                    svg.path("M44 96Q46 70 45 52H55Q54 70 56 96Z", stalk),
                    svg.path("M16 52C18 26 82 26 84 52Q50 60 16 52Z", cap),
                    svg.path("M18 51Q50 60 82 51Q50 55 18 51Z", "#e8ff8a", 0.9),  # the glowing gills' rim
                    svg.glow(50, 56, 22, "#c8ff3a", 0.7, ry=6))
            for x, y, r in ((32, 40, 3.2), (46, 34, 2.6), (60, 38, 3.6), (72, 45, 2.2), (24, 47, 1.8)):
                svg.add(svg.dot(x, y, r, "#d8ff5a", 0.85), svg.dot(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff", 0.7))
            svg.add(svg.path("M22 44C28 32 40 28 50 28C38 31 30 36 22 44Z", "#ffffff", 0.3))  # one highlight
        else:
            for k in range(6):
                x = 20 + k * 12
                p = [(x + math.sin(t * 5 + k) * 5, 2 + t * (60 + k * 6 % 30)) for t in (i / 16 for i in range(17))]
                svg.add(svg.path(ribbon(p, lambda t: 4 * (1 - 0.85 * t)), "#3a2010", 0.85),
                        svg.glow(*p[-1], 6, "#c8ff3a", 0.8))
    else:  # night: an ice crystal cluster, or a far obsidian spire
        if front:
            svg.add(svg.glow(50, 60, 46, "#7ff4ff", 0.5))
            for x, h, w, lean in ((36, 54, 9, -8), (52, 80, 11, 2), (66, 46, 8, 10)):
                tip = (x + lean, 96 - h)
                svg.add(svg.path(points([(x - w, 96), tip, (x + w, 96)]) + "Z", "#bff8ff", 0.9,
                                 'stroke="#1a5a8a" stroke-width="1.2" stroke-linejoin="round"'),
                        svg.path(points([(x, 96), tip, (x + w, 96)]) + "Z", "#4ad0ff", 0.5))
        else:
            svg.add(svg.path("M40 98L46 30L50 4L54 30L60 98Z", "#2a2448", 0.9),
                    svg.path("M40 98L46 30L50 4L47 60Z", "#14102a", 0.5),
                    svg.path("M50 4L54 30L60 98L52 98Z", "#6a5aa8", 0.5),
                    '<path d="M50 4L54 30L60 98" fill="none" stroke="#9ff4ff" stroke-width="1" stroke-opacity=".6" '
                    'stroke-linejoin="round"/>', svg.glow(50, 8, 10, "#b8a0ff", 0.7))
    return svg.text()


def flower(k):
    """Dawn flowers: a bulb on a curling stem, in three colours."""
    svg = canvas(128, 50 + k)
    colour = ("#ff9ad8", "#7fe6ff", "#ffc36a")[k]
    p = [(50 + math.sin(t * 3) * 8 * t, 98 - t * 70) for t in (i / 16 for i in range(17))]
    svg.add(svg.path(ribbon(p, lambda t: 3 * (1 - 0.6 * t)), "#15305a"), svg.glow(p[-1][0], p[-1][1], 26, colour, 0.8))
    for j in range(5):
        a = j * 2 * math.pi / 5
        svg.add(f'<ellipse cx="{num(p[-1][0] + math.cos(a) * 9)}" cy="{num(p[-1][1] + math.sin(a) * 9)}" rx="8" '
                f'ry="5" transform="rotate({num(math.degrees(a))} {num(p[-1][0] + math.cos(a) * 9)} '
                f'{num(p[-1][1] + math.sin(a) * 9)})" fill="{mix(colour, "#ffffff", 0.3)}"/>')
    svg.add(svg.dot(*p[-1], 5, "#ffffff"))
    return svg.text()


def syphon_front():
    svg = canvas(256, 55)
    svg.add(svg.glow(50, 50, 46, "#7fe6ff", 0.4),
            '<ellipse cx="50" cy="50" rx="34" ry="22" fill="#1a1046" stroke="#7fe6ff" stroke-width="4"/>'
            '<ellipse cx="50" cy="50" rx="20" ry="11" fill="#050418"/>')
    return svg.text()


def big_jelly():
    """A huge friendly jelly that dances in the background: drawn from the bottom centre."""
    svg = canvas(256, 56)
    d = "M10 60C6 24 28 6 50 6C72 6 94 24 90 60Q80 68 70 62Q60 70 50 63Q40 70 30 62Q20 68 10 60Z"
    for k in range(7):
        x = 22 + k * 9.3
        p = [(x + math.sin(t * 6 + k) * 4, 62 + t * 36) for t in (i / 16 for i in range(17))]
        svg.add(svg.path(ribbon(p, lambda t: 2.4 * (1 - 0.8 * t)), "#ffb8f0", 0.6))
    svg.add(bell(svg, d, "#8ff0ff", "#7a8cff", "#ff8fd4", 2.5), eye(38, 36, 9), eye(62, 36, 9),
            '<path d="M44 50Q50 55 56 50" fill="none" stroke="#1a1046" stroke-width="2.5" stroke-linecap="round"/>',
            highlight(18, 14, 24, 20))
    return svg.text()


def mouth():
    svg = canvas(256, 57)
    svg.add('<path d="M10 40Q50 30 90 40Q80 84 50 88Q20 84 10 40Z" fill="#3a0a2a" stroke="#ff7ab0" '
            'stroke-width="4"/>', '<path d="M30 62Q50 74 70 62Q60 84 50 84Q40 84 30 62Z" fill="#ff5a8a"/>')
    for k in range(6):
        x = 18 + k * 13
        svg.add(svg.path(points([(x, 38), (x + 6, 50), (x + 12, 38)]) + "Z", "#fff8f0"))
    return svg.text()


# Syphons: a stump and five pieces that stack into a tube, per world.

SYPHON_COLOURS = {1: ("#43307c", "#38e0a8"), 2: ("#2a4a7a", "#ff9a4a"), 3: ("#4a2a14", "#c8ff3a"),
                  4: ("#1a1830", "#7ff4ff")}


def syphon_stump(world):
    svg = canvas(128, 60 + world, 100, 60)
    body, rim = SYPHON_COLOURS[world]
    svg.add(svg.path("M8 58L16 16H84L92 58Z", svg.linear(0, 0, 100, 0, [(0, mix(body, "#000000", 0.3)),
                                                                    (0.4, mix(body, "#ffffff", 0.2)), (1, body)]), 1,
                     'stroke="#06040f" stroke-width="2.5"'),
            f'<ellipse cx="50" cy="16" rx="34" ry="9" fill="#06040f" stroke="{rim}" stroke-width="3"/>')
    return svg.text()


def syphon_piece(world, k):
    svg = canvas(96, 70 + world * 5 + k, 100, 60)
    body, rim = SYPHON_COLOURS[world]
    width = 40 - k * 5
    svg.add(f'<rect x="{50 - width}" y="4" width="{2 * width}" height="52" rx="8" fill="{body}" stroke="#06040f" '
            f'stroke-width="2.5"/>', f'<rect x="{50 - width + 5}" y="10" width="6" height="40" rx="3" fill="#ffffff" '
                                     f'opacity=".3"/>',
            f'<rect x="{50 - width}" y="26" width="{2 * width}" height="6" fill="{rim}" opacity=".8"/>')
    return svg.text()


# Level pieces and effects.

def door():
    """A door of crystal bars that the fuse burns open: stretched to its box, so drawn square and plain."""
    svg = canvas(128, 80)
    svg.add('<rect x="2" y="2" width="96" height="96" rx="10" fill="#2a1a5a" stroke="#ffc36a" stroke-width="4"/>')
    for x in range(16, 90, 17):
        svg.add(f'<rect x="{x - 4}" y="8" width="8" height="84" rx="4" fill="#b9a0ff"/>'
                f'<rect x="{x - 2}" y="10" width="2.5" height="80" fill="#ffffff" opacity=".5"/>')
    return svg.text()


def door_trigger():
    svg = canvas(128, 81)
    svg.add(svg.glow(50, 50, 50, "#ffb040", 0.7),
            '<circle cx="50" cy="50" r="24" fill="#ff7a1a" stroke="#3a1204" stroke-width="4"/>',
            svg.path(points(star_points(50, 50, 16, 7, 6)) + "Z", "#fff0b0"))
    return svg.text()


def door_fuse():
    """Tiles along the fuse: a braided cord, lit ember-orange."""
    svg = canvas(64, 82, 100, 40)
    svg.add('<rect y="8" width="100" height="24" fill="#5a2a0a"/>')
    for x in (0, 50, 100):
        svg.add(f'<ellipse cx="{x}" cy="20" rx="26" ry="10" fill="#c86a1a" stroke="#2a1004" stroke-width="2"/>')
    svg.add('<rect y="16" width="100" height="3" fill="#ffd070" opacity=".6"/>')
    return svg.text()


def grapple_hook():
    """The hook points up: its top edge faces away from the shell."""
    svg = canvas(128, 83)
    svg.add(svg.glow(50, 40, 40, "#ffd070", 0.35),
            '<path d="M50 96V16M50 30Q28 32 22 56L14 48M50 30Q72 32 78 56L86 48" fill="none" stroke="#3a2a1a" '
            'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M50 96V16M50 30Q28 32 22 56L14 48M50 30Q72 32 78 56L86 48" fill="none" stroke="#e8d8c0" '
            'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M41 20L50 3L59 20Z" fill="#e8d8c0" stroke="#3a2a1a" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="50" cy="92" r="6" fill="none" stroke="#e8d8c0" stroke-width="3"/>')
    return svg.text()


def grapple_rope():
    svg = canvas(64, 84, 100, 20)
    svg.add('<rect width="100" height="20" fill="#8a6a4a"/>')
    for x in range(-10, 110, 20):
        svg.add(f'<path d="M{x} 20L{x + 20} 0" stroke="#d8c0a0" stroke-width="6"/>')
    svg.add('<rect width="100" height="3" fill="#3a2a1a"/><rect y="17" width="100" height="3" fill="#3a2a1a"/>')
    return svg.text()


def tentacle_blocker():
    """The editor's mark of a zone that tentacles may not enter, stretched over the zone: a hatched red box."""
    svg = canvas(64, 85)
    hatch = "".join(f"M{x} 0L{x + 100} 100" for x in range(-100, 100, 20))
    svg.add('<rect x="2" y="2" width="96" height="96" fill="#ff4a6a" opacity=".22"/>',
            f'<path d="{hatch}" stroke="#ff4a6a" stroke-width="5" opacity=".45" clip-path="inset(2px)"/>',
            '<rect x="2" y="2" width="96" height="96" fill="none" stroke="#ff4a6a" stroke-width="4" '
            'stroke-dasharray="10 6"/>')
    return svg.text()


def editable_target():
    svg = canvas(64, 86)
    svg.add('<circle cx="50" cy="50" r="40" fill="none" stroke="#ffffff" stroke-width="6"/>'
            '<circle cx="50" cy="50" r="10" fill="#ff4a6a"/><path d="M50 2V24M50 76V98M2 50H24M76 50H98" '
            'stroke="#ffffff" stroke-width="5"/>')
    return svg.text()


def gib():
    svg = canvas(64, 87)
    d = blob(50, 50, 40, 36, 0.2, svg.random, 8)
    svg.add(svg.path(d, svg.radial([(0, "#ffd0f0"), (0.7, "#c06ad8"), (1, "#4a1a6a")], 'cx=".4" cy=".35"'), 0.9),
            highlight(28, 26, 16, 14, 0.6))
    return svg.text()


def shockwave():
    svg = canvas(512, 88)
    ring = svg.radial([(0, "#ffffff", 0), (0.7, "#c8f0ff", 0.05), (0.88, "#ffffff", 0.7), (0.94, "#ffffff", 0.9),
                       (1, "#ffffff", 0)])
    svg.add(f'<circle cx="50" cy="50" r="50" fill="{ring}"/>')
    return svg.text()


def light_cloud():
    svg = canvas(256, 89)
    svg.add(f'<g {svg.blur(5)}>' + "".join(
        f'<circle cx="{num(25 + k * 12.5)}" cy="{num(55 - 14 * math.sin(k * 0.8))}" r="{num(16 + 6 * math.sin(k))}" '
        f'fill="#ffffff" opacity=".7"/>' for k in range(5)) + "</g>")
    return svg.text()


def trail_hint():
    """Where an ability started along the flight: a small pale ring with a dot."""
    svg = canvas(64, 90)
    svg.add('<circle cx="50" cy="50" r="30" fill="none" stroke="#ffffff" stroke-width="6" opacity=".8"/>',
            svg.dot(50, 50, 10, "#ffffff", 0.9))
    return svg.text()


def intro_foreground():
    """A puff of the mist that streams past the flights between worlds. The game draws it square and turned any way,
    so it is a round billow of lumps, lit on one side, soft at its edge and clear outside it."""
    svg = canvas(256, 91)
    lumps = [(50, 50, 24)] + [(50 + math.cos(a) * 20, 50 + math.sin(a) * 20, 15 + 3 * math.sin(a * 3))
                              for a in (k * math.pi / 4 + 0.3 for k in range(8))]
    def lit(y, r):
        return svg.linear(0, y - r, 0, y + r, [(0, "#fff8ff"), (1, "#d8c0e8")])
    body = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{lit(y, r)}"/>' for x, y, r in lumps)
    svg.add(f'<g opacity=".85" {svg.blur(2.5)}>{body}</g>', svg.glow(42, 40, 30, "#ffffff", 0.5))
    return svg.text()


def wave_element():
    """A soft round puff of spray. The between-worlds wave heaps fifty of them additively, so each is faint and of
    a deep sea blue with a paler core: where they pile up the wave brightens to aqua and never burns to white."""
    svg = canvas(128, 92)
    spray = svg.radial([(0, "#8ae4ff", 0.85), (0.3, "#52bcec", 0.62), (0.62, "#2a7ecc", 0.26), (0.85, "#1a5aa8", 0.07),
                        (1, "#1a5aa8", 0)])
    svg.add(f'<circle cx="50" cy="50" r="50" fill="{spray}"/>')
    return svg.text()


def water(back=False):
    """A tile of water: clear aqua with caustic light, darker for the back layer."""
    svg = canvas(64, 93 + back)
    base = "#0a3a6a" if back else "#2ab8d8"
    svg.add(f'<rect width="100" height="100" fill="{base}" opacity="{".9" if back else ".55"}"/>')
    for x, y in [(20, 30), (70, 60), (40, 85), (90, 10)]:
        svg.add(f'<ellipse cx="{x}" cy="{y}" rx="14" ry="5" fill="#bff8ff" opacity=".3"/>')
    return svg.text()


def fruit(kind):
    """Collectable fruit and treasures and their halo. The cherry and the apple are world 1's, the head dress and
    the crystal skull the lagoon's, the silver and gold coins the storm's and the night's. The apple is drawn pale:
    the skin tints it toward red as it heats, so it is a pale golden apple that blushes."""
    svg = canvas(128, 95 + len(kind))
    shine = svg.dot
    if kind == "glow":  # turned slowly behind the fruit: soft rays over the glow, so that the turning shows
        rays = "".join(f'<path d="M50 50L{num(50 + math.cos(a - 0.09) * 50)} {num(50 + math.sin(a - 0.09) * 50)}'
                       f'L{num(50 + math.cos(a + 0.09) * 50)} {num(50 + math.sin(a + 0.09) * 50)}Z"/>'
                       for a in (k * math.pi / 4 for k in range(8)))
        fade = svg.radial([(0, "#fff0b0", 0.5), (0.5, "#fff0b0", 0.14), (1, "#fff0b0", 0)])
        svg.add(svg.glow(50, 50, 50, "#fff0b0", 0.9), f'<g fill="{fade}">{rays}</g>')
    elif kind == "cherry":
        for cx, light in ((36, "#ff5a7a"), (64, "#ff7a8a")):
            body = svg.radial([(0, light), (0.55, "#e0204a"), (1, "#7a0824")], 'cx=".38" cy=".34" r=".7"')
            svg.add(f'<circle cx="{cx}" cy="68" r="18" fill="{body}" stroke="#4a0414" stroke-width="3"/>',
                    highlight(cx - 11, 56, 10, 8, 0.8))
        svg.add('<path d="M38 52Q44 30 62 14M62 52Q60 34 62 14" fill="none" stroke="#2a4a14" stroke-width="3" '
                'stroke-linecap="round"/>', svg.path("M62 14Q74 4 88 12Q76 24 62 14Z", "#5ac84a", 1,
                                                     'stroke="#1a4a14" stroke-width="2.5"'))
    elif kind == "apple":
        body = svg.radial([(0, "#ffffff"), (0.5, "#fbf6dc"), (1, "#d8cc9a")], 'cx=".38" cy=".36" r=".72"')
        svg.add('<path d="M50 28C30 16 10 34 16 60C22 86 40 94 50 86C60 94 78 86 84 60C90 34 70 16 50 28Z" '
                f'fill="{body}" stroke="#5a4a2a" stroke-width="3"/>',
                '<path d="M50 30Q52 14 60 8" stroke="#4a3a1a" stroke-width="4" fill="none" stroke-linecap="round"/>',
                svg.path("M54 20Q66 6 80 12Q70 26 54 20Z", "#f4f0d8", 1, 'stroke="#5a4a2a" stroke-width="2.5"'),
                highlight(24, 36, 16, 16, 0.75))
    elif kind == "headdress":  # a band of beads crowned with feathers, in the lagoon's coral and teal
        for k, colour in enumerate(("#2fd6c8", "#ff9a4a", "#ffe08a", "#ff9a4a", "#2fd6c8")):
            a = math.radians(-150 + k * 30)
            tip = (50 + math.cos(a) * 44, 70 + math.sin(a) * 52)
            mx, my = (50 + tip[0]) / 2, (70 + tip[1]) / 2
            svg.add(f'<path d="M50 68Q{num(mx - 14)} {num(my)} {num(tip[0])} {num(tip[1])}'
                    f'Q{num(mx + 14)} {num(my)} 50 68Z" fill="{colour}" '
                    'stroke="#123048" stroke-width="2.5" stroke-linejoin="round"/>',
                    f'<path d="M50 68L{num(tip[0])} {num(tip[1])}" stroke="#123048" stroke-width="1.2" opacity=".6"/>')
        svg.add('<path d="M16 70Q50 56 84 70L82 84Q50 72 18 84Z" fill="#3a5ab8" stroke="#123048" stroke-width="3"/>',
                "".join(shine(26 + k * 12, 74 - math.sin(math.pi * (k + 0.5) / 5) * 5, 3.5, "#ffe08a")
                        for k in range(5)))
    elif kind == "skull":  # clear crystal: bright rim, clear centre, cold core, one highlight
        head = "M50 12C74 12 86 30 84 50C83 62 76 66 72 70L70 86L30 86L28 70C24 66 17 62 16 50C14 30 26 12 50 12Z"
        svg.add(svg.glow(50, 50, 48, "#8ff0ff", 0.5),
                bell(svg, head, "#a8f8ff", "#5aa8ff", "#e0c8ff", 2.5),
                '<ellipse cx="37" cy="50" rx="9" ry="10" fill="#1a2a6a" opacity=".75"/>'
                '<ellipse cx="63" cy="50" rx="9" ry="10" fill="#1a2a6a" opacity=".75"/>'
                '<path d="M50 60L45 70H55Z" fill="#1a2a6a" opacity=".6"/>'
                '<path d="M36 78V86M43 78V86M50 78V86M57 78V86M64 78V86" stroke="#a8f8ff" stroke-width="2"/>',
                highlight(24, 20, 20, 18, 0.8))
    elif kind in ("silver", "gold"):
        light, mid, dark = (("#ffffff", "#c8d0e0", "#6a7088") if kind == "silver" else
                            ("#fff6c0", "#ffc84a", "#a0500a"))
        face = svg.radial([(0, light), (0.6, mid), (1, dark)], 'cx=".38" cy=".34" r=".75"')
        svg.add(svg.glow(50, 50, 50, mid, 0.5),
                f'<circle cx="50" cy="50" r="38" fill="{face}" stroke="{mix(dark, "#000000", 0.4)}" stroke-width="3"/>',
                f'<circle cx="50" cy="50" r="30" fill="none" stroke="{dark}" stroke-width="2" opacity=".6"/>',
                svg.path(points(star_points(50, 52, 18, 8)) + "Z", mid, 1, f'stroke="{dark}" stroke-width="2"'),
                highlight(22, 22, 22, 18, 0.7))
    else:  # a gem for the later worlds
        svg.add(svg.path("M50 10L84 38L50 92L16 38Z", "#7ff4ff", 1, 'stroke="#0a2a4a" stroke-width="3"'),
                svg.path("M50 10L64 38L50 92L36 38Z", "#ffffff", 0.35))
    return svg.text()


def pointer_base():
    """The off-screen pointer: an arrow along the diagonal toward the lower right, on a soft disc."""
    svg = canvas(96, 97)
    svg.add('<circle cx="50" cy="50" r="38" fill="#1a1046" opacity=".6" stroke="#ffffff" stroke-width="4"/>',
            '<path d="M30 30L72 72M72 44V72H44" fill="none" stroke="#ffe08a" stroke-width="9" stroke-linecap="round" '
            'stroke-linejoin="round"/>')
    return svg.text()


def arrow():
    """The deck's pointing arrow, pointing right; the deck turns it."""
    svg = canvas(128, 98)
    svg.add(svg.path("M10 38H56V16L92 50L56 84V62H10Z", "#ffe08a", 1, 'stroke="#4a2a0a" stroke-width="5" '
                                                                        'stroke-linejoin="round"'))
    return svg.text()

