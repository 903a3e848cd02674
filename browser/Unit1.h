#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "browser/Unit1Menus.h"
#include "browser/Unit1Settings.h"
#include "browser/Unit1Startup.h"
#include "platform/app/Events.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TUpDown.h"

class TBitmap;
class TButton;
class TCheckBox;
class TColorDialog;
class TFileListBox;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TPrinterSetupDialog;
class TProgressBar;
class TScrollBox;
class TShellTreeView;
class TSpeedButton;
class TSpinEdit;
class TSplitter;
class TStatusBar;
class TTimer;
class TTrackBar;
class TTreeNode;
class MyTImage;
class TJPEGImage;
struct TJPEGDecodeOptions;
struct TDecodeResult;
struct TMessage;

// The main window: folder tree, file list, picture view, thumbnails and menus.
// Its layout and bindings are in browser/forms/Form1.cpp.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    // Components, in their declared order; created by CreateComponents.
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    TTimer* Timer1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* N11 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* N1 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem* N9 = nullptr;
    TPopupMenu* PopupMenu3 = nullptr;
    TMenuItem* menuActInBack = nullptr;
    TMenuItem* menuStayOntop = nullptr;
    TMenuItem* N8 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* N7 = nullptr;
    TMenuItem* CanonExifIFDList = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N18 = nullptr;
    TMenuItem* N19 = nullptr;
    TMenuItem* Lumirel1 = nullptr;
    TMenuItem* N201 = nullptr;
    TShellTreeView* ShellTreeView1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel3 = nullptr;
    TSplitter* Splitter1 = nullptr;
    TSplitter* Splitter2 = nullptr;
    TButton* Button1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* Image2 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* N10 = nullptr;
    TMenuItem* N13 = nullptr;
    TMenuItem* N14 = nullptr;
    TMenuItem* N15 = nullptr;
    TMenuItem* N16 = nullptr;
    TMenuItem* About1 = nullptr;
    TMenuItem* N17 = nullptr;
    TButton* Button2 = nullptr;
    TMemo* Memo1 = nullptr;
    TMenuItem* N21 = nullptr;
    TMenuItem* N22 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TImage* Image3 = nullptr;
    TMenuItem* N23 = nullptr;
    TMenuItem* N24 = nullptr;
    TMenuItem* N25 = nullptr;
    TMenuItem* N26 = nullptr;
    TMenuItem* N27 = nullptr;
    TMenuItem* N28 = nullptr;
    TMenuItem* N29 = nullptr;
    TMenuItem* N30 = nullptr;
    TMenuItem* Refresh1 = nullptr;
    TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;
    TMenuItem* Print1 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* N202 = nullptr;
    TMenuItem* N203 = nullptr;
    TMenuItem* N204 = nullptr;
    TMenuItem* N205 = nullptr;
    TMenuItem* N20 = nullptr;

    // Start-up and shut-down (Unit1.cpp)
    void Tform1Create(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The window itself (Unit1.cpp)
    void FormResize(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Splitter2Moved(TObject* Sender);
    void StayOnTopClick(TObject* Sender);
    void N23Click(TObject* Sender);
    void N8Click(TObject* Sender);
    void Refresh1Click(TObject* Sender);
    void N15Click(TObject* Sender);
    void ShellTreeView1DblClick(TObject* Sender);

    // Enabling rules as each menu opens (Unit1Menus.cpp)
    void PopupMenu1Popup(TObject* Sender);
    void PopupMenu2Popup(TObject* Sender);
    void PopupMenu3Popup(TObject* Sender);

    // Settings file (Unit1Settings.cpp)
    void InitWindowSize();

    // Slide show and application activation; the full-screen show's start
    // N30Click is there too (Unit1Slides.cpp)
    void ApplicationDeactive(TObject* Sender);
    void ApplicationActivate(TObject* Sender);
    void ApplicationOnMinimize(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpinEdit1Change(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ActOnBackClick(TObject* Sender);
    void RestartSlideTimer();

    // Root folders and the folder-choice window (Unit1Roots.cpp)
    void N6Click(TObject* Sender);
    void N18Click(TObject* Sender);
    void N19Click(TObject* Sender);
    void Lumirel1Click(TObject* Sender);
    void N201Click(TObject* Sender);
    void N202Click(TObject* Sender);
    void N203Click(TObject* Sender);
    void N204Click(TObject* Sender);
    void N205Click(TObject* Sender);
    void N21Click(TObject* Sender);
    // The user-folder items N201 to N205, for user folders 1 to 5.
    std::array<TMenuItem*, 5> UserFolderItems() const;

    // Thumbnail view and deletion marks (Unit1ThumbnailView.cpp, Unit1Marks.cpp)
    void SpeedButton2Click(TObject* Sender);
    void Image1DblClick(TObject* Sender);
    void ThumbnailClick(TObject* Sender);
    void ThumbnailDblClick(TObject* Sender);
    void Image2ContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);
    void N24Click(TObject* Sender);
    void N10Click(TObject* Sender);
    void N13Click(TObject* Sender);
    void N14Click(TObject* Sender);
    void N27Click(TObject* Sender);
    void N28Click(TObject* Sender);
    void N29Click(TObject* Sender);
    void SetThumbnailSize(int Index);
    // Thumbnail grid (Unit1Thumbnails.cpp)
    void DrawThumbnailMarks(int Index, bool MoveFrame);
    // The tile at Index, nullptr when it names none.
    MyTImage* ThumbnailAt(int Index) const;

    // File commands and the rename window (Unit1Files.cpp)
    void N1Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N12Click(TObject* Sender);
    void N25Click(TObject* Sender);
    void N26Click(TObject* Sender);
    void N9Click(TObject* Sender);

    // Histogram (Unit1Histogram.cpp), About (Unit1About.cpp), full screen (Unit1Slides.cpp)
    void Button2Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void N30Click(TObject* Sender);

    // Printing (Unit1Print.cpp) and the maker-note list (Unit1MakerNotes.cpp)
    void Print1Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void CanonExifIFDListClick(TObject* Sender);

    // ---------------------------------------------------------------------
    // Picture road, view and range guide
    // (folder tree, file list, ReadJPEGFile, wheel, arrows, layout, zoom,
    // guide and panning: Unit1Road.cpp, Unit1View.cpp, Unit1Guide.cpp)
    void ShellTreeView1Change(TObject* Sender, TTreeNode* Node);
    void FileListBox1Change(TObject* Sender);
    void FileListBox1ContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);
    void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                        bool& Handled);
    void UpDown1Click(TObject* Sender, TUDBtnType Button);
    void ApplicationOnIdle(TObject* Sender, bool& Done);
    void ReadJPEGFile(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void ScrollBox1OnResize(TObject* Sender);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image2MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Puts ScrollBoxWndProc in front of the picture area's own handling, at the window's creation.
    void HookPictureArea();
    void ShowFilePosition();
    void ShowFileInfo();
    void UpdateView(bool ResetCentre, bool Redecode);
    void LayoutImage(bool Reload);
    void ShowSizeAndZoom();
    void SaveViewCentre();
    void RestoreViewCentre();
    void SetMainJpegOptions();
    void SetGuideJpegOptions();
    void DrawGuide();
    void ScrollBoxWndProc(TMessage& Message);
    // Called by the road (Unit1Thumbnails.cpp).
    void SelectThumbnail(int Index);
    void BuildThumbnails();
    void ArrangeThumbnails();
    // End of the picture road section.
    // ---------------------------------------------------------------------

    // The thumbnail view's two flags, with the thumbnail-size submenu kept in step.
    void SetThumbnailMode(bool on);
    void SetThumbnailsBuilt(bool built);

private:
    // Builds every component with its place, texts and bindings (forms/Form1.cpp).
    void CreateComponents();
    void CreateMenus();
    void CreateLeftPanel();
    void CreatePictureArea();
    void CreateBottomPanel();
    void CreateStatusBar();
    void BindEvents();

    // Slide show off: button up, caption black, timer off.
    void EndSlideShow();
    void SetListAppearance();
    void ShowListPanel();
    void HideListPanel();
    void LoadSettings();
    void ApplyRootFolderCode();
    void ChooseUserRoot(int n);
    void SaveSettings();
    // Draws the picture on the open print job's page (Unit1Print.cpp).
    void PrintPicture();
    MenuRules::ViewState ViewStateForMenus() const;
    void FollowThumbnailState();

    // Picture road, view and range guide: private members
    bool HasPicture() const;
    bool CanPan() const;
    void ClearPictures();
    void ShowEmptyFolder();
    void StepFileByWheel(int WheelDelta);
    void PositionByGuide(int X, int Y);
    // Hides the built tiles (they are freed by the next build).
    void HideThumbnails();
    // The open histogram window redraws from Image1.
    void DrawHistogramOfPicture();
    std::function<void(TMessage&)> OldScrollBoxWndProc;
    // End of the picture road private members.

    // Decode ahead and the guide copy on the decode workers (Unit1Ahead.cpp)
    TJPEGDecodeOptions MainJpegOptions() const;
    TJPEGDecodeOptions GuideJpegOptions() const;
    // Image1 gets the file's picture: the one decoded ahead when it still fits.
    void LoadMainPicture(const std::string& path);
    // Image1's picture is replaced or emptied: copies made for it are dropped.
    void PictureReplaced();
    std::unique_ptr<TJPEGImage> TakeReadAhead(const std::string& path);
    void DropReadAhead();
    void ForgetStepDirection();
    void StartGuideCopy(const std::string& path);
    void GuideCopyArrived(TDecodeResult& result);
    void StartReadAheadWhenShown();

    // Thumbnail grid and view (Unit1Thumbnails.cpp, Unit1ThumbnailView.cpp)
    void FreeThumbnails();
    MyTImage* MakeThumbnail(int FileIndex, const std::string& Path);
    void EnterThumbnailView();
    void LeaveThumbnailView(TObject* Sender);
    void SetSlideSettingsEnabled(bool Enabled);
    // The list's selection and the frame go to the sender's tile; false for no tile.
    bool SelectTileFile(TObject* Sender);
    // ProgressBar1 centred in the picture area, at 0 of Steps.
    void ShowProgress(int Steps);

    TBitmap* WorkBitmap = nullptr;
    std::array<MyTImage*, 501> Thumbnails{};
};

extern TForm1* Form1;

// --- State of the unit, shared with the other windows ---

extern std::string ProgramFolder;               // the program file's folder, with its trailing "/"
extern std::string DesktopFolder;               // the user's desktop folder, empty when unknown
extern std::string CopyFolder;                  // destination of copies and shortcuts
extern std::array<std::string, 5> UserFolders;  // user folders 1 to 5 at [0] to [4]
extern char RootFolderCode;                     // 'D', 'M', 'E', '1'..'5'; '\0' while none is set
extern bool StartedAtNight;                     // started between 0:00 and 3:59 local time
extern std::string CurrentFileName;             // the file whose information was shown last

// The thumbnail view's state. The program changes the two flags through
// TForm1::SetThumbnailMode and SetThumbnailsBuilt, which keep the
// thumbnail-size submenu in step.
extern bool ThumbnailMode;    // the thumbnail view is shown
extern bool ThumbnailsBuilt;  // the tiles belong to the current file list
extern int ThumbnailCount;
extern int ThumbnailColumns;
extern int SelectedThumbnail;
extern int ThumbnailCellWidth;
extern int ThumbnailCellHeight;
extern int ThumbnailScrollPos;
inline constexpr int ThumbnailGap = 6;
inline constexpr int ThumbnailSizes[4] = {100, 160, 200, 256};
extern int DeleteMarkCount;
extern bool RunInBackground;
extern bool HistogramOpen;
extern int ListPanelWidth;

// Picture road, view and range guide: state of the unit
extern bool GrayDisplay;
extern int JpegScale;
extern double ZoomFactor;
extern int PictureWidth;
extern int PictureHeight;
extern bool TooTall;
extern bool TooWide;
extern bool ScrollMode;
extern double ViewCentreX;
extern double ViewCentreY;
extern bool GuidePending;
extern bool HistogramPending;
extern bool GuideDragging;
extern bool PanDragging;
extern int PanStartX;
extern int PanStartY;
extern int PanStartScrollX;
extern int PanStartScrollY;
extern std::int64_t PanLastTime;  // milliseconds of the pan clock
// Start values of the state above; called by ResetUnit1State.
void ResetPictureRoadState();
// End of the picture road state.

// The local clock that the creation handler reads for StartedAtNight; tests replace it.
extern Startup::LocalClock Unit1Clock;

// The unit's initialisation: runs before any window exists.
void Unit1Initialize();
void ReadDesktopFolder();
std::string LastFolderName(const std::string& path);

// Puts the unit's state back to its start values, one concern after the other;
// the main window's constructor calls it, so a window made again (as tests do)
// starts as the program does.
void ResetUnit1State();
void ResetFolderState();
void ResetThumbnailState();
void ResetWindowState();
