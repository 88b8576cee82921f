"""World 3's backdrop in one picture, for when the layered background is switched off: the storm's layers
stacked. Shown 1434 x 717 per repeat, loaded at 2048 pixels wide."""

from bake import scenes, storm

OVERLAP = round(scenes.OVERLAP * scenes.TEXTURE_WIDTH / scenes.FLAT_WIDTH)


def draw():
    return scenes.flat_picture([(storm.sky_layer, 0), (storm.storm_layer, 230), (storm.roots_layer, 0),
                                (storm.ridge_layer, 450)], seed=35, top_colour="#29130a")
