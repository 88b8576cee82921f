#pragma once

#include "platform/scene/BitmapFont.h"
#include "platform/scene/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// A box of text in a registered bitmap font, drawn as one batch of character pictures tinted by its colour. The
/// font is looked up by name at each draw, so a text made before its font is registered shows once it is. The box
/// (not the characters) is what is hit and what the bounds report.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, std::string fontName, double fontSize = 0,
              std::uint32_t color = 0xffffff);

    std::string text;
    std::string fontName;
    /// In points; 0 draws at the font's own size.
    double fontSize;
    std::uint32_t color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    double boxWidth() const { return _width; }
    double boxHeight() const { return _height; }
    void setBoxSize(double width, double height);

    /// The area the characters cover, in the box's coordinates; empty without a font.
    Rect textBounds() const;

    Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;

private:
    double _width;
    double _height;
};

} // namespace platform
