#pragma once

#include "platform/app/ModalSeam.h"
#include "platform/app/TComponent.h"

class TPrinter;

// The print dialog on the screen: the user chooses the printer (or a PDF
// file) and its settings for Printer; confirmed (mrOk), they hold for the
// document that follows. A test's seam sets the printer up itself.
class TPrintDialogRequest : public TModalRequest {
public:
    explicit TPrintDialogRequest(TPrinter* printer) : Printer(printer) {}

    TPrinter* Printer;

    TModalResult Execute() override;
};

// The system's print dialog for the program's printer. Execute runs it
// modally through the seam and returns true when the user chose to print.
class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* owner) : TComponent(owner) {}

    bool Execute();
};
