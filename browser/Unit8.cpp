/*
 * Names the window Form8 without setting the global pointer, null at first.
 */
#include "browser/Unit8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(TComponent* Owner) : TForm(Owner) { SetName("Form8"); }
