/*
 * Runs Qt's colour picker as a modal request that starts from the current colour; cancelling it
 * leaves the stored colour unchanged.
 */
#include "platform/TColorDialog.h"

#include <QColorDialog>

#include "platform/QtConvert.h"

TModalResult TColorDialogRequest::Execute() {
    const QColor chosen = QColorDialog::getColor(ToQColor(Color));
    if (!chosen.isValid()) return mrCancel;
    Color = ToTColor(chosen);
    return mrOk;
}

bool TColorDialog::Execute() {
    TColorDialogRequest request(color_);
    if (RunModal(request) != mrOk) return false;
    color_ = request.Color;
    return true;
}
