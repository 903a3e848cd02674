/*
 * Creates the eight windows through the application object and fills each global form pointer,
 * after the application is initialised and before its message loop runs. The order of the calls is
 * the creation order.
 */
#include "browser/LumirelForms.h"

#include "browser/Unit1.h"
#include "browser/Unit10.h"
#include "browser/Unit3.h"
#include "browser/Unit5.h"
#include "browser/Unit6.h"
#include "browser/Unit7.h"
#include "browser/Unit8.h"
#include "browser/Unit9.h"
#include "platform/app/TApplication.h"

void CreateProgramForms() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form3);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
}
