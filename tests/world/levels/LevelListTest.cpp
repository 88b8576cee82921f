/*
 * Pins the numbering of the built-in levels and the rules for walking through them. EmbedLevelList
 * holds the files, documents and names, all indexed by level id, and LevelList groups the playable
 * ones into four worlds of twenty. Ids 0 to 13 are the blank level, the scenes and the spares, and
 * the worlds follow from 14 to 93. The checks tie file order, the attributes inside each document
 * and the id arithmetic together.
 */
#include "world/levels/LevelList.h"

#include "LogCapture.h"
#include "world/levels/EmbedLevelList.h"

#include <gtest/gtest.h>

// Saves, the world map and the online scores key levels by these ids: a file added, removed or renamed in the
// levels folder renumbers every later level, and this table says so.
TEST(EmbedLevelList, IdsArePinned) {
    const auto& files = EmbedLevelList::fileNames();
    // An entry's position is its id: 14 entries come before world 1, and four times 20 follow, 94
    // in all. The order ignores case, so Intro comes after betweenWorldsOutro and spare_4c before
    // spare_4R.
    const char* expected[] = {
        "0000blank", "betweenWorlds1_2", "betweenWorlds2_3", "betweenWorlds3_4", "betweenWorldsIntro",
        "betweenWorldsOutro", "Intro", "Outro", "spare_4c_b_bumpsOLD", "spare_4c_b_hereAndThere", "spare_4R_11_4wdBnc4",
        "spare_4R_13_24wd", "spare_bb_pachinko", "spare_df_slideBack",
        // World 1.
        "w101_firstLevel", "w102_fSelector", "w103_fwUpTheHump", "w104_fwRocks", "w105_fwArToEl", "w106_fwBombard",
        "w107_firstBouncer", "w108_fwBounceBack", "w109_fwUpOrDownBounce", "w110_fwBounceAngle", "w111_fwBounceOptions",
        "w112_dLongLegs", "w113_dMouthy", "w114_dIntestines", "w115_dLearnToBend", "w116_bendItUp",
        "w117_dInfiniBounce", "w118_dBounceAround", "w119_dBounceTriTop", "w120_dBouncerBros",
        // World 2.
        "w201_bFirstBall", "w202_bJumpDamnIt", "w203_bSecondBall", "w204_bReverse", "w205_bRoller", "w206_bCoaster",
        "w207_ddSinus", "w208_ddDoubleWha", "w209_ddMagicBox", "w210_dfSoSelector", "w211_ddBallmaze", "w212_bdUpSlide",
        "w213_bbAllAround", "w214_fb_notGrap", "w215_dbThreeDown", "w216_dbRolling", "w217_bbTroiTivers",
        "w218_bbDoubleBalls", "w219_bOptions", "w220_bLongShot",
        // World 3.
        "w301_drops", "w302_shaft", "w303_longjump", "w304_downleft", "w305_shelves", "w306_whupahh", "w307_gforce",
        "w308_swinger", "w309_downturn", "w310_shootingrange", "w311_grapolene", "w312_tarzen", "w313_swingswung",
        "w314_upswing", "w315_rpgg", "w316_flingball", "w317_roundtrip", "w318_slamdunk", "w319_leaper",
        "w320_crossover",
        // World 4.
        "w401_bramb02", "w402_dBackAndForth", "w403_dSearch", "w404_gGen", "w405_dInnards", "w406_gBoingForward",
        "w407_bBumps", "w408_gMes", "w409_bram01", "w410_gOneDown", "w411_mix_10", "w412_mix_11", "w413_mix_07",
        "w414_mix_02", "w415_mix_01", "w416_mix_03", "w417_mix_04", "w418_mix_08", "w419_mix_12", "w420_4bramb03"};
    // The loop indexes both lists by the same id, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(files.size(), std::size(expected));
    for (std::size_t id = 0; id < files.size(); ++id) {
        EXPECT_EQ(files[id], expected[id]) << id;
        // The name written inside the document must match its file's name too, so renaming a level
        // means changing both.
        EXPECT_EQ(platform::Xml::text(EmbedLevelList::levelList()[id]->root(), "fileName"), expected[id]) << id;
    }

    // The named constants are checked against the same numbering, at both ends and around the
    // scenes.
    const auto& ids = EmbedLevelList::i();
    EXPECT_EQ(ids.lev0000blank, 0);
    EXPECT_EQ(ids.levbetweenWorlds1_2, 1);
    EXPECT_EQ(ids.levbetweenWorldsOutro, 5);
    EXPECT_EQ(ids.levIntro, 6);
    EXPECT_EQ(ids.levOutro, 7);
    EXPECT_EQ(ids.levw101_firstLevel, 14);
    EXPECT_EQ(ids.levw420_4bramb03, 93);

    const auto& names = EmbedLevelList::levelNames();
    const struct {
        std::size_t id;
        const char* name;
    } displayNames[] = {{0, "Blank"}, {4, "BetweenWorldsIntro"}, {8, "Auge"}, {12, "Ludunt"}, {14, "Prima"}};
    for (const auto& [id, name] : displayNames)
        EXPECT_EQ(names[id], name) << id;
}

