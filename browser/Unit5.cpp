/*
 * Names the window Form5 without setting the global pointer, null at first.
 */
#include "browser/Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner) { SetName("Form5"); }
