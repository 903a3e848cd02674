/*
 * Defines the main window's shared state and runs its life from start-up to closing, together with
 * the list panel and a few menu commands. Unit1Initialize finds the folders before a window
 * exists; the constructor then resets the remaining state and builds the components, and
 * Tform1Create connects the application events, loads the settings and prepares the picture area.
 * FormClose saves the settings and ends the program. The list panel has no flag of its own: a
 * width of 0 means hidden, and ListPanelWidth remembers what to restore.
 */
#include "browser/Unit1.h"

#include <exception>
#include <functional>

#include "platform/app/MessageBoxes.h"
#include "platform/app/TApplication.h"
#include "platform/app/TColorDialog.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSplitter.h"
#include "platform/graphics/TBitmap.h"
#include "platform/shell/ShellFolders.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"

TForm1* Form1 = nullptr;

std::string ProgramFolder;
std::string DesktopFolder;
std::string CopyFolder;
std::array<std::string, 5> UserFolders;
char RootFolderCode = '\0';
bool StartedAtNight = false;
std::string CurrentFileName;

bool ThumbnailMode = false;
bool ThumbnailsBuilt = false;
int ThumbnailCount = 0;
int ThumbnailColumns = 0;
int SelectedThumbnail = -1;
// Index 1 of ThumbnailSizes, so cells start at 160 by 160.
int ThumbnailCellWidth = ThumbnailSizes[1];
int ThumbnailCellHeight = ThumbnailSizes[1];
int ThumbnailScrollPos = 0;
int DeleteMarkCount = 0;
bool RunInBackground = false;
bool HistogramOpen = false;
int ListPanelWidth = 240;

Startup::LocalClock Unit1Clock = Startup::SystemLocalTime;

namespace {

constexpr const char* MainCaption = "Lumirel 1.9.6";
// The width the list button reopens the panel at after a splitter drag.
constexpr int ListPanelReopenWidth = 240;
constexpr int SplitterWidth = 4;

}  // namespace

void ResetUnit1State() {
    ResetFolderState();
    ResetThumbnailState();
    ResetPictureRoadState();
    ResetWindowState();
}

// ProgramFolder, DesktopFolder and CopyFolder are left out on purpose of the reset:
// Unit1Initialize fills them before the constructor gets here, and clearing them would lose them.
void ResetFolderState() {
    UserFolders = {};
    RootFolderCode = '\0';
    CurrentFileName.clear();
}

void ResetThumbnailState() {
    ThumbnailMode = false;
    ThumbnailsBuilt = false;
    ThumbnailCount = 0;
    ThumbnailColumns = 0;
    SelectedThumbnail = -1;
    ThumbnailCellWidth = ThumbnailCellHeight = ThumbnailSizes[1];
    ThumbnailScrollPos = 0;
    DeleteMarkCount = 0;
}

void ResetWindowState() {
    StartedAtNight = false;
    RunInBackground = false;
    HistogramOpen = false;
    ListPanelWidth = ListPanelReopenWidth;
}

// ReadDesktopFolder must come before the last line, which copies its result; with no known desktop
// folder, CopyFolder starts empty too.
void Unit1Initialize() {
    ProgramFolder = Startup::RunningProgramFolder();
    ReadDesktopFolder();
    CopyFolder = DesktopFolder;
}

// The user-dirs file stands in for the shell-folders key; it is only read.
void ReadDesktopFolder() { DesktopFolder = ShellFolders::DesktopFolder(); }

// "/home/photos" gives "photos". A path without a slash, or one ending in a slash such as "/" or
// "/home/photos/", comes back whole, so the result is empty only for an empty path.
std::string LastFolderName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return path;
    std::string last = path.substr(slash + 1);
    return last.empty() ? path : last;
}

std::array<TMenuItem*, 5> TForm1::UserFolderItems() const { return {N201, N202, N203, N204, N205}; }

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    ResetUnit1State();
    CreateComponents();
}

