/*
 * Defines the Form10 window, whose constructor only sets its name.
 */
#include "browser/Unit10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(TComponent* Owner) : TForm(Owner) { SetName("Form10"); }
