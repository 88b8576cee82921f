/*
 * Checks text fields by the text and formats they report, by the lines they lay out and by the ink
 * they leave in a rasterized picture. Keys and typed text are given to the stage, which routes
 * them to the focused field, so input tests put the field on a stage and focus it first. Widths
 * are compared with wide ranges or with each other, so no exact glyph size is relied on.
 */
#include "platform/clips/TextField.h"

#include "Fixtures.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::clips;
using clips_test::alphaAt;
using clips_test::fixtures;

namespace {

// How many pixels of a region are mostly ink.
int inkIn(const Bitmap& b, Rect r) {
    // Counts only pixels that are pure black and more than half opaque, so coloured or faint edge
    // pixels are left out. Fractions are cut off: a region from 0 with width 47.6 covers columns 0
    // to 46.
    int ink = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x)
            ink += alphaAt(b, x, y) > 0x80 && (b.at(x, y) >> 8) == 0;
    return ink;
}

} // namespace

TEST(TextField, ALabelDrawsItsTextInItsBox) {
    auto form = fixtures().create("Form");
    auto title = form->memberAs<TextField>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Marrow");
    EXPECT_EQ(title->kind(), TextField::Kind::Label);
    EXPECT_GT(title->textWidth(), 40);
    EXPECT_LT(title->textWidth(), 120);
    const Bitmap before = clips_test::flatten(*form, 200, 140);
    EXPECT_GT(inkIn(before, {0, 0, title->textWidth() + 4, 30}), 40);
    // Ink past the measured width would mean that textWidth() and the drawing disagree.
    EXPECT_EQ(inkIn(before, {title->textWidth() + 6, 0, 60, 30}), 0);
    // The title font and the text font measure the same word differently.
    TextFormat text = title->format();
    text.font = "Arial";
    EXPECT_NE(TextLayout::measure("Marrow", text), TextLayout::measure("Marrow", title->format()));
    // With no text the title's strip must be free of ink, which shows that the ink counted earlier
    // was the title's.
    title->setText("");
    EXPECT_EQ(inkIn(clips_test::flatten(*form, 200, 140), {0, 0, 200, 30}), 0);
}

TEST(TextField, HtmlTextKeepsItsFormatsAndWrapsInItsBox) {
    auto rich = fixtures().create("Form")->memberAs<TextField>("rich");
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->text(), "one two\nthree & four");
    // The field's own format is the base that the markup then changes run by run. The count is
    // asserted before indexing, as runs[5] needs all six.
    const auto runs = TextLayout::parseHtml(rich->htmlText(), rich->format());
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[3].format.color, Color::rgb(0xff0000));
    EXPECT_EQ(runs[3].format.size, 20);
    EXPECT_EQ(runs[5].format.href, "http://x");
    // 80 units take "one two", then "three &" and "four" on lines of their own.
    ASSERT_EQ(rich->layout().lines().size(), 3u);
    EXPECT_GT(rich->textHeight(), 40);
}

TEST(TextField, AnInputFieldTakesKeysWhileFocused) {
    auto stage = create<NativeStage>();
    auto form = fixtures().create("Form");
    stage->addChild(form);
    auto entry = form->memberAs<TextField>("entry");
    ASSERT_TRUE(entry && entry->isInput());
    std::vector<std::string> changes;
    entry->addEventListener("change", [&](Event& e) { changes.push_back(static_cast<TextEvent&>(e).text); });

    // Nothing has focus yet, so this text is dropped and not kept for later.
    stage->textInput("ignored");
    EXPECT_EQ(entry->text(), "") << "typing reaches only a focused field";
    stage->pointerDown({20, 50});
    stage->pointerUp({20, 50});
    EXPECT_EQ(stage->focus(), entry);
    stage->textInput("ab");
    // Only "cde" fits after "ab"; the rest is cut off, and the change event carries the text as
    // accepted.
    stage->textInput("cdefg");
    EXPECT_EQ(entry->text(), "abcde") << "five characters at most";
    // Backspace leaves "abcd", Left puts the caret before the d, and X goes in there to give
    // "abcXd". Left and Enter change no text, so they add nothing to the list of changes.
    stage->keyDown(KeyEvent::Backspace);
    stage->keyDown(KeyEvent::Left);
    stage->textInput("X");
    stage->keyDown(KeyEvent::Enter);
    EXPECT_EQ(entry->text(), "abcXd");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcde", "abcd", "abcXd"}));

    const Bitmap shown = ClipRasterizer::rasterize(*stage, Matrix{}, 200, 140);
    EXPECT_GT(inkIn(shown, {2, 42, entry->textWidth(), 20}), 20) << "the typed text shows";
    EXPECT_EQ(shown.at(150, 52), 0xffffffffu) << "on the field's background";

    // A press outside the field takes the focus away, and later typing is lost.
    stage->pointerDown({150, 130});
    EXPECT_EQ(stage->focus(), nullptr);
    stage->textInput("more");
    EXPECT_EQ(entry->text(), "abcXd");
}

TEST(TextField, PasswordsShowStarsAndKeysCanBeKeptFromTheStage) {
    auto stage = create<NativeStage>();
    auto field = create<TextField>();
    field->setKind(TextField::Kind::Input);
    field->setDisplayAsPassword(true);
    stage->addChild(field);
    int keysAtStage = 0;
    stage->addEventListener("keyDown", [&](Event&) { ++keysAtStage; });
    field->addEventListener("keyDown", [](Event& e) { static_cast<KeyEvent&>(e).stopPropagation(); });
    stage->setFocus(field);
    stage->textInput("pin");
    // A key press alone enters no character: the text stays "pin", since characters come in
    // through textInput.
    stage->keyDown('M');
    EXPECT_EQ(field->text(), "pin");
    // Only the layout holds stars, one for each character; text() still returns what was typed.
    EXPECT_EQ(field->layout().lines().front().pieces.front().text, "***");
    EXPECT_EQ(keysAtStage, 0);
}

TEST(TextField, AFieldThatSizesItselfGrowsToTheRightWithItsText) {
    auto field = create<TextField>();
    // The box starts far larger than the word, so a match with the text's size shows that the
    // field shrank it. Its corner must stay at (10, 20).
    field->setBox({10, 20, 500, 500});
    field->setAutoSize(true);
    const double gutters = 2 * TextLayout::Gutter;
    field->setText("Marrow");
    // Taken by value, so it still holds the one-line size after the text changes.
    const Rect word = field->box();
    EXPECT_DOUBLE_EQ(word.x, 10);
    EXPECT_DOUBLE_EQ(word.y, 20);
    EXPECT_DOUBLE_EQ(word.width, field->textWidth() + gutters);
    EXPECT_DOUBLE_EQ(word.height, field->textHeight() + gutters);
    field->setText("Marrow\nMarrow");
    EXPECT_DOUBLE_EQ(field->box().width, word.width);
    EXPECT_GT(field->box().height, word.height + 10);
    // A space takes its room although it draws nothing.
    field->setText(" ");
    EXPECT_GT(field->box().width, gutters + 2);
}