TForm1::~TForm1() {
    delete WorkBitmap;
    // Only the window that the global points to clears it; destroying another instance leaves
    // Form1 valid.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::Tform1Create(TObject*) {
    Application->OnDeactivate = std::bind_front(&TForm1::ApplicationDeactive, this);
    Application->OnActivate = std::bind_front(&TForm1::ApplicationActivate, this);
    Application->OnMinimize = std::bind_front(&TForm1::ApplicationOnMinimize, this);
    Application->OnIdle = std::bind_front(&TForm1::ApplicationOnIdle, this);
    SetCaption(MainCaption);
    SetListAppearance();
    ScrollMode = false;
    GuideDragging = false;
    // The constructor reset these flags before the menus existed; going through the setters now
    // brings the thumbnail-size submenu in step as well.
    SetThumbnailMode(false);
    ThumbnailCount = 0;
    SetThumbnailsBuilt(false);
    ThumbnailCellWidth = ThumbnailCellHeight = ThumbnailSizes[1];
    SelectedThumbnail = -1;

    // A settings file that cannot be read is reported once the window is
    // complete: the scratch bitmap, the picture-area hook and the night flag
    // are needed whatever the file held.
    std::exception_ptr settingsError;
    try {
        LoadSettings();
    } catch (...) {
        settingsError = std::current_exception();
    }
    WorkBitmap = new TBitmap;
    HookPictureArea();
    StartedAtNight = Startup::IsNightHour(Unit1Clock());
    // Must stay last: whatever follows would be skipped after a failed load.
    if (settingsError) std::rethrow_exception(settingsError);
}

// A failed save is reported but does not keep the program open, since Terminate is reached either
// way.
void TForm1::FormClose(TObject*, TCloseAction&) {
    try {
        SaveSettings();
    } catch (...) {
        ShowMessage(Settings::SaveFailedText);
    }
    Application->Terminate();
}

// The tree gets two fifths of the panel, rounded down: 601 gives 240. Multiplying first matters,
// because 2 / 5 alone is 0 in integers.
void TForm1::FormResize(TObject*) { ShellTreeView1->SetHeight(Panel1->Height() * 2 / 5); }

void TForm1::Button1Click(TObject*) {
    if (Panel1->Width() != 0)
        HideListPanel();
    else
        ShowListPanel();
}

void TForm1::HideListPanel() {
    // Hiding an already hidden panel must not store 0, or ShowListPanel would reopen it with no
    // width.
    if (Panel1->Width() > 0) ListPanelWidth = Panel1->Width();
    Panel1->SetWidth(0);
    Splitter2->SetWidth(0);
}

void TForm1::ShowListPanel() {
    Panel1->SetWidth(ListPanelWidth);
    // Placed right of the panel, so the left alignment keeps it between panel and picture.
    Splitter2->SetLeft(Panel1->Left() + Panel1->Width());
    Splitter2->SetWidth(SplitterWidth);
}

// The 240 set here counts when the drag closed the panel: the next button click then shows it at
// 240. After a drag to 300, HideListPanel stores 300 first, so the panel reopens at 300.
void TForm1::Splitter2Moved(TObject*) {
    ListPanelWidth = ListPanelReopenWidth;
    if (Panel1->Width() == 0) Splitter2->SetWidth(0);
}

void TForm1::StayOnTopClick(TObject*) {
    menuStayOntop->SetChecked(!menuStayOntop->Checked());
    SetFormStyle(menuStayOntop->Checked() ? fsStayOnTop : fsNormal);
}

void TForm1::N15Click(TObject*) { SetShowHint(N15->Checked()); }

void TForm1::N8Click(TObject*) {
    ColorDialog1->SetColor(ScrollBox1->Color());
    SetEnabled(false);
    // The destructor enables the window again on every way out, whether the dialog is accepted,
    // cancelled or throws.
    struct EnableAgain {
        TForm1* form;
        ~EnableAgain() { form->SetEnabled(true); }
    } enableAgain{this};
    if (ColorDialog1->Execute()) ScrollBox1->SetColor(ColorDialog1->Color());
}

void TForm1::N23Click(TObject*) { InitWindowSize(); }

void TForm1::Refresh1Click(TObject*) {
    FileListBox1->Update();
    ShellTreeView1->Refresh(ShellTreeView1->TopItem());
}

void TForm1::ShellTreeView1DblClick(TObject* Sender) { Refresh1Click(Sender); }

void TForm1::SetListAppearance() {
    constexpr int listPoints = 10;
    // The casts give both controls one common type, without which the braced list could not be
    // deduced for the loop.
    for (TControl* list :
         {static_cast<TControl*>(ShellTreeView1), static_cast<TControl*>(FileListBox1)}) {
        list->SetColor(clWindow);
        list->Font()->SetColor(clWindowText);
        list->Font()->SetSize(listPoints);
    }
}
