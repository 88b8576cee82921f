#pragma once

#include "platform/clips/Clip.h"

#include <memory>
#include <optional>
#include <string>

/// The title card of a cut scene on the native layer: a chapter line over a verse line. Each line shows its given
/// text, an empty one included, else "CHAPTER " or "VERSE " and the number.
struct ChapterVerse {
    static std::string chapterText(int chapter, const std::optional<std::string>& text) {
        return text ? *text : "CHAPTER " + std::to_string(chapter);
    }
    static std::string verseText(int verse, const std::optional<std::string>& text) {
        return text ? *text : "VERSE " + std::to_string(verse);
    }
    /// The drawn card with both lines filled in; none when the drawing is missing.
    static std::shared_ptr<platform::clips::Clip> create(int chapter, int verse,
                                                         const std::optional<std::string>& chapterText = std::nullopt,
                                                         const std::optional<std::string>& verseText = std::nullopt);
};

/// Puts a drawing on the native layer over the game and fades it in; fades it out and takes it off again.
namespace SceneText {
std::shared_ptr<platform::clips::Clip> show(const std::string& symbol, double fadeMillis);
void show(const std::shared_ptr<platform::clips::Clip>& clip, double fadeMillis);
void hide(const std::shared_ptr<platform::clips::Clip>& clip, double fadeMillis);
void remove(const std::shared_ptr<platform::clips::Clip>& clip);
} // namespace SceneText
