/*
 * Lets the user pick a folder in a tree and stores it as the copy folder or as one numbered user
 * folder, as FolderKind directs. Both buttons end in Close, whose handler enables and repaints the
 * main window.
 */
#include "browser/Unit5.h"

#include "browser/Unit1.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/shell/TShellTreeView.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner) { CreateComponents(); }

void TForm5::FormShow(TObject*) {
    if (FolderKind != CopyFolderKind && FolderKind != UserFolderKind) return;
    const bool numbered = FolderKind == UserFolderKind;
    SpinEdit1->SetVisible(numbered);
    Label1->SetVisible(numbered);
}

std::string TForm5::SelectedPath() const {
    const TTreeNode* node = ShellTreeView1->Selected();
    if (node == nullptr) return std::string();
    return node->Path().empty() ? node->Text() : node->Path();
}

void TForm5::Button1Click(TObject*) {
    if (FolderKind == CopyFolderKind) {
        CopyFolder = SelectedPath();
    } else if (FolderKind == UserFolderKind) {
        // Beyond the bounds counts as the nearer one, a text that is no number as 1.
        const int n = SpinEdit1->Value();
        // The number counts from 1, the array from 0: user folder 3 is index 2. The reference
        // makes the assignment reach the shared array, so the root and caption below use the new
        // path.
        std::string& folder = UserFolders[n - 1];
        folder = SelectedPath();
        TMenuItem* item = Form1->UserFolderItems()[n - 1];
        if (item->Checked()) Form1->ShellTreeView1->SetRoot(folder);
        item->SetCaption(LastFolderName(folder));
    }
    Close();
}

void TForm5::Button2Click(TObject*) { Close(); }

void TForm5::FormClose(TObject*, TCloseAction&) {
    Form1->SetEnabled(true);
    Form1->ScrollBox1->Repaint();
}
