/*
 * Checks the general helpers for text, numbers, dates, random choice, compression, web addresses,
 * geometry and memory lines. Most are plain calls compared with a fixed result. Random numbers and
 * opened addresses go through replaceable static hooks, which lets a test fix the draw or record
 * the address. Where a helper reports bad input, a LogCapture counts the error lines, and that
 * count adds up over the whole test.
 */
#include "core/utils/QuibUtils.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(QuibUtils, NullWordsCountAsEmpty) {
    for (const char* text : {"", "  ", "null", " NULL "})
        EXPECT_TRUE(QuibUtils::isEmpty(text)) << text;
    for (const char* text : {"nul", "0"})
        EXPECT_FALSE(QuibUtils::isEmpty(text)) << text;
    // The word null becomes empty text here, but blank text is returned unchanged even though
    // isEmpty counts it as empty.
    EXPECT_EQ(QuibUtils::deNull(" Null"), "");
    EXPECT_EQ(QuibUtils::deNull("  "), "  ");
}

TEST(QuibUtils, TextsAreSearchedAndEdited) {
    EXPECT_TRUE(QuibUtils::endsWith("abc", ""));
    EXPECT_TRUE(QuibUtils::stringContains("abc", {"x", "b"}));
    EXPECT_EQ(QuibUtils::replaceAll("a.b.c", ".", ""), "abc");
    // An empty search text matches between the characters, not before the first or after the last.
    EXPECT_EQ(QuibUtils::replaceAll("ab", "", "-"), "a-b");
    EXPECT_EQ(QuibUtils::parseInteger("id 42"), 42);
    // Everything but the digits is dropped, so the sign and the point vanish and 12.5 turns into
    // 125. parseNumber keeps the point but loses the sign as well.
    EXPECT_EQ(QuibUtils::parseInteger("-12.5x"), 125);
    EXPECT_EQ(QuibUtils::parseInteger("null"), 0);
    EXPECT_DOUBLE_EQ(QuibUtils::parseNumber("1.215"), 1.215);
    EXPECT_DOUBLE_EQ(QuibUtils::parseNumber("-3"), 3);
    EXPECT_EQ(QuibUtils::parseNumber(""), 0);
    // Empty text counts as 0, whereas text with two points has no numeric reading and gives NaN.
    // Callers have to expect both.
    EXPECT_TRUE(std::isnan(QuibUtils::parseNumber("1.2.3")));
    EXPECT_EQ(QuibUtils::capitalize("hello  wORLD"), "Hello  World");
    EXPECT_EQ(QuibUtils::getNumberTextCapitalized(21), "Twenty-one");
    // Beyond some size numbers are no longer spelled out: 21 has words, 51 comes back as digits.
    EXPECT_EQ(QuibUtils::getNumberText(51), "51");
    EXPECT_EQ(QuibUtils::formatNumber(1234567), "1,234,567");
    // An address that already has a query gets "&", one without gets "?".
    EXPECT_EQ(QuibUtils::preventCaching("a/op?action=X", 7), "a/op?action=X&anticache=7");
    EXPECT_EQ(QuibUtils::preventCaching("a/b.xml", 7), "a/b.xml?anticache=7");
}

