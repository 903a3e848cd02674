#pragma once

#include "platform/controls/TForm.h"

// The lower full-screen window. Created hidden at start-up and kept until the program ends.
class TForm10 : public TForm {
public:
    explicit TForm10(TComponent* Owner);
};

extern TForm10* Form10;
