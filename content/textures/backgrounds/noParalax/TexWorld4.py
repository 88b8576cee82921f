"""World 4's backdrop in one picture, for when the layered background is switched off: the night's layers
stacked. Shown 1434 x 717 per repeat, loaded at 2048 pixels wide."""

from bake import night, scenes

OVERLAP = round(scenes.OVERLAP * scenes.TEXTURE_WIDTH / scenes.FLAT_WIDTH)


def draw():
    return scenes.flat_picture([(night.sky_layer, 0), (night.planet_layer, 0), (night.spires_layer, 260),
                                (night.ice_layer, 450)], seed=45, top_colour="#03030a")
