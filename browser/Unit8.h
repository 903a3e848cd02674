#pragma once

#include "platform/controls/TForm.h"

// The About window. Created hidden at start-up and kept until the program ends.
class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* Owner);
};

extern TForm8* Form8;
