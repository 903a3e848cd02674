/*
 * Defines the text and point conversions inline and declares those for colours, fonts, cursors and
 * input states; text is UTF-8 on the std::string side.
 */
#pragma once

// Conversions between the layer's types and Qt's. For platform/ only: the
// program never sees a Qt type.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <Qt>
#include <string>

#include "platform/graphics/TColor.h"
#include "platform/controls/TCursor.h"
#include "platform/graphics/TFont.h"
#include "platform/app/Types.h"

// The length is passed along, so text with an embedded null character is converted whole instead
// of ending there.
inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

inline QPoint ToQPoint(TPoint p) { return QPoint(p.X, p.Y); }
inline TPoint ToTPoint(QPoint p) { return TPoint{p.x(), p.y()}; }

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);
QFont ToQFont(const TFont& font);
Qt::CursorShape ToQtCursor(TCursor cursor);
// The default suits callers that know only the modifiers; no mouse flag is set then.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton ButtonFromQt(Qt::MouseButton button);
