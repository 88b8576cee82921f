/*
 * Checks the table of sound effects: the file behind each name, the choice of variants by a random
 * number, failed loads, and playing at different sound volumes. The first SoundList::i() of a test
 * builds the table from the fixture's folder, so files are damaged before that call. The fixture
 * drops the table after each test, which gives the next one a fresh load.
 */
#include "sounds/SoundList.h"

#include "SoundsFixture.h"
#include "core/cookies/UserCookie.h"

#include <gtest/gtest.h>

#include <fstream>

namespace soundstest {
namespace {

using SoundListTest = SoundsFixture;

std::string fileOf(const SoundList::Effect& effect) {
    const auto& name = effect->soundName();
    // Keeps what follows "sounds/", which is 7 characters long: ".../sounds/fire.mp3" gives
    // "fire.mp3". The name must contain that folder.
    return name.substr(name.find("sounds/") + 7);
}

TEST_F(SoundListTest, EveryEffectLoadsItsFileAndTheFourthBlipSharesTheThird) {
    auto& list = SoundList::i();
    const struct {
        const SoundList::Effect& effect;
        std::string_view file;
    } cases[] = {{list.abilityBall, "abilityBall.mp3"}, {list.menuBlipV3, "menuBlipV3.mp3"},
                 {list.menuBlipV4, "menuBlipV3.mp3"},   {list.fireThrust, "fireThrust.mp3"},
                 {list.fireRope, "fireRope.mp3"},       {list.completeLevel, "completeLevel.mp3"},
                 {list.burstTarget, "burstTarget.mp3"}, {list.mapArrive, "mapArrive.mp3"}};
    for (const auto& [effect, file] : cases)
        EXPECT_EQ(fileOf(effect), file);
    // One more than the 34 effect files the fixture writes, because the fourth menu blip has its
    // own entry but plays the third's file.
    EXPECT_EQ(list.soundz().size(), 35u);
    for (const auto& effect : list.soundz()) {
        EXPECT_EQ(effect->type(), SoundWrapper::TYPE_SFX);
        EXPECT_TRUE(effect->sound()) << effect->soundName();
    }
    EXPECT_EQ(list.percentLoaded(), 1.0);
    EXPECT_EQ(log.errorCount(), 0) << log.errors();

    // The world and the skins play effects by these names.
    EXPECT_EQ(list.effect("menuBlipV4"), &list.menuBlipV4);
    EXPECT_EQ(list.effect("fireRope"), &list.fireRope);
    // An unknown name gives a null pointer from effect(), while play() answers false and logs the
    // name.
    EXPECT_EQ(list.effect("explosion"), nullptr);
    EXPECT_FALSE(list.play("explosion"));
    EXPECT_NE(log.takeErrors().find("No sound effect named explosion"), std::string::npos);
}

TEST_F(SoundListTest, VariantsAreChosenByQuartersAndThirds) {
    // High numbers pick low variants, and a number on a limit falls to the next variant: of four,
    // 0.76 gives 0 but 0.75 gives 1. Of three, the steps lie between 0.67 and 0.66 and between
    // 0.34 and 0.33.
    const struct {
        double random;
        int ofFour, ofThree;
    } cases[] = {{0.99, 0, 0}, {0.76, 0, 0}, {0.75, 1, 0}, {0.67, 1, 0}, {0.66, 1, 1},
                 {0.5, 2, 1},  {0.34, 2, 1}, {0.33, 2, 2}, {0.25, 3, 2}, {0.0, 3, 2}};
    for (const auto& [random, ofFour, ofThree] : cases) {
        EXPECT_EQ(SoundList::pickOfFour(random), ofFour) << random;
        EXPECT_EQ(SoundList::pickOfThree(random), ofThree) << random;
    }
}

TEST_F(SoundListTest, AMissingOrBrokenFileIsLoggedCountedAsLoadedAndStaysSilent) {
    // One file is missing and one cannot be decoded. Both must be in place before the list is
    // first asked for, since that is when it loads.
    removeFile("sounds/hitRock.mp3");
    std::ofstream(folder / "sounds/fire.mp3") << "not a sound";
    auto& list = SoundList::i();
    // A failed load counts as finished; otherwise the share could never reach 1 with a file
    // missing.
    EXPECT_EQ(list.percentLoaded(), 1.0);
    const auto errors = log.takeErrors();
    EXPECT_NE(errors.find("Couldn't load external sound/music"), std::string::npos);
    EXPECT_NE(errors.find("hitRock.mp3"), std::string::npos);
    EXPECT_NE(errors.find("fire.mp3"), std::string::npos);
    EXPECT_TRUE(list.hitRock->isLoaded());
    list.hitRock->play();
    list.fire->play();
    EXPECT_FALSE(list.hitRock->hasChannel());
    frames(3);
    EXPECT_LT(loudnessOfLast(3), 0.001);
}

// Runs without the fixture, since wrappers can be asked for their state with no folder or device.
TEST(SoundListShare, LoadedShareCountsEveryWrapperThatHasFinished) {
    // A wrapper made without a file has not loaded; one that was refused has.
    SoundWrapper waiting(SoundWrapper::TYPE_SFX);
    SoundWrapper refused(SoundWrapper::TYPE_SFX, "sounds/old.WAV");
    EXPECT_FALSE(waiting.isLoaded());
    EXPECT_TRUE(refused.isLoaded());
    EXPECT_FALSE(refused.sound());
}

TEST_F(SoundListTest, AnEffectIsHeardOverlappingItselfAndNotAtSoundVolumeZero) {
    auto& list = SoundList::i();
    list.getCoin->play();
    frames(2);
    // The second play gives the wrapper a new channel, so the first is held here to see that it
    // keeps playing alongside.
    const auto first = list.getCoin->channel();
    list.getCoin->play();
    frames(2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->playing());
    EXPECT_NE(first, list.getCoin->channel());
    EXPECT_GT(loudnessOfLast(2), 0.05);
    EXPECT_EQ(list.getCoin->channel()->volume(), 1.0);

    // The tone lasts 22000 / 44100, about half a second, so one second lets both plays end before
    // silence is measured.
    frames(30);
    UserCookie::i().setSoundVolume(0);
    // The sound volume is looked up when an effect is played: at zero it gets no channel at all,
    // and at 0.5 its channel starts at 0.5.
    list.bounce->play();
    EXPECT_FALSE(list.bounce->hasChannel());
    frames(3);
    EXPECT_LT(loudnessOfLast(3), 0.001);

    UserCookie::i().setSoundVolume(0.5);
    list.bounce->play();
    ASSERT_TRUE(list.bounce->hasChannel());
    EXPECT_EQ(list.bounce->channel()->volume(), 0.5);
}

} // namespace
} // namespace soundstest
