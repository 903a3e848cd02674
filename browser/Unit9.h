#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/TForm.h"

class TImage;
class TTimer;

// What the two full-screen windows share: black, with one picture that fills
// the window (stretched, proportions kept, centred); a popup with a sizing
// frame and nothing else, so no caption, no frame and no title-bar buttons,
// which maximized covers the whole screen. A click on the picture, or the
// window manager's close key, ends the show.
class TFullScreenForm : public TForm {
public:
    TImage* Image1 = nullptr;

    // Full size, 24-bit colour, accurate inverse DCT, smoothing, no progressive display.
    void SetDecodeOptions();
    void Image1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    // Builds the window's look and its picture (forms/FullScreenForm.cpp).
    TFullScreenForm(TComponent* Owner, const char* Name);
    void CreateParams(TCreateParams& Params) override;
    // Loads the file into Image1 with the decoding options above; it is
    // decoded as soon as the current event is over.
    void LoadPicture(const std::string& Path);
};

// The upper full-screen window, and the full-screen show it runs: pictures of
// the main window's list in random order, each revealed by a cross-fade of
// this window's opacity over the lower window (Form10). Created hidden at
// start-up and kept until the program ends; its layout is in forms/Form9.cpp.
class TForm9 : public TFullScreenForm {
public:
    explicit TForm9(TComponent* Owner);

    TTimer* Timer1 = nullptr;

    // First picture into the lower window, first pick, interval, timer on.
    void StartShow();
    // One step: one fade, one load, one pick.
    void Timer1Timer(TObject* Sender);
    // Timer off, both pictures empty, main window enabled and repainted, both
    // windows hidden. Does nothing when called again while it runs.
    void StopShow();

private:
    void CreateComponents();
    void PickNext();
    void Fade(bool In);

    bool stopping_ = false;
};

extern TForm9* Form9;

// --- State of the unit ---
extern int SlideCount;      // files in the list when the show started
extern int SlideIndex;      // the file the next step loads into the hidden window
extern int LastSlideIndex;  // the index picked last
extern bool FadeInNext;     // the next step fades the upper window in (else out)

namespace FullScreenShow {

// The upper window's opacity at each of a fade's 17 steps: i * 255 / 16.
inline constexpr int FadeStepCount = 17;
constexpr std::array<int, FadeStepCount> FadeOpacities() {
    std::array<int, FadeStepCount> values{};
    for (int i = 0; i < FadeStepCount; ++i) values[i] = i * 255 / (FadeStepCount - 1);
    return values;
}

// The path of the main window's list item `index`: its folder, "/", the name.
std::string SlidePath(int index);

// The show's random numbers: Randomize seeds them from RandomSeed, which reads
// the clock unless a test puts its own seed there.
extern std::function<std::uint32_t()> RandomSeed;
void Randomize();
// Uniformly distributed in 0 .. range - 1.
int Random(int range);

}  // namespace FullScreenShow
