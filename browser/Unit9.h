#pragma once

#include "platform/controls/TForm.h"

// The upper full-screen window. Created hidden at start-up and kept until the program ends.
class TForm9 : public TForm {
public:
    explicit TForm9(TComponent* Owner);
};

extern TForm9* Form9;
