/*
 * Reads the primary screen's size from Qt and keeps at most one application-wide override cursor
 * in place.
 */
#include "platform/app/TScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/app/QtConvert.h"

namespace {

TScreen theScreen;

}  // namespace

TScreen* Screen = &theScreen;

int TScreen::Width() const { return QGuiApplication::primaryScreen()->geometry().width(); }
int TScreen::Height() const { return QGuiApplication::primaryScreen()->geometry().height(); }

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    // Qt stacks override cursors, so the old one is popped before the next is pushed; otherwise
    // returning to crDefault would uncover an earlier cursor.
    if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor_ != crDefault) QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(cursor_)));
}