TEST(QuibUtils, NumbersRoundHalfUpWithFixedDecimals) {
    // Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. 1.005 has no exact
    // double and is stored slightly below, hence 1.00. A negative value that rounds to zero loses
    // its sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{2, 2, "2.00"},    {1.25, 1, "1.3"},   {59.97, 1, "60.0"}, {-1.25, 1, "-1.2"}, {-0.04, 1, "0.0"},
                 {3.14159, 0, "3"}, {1.005, 2, "1.00"}, {0.5, 0, "1"},      {2.5, 0, "3"},      {-2.5, 0, "-2"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(QuibUtils::roundNumber(value, decimals), text) << value << " " << decimals;
}

TEST(QuibUtils, ClampsAndRandomRangesLogCrossedBounds) {
    testing_support::LogCapture log;
    // With two arguments there is just a lower bound, which lifts 150 to 200.
    EXPECT_EQ(QuibUtils::minMax(150, 200), 200);
    EXPECT_EQ(QuibUtils::minMax(0.5, 0, 1), 0.5);
    EXPECT_EQ(log.errorCount(), 0);
    // Crossed bounds still give a result. The two errors come from the pairs (10, 0) and (5, 1);
    // equal bounds are valid.
    EXPECT_EQ(QuibUtils::minMax(5, 10, 0), 5);
    EXPECT_EQ(QuibUtils::getRandomNumber(3, 3), 3);
    EXPECT_EQ(QuibUtils::getRandomNumber(5, 1), 5);
    EXPECT_EQ(log.errorCount(), 2);
}

TEST(QuibUtils, RandomChoiceUsesTheUnseededSource) {
    // A draw near 1 must land on the last item and not past it: 0.99 * 3 = 2.97, cut to index 2.
    // Tests whose result depends on the draw set their own source first.
    QuibUtils::setUnseededSource([] { return 0.99; });
    EXPECT_EQ(QuibUtils::pickRandom(std::vector<int>{1, 2, 3}), 3);
    EXPECT_FALSE(QuibUtils::pickRandom(std::vector<int>{}));
    EXPECT_EQ(QuibUtils::getRandomInt(1, 6), 6);
    std::vector<int> list{1, 2};
    // A missing item is reported through the result, and the list is left as it was.
    EXPECT_FALSE(QuibUtils::removeFromVector(5, list));
    EXPECT_EQ(list.size(), 2u);
}

TEST(QuibUtils, DatesUseEnglishOrdinals) {
    const QuibUtils::DateTime date{2013, 3, 22, 13, 5, 9};
    EXPECT_EQ(QuibUtils::getDateString(date, 0, true), "March 22nd 2013 1:05pm");
    // Ten days after March 22nd crosses into the next month. With both flags false the year and
    // the time are left out.
    EXPECT_EQ(QuibUtils::getDateString(date, 10, false, false), "April 1st");
    EXPECT_EQ(QuibUtils::formatTime(date), "1:05:09pm");
    // The hour after midnight is written as 0 and not as 12.
    EXPECT_EQ(QuibUtils::formatTime({2013, 1, 1, 0, 30, 0}), "0:30:00am");
}

TEST(QuibUtils, CompressedXmlReadsBackAndBadTextGivesNothing) {
    testing_support::LogCapture log;
    const auto document = platform::Xml::parse(R"(<level name="Gullet"><box x="1.5"/></level>)", "test");
    const auto bytes = QuibUtils::decompress(QuibUtils::compressXml(document));
    // The next line dereferences the result, so the test has to stop here if decompressing gave
    // nothing.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), document.toText());
    EXPECT_FALSE(QuibUtils::decompress("not a stream"));
    EXPECT_EQ(log.errorCount(), 1);
}

TEST(QuibUtils, WebPagesOpenOnlyForAnAddressAndFailuresAreLogged) {
    testing_support::LogCapture log;
    std::vector<std::string> opened;
    bool works = true;
    // The hook holds references to this test's local variables, so it is cleared at the end before
    // they go out of scope.
    QuibUtils::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return works;
    });
    QuibUtils::openUrl(" null ");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.errorCount(), 1) << "Can't open a null url";
    QuibUtils::openUrl("https://example.org/help", "help", "menu");
    // For a GET request the parameters are appended to the address and percent-encoded. An "&"
    // inside a value becomes %26 and so cannot start a new parameter.
    QuibUtils::openUrlRequest({"https://example.org/share", "GET", {{"text", "a b&c"}, {"u", "x"}}}, "twitter");
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/help", "https://example.org/share?text=a%20b%26c&u=x"}));
    EXPECT_EQ(log.errorCount(), 1);

    // The hook still records the address but now reports failure, which logs an error. The posted
    // form logs one without calling the hook, so errors go from 1 to 3 while addresses go from 2
    // to 3.
    works = false;
    QuibUtils::openUrl("https://example.org/gone");
    QuibUtils::openUrlRequest({"https://example.org/form", "POST", {}});
    EXPECT_EQ(log.errorCount(), 3) << "Couldn't open url: ... for each";
    EXPECT_EQ(opened.size(), 3u) << "a posted form never reaches the browser";
    QuibUtils::setUrlOpener({});
}

