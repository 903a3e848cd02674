#pragma once

#include <array>

#include "platform/controls/TForm.h"

class TBitmap;
class TButton;
class TCheckBox;
class TImage;
class TPageControl;
class TStatusBar;
class TTabSheet;
class TTrackBar;

// The counts of one drawing, indexed by the 8-bit value.
struct THistogramCounts {
    std::array<int, 256> R{};
    std::array<int, 256> G{};
    std::array<int, 256> B{};
};
using TLuminance = std::array<double, 256>;

// The steps of a drawing, for the window and its tests.
namespace Histogram {

// The raw bytes of every row: one byte per pixel counted in all three
// arrays, or blue, green, red; the padding at a row's end is never read.
THistogramCounts Count(const TBitmap& picture);
// The largest count becomes 200 (or 199 where the factor rounds down); a
// picture without pixels leaves every count at 0.
void ScaleToHeight(THistogramCounts& counts);
TLuminance Luminance(const THistogramCounts& counts);
// The counts weighted by their luminance share and, like the luminance
// itself, scaled so that the largest luminance reaches about 200.
void ScaleWeighted(THistogramCounts& counts, TLuminance& luminance);

}  // namespace Histogram

// The histogram window: two tabs of curves of the main picture's values,
// over the main window and see-through, without title-bar buttons.
class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* Owner);
    ~TForm7() override;

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TButton* Button1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;

    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void TabSheet1Show(TObject* Sender);
    void TabSheet2Show(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void TrackBar1Change(TObject* Sender);

    // Counts the pixels of Image's picture and draws both tabs anew.
    void DrawHistogram(TImage* Image);

private:
    // Builds the components with their places, texts and bindings (forms/Form7.cpp).
    void CreateComponents();
    void BindEvents();
    // The size at creation, grown by the given pixels; then the main window to front.
    void SetSavedSize(int extraHeight, int extraWidth);
};

extern TForm7* Form7;

// The window's outer size at its creation, for the two size buttons.
extern int SavedHeight;
extern int SavedWidth;
