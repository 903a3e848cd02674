#pragma once

#include "platform/controls/TForm.h"

// The maker-note list window. Created hidden at start-up and kept until the program ends.
class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* Owner);
};

extern TForm3* Form3;
