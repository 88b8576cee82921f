/*
 * Makes the title card of a cut scene and shows or hides drawings on the shared native menu layer.
 * create only builds the card; the caller passes it to SceneText::show and keeps the pointer for
 * hide or remove.
 */
#include "screens/cutScenes/ChapterVerse.h"

#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "platform/clips/TextField.h"
#include "screens/ScreenClips.h"

// create(2, 3) gives "CHAPTER 2" over "VERSE 3", while an empty string for chapter_ blanks the
// first line. A parameter named chapterText would hide the function called below.
std::shared_ptr<platform::clips::Clip> ChapterVerse::create(int chapter, int verse,
                                                            const std::optional<std::string>& chapter_,
                                                            const std::optional<std::string>& verse_) {
    auto card = ScreenClips::create("SprChapterVerse");
    if (!card)
        return nullptr;
    if (auto field = std::dynamic_pointer_cast<platform::clips::TextField>(card->childByName("chapter")))
        field->setText(chapterText(chapter, chapter_));
    if (auto field = std::dynamic_pointer_cast<platform::clips::TextField>(card->childByName("verse")))
        field->setText(verseText(verse, verse_));
    return card;
}

namespace SceneText {

std::shared_ptr<platform::clips::Clip> show(const std::string& symbol, double fadeMillis) {
    auto clip = ScreenClips::create(symbol);
    // A missing drawing comes through as null, which the other show ignores, so the caller gets
    // null back.
    show(clip, fadeMillis);
    return clip;
}

void show(const std::shared_ptr<platform::clips::Clip>& clip, double fadeMillis) {
    if (!clip)
        return;
    UiServices::menuLayer()->addChild(clip);
    EasingUtils::fadeIn(clip, fadeMillis);
}

void hide(const std::shared_ptr<platform::clips::Clip>& clip, double fadeMillis) {
    // A clip that is null or not on display is left alone, so hiding one that was already removed
    // does nothing.
    if (clip && clip->parent())
        EasingUtils::fadeOut(clip, fadeMillis, true);
}

void remove(const std::shared_ptr<platform::clips::Clip>& clip) {
    if (clip && clip->parent())
        clip->parent()->removeChild(clip);
}

} // namespace SceneText
