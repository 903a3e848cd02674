#include "platform/graphics/TFont.h"

#include <cmath>

namespace {

struct FontSubstitution {
    const char* windowsName;
    const char* family;
    const char* fallback;
};

// The Japanese Windows fonts and the fonts of the same kind that Debian has:
// proportional Gothic for the P and UI fonts, fixed-width Gothic for the
// other. Of those measured at the window's pixel sizes, the Ume fonts are
// the ones in which the texts fit their boxes (see the README).
constexpr FontSubstitution kSubstitutions[] = {
    {"ＭＳ Ｐゴシック", "Ume P Gothic", "IPAPGothic"}, {"MS PGothic", "Ume P Gothic", "IPAPGothic"},
    {"MS UI Gothic", "Ume UI Gothic", "IPAPGothic"},   {"ＭＳ ゴシック", "Ume Gothic", "IPAGothic"},
    {"MS Gothic", "Ume Gothic", "IPAGothic"},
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

std::vector<std::string> TFont::Families(const std::string& name) {
    for (const FontSubstitution& s : kSubstitutions)
        if (name == s.windowsName) return {s.family, s.fallback};
    return {name};
}

void TFont::Changed() {
    if (OnChange) OnChange();
}
