/*
 * Draws a captioned frame through a CallbackWidget, whose onPaint hook leads back to Paint. Paint
 * and AlignArea both measure the widget's font, so the line and the room for aligned children
 * follow the font. A new caption merely asks for a repaint.
 */
#include "platform/controls/TGroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "platform/controls/CallbackWidget.h"
#include "platform/app/QtConvert.h"

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    static_cast<CallbackWidget*>(Widget())->onPaint = [this](QWidget* self) { Paint(self); };
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
}

TRect TGroupBox::AlignArea() const {
    const int captionHeight = QFontMetrics(Widget()->font()).height();
    return Rect(2, captionHeight + 2, ClientWidth() - 2, ClientHeight() - 2);
}

void TGroupBox::Paint(QWidget* surface) {
    QPainter painter(surface);
    const QFontMetrics metrics(surface->font());
    // The line runs through the middle of the caption: a font 16 pixels high puts it at y = 8.
    const int lineTop = Caption().empty() ? 0 : metrics.height() / 2;
    // drawRect covers one pixel more than the given width and height, hence the -1.
    const QRect frame = surface->rect().adjusted(0, lineTop, -1, -1);
    // An etched line: shadow, and light one pixel to the right and below.
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (Caption().empty()) return;
    const QString caption = ToQString(Caption());
    const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // Wipes out the line behind the caption, two pixels beyond it on each side.
    painter.fillRect(text, ToQColor(Color()));
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(text, Qt::AlignCenter, caption);
}

void TGroupBox::TextChanged() { Invalidate(); }
