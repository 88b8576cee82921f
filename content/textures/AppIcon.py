"""The application's icon: the shell looking out of a dawn sky, on a rounded square that reads at any size from
16 to 256 pixels (few shapes, strong outline, the eye large)."""

from bake.brushes import DAWN_SKY, Svg
from bake.creatures import SHELL, bell, eye, highlight


def draw():
    svg = Svg(100, 100, seed=7, pixels=(256, 256))
    clip = svg.new_id()
    svg.define(f'<clipPath id="{clip}"><rect x="2" y="2" width="96" height="96" rx="22"/></clipPath>')
    scene = (f'<rect width="100" height="100" fill="{svg.linear(0, 0, 0, 100, DAWN_SKY)}"/>'
             + svg.glow(50, 92, 60, "#ffe2a8", 0.9, 30)
             + '<path d="M0 84Q25 74 50 82T100 80V100H0Z" fill="#43307c"/>'
             + '<path d="M0 84Q25 74 50 82T100 80" fill="none" stroke="#38e0a8" stroke-width="3"/>')
    body = f'<g transform="translate(13 10) scale(.74)">{bell(svg, SHELL, "#8ff0ff", "#7a9cff", "#ff9ad8", 3)}'
    body += eye(50, 52, 24, (0.3, 0.1)) + highlight(20, 16, 30, 26, 0.75) + "</g>"
    svg.add(f'<g clip-path="url(#{clip})">{scene}{svg.glow(50, 48, 44, "#b98cff", 0.5)}{body}</g>',
            '<rect x="2" y="2" width="96" height="96" rx="22" fill="none" stroke="#120f3a" stroke-width="2.5"/>')
    return svg.text()
