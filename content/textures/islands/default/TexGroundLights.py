"""The lights in the dawn ground: clusters of cyan and pink specks that kindle one after another. Each cluster has
a time of its own, and its specks follow within a moment, so a light runs through the cluster as it wakes.
Tiles both ways like the ground, at 1024 pixels for 600 world pixels."""

from bake.brushes import Svg, mix, wrapped

SIZE, CLUSTERS, SEED = 1024, 70, 81
COLOURS = ("#5fe8ff", "#ff7fd0", "#7dffc4")


def clusters():
    svg = Svg(SIZE, SIZE, seed=SEED)
    for _ in range(CLUSTERS):
        x, y, start = svg.uniform(0, SIZE), svg.uniform(0, SIZE), svg.uniform(0, 0.9)
        colour = svg.random.choice(COLOURS)
        yield [(x + svg.uniform(-14, 14), y + svg.uniform(-10, 10), svg.uniform(1.5, 3.6),
                mix(colour, "#ffffff", svg.uniform(0.2, 0.6)), start + k * 0.012) for k in range(6)]


def paint(fill_of, grow, crisp):
    svg = Svg(SIZE, SIZE, seed=SEED)
    edges = ' shape-rendering="crispEdges"' if crisp else ""
    for cluster in clusters():
        for x, y, r, colour, time in cluster:
            for px, py in wrapped((SIZE, SIZE), x, y, r + grow):
                svg.add(svg.dot(px, py, r + grow, fill_of(colour, time)).replace("/>", edges + "/>"))
    return svg


def draw():
    # The colours reach past the lights' edges, so that every texel that lights has a colour of its own.
    return paint(lambda colour, time: colour, 1.5, False).text()


def times():
    # Crisp, so that no blended edge lights at a time of its own.
    return paint(lambda colour, time: mix("#000000", "#ffffff", time), 0.0, True).text()
