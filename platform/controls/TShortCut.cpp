#include "platform/controls/TShortCut.h"

#include <cstring>

namespace {

struct NamedKey {
    int code;
    const char* name;
    int qtKey;
};

// Keys known by name, besides letters, digits and F1 .. F12.
constexpr NamedKey kNamedKeys[] = {
    {0x08, "BkSp", Qt::Key_Backspace},
    {0x09, "Tab", Qt::Key_Tab},
    {0x0D, "Enter", Qt::Key_Return},
    {0x1B, "Esc", Qt::Key_Escape},
    {0x20, "Space", Qt::Key_Space},
    {0x21, "PgUp", Qt::Key_PageUp},
    {0x22, "PgDn", Qt::Key_PageDown},
    {0x23, "End", Qt::Key_End},
    {0x24, "Home", Qt::Key_Home},
    {0x25, "Left", Qt::Key_Left},
    {0x26, "Up", Qt::Key_Up},
    {0x27, "Right", Qt::Key_Right},
    {0x28, "Down", Qt::Key_Down},
    {0x2D, "Ins", Qt::Key_Insert},
    {0x2E, "Del", Qt::Key_Delete},
    {0x0D, "Enter", Qt::Key_Enter},  // the keypad's, after the main one so its name is read first
};

struct Modifier {
    TShortCut bit;
    const char* name;
};

constexpr Modifier kModifiers[] = {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

std::string KeyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    if (code >= 0x70 && code <= 0x7B) return "F" + std::to_string(code - 0x70 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code) return k.name;
    return {};
}

int KeyCode(const std::string& name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const std::string digits = name.substr(1);
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12) return 0x70 + n - 1;
        }
    }
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) return k.code;
    return 0;
}

}  // namespace

TShortCut TextToShortCut(const std::string& text) {
    std::string rest = text;
    TShortCut modifiers = 0;
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& m : kModifiers) {
            const std::size_t length = std::strlen(m.name);
            if (rest.size() > length && rest.compare(0, length, m.name) == 0) {
                modifiers |= m.bit;
                rest.erase(0, length);
                found = true;
            }
        }
    }
    const int code = KeyCode(rest);
    return code == 0 ? 0 : ShortCut(code, modifiers);
}

std::string ShortCutToText(TShortCut shortCut) {
    const std::string key = KeyName(shortCut & 0xFF);
    if (key.empty()) return {};
    std::string text;
    for (const Modifier& m : kModifiers)
        if (shortCut & m.bit) text += m.name;
    return text + key;
}

TShortCut ShortCutFromQt(int key, Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        code = key;
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        code = 0x70 + (key - Qt::Key_F1);
    else
        for (const NamedKey& k : kNamedKeys)
            if (k.qtKey == key) code = k.code;
    if (code == 0) return 0;
    TShortCut bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= scShift;
    if (modifiers & Qt::ControlModifier) bits |= scCtrl;
    if (modifiers & Qt::AltModifier) bits |= scAlt;
    return ShortCut(code, bits);
}
