#pragma once

#include "platform/controls/TForm.h"

// The folder-choice window. Created hidden at start-up and kept until the program ends.
class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);
};

extern TForm5* Form5;
