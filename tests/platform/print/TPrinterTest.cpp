/*
 * Prints through the program's one printer object into PDF files and checks the page size, the
 * finished document, the refusals and the two printer dialogs. PdfOutput::PrintTo chooses the file
 * and page before a document is opened; BeginDoc, drawing on the canvas and EndDoc then follow in
 * that order. The printer is shared by the tests, so each one that prints sets its own output
 * first and closes the document it opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/print/TPrintDialog.h"
#include "platform/print/TPrinter.h"
#include "platform/print/TPrinterSetupDialog.h"
#include "tests/support/PdfOutput.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

namespace {

// Limits instead of an exact colour, so that small shifts from rendering the PDF do not matter.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

TEST(TPrinter, PageSizeIsThePrintableAreaInPrinterPixels) {
    TempFolder folder;
    const struct {
        int Width, Height, Dpi;
    } pages[] = {{4800, 6800, 600}, {6800, 4800, 600}, {1200, 1800, 150}};
    // Upright, sideways and at a lower resolution, all on the same printer: each PrintTo must
    // fully replace the page set before it.
    for (const auto& page : pages) {
        SCOPED_TRACE(std::to_string(page.Width) + " x " + std::to_string(page.Height));
        PdfOutput::PrintTo(Printer(), folder.PathOf("out.pdf"), page.Width, page.Height, page.Dpi);
        EXPECT_EQ(Printer()->PageWidth(), page.Width);
        EXPECT_EQ(Printer()->PageHeight(), page.Height);
    }
}

// One document: its title, one page, and drawing placed from the printable
// area's top-left corner in printer pixels.
TEST(TPrinter, DocumentWithTitleAndOnePage) {
    if (!PdfOutput::ToolsPresent()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
    TempFolder folder;
    const std::string pdf = folder.PathOf("job.pdf");
    PdfOutput::PrintTo(Printer(), pdf, 4800, 6800);
    Printer()->SetTitle("/写真/IMG_0001.JPG");
    EXPECT_EQ(Printer()->Title(), "/写真/IMG_0001.JPG");

    TBitmap red;
    red.SetSize(4, 3);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect(Rect(0, 0, 4, 3));
    Printer()->BeginDoc();
    EXPECT_TRUE(Printer()->Printing());
    // The 4 x 3 bitmap is stretched to 3600 x 2700 printer pixels, which keeps its proportions.
    // The right edge at 4800 is the edge of the printable area.
    Printer()->Canvas()->StretchDraw(Rect(1200, 1600, 4800, 4300), &red);
    Printer()->EndDoc();
    EXPECT_FALSE(Printer()->Printing());

    const PdfOutput::Info info = PdfOutput::ReadInfo(pdf);
    EXPECT_EQ(info.Pages, 1);
    EXPECT_EQ(info.Title, "/写真/IMG_0001.JPG");
    // At a tenth of the printer's resolution every edge falls on a whole pixel.
    const QImage page = PdfOutput::RenderFirstPage(pdf, 60);
    EXPECT_EQ(page.size(), QSize(480, 680));
    // These corners are inclusive: the rectangle's right edge 4800 becomes 480, so the last red
    // pixel is 479, and 4300 likewise gives 429.
    EXPECT_TRUE(PdfOutput::NearlyAt(PdfOutput::BoundsWhere(page, IsRed),
                                    QRect(QPoint(120, 160), QPoint(479, 429))));
}

TEST(TPrinter, RefusalsAreErrors) {
    TempFolder folder;
    // The canvas exists only between BeginDoc and EndDoc, whereas an EndDoc without a document
    // does nothing.
    EXPECT_THROW(Printer()->Canvas(), EPrinter);
    EXPECT_NO_THROW(Printer()->EndDoc());

    // The file it prints to cannot be made: no document is open afterwards.
    PdfOutput::PrintTo(Printer(), folder.PathOf("missing/job.pdf"), 600, 800);
    EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_THROW(Printer()->Canvas(), EPrinter);

    PdfOutput::PrintTo(Printer(), folder.PathOf("job.pdf"), 600, 800);
    Printer()->BeginDoc();
    // The second BeginDoc is refused without harming the open document, which can still be ended
    // and leaves its file.
    EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
    EXPECT_TRUE(Printer()->Printing());
    Printer()->EndDoc();
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("job.pdf")));
}

// Both dialogs run through the seam for the program's printer; only a
// confirmation counts.
TEST(TPrinter, DialogsAskThroughTheSeam) {
    ScriptedModal modal;
    TPrintDialog print(nullptr);
    TPrinterSetupDialog setup(nullptr);
    TPrinter* asked = nullptr;
    modal.AnswerWith([&](TModalRequest& request) {
        auto* dialog = dynamic_cast<TPrintDialogRequest*>(&request);
        // The cast tells which dialog asked; a request of another type leaves null and fails the
        // comparison below.
        asked = dialog != nullptr ? dialog->Printer : nullptr;
        return mrOk;
    });
    EXPECT_TRUE(print.Execute());
    EXPECT_EQ(asked, Printer());
    modal.Answer(mrCancel);
    EXPECT_FALSE(print.Execute());

    // Cleared so that the pointer left by the print dialog cannot satisfy the check for the setup
    // dialog.
    asked = nullptr;
    modal.AnswerWith([&](TModalRequest& request) {
        auto* dialog = dynamic_cast<TPrinterSetupDialogRequest*>(&request);
        asked = dialog != nullptr ? dialog->Printer : nullptr;
        return mrOk;
    });
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(asked, Printer());
    EXPECT_FALSE(setup.Execute());  // unscripted: cancelled
    // Two requests from each dialog; the unscripted one is counted too.
    EXPECT_EQ(modal.Requests, 4);
}

}  // namespace
