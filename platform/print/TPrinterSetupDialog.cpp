#include "platform/print/TPrinterSetupDialog.h"

#include <QPageSetupDialog>

#include "platform/app/DialogOwner.h"
#include "platform/print/TPrinter.h"

TModalResult TPrinterSetupDialogRequest::Execute() {
    QPageSetupDialog dialog(Printer->Device());
    KeepAboveOwner(&dialog);
    return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

bool TPrinterSetupDialog::Execute() {
    TPrinterSetupDialogRequest request(Printer());
    return RunModal(request) == mrOk;
}
