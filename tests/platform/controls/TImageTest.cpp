/*
 * Checks how an image control holds, decodes, draws and reports its picture, mostly by grabbing
 * the widget into a QImage and reading single pixels. A JPEG is put in undecoded; a paint asks for
 * the decode, a turn of the event loop does it, and the next paint shows it. Tests that are not
 * about this path call DrawingBitmap to decode at once. Pixel checks on JPEGs allow some
 * tolerance, because the compression is lossy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include "platform/controls/TImage.h"
#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/JpegLimits.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // painting.
        return false;
    }
};

std::unique_ptr<TJPEGImage> Jpeg(const JpegFixture::TBytes& bytes) {
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->LoadFromBytes(bytes);
    return jpeg;
}

// QWidget::grab renders through a paint event at once, even for a widget that was never shown, so
// it serves as a paint on demand.
QImage Grab(TImage& image) { return image.Widget()->grab().toImage(); }

TEST(TImageTest, FirstDrawingOnAnEmptyImageGivesItABitmapOfItsSize) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 258, 202);
    // This call creates the bitmap, so it has to come before the graphic is read on the next line.
    TCanvas* canvas = image.Canvas();
    auto* bitmap = dynamic_cast<TBitmap*>(image.Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 258);
    EXPECT_EQ(bitmap->Height(), 202);
    EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
    canvas->Brush()->SetColor(clGray);
    canvas->FillRect(Rect(0, 0, 258, 202));
    image.SetBounds(0, 0, 516, 404);  // the picture keeps its size
    EXPECT_EQ(image.Canvas(), canvas);
    EXPECT_EQ(bitmap->Width(), 258);

    TImage withJpeg(nullptr);
    withJpeg.Picture()->TakeGraphic(Jpeg(JpegFixture::Make(16, 16)));
    // A picture that holds a JPEG offers no canvas to draw on, and asking for one throws instead
    // of replacing the JPEG.
    EXPECT_THROW(withJpeg.Canvas(), Exception);
}

// The picture is decoded when the image must paint, not inside the paint
// event, and then drawn into the rectangle of the drawing rule.
TEST(TImageTest, DecodesWhenItMustPaintAndDrawsIntoTheRuleRectangle) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 100, 100);
    image.SetProportional(true);
    image.SetCenter(true);
    JpegFixture::TKind kind;
    kind.Width = 200;
    kind.Height = 100;
    kind.Solid = JpegFixture::TRgb{250, 250, 250};
    image.Picture()->TakeGraphic(Jpeg(JpegFixture::Make(kind)));
    auto* jpeg = static_cast<TJPEGImage*>(image.Picture()->Graphic());
    // Fitting 200 x 100 into 100 x 100 halves it to 100 x 50, and centring leaves (100 - 50) / 2 =
    // 25 rows above, hence 25 to 75. The rectangle is known before any pixels are decoded.
    EXPECT_EQ(image.DestRect(), Rect(0, 25, 100, 75));
    EXPECT_FALSE(jpeg->Decoded());

    // This first paint finds no pixels and must not decode them itself; the event loop turn below
    // does that, and the second grab draws them.
    Grab(image);
    EXPECT_FALSE(jpeg->Decoded());
    QApplication::processEvents();
    EXPECT_TRUE(jpeg->Decoded());
    const QImage shown = Grab(image);
    EXPECT_GT(qRed(shown.pixel(50, 50)), 240);
    EXPECT_GT(qRed(shown.pixel(0, 25)), 240);
    // Rows 24 and 75 lie just outside the rectangle, whose bottom edge is exclusive, so both must
    // still show the background.
    EXPECT_NE(shown.pixel(50, 24), shown.pixel(50, 50));
    EXPECT_NE(shown.pixel(50, 75), shown.pixel(50, 50));
}

// A reduced picture is drawn again from its new pixels after every change:
// drawing on it, its transparency, a new decode of a JPEG at the same size.
TEST(TImageTest, ReducedPictureShowsEveryChangeAtItsNextPaint) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 100, 100);
    image.SetStretch(true);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(200, 200);
    // Moving the unique_ptr hands over the same object, so this raw pointer can still draw on the
    // bitmap once the picture owns it.
    TBitmap* pixels = bitmap.get();
    image.Picture()->TakeGraphic(std::move(bitmap));
    TCanvas* canvas = pixels->Canvas();
    canvas->Brush()->SetColor(clGray);
    canvas->FillRect(Rect(0, 0, 200, 200));
    // The 200 x 200 bitmap is shown at half size, so a reduced copy kept from this paint would
    // still be grey after the red fill below.
    EXPECT_EQ(Grab(image).pixel(50, 50), qRgb(128, 128, 128));
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(0, 0, 200, 200));
    EXPECT_EQ(Grab(image).pixel(50, 50), qRgb(255, 0, 0));
    image.SetTransparent(true);  // all of it is in the clear colour
    EXPECT_NE(Grab(image).pixel(50, 50), qRgb(255, 0, 0));

    TImage photo(nullptr);
    photo.SetBounds(0, 0, 50, 50);
    photo.SetStretch(true);
    JpegFixture::TKind kind;
    kind.Width = 100;
    kind.Height = 100;
    kind.Solid = JpegFixture::TRgb{250, 20, 20};
    photo.Picture()->TakeGraphic(Jpeg(JpegFixture::Make(kind)));
    auto* jpeg = static_cast<TJPEGImage*>(photo.Picture()->Graphic());
    // Decoding here means that the grab needs no turn of the event loop first.
    jpeg->DrawingBitmap();
    const QRgb colour = Grab(photo).pixel(25, 25);
    EXPECT_GT(qRed(colour), 200);
    jpeg->SetGrayscale(true);
    // The grayscale option needs a new decode. The size stays 100 x 100, so a stale reduced copy
    // could not be noticed by its size.
    jpeg->DrawingBitmap();
    const QRgb grey = Grab(photo).pixel(25, 25);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    // The usual JPEG luma of 250, 20, 20 is about 0.299 * 250 + 0.587 * 20 + 0.114 * 20 = 89, well
    // below the red value seen before.
    EXPECT_LT(qRed(grey), 200);
}

// A colour JPEG is drawn from its 32-bit decode: shrunk, at its own size and enlarged,
// with its channels in place.
TEST(TImageTest, JpegKeepsItsColoursAtEveryDrawnSize) {
    JpegFixture::TKind kind;
    kind.Width = 40;
    kind.Height = 40;
    // Three clearly different channel values reveal a mix-up: with red and blue swapped, red would
    // read about 230 instead of 30, far beyond the tolerance of 6.
    kind.Solid = JpegFixture::TRgb{30, 60, 230};
    for (int size : {20, 40, 160}) {
        SCOPED_TRACE(size);
        TImage image(nullptr);
        image.SetBounds(0, 0, size, size);
        image.SetStretch(true);
        image.Picture()->TakeGraphic(Jpeg(JpegFixture::Make(kind)));
        static_cast<TJPEGImage*>(image.Picture()->Graphic())->DrawingBitmap();
        const QRgb shown = Grab(image).pixel(size / 2, size / 2);
        EXPECT_NEAR(qRed(shown), 30, 6);
        EXPECT_NEAR(qGreen(shown), 60, 6);
        EXPECT_NEAR(qBlue(shown), 230, 6);
    }
}

TEST(TImageTest, PictureThatFailsToDecodeIsReportedOnceAndDrawsNothing) {
    ScopedJpegLimits limits;
    // The limit is 64 MiB. A picture of 60000 x 60000 has 3.6 billion pixels, which exceeds it
    // even at one byte per pixel.
    limits.Memory(std::size_t{64} << 20);
    const struct {
        JpegFixture::TBytes Bytes;
        std::string Text;  // empty: libjpeg's own message
    } cases[] = {
        {JpegFixture::BreakLastScan(JpegFixture::Make(64, 64, false, true)), ""},
        // A few hundred bytes claiming 60000 x 60000: beyond the memory limit.
        {JpegFixture::WithClaimedSize(JpegFixture::Make(16, 16), 60000, 60000),
         "メモリが不足しています."},
    };
    for (const auto& c : cases) {
        TImage image(nullptr);
        image.SetBounds(0, 0, 50, 50);
        // A new recorder for each case starts with no boxes, so the count of one below belongs to
        // this picture alone.
        ScriptedModal modal;
        image.Picture()->TakeGraphic(Jpeg(c.Bytes));
        // Three rounds of painting and event handling give a failed picture the chance to be tried
        // and reported again; the box count must stay at one.
        for (int paint = 0; paint < 3; ++paint) {
            Grab(image);
            QApplication::processEvents();
        }
        EXPECT_FALSE(static_cast<TJPEGImage*>(image.Picture()->Graphic())->Decoded());
        ASSERT_EQ(modal.Boxes.size(), 1u);  // the standard error box, once
        EXPECT_EQ(modal.Boxes[0].Icon, biError);
        if (!c.Text.empty()) {
            EXPECT_EQ(modal.Boxes[0].Text, c.Text);
        }
    }
}

// What one progressive decode produced, gathered by the OnProgress handler in ShowProgressive.
struct IncrementalRun {
    int Scans = 0;
    int PaintsDuringDecode = 0;
};

// Shows a progressive JPEG in a visible image and counts its scans and the paints that happen
// while it decodes. The argument switches the image's incremental display; the JPEG's own
// progressive display is on in both runs, so a difference in paints comes from the image.
IncrementalRun ShowProgressive(bool incrementalDisplay) {
    const JpegFixture::TBytes bytes = JpegFixture::Make(80, 64, false, true);
    TImage image(nullptr);
    image.SetBounds(0, 0, 80, 64);
    image.SetIncrementalDisplay(incrementalDisplay);
    PaintCounter counter;
    image.Widget()->installEventFilter(&counter);
    image.Widget()->show();
    // The paints caused by showing the empty widget are dealt with before the picture is put in.
    QApplication::processEvents();
    auto jpeg = Jpeg(bytes);
    jpeg->SetProgressiveDisplay(true);
    image.Picture()->TakeGraphic(std::move(jpeg));
    IncrementalRun run;
    // The paint count is reset when decoding starts and read when it ends, so the paint that asked
    // for the decode and the one that shows the final result are both left out.
    image.OnProgress = [&](TObject*, TProgressStage stage, int, bool) {
        if (stage == psRunning) ++run.Scans;
        if (stage == psStarting) counter.Paints = 0;
        if (stage == psEnding) run.PaintsDuringDecode = counter.Paints;
    };
    // The immediate repaint asks for the decode, and the event loop turn after it carries it out.
    image.Widget()->repaint();
    QApplication::processEvents();
    EXPECT_TRUE(static_cast<TJPEGImage*>(image.Picture()->Graphic())->Decoded());
    EXPECT_EQ(run.Scans, JpegFixture::ScanCount(bytes));
    return run;
}

TEST(TImageTest, IncrementalDisplayRepaintsAfterEveryScan) {
    ScopedJpegLimits limits;
    limits.FrameInterval({});  // no frame is skipped, however fast the scans come
    const IncrementalRun on = ShowProgressive(true);
    // With the interval at zero, one paint for each scan is exact; a longer interval could let
    // fast scans share a paint.
    EXPECT_EQ(on.PaintsDuringDecode, on.Scans);
    const IncrementalRun off = ShowProgressive(false);
    EXPECT_EQ(off.PaintsDuringDecode, 0);
}

TEST(TImageTest, TransparentImageMakesEveryPictureTransparent) {
    TImage image(nullptr);
    image.SetTransparent(true);
    // The flag was set while there was no graphic, so the bitmap that Canvas() creates here has to
    // take it over, as does the bitmap handed in below.
    image.Canvas()->Brush()->SetColor(clFuchsia);
    EXPECT_TRUE(image.Picture()->Graphic()->Transparent());
    image.Picture()->TakeGraphic(std::make_unique<TBitmap>());
    EXPECT_TRUE(image.Picture()->Graphic()->Transparent());
    // Switching it off reaches the graphic already held, without a new one being put in.
    image.SetTransparent(false);
    EXPECT_FALSE(image.Picture()->Graphic()->Transparent());
}

// Mouse events through the window, as the user's are: X and Y in the image's
// coordinates, and the image keeps the mouse while the button is held.
TEST(TImageTest, MouseEventsInImageCoordinatesWithTheMouseCaptured) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 60, 40);
    image.Widget()->show();
    QApplication::processEvents();
    std::vector<std::string> log;
    image.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    image.OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    image.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    image.OnClick = [&](TObject*) { log.push_back("click"); };
    // The events are sent to the window rather than the widget, so that Qt's own routing, with its
    // mouse grab, takes part. A widget has a window handle only once its native window exists,
    // hence the show() above.
    QWindow* window = image.Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(10, 12), Qt::LeftButton, Qt::LeftButton);
    // The point (-5, 200) is outside the 60 x 40 image; it arrives only because the press inside
    // has captured the mouse.
    send(QEvent::MouseMove, QPoint(-5, 200), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(-5, 200), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, QPoint(30, 20), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(31, 20), Qt::LeftButton, Qt::NoButton);
    // The first release happens outside the image and gives no click. The second is one pixel from
    // its press but still inside, so a click follows its "up".
    const std::vector<std::string> want = {"down 0 10,12", "move -5,200", "up 0 -5,200",
                                           "down 0 30,20", "up 0 31,20",  "click"};
    EXPECT_EQ(log, want);
}

TEST(TImageTest, PictureLoadsJpegFilesByTheirExtension) {
    TempFolder folder;
    const std::string upper = JpegFixture::Save(folder.PathOf("A.JPG"), JpegFixture::Make(30, 20));
    const std::string jpeg = JpegFixture::Save(folder.PathOf("b.jpeg"), JpegFixture::Make(10, 20));
    // The content is a valid JPEG, but the extension chooses the reader, so this file is refused.
    // The next one has a fitting extension and fails on its content.
    const std::string other = JpegFixture::Save(folder.PathOf("c.gif"), JpegFixture::Make(10, 10));
    const std::string bad = folder.MakeFile("d.jpg", "no picture");
    TImage image(nullptr);
    int changes = 0;
    image.Picture()->OnChange = [&](TObject*) { ++changes; };
    image.Picture()->LoadFromFile(upper);
    EXPECT_NE(dynamic_cast<TJPEGImage*>(image.Picture()->Graphic()), nullptr);
    EXPECT_EQ(image.Picture()->Width(), 30);
    image.Picture()->LoadFromFile(jpeg);
    EXPECT_EQ(image.Picture()->Width(), 10);
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(image.Picture()->LoadFromFile(other), EInvalidGraphic);
    EXPECT_THROW(image.Picture()->LoadFromFile(bad), EInvalidGraphic);
    EXPECT_EQ(image.Picture()->Height(), 20);  // the picture before the failures stays
    EXPECT_EQ(changes, 2);
    static_cast<TJPEGImage*>(image.Picture()->Graphic())->SetScale(jsHalf);
    EXPECT_EQ(changes, 3);  // an option change reaches the picture's owner
    // A null graphic empties the picture, and its width then reads as 0 rather than failing.
    image.Picture()->SetGraphic(nullptr);
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
    EXPECT_EQ(image.Picture()->Width(), 0);
}

}  // namespace
