#pragma once

// For platform/ only: the item views of the file list and the folder tree.

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPalette>

#include "platform/app/QtConvert.h"

// A single-selection item view as the program expects one: the left button
// selects (the right one only where the view allows it, otherwise the program
// decides what a right click selects), a click where no item is changes
// nothing, and no key or modifier clears the selection.
template <class View>
class SingleSelectView : public View {
public:
    SingleSelectView() { View::setSelectionMode(QAbstractItemView::SingleSelection); }

    // The background of the items follows the control's colour.
    void SetBackground(TColor color) {
        QPalette palette = View::palette();
        palette.setColor(QPalette::Base, ToQColor(color));
        View::setPalette(palette);
    }

protected:
    virtual bool RightClickSelects() const { return false; }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
    }

    void mousePressEvent(QMouseEvent* event) override {
        const Qt::MouseButton button = event->button();
        if (button == Qt::LeftButton || (button == Qt::RightButton && RightClickSelects()))
            View::mousePressEvent(event);
        else
            event->accept();
    }

    // The control has already offered its own menu; nothing goes on to the parent.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }
};
