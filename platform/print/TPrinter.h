#pragma once

#include <memory>
#include <string>

#include "platform/app/TObject.h"

class QPainter;
class QPrinter;
class TCanvas;

// The printer chosen in the print and printer-setup dialogs, with its paper
// and orientation, and the document being printed on it. One for the whole
// program (Printer()), so the dialogs' choices hold for the next print.
class TPrinter : public TObject {
public:
    TPrinter();
    ~TPrinter() override;
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The print job's name, as the printer's queue shows it.
    std::string Title() const;
    void SetTitle(const std::string& title);

    // Starts a document on its first page. EPrinter when one is open already
    // or the printer (or the file it prints to) cannot be opened.
    void BeginDoc();
    // Ends the document and hands it to the printer; nothing while none is
    // open. EPrinter when the printer did not take it.
    void EndDoc();
    bool Printing() const { return painter_ != nullptr; }

    // The printable area of the page, in printer pixels.
    int PageWidth() const;
    int PageHeight() const;
    // The page's drawing surface while a document is open (EPrinter
    // otherwise); (0, 0) is the top-left corner of the printable area.
    TCanvas* Canvas();

    // --- for platform/ only ---
    QPrinter* Device() const { return device_.get(); }

private:
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TCanvas> canvas_;
};

// The program's printer, made when it is first needed.
TPrinter* Printer();
