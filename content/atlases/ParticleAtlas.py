"""The particle images. They are drawn pale, nearly white, because every emitter tints its particles; shape and
softness are all that an image brings. One atlas size serves every GPU."""

import math

from bake.brushes import Svg, mix, num, points, smooth

WHITE, PALE = "#ffffff", "#fff6ec"


def glow(size, core=0.0):
    """The soft light, with an optional hard core for sparks that must read on a bright sky."""
    svg = Svg(size, size, seed=size)
    # Wider than the scenery's glow: a particle is small on screen and must carry its light by area.
    soft = svg.radial([(0, WHITE, 1), (0.25, WHITE, 0.7), (0.55, WHITE, 0.25), (0.8, WHITE, 0.06), (1, WHITE, 0)])
    svg.add(f'<circle cx="{num(size / 2)}" cy="{num(size / 2)}" r="{num(size / 2)}" fill="{soft}"/>')
    if core:
        svg.add(svg.dot(size / 2, size / 2, size * core, WHITE, 0.9))
    return svg.text()


def star(size, points_count=4, seed=1):
    """A sparkle: a thin many-pointed star over a glow."""
    svg = Svg(size, size, seed=seed)
    c, outer, inner = size / 2, size / 2 * 0.95, size / 2 * 0.14
    corners = [(c + math.cos(a) * r, c + math.sin(a) * r)
               for k in range(points_count * 2)
               for a, r in [(math.pi * k / points_count - math.pi / 2, outer if k % 2 == 0 else inner)]]
    svg.add(svg.glow(c, c, size * 0.42, WHITE, 0.8), svg.path(points(corners) + "Z", PALE),
            svg.dot(c, c, size * 0.08, WHITE))
    return svg.text()


def ring(size, width):
    """A shock ring: bright rim, clear centre, a faint inner glow."""
    svg = Svg(size, size, seed=size)
    c, r = size / 2, size / 2 - width - 2
    svg.add(svg.glow(c, c, size / 2, WHITE, 0.25),
            f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(r)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="{num(width)}" {svg.blur(width * 0.35)}/>')
    return svg.text()


def puff(size, seed):
    """A smoke or flame puff: a lumpy blob, roughened and softened, brighter at its heart."""
    svg = Svg(size, size, seed=seed)
    c = size / 2
    lumps = [(c + math.cos(a) * size * svg.uniform(0.24, 0.34), c + math.sin(a) * size * svg.uniform(0.24, 0.34))
             for a in (k * math.pi / 4 for k in range(8))]
    body = svg.radial([(0, WHITE), (0.6, PALE, 0.85), (1, mix(PALE, "#d8d0e0", 0.5), 0.6)])
    rough = svg.filter(f'<feTurbulence type="fractalNoise" baseFrequency="{num(4 / size)}" numOctaves="2" '
                       f'seed="{seed}"/>'
                       f'<feDisplacementMap in="SourceGraphic" scale="{num(size * 0.18)}" xChannelSelector="R" '
                       f'yChannelSelector="G"/><feGaussianBlur stdDeviation="{num(size * 0.05)}"/>',
                       'x="-20%" y="-20%" width="140%" height="140%"')
    svg.add(f'<g {rough}>' + svg.path(smooth(lumps), body) + "</g>", svg.glow(c, c, size * 0.3, WHITE, 0.6))
    return svg.text()


def shard(size, seed):
    """A pebble chip, lit from above so that it tumbles visibly."""
    svg = Svg(size, size, seed=seed)
    c = size / 2
    corners = [(c + math.cos(a) * size * svg.uniform(0.3, 0.45), c + math.sin(a) * size * svg.uniform(0.25, 0.42))
               for a in (k * 2 * math.pi / 5 + svg.uniform(-0.3, 0.3) for k in range(5))]
    svg.add(svg.path(points(corners) + "Z", svg.linear(0, 0, 0, size, [(0, WHITE), (1, "#c9c2d6")])),
            svg.path(points(corners[:3]) + "Z", WHITE, 0.35))
    return svg.text()


def drop(size):
    """A droplet of jelly: clear centre, bright rim, one highlight."""
    svg = Svg(size, size, seed=size)
    c, r = size / 2, size * 0.36
    svg.add(f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(r)}" '
            f'fill="{svg.radial([(0, WHITE, 0.25), (0.75, WHITE, 0.45), (1, WHITE, 0.95)])}"/>',
            svg.dot(c - r * 0.35, c - r * 0.4, r * 0.22, WHITE, 0.9))
    return svg.text()


