/*
 * Draws a panel's frame, bevels and caption from the outside in, and reports through AlignArea the
 * space left for aligned children. Paint and AlignArea count the same border parts, so a change to
 * one needs a matching change in the other. Setters that alter a border go through BordersChanged,
 * which repaints and lays the children out again.
 */
#include "platform/controls/TPanel.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/controls/CallbackWidget.h"
#include "platform/controls/QtAlignment.h"
#include "platform/app/QtConvert.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    static_cast<CallbackWidget*>(Widget())->onPaint = [this](QWidget* self) { Paint(self); };
    // A click on a panel leaves the keyboard focus where it is.
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
}

TRect TPanel::AlignArea() const {
    // With bsSingle, a border width of 3 and two bevels 2 wide, the inset is 3 + 1 + 2 + 2 = 8.
    int inset = borderWidth_ + (borderStyle_ == bsSingle ? 1 : 0);
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    return Rect(inset, inset, ClientWidth() - inset, ClientHeight() - inset);
}

void TPanel::Paint(QWidget* surface) {
    QPainter painter(surface);
    QRect area = surface->rect();
    if (borderStyle_ == bsSingle) {
        painter.setPen(ToQColor(clWindowFrame));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, area, bevelOuter_, bevelWidth_);
    // The border width lies between the outer and the inner bevel.
    area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, area, bevelInner_, bevelWidth_);
    if (Caption().empty()) return;
    painter.setFont(surface->font());
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(area, static_cast<int>(ToQtHorizontal(alignment_) | Qt::AlignVCenter),
                     ToQString(Caption()));
}

void TPanel::BordersChanged() {
    Invalidate();
    Realign();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    bevelInner_ = cut;
    BordersChanged();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    BordersChanged();
}

void TPanel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(1, width);
    BordersChanged();
}

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    BordersChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    // Styles other than bsNone are stored as bsSingle, the one frame Paint knows.
    borderStyle_ = style == bsNone ? bsNone : bsSingle;
    BordersChanged();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // No Realign: the caption's alignment does not enter AlignArea.
    Invalidate();
}

void TPanel::TextChanged() { Invalidate(); }
