#pragma once

#include "platform/controls/TForm.h"

// The histogram window. Created hidden at start-up and kept until the program ends.
class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* Owner);
};

extern TForm7* Form7;
