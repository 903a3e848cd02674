// The upper full-screen window: its see-through setting and the show's timer,
// over the look of forms/FullScreenForm.cpp.

#include <functional>

#include "browser/Unit9.h"
#include "platform/app/TTimer.h"

void TForm9::CreateComponents() {
    SetAlphaBlend(true);
    SetAlphaBlendValue(255);
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->OnTimer = std::bind_front(&TForm9::Timer1Timer, this);
}
