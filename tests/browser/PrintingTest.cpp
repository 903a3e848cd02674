#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "browser/Unit1Print.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TTrackBar.h"
#include "platform/print/TPrintDialog.h"
#include "platform/print/TPrinterSetupDialog.h"
#include "tests/browser/MainWindowFixture.h"
#include "tests/support/PdfOutput.h"

namespace {

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

TEST(PrintLayout, FillsTheWidthOrTheHeightCentred) {
    const struct {
        int W, H, PW, PH;
        TRect Expected;
    } cases[] = {
        {1600, 1200, 4800, 6800, Rect(0, 1600, 4800, 5200)},  // wider: fills the width
        {1200, 1600, 6800, 4800, Rect(1600, 0, 5200, 4800)},  // taller: fills the height
        {1600, 1200, 4800, 3600, Rect(0, 0, 4800, 3600)},     // equal proportions
        {400, 300, 4800, 3600, Rect(0, 0, 4800, 3600)},       // the same, decoded at 1/4
        {1000, 333, 4961, 7016, Rect(0, 2682, 4961, 4334)},   // h = 1652.0 truncated, odd gap
        {333, 1000, 7016, 4961, Rect(2682, 0, 4334, 4961)},
        // Products beyond 32 bits: a big picture on a fine printer.
        {60000, 30000, 60000, 90000, Rect(0, 30000, 60000, 60000)},
        {30000, 60000, 90000, 60000, Rect(30000, 0, 60000, 60000)},
        {0, 0, 4800, 6800, Rect(0, 0, 0, 0)},  // a picture without pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H) + " on " +
                     std::to_string(c.PW) + " x " + std::to_string(c.PH));
        const TRect r = PrintLayout::FitToPage(c.W, c.H, c.PW, c.PH);
        EXPECT_EQ(r.Left, c.Expected.Left);
        EXPECT_EQ(r.Top, c.Expected.Top);
        EXPECT_EQ(r.Right, c.Expected.Right);
        EXPECT_EQ(r.Bottom, c.Expected.Bottom);
    }
}

class Printing : public MainWindowFixture {
protected:
    void TearDown() override {
        PdfOutput::SetPage(Printer(), 4800, 6800);
        MainWindowFixture::TearDown();
    }

    // A folder of its own with one picture, shown in the main window.
    void ShowPicture(const JpegFixture::TKind& kind) {
        const std::string folder = temp_.MakeFolder("pics" + std::to_string(++folders_));
        JpegFixture::Save(folder + "/picture.jpg", JpegFixture::Make(kind));
        ChooseFolder(folder);
        ASSERT_EQ(CurrentFileName, folder + "/picture.jpg");
    }

    static JpegFixture::TKind Red(int width, int height) {
        JpegFixture::TKind kind;
        kind.Width = width;
        kind.Height = height;
        kind.Solid = JpegFixture::TRgb{255, 0, 0};
        return kind;
    }

    // The user confirms the print dialog, having chosen a PDF file (and,
    // when given, a page of that size).
    static ScriptedModal::Answerer ConfirmPrintTo(const std::string& path, int width = 0,
                                                  int height = 0) {
        return [=](TModalRequest& request) {
            auto* dialog = dynamic_cast<TPrintDialogRequest*>(&request);
            if (dialog == nullptr) return mrCancel;
            PdfOutput::PrintToFile(dialog->Printer, path);
            if (width > 0) PdfOutput::SetPage(dialog->Printer, width, height);
            return mrOk;
        };
    }

    // "印刷..." chosen in the picture's menu, the print dialog answered so.
    void ChoosePrint(ScriptedModal::Answerer dialog) {
        modal_.Choose(Form1->Print1);
        modal_.AnswerWith(std::move(dialog));
        Form1->PopupMenu1->Popup(100, 100);
    }

    std::string Pdf() const { return temp_.PathOf("job.pdf"); }

    int folders_ = 0;
};

// One page, titled with the file's full path, the picture stretched into
// its rectangle (checked on the page drawn at a tenth of its resolution).
TEST_F(Printing, OnePageWithThePictureFittedAndCentred) {
    if (!PdfOutput::ToolsPresent()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
    const struct {
        int W, H, PW, PH;
        QRect Expected;  // at a tenth of the page's pixels
    } cases[] = {
        {1600, 1200, 4800, 6800, QRect(QPoint(0, 160), QPoint(479, 519))},
        {1200, 1600, 6800, 4800, QRect(QPoint(160, 0), QPoint(519, 479))},
        {1600, 1200, 4800, 3600, QRect(QPoint(0, 0), QPoint(479, 359))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H) + " on " +
                     std::to_string(c.PW) + " x " + std::to_string(c.PH));
        std::filesystem::remove(Pdf());
        ShowPicture(Red(c.W, c.H));
        ChoosePrint(ConfirmPrintTo(Pdf(), c.PW, c.PH));
        EXPECT_TRUE(modal_.Boxes.empty());

        const PdfOutput::Info info = PdfOutput::ReadInfo(Pdf());
        EXPECT_EQ(info.Pages, 1);
        EXPECT_EQ(info.Title, CurrentFileName);
        const QImage page = PdfOutput::RenderFirstPage(Pdf(), 60);
        EXPECT_EQ(page.size(), QSize(c.PW / 10, c.PH / 10));
        EXPECT_TRUE(PdfOutput::NearlyAt(PdfOutput::BoundsWhere(page, IsRed), c.Expected));
    }
}

