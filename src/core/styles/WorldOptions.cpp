/*
 * Reads one world's graphics options from its XML node, once, at construction.
 */
#include "core/styles/WorldOptions.h"

WorldOptions::WorldOptions(const pugi::xml_node& world)
    : bgNoParalaxTexture(world.attribute("noParallax").as_string()), islandType(world.attribute("island").as_string()),
      roundness(world.attribute("roundness").as_double()) {
    const pugi::xml_node clouds = world.child("clouds");
    // Returning here leaves `cloud` unset, which is how a world without clouds differs from one
    // whose cloud numbers are all 0.
    if (!clouds)
        return;
    auto number = [&clouds](const char* name) { return clouds.attribute(name).as_double(); };
    // The configuration gives only the texture's name; the folder is put in front here.
    cloud = Cloud{std::string("textures/noAtlas/") + clouds.attribute("texture").as_string(),
                  number("numClouds"),
                  number("angularVelMin"),
                  number("angularVelMax"),
                  number("sizeMin"),
                  number("sizeMax"),
                  {number("velXMin"), number("velYMin")},
                  {number("velXMax"), number("velYMax")}};
}
