#pragma once

#include "platform/app/ModalSeam.h"
#include "platform/app/TComponent.h"

class TPrinter;

// The printer-setup dialog on the screen: paper, orientation and margins of
// Printer; confirmed (mrOk), they hold for the next print. A test's seam
// sets the printer up itself.
class TPrinterSetupDialogRequest : public TModalRequest {
public:
    explicit TPrinterSetupDialogRequest(TPrinter* printer) : Printer(printer) {}

    TPrinter* Printer;

    TModalResult Execute() override;
};

// The system's printer-setup dialog for the program's printer. Execute runs
// it modally through the seam and returns true when the user confirmed.
class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}

    bool Execute();
};
