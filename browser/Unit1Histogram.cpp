// The main window's side of the histogram window: opening it, and the redraw
// that the idle handler asks for after each new picture.

#include <exception>

#include "browser/Unit1.h"
#include "browser/Unit7.h"
#include "platform/controls/TSpeedButton.h"

void TForm1::Button2Click(TObject*) {
    HistogramOpen = true;
    SpeedButton2->SetEnabled(false);
    // A failed drawing still opens the window, so that HistogramOpen never
    // stands for a hidden one; the error is shown afterwards.
    std::exception_ptr failure;
    if (!ThumbnailMode) {
        try {
            Form7->DrawHistogram(Image1);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Shown when hidden; when already open it stays where it is, above the
    // main window as a window on top.
    Form7->Show();
    Form7->SetWindowState(wsNormal);
    BringToFront();
    if (failure) std::rethrow_exception(failure);
}

void TForm1::DrawHistogramOfPicture() { Form7->DrawHistogram(Image1); }
