/*
 * Runs Qt's colour dialog on a request's copy of the colour, which TColorDialog takes over only
 * after mrOk.
 */
#include "platform/app/TColorDialog.h"

#include <QColorDialog>

#include "platform/app/DialogOwner.h"
#include "platform/app/QtConvert.h"

TModalResult TColorDialogRequest::Execute() {
    QColorDialog dialog(ToQColor(Color));
    KeepAboveOwner(&dialog);
    // Leaving before the assignment keeps the request's Color unchanged on cancel.
    if (dialog.exec() != QDialog::Accepted) return mrCancel;
    Color = ToTColor(dialog.selectedColor());
    return mrOk;
}

bool TColorDialog::Execute() {
    TColorDialogRequest request(color_);
    if (RunModal(request) != mrOk) return false;
    color_ = request.Color;
    return true;
}
