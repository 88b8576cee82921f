"""World 2's backdrop in one picture, for when the layered background is switched off: the lagoon's layers
stacked. Shown 1434 x 717 per repeat, loaded at 2048 pixels wide."""

from bake import lagoon, scenes

OVERLAP = round(scenes.OVERLAP * scenes.TEXTURE_WIDTH / scenes.FLAT_WIDTH)


def draw():
    return scenes.flat_picture([(lagoon.sky_layer, 0), (lagoon.kelp_layer, 220), (lagoon.shoal_layer, 260),
                                (lagoon.reef_layer, 450)], seed=25, top_colour="#092834")
