/*
 * Names the window Form6 without setting the global pointer, null at first.
 */
#include "browser/Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(TComponent* Owner) : TForm(Owner) { SetName("Form6"); }
