#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A style registers itself under its id when constructed, replacing whatever held that id, and puts the
/// previous holder back when it goes. The constants are made once at program start.
template <class Derived>
class StyleRegistry {
public:
    /// The registered style of that id, or null.
    static const Derived* find(int32_t styleId, int32_t firstId) {
        const auto index = static_cast<std::size_t>(styleId - firstId);
        if (styleId < firstId || index >= registry().size())
            return nullptr;
        return registry()[index];
    }

protected:
    /// Every registered style, by id less the first id; a gap holds null.
    static const std::vector<const Derived*>& all() { return registry(); }

    void enter(const Derived* style, int32_t styleId, int32_t firstId) {
        auto& list = registry();
        const auto index = static_cast<std::size_t>(styleId - firstId);
        if (list.size() <= index)
            list.resize(index + 1, nullptr);
        _previous = list[index];
        list[index] = style;
    }
    void leave(const Derived* style, int32_t styleId, int32_t firstId) {
        auto& list = registry();
        const auto index = static_cast<std::size_t>(styleId - firstId);
        if (index < list.size() && list[index] == style)
            list[index] = _previous;
    }

private:
    static std::vector<const Derived*>& registry() {
        static std::vector<const Derived*> list;
        return list;
    }
    const Derived* _previous = nullptr;
};

/// The base of both style kinds: a numbered look.
class Style {
public:
    explicit Style(int32_t styleId) : styleId(styleId) {}
    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;

    const int32_t styleId;
};
