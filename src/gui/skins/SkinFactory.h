#pragma once

#include "core/skins/Skinnable.h"
#include "gui/skins/Skin.h"

#include <functional>
#include <memory>
#include <string_view>

/// Builds the skin that an object names by its tag (`Skinnable::skinClass`). The skins layer registers its classes
/// here at start-up; "DefaultSkin" is always known. An unknown tag, or an object that is not of the kind its skin
/// shows, is logged and gets the default skin, so a bad level file never leaves an object invisible and silent.
class SkinFactory {
public:
    using Maker = std::function<std::shared_ptr<Skin>(const std::shared_ptr<Skinnable>& object)>;

    static void registerSkin(std::string_view tag, Maker maker);
    /// Registers a skin class constructed from the object as `Object` (the object's own class or interface).
    template <class SkinClass, class Object = Skinnable>
    static void registerSkin(std::string_view tag) {
        registerSkin(tag, [](const std::shared_ptr<Skinnable>& object) -> std::shared_ptr<Skin> {
            auto typed = std::dynamic_pointer_cast<Object>(object);
            if (!typed)
                return nullptr;
            return platform::create<SkinClass>(std::move(typed));
        });
    }
    static bool isRegistered(std::string_view tag);

    /// Makes and sets up the skin of `object`.
    static std::shared_ptr<Skin> make(const std::shared_ptr<Skinnable>& object);
    /// Forgets every registration but the default one.
    static void reset();
};
