#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"

#include <functional>
#include <memory>
#include <string_view>

/// The pictures of the editors' handles, rasterised once under a texture name by the texture registry, which
/// plugs itself in here at start-up.
class HandlePictures {
public:
    static constexpr std::string_view RESIZE = "resizeHandle";
    static constexpr std::string_view ROTATE = "rotateHandle";
    static constexpr std::string_view DELETE = "deleteHandle";
    /// Handles are this many pixels square.
    static constexpr double SIZE = 40;

    using Provider = std::function<std::shared_ptr<platform::Texture>(std::string_view name)>;
    static void setProvider(Provider provider);

    /// A handle image of `SIZE` square, or null (with a logged error) when no picture of that name can be had.
    static std::shared_ptr<platform::Image> image(std::string_view name);

private:
    static Provider& provider();
};
