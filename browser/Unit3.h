#pragma once

#include <string>

#include "platform/app/Events.h"
#include "platform/controls/TForm.h"

class TListBox;

// The maker-note list window: one line per file, the file's name followed by
// the rendering of its Canon maker note. Created hidden at start-up and kept
// until the program ends; closing it hides it with its lines. Its layout and
// bindings are in browser/forms/Form3.cpp.
class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* Owner);

    TListBox* ListBox1 = nullptr;

    // Lists the file (opened as named: a bare name from the current folder)
    // and adds its line at the end, whatever the lister yields; an open
    // failure raises EInOutError and adds nothing.
    void AddMakerNoteLine(const std::string& FileName);

    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void CreateComponents();
};

extern TForm3* Form3;
