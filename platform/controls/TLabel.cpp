/*
 * Draws a text with the label's font, colour, alignment and layout, and fits the bounds to it.
 * Changes of caption, font or AutoSize go through AdjustBounds, which measures with the same font
 * that Paint draws with. Alignment, layout and transparency only need a repaint.
 */
#include "platform/controls/TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "platform/app/QtConvert.h"
#include "platform/controls/CallbackWidget.h"
#include "platform/controls/QtAlignment.h"

TLabel::TLabel(TComponent* owner) : TControl(owner, new CallbackWidget) {
    static_cast<CallbackWidget*>(Widget())->onPaint = [this](QWidget* self) { Paint(self); };
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
    SetBounds(0, 0, 0, 0);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    SetFillsBackground(!transparent);
    Invalidate();
}

void TLabel::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!autoSize_) return;
    const QFontMetrics metrics(ToQFont(*Font()));
    // The conditional makes a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& text = Caption().empty() ? std::string(" ") : Caption();
    const int width = metrics.horizontalAdvance(ToQString(text));
    const int height = metrics.height();
    // Keeps the right edge: at Left 100 and Width 40, a text 60 wide moves Left to 80, and the
    // edge stays at 140. Other alignments keep Left.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    if (left != Left() || width != Width() || height != Height())
        SetBounds(left, Top(), width, height);
}

void TLabel::SetLayout(TTextLayout layout) {
    layout_ = layout;
    Invalidate();
}

void TLabel::Paint(QWidget* surface) {
    // An empty label still has the size of a space, but there is no text to draw.
    if (Caption().empty()) return;
    QPainter painter(surface);
    painter.setFont(ToQFont(*Font()));
    painter.setPen(ToQColor(Font()->Color()));
    const Qt::Alignment vertical = layout_ == tlCenter   ? Qt::AlignVCenter
                                   : layout_ == tlBottom ? Qt::AlignBottom
                                                         : Qt::AlignTop;
    painter.drawText(surface->rect(), static_cast<int>(ToQtHorizontal(alignment_) | vertical),
                     ToQString(Caption()));
}