TEST(EmbedLevelList, StyleIdsFollowTheWorlds) {
    // Indexed by id from 0 to 7. A scene between two worlds has the style of the world it leads
    // to: betweenWorlds1_2, id 1, has style 2. The spares, 8 to 13, are not checked.
    const int sceneStyles[] = {1, 2, 3, 4, 1, 4, 1, 1};
    const auto& documents = EmbedLevelList::levelList();
    for (std::size_t id = 0; id < std::size(sceneStyles); ++id)
        EXPECT_EQ(platform::Xml::integer(documents[id]->root(), "levelStyleId"), sceneStyles[id]) << id;
    for (int world = 1; world <= 4; ++world)
        for (int id : LevelList::i().getLevelIds(world))
            EXPECT_EQ(platform::Xml::integer(documents[static_cast<std::size_t>(id)]->root(), "levelStyleId"), world)
                << id;
}

TEST(LevelList, WalksTheWorldsInOrder) {
    const LevelList& list = LevelList::i();
    for (int world = 1; world <= 4; ++world) {
        const auto& ids = list.getLevelIds(world);
        ASSERT_EQ(ids.size(), 20u);
        // World 3, for example, runs from 14 + 40 = 54 to 33 + 40 = 73.
        EXPECT_EQ(ids.front(), 14 + 20 * (world - 1));
        EXPECT_EQ(ids.back(), 33 + 20 * (world - 1));
    }
    // Worlds count from 1 here, so 0 is refused just as 5 is.
    EXPECT_THROW(list.getLevelIds(0), std::out_of_range);
    EXPECT_THROW(list.getLevelIds(5), std::out_of_range);

    // For the next id, -2 means the level is the last of its world and -1 that it belongs to no
    // world. The world column counts from 0, unlike the argument of getLevelIds(): id 34 opens the
    // second world and gives world 1, overall place 20 and place 0 within its world.
    const struct {
        int id, next, order, orderInWorld, world;
    } cases[] = {{14, 15, 0, 0, 0},   {33, -2, 19, 19, 0}, {34, 35, 20, 0, 1},   {54, 55, 40, 0, 2},
                 {93, -2, 79, 19, 3}, {7, -1, -1, -1, -1}, {13, -1, -1, -1, -1}, {5, -1, -1, -1, -1}};
    for (const auto& [id, next, order, orderInWorld, world] : cases) {
        EXPECT_EQ(list.getNextLevelId(id), next) << id;
        EXPECT_EQ(list.getOrderInLevelList(id), order) << id;
        // The second argument switches from the place among all 80 levels to the place within the
        // level's own world.
        EXPECT_EQ(list.getOrderInLevelList(id, true), orderInWorld) << id;
        EXPECT_EQ(list.getLevelsWorld(id), world) << id;
    }
}

TEST(LevelList, RefusesIdsOutsideTheRegistry) {
    testing_support::LogCapture log;
    // Id 0 is refused although the blank level has it, -3 lies below the range, and 94 is one past
    // the last level.
    for (int id : {0, -3, 94}) {
        EXPECT_EQ(LevelList::i().getLevelXml(id), nullptr);
        EXPECT_NE(log.takeErrors().find("Can't load out of bounds official levelId:" + std::to_string(id)),
                  std::string::npos);
    }
    // The highest valid id must still load, which guards the upper limit against being one too
    // low.
    const auto last = LevelList::i().getLevelXml(93);
    ASSERT_TRUE(last);
    EXPECT_EQ(platform::Xml::text(last->root(), "fileName"), "w420_4bramb03");
}
