#pragma once

#include "browser/Unit9.h"

// The lower full-screen window, under Form9: it holds the picture that the
// upper window's next fade-out reveals. Created hidden at start-up and kept
// until the program ends; its layout is in forms/Form10.cpp.
class TForm10 : public TFullScreenForm {
public:
    explicit TForm10(TComponent* Owner);

    // Loads the list's file `Index`; a file that is gone leaves the picture as it is.
    void LoadSlide(int Index);
};

extern TForm10* Form10;
