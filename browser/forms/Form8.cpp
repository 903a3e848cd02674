// The About window's components: places, pictures, texts, colours and the
// binding of every event to its handler in TForm8.

#include "browser/forms/Form8.h"

#include <functional>

#include "browser/Unit8.h"
#include "browser/forms/FormDesign.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"

using namespace Form8Design;
using FormDesign::Make;
using FormDesign::SetFont;

namespace {

constexpr TColor Teal = RGB(0, 128, 128);
constexpr TColor Fuchsia = RGB(255, 0, 255);

// A hidden image holding one of the figure's frames.
TImage* MakeFrame(TForm8* form, const char* name, int top, const std::string& picture) {
    auto* image = Make<TImage>(form, form, name, Bounds(280, top, 50, 50));
    image->SetVisible(false);
    image->Picture()->LoadFromFile(picture);
    return image;
}

TLabel* MakeVersionLabel(TForm8* form, const char* name, int top) {
    auto* label = Make<TLabel>(form, form, name, Bounds(8, top, 241, 22));
    label->SetAutoSize(false);
    label->SetBounds(8, top, 241, 22);
    label->SetLayout(tlCenter);
    label->SetColor(clBlack);
    label->SetParentFont(false);
    SetFont(label, 13, Teal);
    label->Font()->SetStyle(fsBold);
    return label;
}

}  // namespace

void TForm8::CreateComponents() {
    SetName("Form8");
    SetCaption("");
    SetClientWidth(Form8Design::ClientWidth);
    SetClientHeight(Form8Design::ClientHeight);
    SetClientConstraints(TSizeConstraints{Form8Design::ClientWidth, Form8Design::ClientHeight,
                                          Form8Design::ClientWidth, MaxClientHeight});
    SetBorderStyle(bsSizeable);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetColor(clBlack);
    SetTransparentColorValue(clBlack);
    SetTransparentColor(true);
    SetFont(this, 12);

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetInterval(1000);
    Timer1->SetEnabled(true);

    Image2 = Make<TImage>(this, this, "Image2", Bounds(24, 0, 305, 81));
    Image2->Picture()->LoadFromFile(LogoPicture);
    Image1 = Make<TImage>(this, this, "Image1", Bounds(SpriteStartLeft, 88, 100, 100));
    Image1->SetCenter(true);
    Image3 = MakeFrame(this, "Image3", 16, WalkDayPicture);
    Image4 = MakeFrame(this, "Image4", 64, ClickDayPicture);
    Image5 = MakeFrame(this, "Image5", 104, WalkNightPicture);
    Image6 = MakeFrame(this, "Image6", 136, ClickNightPicture);

    Label4 = Make<TLabel>(this, this, "Label4", Bounds(160, 72, 0, 0));
    Label4->SetParentFont(false);
    SetFont(Label4, 13, Fuchsia);
    Label4->SetCaption("Emberline Version");
    Label4->SetVisible(false);
    Label1 = MakeVersionLabel(this, "Label1", 189);
    Label2 = MakeVersionLabel(this, "Label2", 205);

    Button1 = Make<TButton>(this, this, "Button1", Bounds(264, 184, 65, 33));
    Button1->SetCaption("閉じる");
    Button1->SetDefault(true);

    BindEvents();
}

void TForm8::BindEvents() {
    using std::bind_front;
    OnShow = bind_front(&TForm8::FormShow, this);
    OnClose = bind_front(&TForm8::FormClose, this);
    Image1->OnClick = bind_front(&TForm8::Image1Click, this);
    Timer1->OnTimer = bind_front(&TForm8::Timer1Timer, this);
    Button1->OnClick = bind_front(&TForm8::Button1Click, this);
}
