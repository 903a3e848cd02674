/*
 * Names the window Form7 without setting the global pointer, null at first.
 */
#include "browser/Unit7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* Owner) : TForm(Owner) { SetName("Form7"); }