TEST(QuibUtils, SmallTextsListsAndLines) {
    testing_support::LogCapture log;
    EXPECT_EQ(QuibUtils::reNull(" NULL "), std::nullopt);
    EXPECT_EQ(QuibUtils::reNull("a"), "a");
    EXPECT_EQ(QuibUtils::stringToByteArray("é"), (platform::Bytes{0xC3, 0xA9}));
    // The first two numbers are kept and joined with a point. Text without a version comes back
    // unchanged.
    EXPECT_EQ(QuibUtils::getRuntimeVersion("SDL 2,26,5"), "2.26");
    EXPECT_EQ(QuibUtils::getRuntimeVersion("SDL"), "SDL");
    EXPECT_EQ(log.errorCount(), 1) << "an unreadable version is logged";

    // 0.5 * 3 = 1.5 is cut to index 1, the middle item.
    QuibUtils::setUnseededSource([] { return 0.5; });
    std::vector<int> list{4, 5, 6};
    EXPECT_EQ(QuibUtils::removeRandom(list), 5);
    EXPECT_EQ(list, (std::vector<int>{4, 6}));
    std::vector<int> empty;
    EXPECT_FALSE(QuibUtils::removeRandom(empty));
    QuibUtils::clearVector(list);
    EXPECT_TRUE(list.empty());

    EXPECT_DOUBLE_EQ(QuibUtils::distanceTwoPoints({0, 0}, {3, 4}), 5);
    EXPECT_EQ(QuibUtils::lineIntersectLine({0, 0}, {1, 0}, {5, 5}, {5, 6}), (platform::Vec2{5, 0}))
        << "the lines are not cut at their points";
    // Distances are cut to whole numbers, not rounded: 7.9 gives 7. In the next call 10 / sqrt(2),
    // about 7.07, gives 7 too.
    EXPECT_EQ(QuibUtils::distanceFromLine({0, 0}, {10, 0}, {3, 7.9}), 7);
    EXPECT_EQ(QuibUtils::distanceFromLine({0, 0}, {10, 10}, {0, 10}), 7);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_FALSE(QuibUtils::lineIntersectLine({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    // Two equal points define no line, and -1 marks that, since a distance cannot be negative.
    EXPECT_EQ(QuibUtils::distanceFromLine({2, 2}, {2, 2}, {0, 0}), -1);
    EXPECT_EQ(log.errorCount(), 3) << "parallel lines and a line of one point are logged";
}

TEST(QuibUtils, WeightedChoiceNeverPicksWeightZero) {
    testing_support::LogCapture log;
    // The draw of 0 is the critical one: the running sum is already 0 at the first item, so items
    // of weight 0 have to be passed over explicitly.
    for (const double r : {0.0, 0.5, 0.999}) {
        QuibUtils::setUnseededSource([r] { return r; });
        EXPECT_EQ(QuibUtils::weightedRandomList<int>({1, 2, 3}, {0, 0, 5}), 3) << r;
    }
    QuibUtils::setUnseededSource([] { return 0.5; });
    // The total is 4, so the draw falls at 0.5 * 4 = 2. The sum is 1 after the first item and 2
    // after the second, and reaching the draw is enough.
    EXPECT_EQ(QuibUtils::weightedRandomList<int>({1, 2, 3}, {1, 1, 2}), 2) << "a running sum of 2 reaches 2";
    EXPECT_FALSE(QuibUtils::weightedRandomList<int>({1, 2}, {0, 0}));
    EXPECT_EQ(log.errorCount(), 0) << "a total of 0 is only an info line";
    EXPECT_EQ(QuibUtils::weightedRandomList<int>({1, 2}, {3}), 1);
    EXPECT_EQ(log.errorCount(), 2) << "the lengths differ, and item 2 has no weight";
    const std::function<std::optional<double>(const int&)> unknown = [](const int&) { return std::nullopt; };
    // A weight function that returns no value leaves the item out, so there is nothing to choose
    // from.
    EXPECT_FALSE(QuibUtils::weightedRandom<int>({7}, unknown));
}

TEST(QuibUtils, MemoryLinesTellTheChangeSinceTheLastReading) {
    testing_support::LogCapture log;
    constexpr double MIB = 1024.0 * 1024.0;
    // This reading only sets the base for the next ones. Its text is not checked, since the change
    // it shows depends on what was read before.
    QuibUtils::logMemory("first", QuibUtils::MemoryReading{12.25 * MIB, 10.5 * MIB});
    // The change is 10.75 - 12.25 = -1.50. In the brackets 8.2 is cut to 8 and the remaining 2.55
    // to 2, so the two parts need not add up to the total.
    EXPECT_EQ(QuibUtils::logMemory("\tOld mem", QuibUtils::MemoryReading{10.75 * MIB, 8.2 * MIB}),
              "-1.50mb \tOld mem 10.75mb (8 + 2)");
    EXPECT_EQ(QuibUtils::logMemory("grown", QuibUtils::MemoryReading{11 * MIB, 0}), "+0.25mb grown 11.00mb (0 + 11)");
    // A failed reading returns a fixed text and counts as no error. The base stays at 11, so the
    // next change is measured from the last good reading.
    EXPECT_EQ(QuibUtils::logMemory("lost", std::nullopt), "Failed to log memory.");
    EXPECT_EQ(QuibUtils::lastMemory(), 11) << "a failed reading keeps the last";
    EXPECT_EQ(log.errorCount(), 0);

    // This takes a real reading from the running process, so just its presence and sign can be
    // checked.
    const auto real = QuibUtils::readMemory();
    ASSERT_TRUE(real);
    // The heap's share is not asserted: a replaced allocator (as under a sanitizer) reports none.
    EXPECT_GT(real->privateBytes, 0);
}
