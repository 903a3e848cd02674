#pragma once

#include <string>

#include "platform/app/Events.h"
#include "platform/controls/TForm.h"

class TButton;
class TLabel;
class TShellTreeView;
class TSpinEdit;

// The folder-choice window: the copy folder (FolderKind 1) or user folder n
// (FolderKind 2) is chosen in its folder tree. Created hidden at start-up and
// kept until the program ends; its layout is in browser/forms/Form5.cpp.
class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);

    TShellTreeView* ShellTreeView1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;

    // What the window chooses; the main window sets it before showing it.
    int FolderKind = 0;

    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void CreateComponents();
    // The selected node's folder; for a node outside the file system the name
    // the tree shows for it; empty when no node is selected.
    std::string SelectedPath() const;
};

extern TForm5* Form5;

// The folder-choice window's modes.
inline constexpr int CopyFolderKind = 1;
inline constexpr int UserFolderKind = 2;