def timed_streak(width, height):
    """A spark's path for alpha-as-time: the head (left) lights first, the tail last."""
    svg = Svg(width, height, seed=width)
    fade = svg.linear(0, 0, width, 0, [(0, WHITE, 1), (1, WHITE, 0.04)])
    svg.add(f'<rect x="2" y="{num(height / 2 - height * 0.2)}" width="{width - 4}" height="{num(height * 0.4)}" '
            f'rx="{num(height * 0.2)}" fill="{fade}"/>')
    return svg.text()


def link(size):
    """A bead of the grappling rope: a ring round a bright dot."""
    svg = Svg(size, size, seed=size)
    c = size / 2
    svg.add(svg.glow(c, c, size / 2, WHITE, 0.4),
            f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(size * 0.28)}" fill="none" stroke="{WHITE}" '
            f'stroke-width="{num(size * 0.09)}"/>', svg.dot(c, c, size * 0.1, WHITE))
    return svg.text()


def trail_states(name, size, seed):
    """The four state frames that follow a trail picture, in the order of the trail's states: a rocket's puff,
    the ball's bubble, a bead of the grappling rope and the final burst. The trail picks a particle's frame by the
    state it was dropped in, from the pictures whose names follow the trail picture's; the digits make these
    sort right after it."""
    return [(f"{name}1", puff(size, seed)), (f"{name}2", drop(size)), (f"{name}3", link(size)),
            (f"{name}4", star(size, 8, seed=seed + 1))]


def pictures():
    timed = {"timed": True}
    return [
        ("particles/TexFireballTrail", glow(64, 0.16)),
        *trail_states("particles/TexFireballTrail", 64, 30),
        ("particles/TexFireballTrailMobile", glow(32, 0.16)),
        *trail_states("particles/TexFireballTrailMobile", 32, 32),
        ("particles/TexFireballStarTrail", star(48, 4, seed=2)),
        *trail_states("particles/TexFireballStarTrail", 48, 34),
        ("particles/TexFireballTrailThrusting", puff(64, seed=3)),
        ("particles/TexFireballTrailBall", drop(48)),
        ("particles/TexFireballTrailGrapple", star(40, 6, seed=4)),
        ("particles/TexRocketThrust", puff(64, seed=5)),
        ("particles/TexExplosion", puff(128, seed=6)),
        ("particles/TexGibEmit", glow(32, 0.1)),
        ("particles/TexRockBreak", shard(32, seed=7)),
        ("particles/TexKillTarget", ring(128, 6)),
        ("particles/TexKillBlowHole", ring(128, 10)),
        ("particles/TexKillTeenager", ring(96, 5)),
        ("particles/TexKillTarget2", star(64, 5, seed=8)),
        ("particles/TexSparkTrail", timed_streak(64, 16), timed),
        ("particles/TexFireballParticle", glow(64, 0.12)),
        ("particles/TexTentacleParticle", glow(24)),
        ("particles/TexGetStar", star(64, 5, seed=9)),
        ("particles/TexFireCannon", puff(96, seed=10)),
        ("particles/TexTargetEmit", glow(32)),
        ("particles/TexDoorOpen", star(48, 4, seed=11)),
        ("particles/TexDoorFuse", timed_streak(48, 16), timed),
        ("particles/TexSmallCoinCollect", star(32, 4, seed=12)),
        ("particles/TexTentacleExplode", drop(32)),
        ("particles/TexBlowHoleEmit", glow(48)),
        ("particles/TexTeenagerEmit", drop(40)),
        ("particles/TexActivatePower", ring(96, 4)),
        ("particles/TexBouncerHit", ring(64, 5)),
        ("particles/TexBramblePower", star(48, 6, seed=13)),
    ]
