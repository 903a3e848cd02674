// The histogram window's components: places, captions, fonts, initial states
// and the binding of every event to its handler in TForm7.

#include "browser/forms/Form7.h"

#include <functional>

#include "browser/Unit7.h"
#include "browser/forms/FormDesign.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TPageControl.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"

using namespace Form7Design;
using FormDesign::Make;
using FormDesign::SetFont;

namespace {

constexpr TAnchors AllSides = akLeft | akTop | akRight | akBottom;
constexpr TAnchors RightBottom = akRight | akBottom;

// The anchors keep the distances to the parent's edges of the design.
template <class T>
T* Anchored(T* control, TAnchors anchors) {
    control->SetAnchors(anchors);
    return control;
}

TTabSheet* MakeSheet(TForm7* form, TPageControl* pages, const char* name, const char* caption) {
    auto* sheet = new TTabSheet(form);
    sheet->SetName(name);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
    return sheet;
}

TImage* MakeCurveImage(TForm7* form, TTabSheet* sheet, const char* name) {
    auto* image =
        Anchored(Make<TImage>(form, sheet, name, Bounds(0, 0, ImageWidth, ImageHeight)), AllSides);
    image->SetStretch(true);
    return image;
}

TButton* MakeButton(TForm7* form, const char* name, TRect bounds, const char* caption) {
    auto* button = Anchored(Make<TButton>(form, form, name, bounds), RightBottom);
    button->SetCaption(caption);
    button->SetParentFont(false);
    SetFont(button, 11);
    return button;
}

}  // namespace

void TForm7::CreateComponents() {
    SetName("Form7");
    SetCaption("ヒストグラム");
    SetClientWidth(Form7Design::ClientWidth);
    SetClientHeight(Form7Design::ClientHeight);
    SetClientConstraints(TSizeConstraints{Form7Design::ClientWidth, Form7Design::ClientHeight,
                                          MaxClientWidth, MaxClientHeight});
    SetBorderStyle(bsSizeable);
    SetBorderIcons(0);
    SetFormStyle(fsStayOnTop);
    // Each showing hands the activation back to the main window.
    SetActivateOnShow(false);
    SetAlphaBlendValue(StartOpacity);
    SetAlphaBlend(true);
    SetColor(clBtnFace);
    SetFont(this, 12);

    // Anchored on all sides rather than aligned to the top, so that it grows
    // in both directions with the window.
    PageControl1 = Anchored(
        Make<TPageControl>(this, this, "PageControl1", Bounds(0, 0, Form7Design::ClientWidth, 229)),
        AllSides);
    TabSheet1 = MakeSheet(this, PageControl1, "TabSheet1", "全体表示");
    Image1 = MakeCurveImage(this, TabSheet1, "Image1");
    TabSheet2 = MakeSheet(this, PageControl1, "TabSheet2", "RGB表示");
    Image2 = MakeCurveImage(this, TabSheet2, "Image2");
    PageControl1->SetActivePage(TabSheet1);

    CheckBox1 =
        Anchored(Make<TCheckBox>(this, this, "CheckBox1", Bounds(10, 231, 49, 16)), RightBottom);
    CheckBox1->SetCaption("透明");
    CheckBox1->SetChecked(true);
    TrackBar1 =
        Anchored(Make<TTrackBar>(this, this, "TrackBar1", Bounds(58, 227, 65, 19)), RightBottom);
    TrackBar1->SetOrientation(trHorizontal);
    TrackBar1->SetMin(100);
    TrackBar1->SetMax(255);
    TrackBar1->SetPosition(200);
    TrackBar1->SetTickStyle(tsNone);
    Button2 = MakeButton(this, "Button2", Bounds(130, 230, 32, 19), "×１");
    Button3 = MakeButton(this, "Button3", Bounds(170, 230, 32, 19), "×２");
    Button1 = MakeButton(this, "Button1", Bounds(210, 228, 48, 22), "閉じる");

    StatusBar1 = Make<TStatusBar>(
        this, this, "StatusBar1",
        Bounds(0, Form7Design::ClientHeight - 19, Form7Design::ClientWidth, 19), alBottom);
    StatusBar1->SetSimplePanel(true);

    BindEvents();
}

void TForm7::BindEvents() {
    using std::bind_front;
    OnCreate = bind_front(&TForm7::FormCreate, this);
    OnShow = bind_front(&TForm7::FormShow, this);
    OnClose = bind_front(&TForm7::FormClose, this);
    TabSheet1->OnShow = bind_front(&TForm7::TabSheet1Show, this);
    TabSheet2->OnShow = bind_front(&TForm7::TabSheet2Show, this);
    Button1->OnClick = bind_front(&TForm7::Button1Click, this);
    Button2->OnClick = bind_front(&TForm7::Button2Click, this);
    Button3->OnClick = bind_front(&TForm7::Button3Click, this);
    CheckBox1->OnClick = bind_front(&TForm7::CheckBox1Click, this);
    TrackBar1->OnChange = bind_front(&TForm7::TrackBar1Change, this);
}
