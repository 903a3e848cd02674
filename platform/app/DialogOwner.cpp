#include "platform/app/DialogOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/app/TApplication.h"
#include "platform/controls/TForm.h"

void KeepAboveOwner(QWidget* dialog) {
    QWidget* owner = QApplication::activeWindow();
    if (owner != nullptr) owner = owner->window();
    // A menu closing at that moment owns nothing.
    if (owner == nullptr || owner->windowType() == Qt::Popup) {
        owner = nullptr;
        if (Application != nullptr && Application->MainForm() != nullptr)
            owner = Application->MainForm()->Widget()->window();
    }
    if (owner == nullptr || owner == dialog || owner->windowHandle() == nullptr) return;
    dialog->winId();  // the dialog's own window, to hang it on the owner's
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
}
