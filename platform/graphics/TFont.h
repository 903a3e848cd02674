#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/TColor.h"

enum TFontStyle : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3
};
using TFontStyles = unsigned;

// A font by name and pixel height. Height < 0 is the character height in
// pixels (the usual form), Height > 0 the cell height; both are drawn at
// |Height| pixels. Size is in points at 96 dots per inch. Windows font names
// are kept as given and replaced by their stand-ins only when drawn.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    // Pixels the font is drawn at.
    int PixelHeight() const { return height_ < 0 ? -height_ : height_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    // Copies every setting and raises OnChange once.
    void Assign(const TFont& other);

    // The families that stand in for a Windows font name on this platform,
    // best first: the Ume fonts, whose widths let the texts fit the boxes
    // laid out for the Windows fonts, then the IPA fonts. Other names stand
    // for themselves.
    static std::vector<std::string> Families(const std::string& name);

    // Raised after every change; the owning control applies the font.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_ = "ＭＳ Ｐゴシック";
    int height_ = -12;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
};
