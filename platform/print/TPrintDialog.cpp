/*
 * Runs Qt's print dialog on a printer's device and reduces the outcome to mrOk or mrCancel, which
 * TPrintDialog gets back through RunModal as true or false.
 */
#include "platform/print/TPrintDialog.h"

#include <QPrintDialog>

#include "platform/app/DialogOwner.h"
#include "platform/print/TPrinter.h"

TModalResult TPrintDialogRequest::Execute() {
    QPrintDialog dialog(Printer->Device());
    // The document is one page: no page range to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // Done before exec, which blocks until the dialog closes.
    KeepAboveOwner(&dialog);
    return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

bool TPrintDialog::Execute() {
    TPrintDialogRequest request(Printer());
    return RunModal(request) == mrOk;
}
