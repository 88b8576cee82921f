"""Ground lights for the later worlds: specks in the ground that kindle one after another. A ground-lights picture
paints each light in its colour (draw) and in the grey of its time, black first (times); both come from one list of
lights, so that colour and time line up texel for texel. The tile repeats both ways like the ground."""

from .brushes import Svg, mix, wrapped

SIZE = 1024


def ground_lights(seed, colours, clusters=60, specks=6, spread=(14, 10), radius=(1.5, 3.6), shape="dot"):
    """Returns (draw, times) for a ground-lights script. Each cluster wakes at a time of its own and its specks
    follow within a moment, so a light runs through the cluster as it wakes. shape is "dot" or "diamond"."""
    def lights():
        svg = Svg(SIZE, SIZE, seed=seed)
        for _ in range(clusters):
            x, y, start = svg.uniform(0, SIZE), svg.uniform(0, SIZE), svg.uniform(0, 0.9)
            colour = svg.random.choice(colours)
            for k in range(specks):
                yield (x + svg.uniform(-spread[0], spread[0]), y + svg.uniform(-spread[1], spread[1]),
                       svg.uniform(*radius), mix(colour, "#ffffff", svg.uniform(0.2, 0.6)), start + k * 0.012)

    def mark(svg, x, y, r, fill, crisp):
        edges = ' shape-rendering="crispEdges"' if crisp else ""
        if shape == "diamond":
            return (f'<path d="M{x:.2f} {y - r * 1.6:.2f}L{x + r:.2f} {y:.2f}L{x:.2f} {y + r * 1.6:.2f}'
                    f'L{x - r:.2f} {y:.2f}Z" fill="{fill}"{edges}/>')
        return svg.dot(x, y, r, fill).replace("/>", edges + "/>")

    def paint(fill_of, grow, crisp):
        svg = Svg(SIZE, SIZE, seed=seed)
        for x, y, r, colour, time in lights():
            for px, py in wrapped((SIZE, SIZE), x, y, r * 1.6 + grow):
                svg.add(mark(svg, px, py, r + grow, fill_of(colour, time), crisp))
        return svg

    def draw():
        # The colours reach past the lights' edges, so that every texel that lights has a colour of its own.
        return paint(lambda colour, time: colour, 1.5, False).text()

    def times():
        # Crisp, so that no blended edge lights at a time of its own.
        return paint(lambda colour, time: mix("#000000", "#ffffff", time), 0.0, True).text()
    return draw, times
