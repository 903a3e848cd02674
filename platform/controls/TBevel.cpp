/*
 * Builds the edge from nested frames one pixel thick, moving the caller's rectangle inward after
 * each.
 */
#include "platform/controls/TBevel.h"

#include <QPainter>
#include <QRect>

#include "platform/app/QtConvert.h"

void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    // Ends early once no area is left: a 3 x 3 rectangle with width 5 gets two frames, 3 x 3 and 1
    // x 1.
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        if (cut != bvSpace) {
            const QColor& topLeft = cut == bvRaised ? light : shadow;
            const QColor& bottomRight = cut == bvRaised ? shadow : light;
            painter.setPen(topLeft);
            painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
            painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
            // Drawn second, so the top-right and bottom-left corner pixels take this colour.
            painter.setPen(bottomRight);
            painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
            painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        }
        rect.adjust(1, 1, -1, -1);
    }
}
