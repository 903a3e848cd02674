/*
 * Renames the file selected in the main window's list. Opening the window records the present name
 * without extension and disables the main window; confirming compares the edited text with that
 * record, moves the file and refreshes the list, and closing enables the main window again.
 */
#include "browser/Unit6.h"

#include "browser/Unit1.h"
#include "platform/app/MessageBoxes.h"
#include "platform/controls/TLabeledEdit.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TStaticText.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOperations.h"
#include "platform/shell/TFileListBox.h"

TForm6* Form6 = nullptr;
std::string OldFileName;
std::string NewFileName;

namespace Rename {

// The folder is cut off first, so a dot in a folder name cannot count as the extension: "/a.b/IMG"
// gives "IMG", and "x.y.jpg" gives "x.y".
std::string NameWithoutExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string Destination(const std::string& path, const std::string& newName) {
    const auto slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return folder + newName + NewExtension;
}

}  // namespace Rename

TForm6::TForm6(TComponent* Owner) : TForm(Owner) { CreateComponents(); }

void TForm6::FormShow(TObject*) {
    SetCaption("ファイル名変更");
    OldFileName = Rename::NameWithoutExtension(Form1->FileListBox1->FileName());
    Form1->SetEnabled(false);
    StaticText1->SetCaption(OldFileName);
    LabeledEdit1->SetText(OldFileName);
}

void TForm6::LabeledEdit1Change(TObject*) {
    if (LabeledEdit1->Text().find('.') != std::string::npos) ShowMessage(Rename::DotWarningText);
}

void TForm6::BitBtn1Click(TObject*) {
    NewFileName = LabeledEdit1->Text();
    // An unchanged or empty name, or one with a dot, skips the renaming and just closes the
    // window.
    const bool renaming = NewFileName != OldFileName && !NewFileName.empty() &&
                          NewFileName.find('.') == std::string::npos;
    if (renaming) {
        // A "/" would move the file out of its folder: refused like a taken name.
        const std::string from = Form1->FileListBox1->FileName();
        // The throw leaves before Close, so the window stays open with the typed text.
        if (NewFileName.find('/') != std::string::npos ||
            !FileOperations::MoveFileNoReplace(from, Rename::Destination(from, NewFileName)))
            throw Exception(Rename::FailedText);
        TFileListBox* list = Form1->FileListBox1;
        // The index is read before Update and set again after it, so the selection returns by
        // position, not by name.
        const int position = list->ItemIndex();
        list->Update();
        list->SetItemIndex(position);
        Form1->ReadJPEGFile(this);
    }
    Close();
}

void TForm6::BitBtn2Click(TObject*) { Close(); }

void TForm6::FormClose(TObject*, TCloseAction&) {
    Form1->SetEnabled(true);
    Form1->ScrollBox1->Repaint();
}