// The picture goes to the printer as the view decoded it: at the zoom
// step's scale, and in grey when grey display is on.
TEST_F(Printing, PrintsThePictureAsDecodedForTheView) {
    if (!PdfOutput::ToolsPresent()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
    JpegFixture::TKind kind;  // the colour gradient
    kind.Width = 1600;
    kind.Height = 1200;
    ShowPicture(kind);
    const struct {
        int Zoom;
        bool Grey;
        int Width, Height;
    } cases[] = {
        {0, false, 1600, 1200}, {3, true, 200, 150}, {1, true, 800, 600}, {2, false, 400, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.Zoom) + (c.Grey ? ", grey" : ""));
        Form1->TrackBar1->SetPosition(c.Zoom);
        Form1->CheckBox3->SetChecked(c.Grey);
        std::filesystem::remove(Pdf());
        ChoosePrint(ConfirmPrintTo(Pdf(), 4800, 6800));
        const std::vector<PdfOutput::Image> images = PdfOutput::ReadImages(Pdf());
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].Width, c.Width);
        EXPECT_EQ(images[0].Height, c.Height);
        // Towards the right and the bottom the gradient is red and green.
        const QRgb pixel = PdfOutput::RenderFirstPage(Pdf(), 60).pixel(400, 480);
        const bool grey = std::abs(qRed(pixel) - qGreen(pixel)) <= 2 &&
                          std::abs(qGreen(pixel) - qBlue(pixel)) <= 2;
        EXPECT_EQ(grey, c.Grey) << qRed(pixel) << ", " << qGreen(pixel) << ", " << qBlue(pixel);
    }
}

// The page chosen in the printer-setup dialog holds for the next print.
TEST_F(Printing, SetupChoicesHoldForTheNextPrint) {
    if (!PdfOutput::ToolsPresent()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
    ShowPicture(Red(1200, 1600));
    modal_.Choose(Form1->N5);
    modal_.AnswerWith([](TModalRequest& request) {
        auto* dialog = dynamic_cast<TPrinterSetupDialogRequest*>(&request);
        if (dialog == nullptr) return mrCancel;
        PdfOutput::SetPage(dialog->Printer, 6800, 4800);  // landscape
        return mrOk;
    });
    Form1->PopupMenu3->Popup(100, 100);
    EXPECT_EQ(modal_.Requests, 2);

    ChoosePrint(ConfirmPrintTo(Pdf()));
    const QImage page = PdfOutput::RenderFirstPage(Pdf(), 60);
    EXPECT_EQ(page.size(), QSize(680, 480));
    EXPECT_TRUE(PdfOutput::NearlyAt(PdfOutput::BoundsWhere(page, IsRed),
                                    QRect(QPoint(160, 0), QPoint(519, 479))));
}

// Cancelled, or nothing to print: the dialog was shown, nothing printed, no message.
TEST_F(Printing, NothingPrintedWhenCancelledOrWithoutPicture) {
    ShowPicture(Red(64, 48));
    ChoosePrint([](TModalRequest&) { return mrCancel; });
    EXPECT_FALSE(std::filesystem::exists(Pdf()));

    ChooseFolder(temp_.MakeFolder("empty"));
    const int before = modal_.Requests;
    modal_.AnswerWith(ConfirmPrintTo(Pdf()));
    Form1->Print1->SetEnabled(true);  // as if chosen: the handler itself decides
    Form1->Print1->Click();
    EXPECT_EQ(modal_.Requests, before + 1);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
    EXPECT_TRUE(modal_.Boxes.empty());
}

// A picture that fails while it is drawn: the document is still ended (one
// page), then the error reaches the error box.
TEST_F(Printing, DocumentEndedWhenDrawingFails) {
    if (!PdfOutput::ToolsPresent()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
    const std::string folder = temp_.MakeFolder("pics");
    JpegFixture::Save(folder + "/broken.jpg",
                      JpegFixture::BreakLastScan(JpegFixture::Make(320, 240, false, true)));
    ChooseFolder(folder);
    modal_.Boxes.clear();
    ChoosePrint(ConfirmPrintTo(Pdf(), 4800, 6800));
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Icon, biError);
    EXPECT_EQ(PdfOutput::ReadInfo(Pdf()).Pages, 1);
    EXPECT_FALSE(Printer()->Printing());
}

// A document that cannot be begun is reported, and none is left open.
TEST_F(Printing, FailedBeginIsReported) {
    ShowPicture(Red(64, 48));
    ChoosePrint(ConfirmPrintTo(temp_.PathOf("missing/job.pdf"), 4800, 6800));
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, "印刷を開始できません.");
    EXPECT_FALSE(Printer()->Printing());
}

}  // namespace
