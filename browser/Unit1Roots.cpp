// Root folders of the main folder tree and the opening of the folder-choice window.

#include "browser/Unit1.h"
#include "browser/Unit5.h"
#include "platform/controls/TMenuItem.h"
#include "platform/shell/TShellTreeView.h"

namespace {

constexpr const char* UserRootCaption = "ユーザー設定ルートフォルダ";
constexpr const char* CopyFolderCaption = "ショートカット、コピーフォルダ";

// Caption and kind are in place before Form5 appears. The main window is disabled here and not
// enabled again in this function, so ending the choice has to include that.
void ShowFolderChoice(TForm1* main, const char* caption, int kind) {
    Form5->SetCaption(caption);
    Form5->FolderKind = kind;
    main->SetEnabled(false);
    Form5->Show();
    Form5->SetWindowState(wsNormal);
}

}  // namespace

void TForm1::N18Click(TObject*) {
    // The root goes first: if SetRoot throws, RootFolderCode still names the previous root, and
    // that is what SaveSettings writes.
    ShellTreeView1->SetRoot("rfDesktop");
    RootFolderCode = 'D';
}

void TForm1::N19Click(TObject*) {
    ShellTreeView1->SetRoot("rfPersonal");
    RootFolderCode = 'M';
}

void TForm1::Lumirel1Click(TObject*) {
    ShellTreeView1->SetRoot(ProgramFolder);
    RootFolderCode = 'E';
}

// An empty or vanished user folder makes the item do nothing at all.
void TForm1::ChooseUserRoot(int n) {
    // n counts from 1 and the arrays from 0: item 3 reads UserFolders[2] and stores '3', which
    // ApplyRootFolderCode turns back into index 2. There is no range check, so callers must pass 1
    // to 5.
    const std::string& folder = UserFolders[n - 1];
    if (!Settings::FolderExists(folder)) return;
    UserFolderItems()[n - 1]->SetChecked(true);
    ShellTreeView1->SetRoot(folder);
    RootFolderCode = static_cast<char>('0' + n);
}

void TForm1::N201Click(TObject*) { ChooseUserRoot(1); }
void TForm1::N202Click(TObject*) { ChooseUserRoot(2); }
void TForm1::N203Click(TObject*) { ChooseUserRoot(3); }
void TForm1::N204Click(TObject*) { ChooseUserRoot(4); }
void TForm1::N205Click(TObject*) { ChooseUserRoot(5); }

void TForm1::N21Click(TObject*) { ShowFolderChoice(this, UserRootCaption, UserFolderKind); }

void TForm1::N6Click(TObject*) { ShowFolderChoice(this, CopyFolderCaption, CopyFolderKind); }
