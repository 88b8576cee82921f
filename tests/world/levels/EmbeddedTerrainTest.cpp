/*
 * Runs the built-in levels through the same steps as the game's data: each document is parsed into
 * a Level, its static boxes become terrain pieces, and LevelGeometry must turn them into islands
 * with both triangle lists. The shipped configuration is loaded first because the roundness comes
 * from the level's world.
 */
#include "core/Character.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/EmbedLevelList.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <gtest/gtest.h>

// Every built-in level reads, and its terrain gives each island a body and a mesh at its world's roundness.
TEST(EmbeddedLevels, EveryLevelReadsAndItsTerrainIsSolidAndDrawable) {
    ExternalConfig::i().load(std::filesystem::path(MARROWICK_SOURCE_DIR) / "content/textures/Config.xml");
    const auto& documents = EmbedLevelList::levelList();
    for (std::size_t id = 0; id < documents.size(); ++id) {
        auto level = platform::create<Level>(static_cast<int>(id), Character::FIREBALL);
        ASSERT_NO_THROW(XmlParser::parseLevelXml(*documents[id], *level)) << id;
        // Other kinds of piece are left out, so a level passes only if its static boxes alone make
        // at least one island.
        std::vector<TerrainPiece> terrain;
        for (const auto& piece : level->levelPieces)
            if (piece.kind == LevelObjects::PieceKind::StaticBox)
                terrain.push_back({piece.placement.pos, piece.placement.width, piece.placement.height,
                                   piece.placement.rotation, false});
        const LevelGeometry geometry(terrain, ExternalConfig::i().worldOptionsFor(level->levelStyleId).roundness);
        EXPECT_FALSE(geometry.islands.empty()) << id;
        for (std::size_t island = 0; island < geometry.islands.size(); ++island) {
            EXPECT_TRUE(geometry.roughTriangles[island]) << id << " island " << island;
            EXPECT_TRUE(geometry.fineTriangles[island]) << id << " island " << island;
        }
        // Ids below 14 are the blank level, the scenes and the spares, which may have no target.
        if (id >= 14) {
            EXPECT_FALSE(level->targets.empty()) << id;
        }
    }
    // The current level and the configuration are global, so both are cleared for the tests that
    // follow.
    Level::setI(nullptr);
    ExternalConfig::i().reset();
}
