/*
 * Moves a picture across the window by timer and lets a click hold it in a pose for a moment. One
 * timer serves both phases: its interval sets the pace, and ClickPause tells the tick handler
 * whether to end a pose or take a step.
 */
#include "browser/Unit8.h"

#include "browser/Unit1.h"
#include "browser/Unit7.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollBox.h"

TForm8* Form8 = nullptr;

bool ClickPause = false;

namespace {

constexpr int WalkInterval = 10;
constexpr int PoseInterval = 700;

}  // namespace

TForm8::TForm8(TComponent* Owner) : TForm(Owner) {
    ClickPause = false;
    CreateComponents();
}

TForm8::~TForm8() {
    if (Form8 == this) Form8 = nullptr;
}

void TForm8::ShowFrame(bool posing) {
    TImage* frame = StartedAtNight ? (posing ? Image6 : Image5) : (posing ? Image4 : Image3);
    Image1->Picture()->Assign(frame->Picture());
}

void TForm8::FormShow(TObject*) {
    ClickPause = false;
    ShowFrame(false);
    Label4->SetVisible(StartedAtNight);
    StartWalk();
}

void TForm8::StartWalk() {
    Image1->SetLeft(Image1->Left() + 1);
    Timer1->SetInterval(WalkInterval);
    Timer1->SetEnabled(true);
}

void TForm8::Timer1Timer(TObject*) {
    // This tick ends the pose: it restores the walking frame and the 10 ms interval without moving
    // the picture.
    if (ClickPause) {
        Timer1->SetEnabled(false);
        ShowFrame(false);
        Timer1->SetInterval(WalkInterval);
        Timer1->SetEnabled(true);
        ClickPause = false;
        return;
    }
    // Out at the right edge, in again from the left.
    if (Image1->Left() == ClientWidth())
        Image1->SetLeft(-Image1->Width());
    else
        Image1->SetLeft(Image1->Left() + 1);
}

void TForm8::Image1Click(TObject*) {
    // A click during a pose also lands here, as the timer is running then, and starts the 700 ms
    // anew.
    if (Timer1->Enabled()) {
        ClickPause = true;
        Timer1->SetEnabled(false);
        Timer1->SetInterval(PoseInterval);
        ShowFrame(true);
        Timer1->SetEnabled(true);
    } else if (!ClickPause) {
        StartWalk();
    }
}

void TForm8::Button1Click(TObject*) {
    Timer1->SetEnabled(false);
    Close();
}

void TForm8::FormClose(TObject*, TCloseAction&) {
    Form1->SetEnabled(true);
    Form7->SetEnabled(true);
    Form1->ScrollBox1->Repaint();
}
