// The look both full-screen windows share and the bindings of their picture
// and close; Form9.cpp adds the show's timer.

#include <functional>

#include "browser/Unit9.h"
#include "platform/controls/TImage.h"

namespace {

constexpr int DesignWidth = 640;
constexpr int DesignHeight = 480;

}  // namespace

TFullScreenForm::TFullScreenForm(TComponent* Owner, const char* Name) : TForm(Owner) {
    SetName(Name);
    SetClientWidth(DesignWidth);
    SetClientHeight(DesignHeight);
    SetColor(clBlack);
    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetAlign(alClient);
    Image1->SetParent(this);
    Image1->SetStretch(true);
    Image1->SetProportional(true);
    Image1->SetCenter(true);

    Image1->OnClick = std::bind_front(&TFullScreenForm::Image1Click, this);
    OnClose = std::bind_front(&TFullScreenForm::FormClose, this);
}
