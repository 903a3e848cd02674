#include "browser/Unit9.h"

#include <chrono>
#include <random>

#include "browser/Unit1.h"
#include "browser/Unit10.h"
#include "browser/Unit1Slides.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/TFileListBox.h"

TForm9* Form9 = nullptr;

int SlideCount = 0;
int SlideIndex = 0;
int LastSlideIndex = 0;
bool FadeInNext = false;

namespace FullScreenShow {

std::string SlidePath(int index) {
    return FolderListing::JoinPath(Form1->FileListBox1->Directory(),
                                   Form1->FileListBox1->Items()->Strings(index));
}

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

std::function<std::uint32_t()> RandomSeed = ClockSeed;

void Randomize() { Generator().seed(RandomSeed()); }

int Random(int range) { return std::uniform_int_distribution<int>(0, range - 1)(Generator()); }

}  // namespace FullScreenShow

void TFullScreenForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    Params.Style = TCreateParams::Popup | TCreateParams::SizingFrame;
}

void TFullScreenForm::SetDecodeOptions() {
    auto* jpeg = dynamic_cast<TJPEGImage*>(Image1->Picture()->Graphic());
    if (jpeg == nullptr) return;
    jpeg->SetPixelFormat(jf24Bit);
    jpeg->SetScale(jsFullSize);
    jpeg->SetGrayscale(false);
    jpeg->SetPerformance(jpBestQuality);
    jpeg->SetProgressiveDisplay(false);
    jpeg->SetSmoothing(true);
}

void TFullScreenForm::LoadPicture(const std::string& Path) {
    Image1->Picture()->LoadFromFile(Path);
    SetDecodeOptions();
    // Decoded while out of sight, even where a see-through window is not
    // painted, so that the reveal is nothing but the change of opacity.
    Image1->PrepareSoon();
}

void TFullScreenForm::Image1Click(TObject*) {
    Form9->Timer1->SetEnabled(false);
    Form9->StopShow();
}

// Not offered by the windows themselves, but a window manager's close key
// would otherwise leave the main window disabled behind a hidden show.
void TFullScreenForm::FormClose(TObject*, TCloseAction&) { Form9->StopShow(); }

TForm9::TForm9(TComponent* Owner) : TFullScreenForm(Owner, "Form9") { CreateComponents(); }

void TForm9::StartShow() {
    SlideCount = Form1->FileListBox1->Count();
    // Its picture is empty: the screen is black for the first interval.
    SetAlphaBlendValue(255);
    FadeInNext = false;
    FullScreenShow::Randomize();
    SlideIndex = FullScreenShow::Random(SlideCount);
    LastSlideIndex = SlideIndex;
    // Out of sight under the opaque upper window.
    Form10->LoadSlide(SlideIndex);
    PickNext();
    Timer1->SetInterval(SlideShow::IntervalFor(Form1->SpinEdit1->Value()));
    Timer1->SetEnabled(true);
}

// With two or more files none comes twice in a row; with one it is always 0.
void TForm9::PickNext() {
    do {
        SlideIndex = FullScreenShow::Random(SlideCount);
    } while (SlideCount != 1 && SlideIndex == LastSlideIndex);
    LastSlideIndex = SlideIndex;
}

// The 17 values follow each other with nothing let through in between: the
// fade is as quick as the window system takes them.
void TForm9::Fade(bool In) {
    constexpr auto opacities = FullScreenShow::FadeOpacities();
    if (In) {
        for (int value : opacities) SetAlphaBlendValue(value);
    } else {
        for (auto it = opacities.rbegin(); it != opacities.rend(); ++it) SetAlphaBlendValue(*it);
    }
}

// Other errors than an invalid picture (a file that cannot be read) go to the
// error box and leave the timer off: the show stands until a click ends it.
void TForm9::Timer1Timer(TObject*) {
    Timer1->SetEnabled(false);
    bool faded = false;
    try {
        const std::string path = FullScreenShow::SlidePath(SlideIndex);
        // A file gone since the start: no fade, and the windows keep their roles.
        if (FileExists(path)) {
            faded = true;
            Fade(FadeInNext);
            if (FadeInNext)
                Form10->LoadSlide(SlideIndex);  // now covered
            else
                LoadPicture(path);  // now see-through
        }
    } catch (const EInvalidGraphic&) {
        Image1->Picture()->SetGraphic(nullptr);
    }
    if (faded) FadeInNext = !FadeInNext;
    PickNext();
    Timer1->SetEnabled(true);
}

void TForm9::StopShow() {
    // Closing the windows below runs their close handler, which comes here again.
    if (stopping_) return;
    stopping_ = true;
    Timer1->SetEnabled(false);
    Image1->Picture()->SetGraphic(nullptr);
    Form10->Image1->Picture()->SetGraphic(nullptr);
    Form1->SetEnabled(true);
    Form1->ScrollBox1->Invalidate();
    Close();
    Form10->Close();
    stopping_ = false;
}
