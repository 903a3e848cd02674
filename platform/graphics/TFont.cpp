#include "platform/graphics/TFont.h"

#include <cmath>

namespace {

struct FontSubstitution {
    const char* windowsName;
    const char* family;
};

// The Japanese Windows fonts and the IPA fonts of the same kind.
constexpr FontSubstitution kSubstitutions[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},    {"MS Gothic", "IPAGothic"},
};

// Rounds a * b / c to nearest, as the points-to-pixels conversion does.
int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

}  // namespace

void TFont::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, 96); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}

std::string TFont::Substitute(const std::string& name) {
    for (const FontSubstitution& s : kSubstitutions)
        if (name == s.windowsName) return s.family;
    return name;
}

void TFont::Changed() {
    if (OnChange) OnChange();
}
