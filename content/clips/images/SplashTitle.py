"""The game's name, lettered for the splash: warm cream letters with a deep plum edge and a dawn glow behind."""

from bake.brushes import Svg

WIDTH, HEIGHT = 760, 240
SCALE = 2
LETTERING = ('x="380" y="158" text-anchor="middle" font-family="Leckerli One" font-size="124"')


def draw():
    svg = Svg(WIDTH, HEIGHT, seed=3)
    face = svg.linear(0, 70, 0, 170, [(0, "#fffaf0"), (0.45, "#ffe2b8"), (0.8, "#ffad9e"), (1, "#f07aa6")])
    edge = svg.linear(0, 60, 0, 180, [(0, "#3a2472"), (1, "#1a1046")])
    box = 'x="-10%" y="-30%" width="120%" height="160%"'
    halo = svg.filter('<feGaussianBlur stdDeviation="12"/>', box)
    shade = svg.filter('<feGaussianBlur stdDeviation="3"/><feOffset dy="5"/>', box)
    svg.add(svg.glow(380, 120, 330, "#ffb89a", 0.5, 100),
            f'<text {LETTERING} fill="#ff9ccf" stroke="#ff9ccf" stroke-width="16" opacity=".5" {halo}>Marrowick</text>',
            f'<text {LETTERING} fill="#0c0830" stroke="#0c0830" stroke-width="12" opacity=".5" '
            f'{shade}>Marrowick</text>',
            f'<text {LETTERING} fill="{edge}" stroke="{edge}" stroke-width="11" '
            f'stroke-linejoin="round">Marrowick</text>',
            f'<text {LETTERING} fill="{face}">Marrowick</text>')
    # A bright lip along the top of the letters, as if the sun rose behind them.
    lip = svg.new_id()
    svg.define(f'<clipPath id="{lip}"><text {LETTERING}>Marrowick</text></clipPath>')
    sheen = svg.linear(0, 55, 0, 100, [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])
    svg.add(f'<rect x="0" y="55" width="{WIDTH}" height="45" fill="{sheen}" clip-path="url(#{lip})"/>')
    return svg.text()
