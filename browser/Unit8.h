#pragma once

#include "platform/controls/TForm.h"

class TButton;
class TImage;
class TLabel;
class TTimer;

// The About window: the logo, the version texts and a small walking figure
// that strikes a pose when clicked; see-through wherever it is black.
class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* Owner);
    ~TForm8() override;

    TTimer* Timer1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image5 = nullptr;
    TImage* Image6 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TButton* Button1 = nullptr;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void Image1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);

    // Starts the walk from the figure's present place.
    void StartWalk();

private:
    // Builds the components with their places, pictures and bindings (forms/Form8.cpp).
    void CreateComponents();
    void BindEvents();
    // The walking or the posing frame, by day or by night.
    void ShowFrame(bool posing);
};

extern TForm8* Form8;

// The figure holds its pose (the clicked frame) until the next tick.
extern bool ClickPause;
