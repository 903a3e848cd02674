#pragma once

#include "platform/controls/TForm.h"

// The rename window. Created hidden at start-up and kept until the program ends.
class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* Owner);
};

extern TForm6* Form6;
