// The file commands on the current file and the copy folder, and the opening
// of the rename window.

#include "browser/Unit1Files.h"

#include "browser/Unit1.h"
#include "browser/Unit6.h"
#include "platform/app/MessageBoxes.h"
#include "platform/core/FileSystem.h"
#include "platform/shell/DesktopOpener.h"
#include "platform/shell/FileOperations.h"

namespace FileCommands {

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ShortcutName(const std::string& fileName) {
    return fileName.substr(0, fileName.find_last_of('.')) + ".lnk";
}

// A folder ending in "/" gets one more; the file system reads the two as one.
std::string InFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

}  // namespace FileCommands

using namespace FileCommands;

void TForm1::N1Click(TObject*) {
    if (CurrentFileName.empty()) return;
    if (!DesktopOpener::Open(CurrentFileName)) ShowMessage(OpenFileFailedText);
}

void TForm1::N25Click(TObject*) {
    if (CopyFolder.empty()) return;
    if (!DesktopOpener::Open(CopyFolder)) ShowMessage(OpenFolderFailedText);
}

// Neither a shortcut made nor one that could not be made is reported.
void TForm1::N4Click(TObject*) {
    if (CurrentFileName.empty()) return;
    FileOperations::MakeSymbolicLink(
        CurrentFileName, InFolder(CopyFolder, ShortcutName(FileNameOf(CurrentFileName))));
}

void TForm1::N12Click(TObject*) {
    if (CurrentFileName.empty()) return;
    const std::string destination = InFolder(CopyFolder, FileNameOf(CurrentFileName));
    if (FileExists(destination)) {
        MessageDlg(ExistsText, mtWarning, mbOK);
        return;
    }
    // Made exclusively: a file of that name that turns up after the test
    // above still makes the copy fail instead of being overwritten.
    if (!FileOperations::CopyFileExclusive(CurrentFileName, destination))
        ShowMessage(CopyFailedText);
}

void TForm1::N26Click(TObject*) { ReadJPEGFile(this); }

void TForm1::N9Click(TObject*) {
    SetEnabled(false);
    Form6->Show();
    Form6->SetWindowState(wsNormal);
    SetThumbnailsBuilt(false);
}
