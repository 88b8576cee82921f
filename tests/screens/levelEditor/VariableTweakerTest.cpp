/*
 * Checks the rows through which tuning values are edited as text. A Modder is bound to a variable:
 * setFromText writes to it and reports whether the text was accepted, while val and text read it
 * back. VariableTweaker lists such rows for the Config values and lays them out in its panel.
 */
#include "screens/levelEditor/VariableTweaker.h"

#include "core/Config.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Vec2;

// Refused text leaves the old value standing. Plain numbers are read back through val as a vector
// with y 0.
TEST(ModderTest, TypedTextSetsTheFieldOnlyWhenItIsAUsableNumber) {
    double real = 15;
    int whole = 1;
    double divisor = 200;
    Vec2 vector{4, 2.5};
    const Modder realRow = Modder::real(real);
    const Modder wholeRow = Modder::integer(whole);
    const Modder divisorRow = Modder::real(divisor, true);
    const Modder vectorRow = Modder::vector(vector);

    // The cases share four variables and run in order, so a refused entry expects what the
    // previous accepted one left: "-" still shows 2.5 from " 2.5 ". Numbers too large for a double
    // are refused, whole numbers drop their fraction, and a divisor refuses 0.
    const struct {
        const Modder* row;
        const char* typed;
        bool taken;
        Vec2 value;
    } cases[] = {
        {&realRow, "1,5", true, {1, 0}},      {&realRow, " 2.5 ", true, {2.5, 0}}, {&realRow, "-", false, {2.5, 0}},
        {&realRow, "1e999", false, {2.5, 0}}, {&realRow, "abc", false, {2.5, 0}},  {&realRow, "", true, {0, 0}},
        {&wholeRow, "0.5", true, {0, 0}},     {&wholeRow, "7.9", true, {7, 0}},    {&divisorRow, "", false, {200, 0}},
        {&divisorRow, "0", false, {200, 0}},  {&divisorRow, "50", true, {50, 0}},  {&vectorRow, "3", true, {3, 0}},
        {&vectorRow, "1,2,9", true, {1, 2}},  {&vectorRow, "1,-", false, {1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->setFromText(c.typed), c.taken) << c.typed;
        EXPECT_EQ(c.row->val(), c.value) << c.typed;
        EXPECT_TRUE(std::isfinite(c.row->val().x)) << c.typed;
    }
}

// No padding zeros and no space after the comma, so the text can be typed back in as it is.
TEST(ModderTest, ShowsValuesInTheirShortestForm) {
    double real = 0.013;
    Vec2 vector{4, 2.5};
    EXPECT_EQ(Modder::real(real).text(), "0.013");
    EXPECT_EQ(Modder::vector(vector).text(), "4,2.5");
}

TEST(VariableTweakerTest, EveryRowLiesWithinThePanel) {
    const auto rows = VariableTweaker::rows();
    EXPECT_EQ(rows.size(), 33u);
    // The gravity test below reaches its row by this index, so inserting a row before it means
    // changing both.
    EXPECT_EQ(rows[19].label, "gravity");
    for (int k = 0; k < static_cast<int>(rows.size()); ++k)
        EXPECT_LE(VariableTweaker::rowPosition(k).y + VariableTweaker::ROW_HEIGHT, VariableTweaker::PANEL_HEIGHT)
            << rows[static_cast<std::size_t>(k)].label;
}

TEST(VariableTweakerTest, TheGravityRowWritesTheGravityTheFlightReads) {
    // Config::GRAVITY is global, so it is saved here and restored at the end for later tests.
    const double before = Config::GRAVITY;
    const auto rows = VariableTweaker::rows();
    EXPECT_TRUE(rows[19].modder.setFromText("9"));
    EXPECT_EQ(Config::GRAVITY, 9);
    Config::GRAVITY = before;
}

} // namespace
