// Printing the shown picture on one page, and the printer setup.

#include "browser/Unit1Print.h"

#include <cstdint>
#include <exception>

#include "browser/Unit1.h"
#include "platform/controls/TImage.h"
#include "platform/graphics/TCanvas.h"
#include "platform/print/TPrintDialog.h"
#include "platform/print/TPrinter.h"
#include "platform/print/TPrinterSetupDialog.h"

namespace PrintLayout {

TRect FitToPage(int width, int height, int pageWidth, int pageHeight) {
    // An empty picture (a 0-byte file) has no proportions: nothing is drawn.
    if (width <= 0 || height <= 0) return Rect(0, 0, 0, 0);
    const std::int64_t w = width, h = height, pw = pageWidth, ph = pageHeight;
    if (static_cast<double>(w) / h >= static_cast<double>(pw) / ph) {
        const auto fitted = static_cast<int>(h * pw / w);
        const int top = (pageHeight - fitted) / 2;
        return Rect(0, top, pageWidth, fitted + top);
    }
    const auto fitted = static_cast<int>(w * ph / h);
    const int left = (pageWidth - fitted) / 2;
    return Rect(left, 0, fitted + left, pageHeight);
}

}  // namespace PrintLayout

void TForm1::Print1Click(TObject*) {
    if (!PrintDialog1->Execute()) return;
    if (!HasPicture()) return;
    TPrinter* printer = Printer();
    printer->SetTitle(CurrentFileName);
    printer->BeginDoc();
    try {
        PrintPicture();
    } catch (...) {
        // The drawing error is the one to show; the document is ended all the same.
        try {
            printer->EndDoc();
        } catch (const std::exception&) {
        }
        throw;
    }
    printer->EndDoc();
}

// The picture as decoded for the view (its scale, grey when shown grey),
// stretched into its place on the page.
void TForm1::PrintPicture() {
    TGraphic* picture = Image1->Picture()->Graphic();
    TPrinter* printer = Printer();
    const TRect target = PrintLayout::FitToPage(picture->Width(), picture->Height(),
                                                printer->PageWidth(), printer->PageHeight());
    printer->Canvas()->StretchDraw(target, picture);
}

void TForm1::N5Click(TObject*) { PrinterSetupDialog1->Execute(); }
