"""The splash's backdrop: dawn over the cloud sea, a low sun between two floating islands.

The top third stays quiet for the title and the bottom centre for the loading bar."""

import math

from bake.brushes import Svg, cloud_bank, dawn_sky, haze, island, jelly, low_sun, sun_disc

SUN_X, SUN_Y = 480, 352
SCALE = 2  # sharp where the letterbox doubles it, on a 1080p screen


def far_islands(svg):
    for x, y, w, h, fog in [(330, 250, 46, 30, 0.82), (650, 236, 38, 26, 0.85), (585, 300, 26, 18, 0.88),
                            (760, 282, 54, 36, 0.8)]:
        svg.add(island(svg, x, y, w, h, fog, "#c883c4", SUN_X))


def draw():
    svg = Svg(960, 540, seed=1215)
    dawn_sky(svg, 290, moon=(150, 92, 30))  # a pale moon high on the left balances the sun
    low_sun(svg, SUN_X, SUN_Y)
    far_islands(svg)

    def far_bank(x):  # lifts under each island
        return 372 - 60 * math.exp(-((x - 120) / 180) ** 2) - 70 * math.exp(-((x - 880) / 160) ** 2)
    svg.add(cloud_bank(svg, far_bank, -40, 1000, 22, "#fff0cc", "#e492bc", "#8a62b4", SUN_X, rows=5, softness=0.9,
                       seed=2))
    svg.add(haze(svg, 300, 430, "#f5a5b4", 0.45))
    svg.add(cloud_bank(svg, lambda x: 420 + 14 * math.sin(x / 80),
                       -40, 1000, 28, "#ffe6c0", "#d47cb4", "#6a4aa4", SUN_X, rows=3, softness=0.7, seed=5))
    sun_disc(svg, SUN_X, SUN_Y)
    svg.add(haze(svg, 440, 540, "#9a62b4", 0.5))
    svg.add(island(svg, 120, 300, 250, 150, 0.0, "#c47fb8", SUN_X,
                   plants=[(0.22, 80, 1, "#ff8fd0"), (0.15, 46, -1, "#ff8fd0"), (0.7, 40, 1, "#ffc36a")]))
    svg.add(island(svg, 855, 330, 200, 120, 0.1, "#c47fb8", SUN_X,
                   plants=[(0.6, 62, -1, "#7de8ff"), (0.76, 36, 1, "#7de8ff")]))
    svg.add(cloud_bank(svg, lambda x: 492 + 12 * math.sin(x / 110 + 2) - 40 * math.exp(-((x - 960) / 150) ** 2),
                       -40, 1000, 36, "#f9a9b4", "#8a56ac", "#2c2670", SUN_X, rows=2, softness=1.2, seed=9))
    # Our hero's kin drift over the islands: one near, two far and faint in the haze.
    svg.add(f'<g opacity=".45">{jelly(svg, 300, 205, 9, 25)}</g>',
            f'<g opacity=".35">{jelly(svg, 640, 195, 7, -20)}</g>')
    svg.add(jelly(svg, 868, 128, 34, -24))
    for _ in range(36):  # drifting sparks catch the light
        svg.add(svg.glow(svg.uniform(0, 960), svg.uniform(140, 520), svg.uniform(3, 10),
                         svg.random.choice(["#ffe2a8", "#9ff4ff"]), svg.uniform(0.2, 0.65)))
    vignette = svg.radial([(0.55, "#090828", 0), (1, "#120a40", 0.5)], 'r=".75"')
    svg.add(f'<rect width="960" height="540" fill="{vignette}"/>')
    return svg.text()
