/*
 * Names the window Form9 without setting the global pointer, null at first.
 */
#include "browser/Unit9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(TComponent* Owner) : TForm(Owner) { SetName("Form9"); }
