/*
 * Turns the layer's colours, fonts, cursors and input states into Qt's, and some of them back,
 * keeping no state of its own. Colours come in two forms: plain RGB values, and system colours
 * looked up in the application's palette at the moment of the call, so a converted colour does not
 * follow a later palette change. ToQColor makes that choice, and ColorToRGB relies on it to fix a
 * system colour to plain RGB. Cursors, mouse buttons and system indexes without a case of their
 * own get a default, not an error.
 */
#include "platform/app/QtConvert.h"

#include <QApplication>
#include <QPalette>

namespace {

// System colour index -> palette role; the few without a role keep the
// classic desktop value.
QColor SystemQColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 0:
            return palette.color(QPalette::Button);
        case 1:
            return palette.color(QPalette::Dark);
        case 2:
            return palette.color(QPalette::Highlight);
        case 3:
            return palette.color(QPalette::Mid);
        case 4:
            return palette.color(QPalette::Window);
        case 5:
            return palette.color(QPalette::Base);
        case 6:
            return palette.color(QPalette::Shadow);
        case 7:
            return palette.color(QPalette::WindowText);
        case 8:
            return palette.color(QPalette::Text);
        case 9:
            return palette.color(QPalette::HighlightedText);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 16:
            return palette.color(QPalette::Dark);
        // The Disabled group has to be named here, since the call with a role alone reads the
        // palette's current group.
        case 17:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return palette.color(QPalette::ButtonText);
        case 20:
            return palette.color(QPalette::Light);
        case 21:
            return palette.color(QPalette::Shadow);
        case 22:
            return palette.color(QPalette::Midlight);
        case 23:
            return palette.color(QPalette::ToolTipText);
        case 24:
            return palette.color(QPalette::ToolTipBase);
        case 27:
            return QColor(185, 209, 234);
        case 28:
            return QColor(215, 228, 242);
        // Indexes without a case, such as 10, 12 or 19, get the window background.
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    // Only the low byte is the index: a system colour ending in 0x05 gives the palette's Base. Its
    // bytes are no RGB value, so this test comes before the split below.
    if (IsSystemColor(color)) return SystemQColor(color & 0xFF);
    // These two are markers, not RGB values; alpha 0 makes painting with them leave the background
    // as it is.
    if (color == clNone || color == clDefault) return QColor(Qt::transparent);
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Alpha is lost here: the transparent colour ToQColor gives for clNone would come back as RGB(0,
// 0, 0), plain black.
TColor ToTColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

TColor ColorToRGB(TColor color) { return IsSystemColor(color) ? ToTColor(ToQColor(color)) : color; }

QFont ToQFont(const TFont& font) {
    QStringList families;
    // Qt tries the families in list order, so the order TFont::Families returns decides which
    // substitute is used.
    for (const std::string& family : TFont::Families(font.Name())) families << ToQString(family);
    QFont result;
    result.setFamilies(families);
    // Qt refuses a pixel size of zero or less, so such a height becomes 12 pixels.
    result.setPixelSize(font.PixelHeight() > 0 ? font.PixelHeight() : 12);
    result.setBold((font.Style() & fsBold) != 0);
    result.setItalic((font.Style() & fsItalic) != 0);
    result.setUnderline((font.Style() & fsUnderline) != 0);
    result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
    return result;
}

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
        case crNone:
            return Qt::BlankCursor;
        case crCross:
            return Qt::CrossCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        // Qt names the diagonals by slash direction: BDiag runs like "/", from north-east to
        // south-west, and FDiag like "\".
        case crSizeNESW:
            return Qt::SizeBDiagCursor;
        case crSizeNS:
            return Qt::SizeVerCursor;
        case crSizeNWSE:
            return Qt::SizeFDiagCursor;
        case crSizeWE:
            return Qt::SizeHorCursor;
        case crUpArrow:
            return Qt::UpArrowCursor;
        case crHourGlass:
            return Qt::WaitCursor;
        case crDrag:
            return Qt::DragCopyCursor;
        case crNoDrop:
        case crNo:
            return Qt::ForbiddenCursor;
        case crHSplit:
            return Qt::SplitHCursor;
        case crVSplit:
            return Qt::SplitVCursor;
        case crAppStart:
            return Qt::BusyCursor;
        case crHelp:
            return Qt::WhatsThisCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crSizeAll:
            return Qt::SizeAllCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// Flags add up: Ctrl held with the left button down gives ssCtrl | ssLeft. Other modifiers and
// buttons, such as Meta or the back button, are dropped.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    unsigned bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= ssShift;
    if (modifiers & Qt::AltModifier) bits |= ssAlt;
    if (modifiers & Qt::ControlModifier) bits |= ssCtrl;
    if (buttons & Qt::LeftButton) bits |= ssLeft;
    if (buttons & Qt::RightButton) bits |= ssRight;
    if (buttons & Qt::MiddleButton) bits |= ssMiddle;
    return TShiftState(bits);
}

TMouseButton ButtonFromQt(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        // Everything else counts as left, including the extra side buttons and Qt::NoButton.
        default:
            return mbLeft;
    }
}
