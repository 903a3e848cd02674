// The main window's components: places, captions, hints, fonts, initial states
// and the binding of every event to its handler in TForm1.

#include "browser/forms/Form1.h"

#include <functional>
#include <string>

#include "browser/Unit1.h"
#include "browser/forms/FormDesign.h"
#include "platform/app/TColorDialog.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TBevel.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMemo.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TProgressBar.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/controls/TSplitter.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/print/TPrintDialog.h"
#include "platform/print/TPrinterSetupDialog.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"

using namespace Form1Design;
using FormDesign::Make;
using FormDesign::PGothic;
using FormDesign::SetFont;

namespace {

// Builds the controls of TForm1 in code and ties them to the form's methods. CreateComponents is
// the entry: it calls a builder for the menus and one for each area of the window, which store
// what they make in the form's members, then has BindEvents attach the handlers, and last gives
// the folder tree its root. The order matters. Popup menus must exist before the controls that use
// them, aligned controls stack in the order they are made, and starting values are set while no
// handler of the form is attached yet.
constexpr const char* UIGothic = "MS UI Gothic";

// Root-folder items share one group, separators included; the thumbnail sizes another.
constexpr int ThumbnailSizeGroup = 1;
constexpr int RootFolderGroup = 2;

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, TRect bounds,
                  const std::string& caption, const std::string& hint, int pixels, TColor color) {
    auto* label = Make<TLabel>(owner, parent, name, bounds);
    // The font goes in before the caption, so a label that sizes itself to its text is measured
    // with the font it will keep.
    SetFont(label, pixels, color);
    label->SetCaption(caption);
    label->SetHint(hint);
    return label;
}

// A right-justified label whose right edge stays at `right` while its text changes.
TLabel* MakeRightLabel(TComponent* owner, TWinControl* parent, const char* name, int top, int right,
                       const std::string& caption, const std::string& hint, int pixels,
                       TColor color) {
    // Left 0 with a width of `right` puts the right edge in place before the text is known. The
    // last step needs the final width, so it follows both font and caption. For Label4 `right` is
    // 745: if its caption measures 30 pixels, left becomes 745 - 30 = 715 and the edge is still at
    // 745.
    auto* label = Make<TLabel>(owner, parent, name, Bounds(0, top, right, 13));
    label->SetAlignment(taRightJustify);
    SetFont(label, pixels, color);
    label->SetCaption(caption);
    label->SetHint(hint);
    // Taking the parent's font sized it from its left edge; from now on it keeps the right one.
    label->SetLeft(right - label->Width());
    return label;
}

// The form owns the item, while `menu` shows it as an entry. `menu` may be the root of a popup
// menu or another item, and passing an item is what turns that item into a submenu, as with N3 and
// N2. A caption of "-" gives a separator. No handler is attached here, so the caller keeps the
// pointer for BindEvents.
TMenuItem* AddItem(TComponent* owner, TMenuItem* menu, const char* name,
                   const std::string& caption) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    menu->Add(item);
    return item;
}

// Radio items with the same group number in one menu exclude each other: checking one clears the
// others. With autoCheck a click moves the mark by itself; without it the mark stays where it is
// until code sets it.
TMenuItem* AddRadioItem(TComponent* owner, TMenuItem* menu, const char* name,
                        const std::string& caption, int group, bool autoCheck,
                        const char* shortCut) {
    auto* item = AddItem(owner, menu, name, caption);
    item->SetRadioItem(true);
    item->SetGroupIndex(group);
    item->SetAutoCheck(autoCheck);
    // Null stands for no shortcut. The test has to come first, because building a std::string from
    // a null pointer is undefined behaviour.
    if (shortCut != nullptr) item->SetShortCut(std::string(shortCut));
    return item;
}

}  // namespace

// Meant to run once per form: another call would create a second set of components and overwrite
// the member pointers. The full-screen show depends on the result too, since it reads
// FileListBox1, SpinEdit1 and ScrollBox1 through Form1.
void TForm1::CreateComponents() {
    SetName("Form1");
    SetPosition(poDefault);
    SetClientWidth(Form1Design::ClientWidth);
    SetClientHeight(Form1Design::ClientHeight);
    // The two zeros are the maximum width and height and mean no upper limit, so the window can
    // grow freely but not shrink below 320 by 300.
    SetConstraints(TSizeConstraints{MinWidth, MinHeight, 0, 0});
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetColor(clBtnFace);
    SetFont(this, 12);
    // The hint texts given to the controls below stay unseen while this is off. N15, the menu
    // entry for showing hints, starts unchecked to match, so a different default has to be changed
    // in both places.
    SetShowHint(false);

    // Comes before the panels because the bottom panel, the file list and the picture are each
    // handed one of these popup menus while they are built. Built later, the menus would not be
    // there to hand over.
    CreateMenus();
    // The bottom panel first: the status bar then stacks above it.
    CreateBottomPanel();
    CreateStatusBar();
    CreateLeftPanel();
    CreatePictureArea();

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Switched off before BindEvents attaches Timer1Timer, so no tick can reach the form until
    // something starts the timer on purpose.
    Timer1->SetEnabled(false);
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->SetName("ColorDialog1");
    // The same colour as the form's own background set above, so the dialog starts from the colour
    // the window opens with.
    ColorDialog1->SetColor(clBtnFace);
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    PrinterSetupDialog1->SetName("PrinterSetupDialog1");
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->SetName("PrintDialog1");

    // Follows the builders because it dereferences the members they fill. It also follows the
    // starting values: SetValue on the spin edit or SetPosition on the track bar would otherwise
    // call the form's handlers while the window is half built. It has to precede SetRoot, or the
    // first folder change would reach no handler.
    BindEvents();
    // Last, as the window's loading does: the tree takes its design root, whose
    // selection runs the folder change for the desktop.
    ShellTreeView1->SetRoot("rfDesktop");
}

// Entries appear in the order they are added, so moving a line moves the entry on screen.
// PopupMenu1 belongs to the picture, PopupMenu2 to the file list and PopupMenu3 to the bottom
// panel.
void TForm1::CreateMenus() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    TMenuItem* picture = PopupMenu1->Items();
    N27 = AddItem(this, picture, "N27", "削除設定");
    N26 = AddItem(this, picture, "N26", "再読み込み");
    N11 = AddItem(this, picture, "N11", "-");
    N1 = AddItem(this, picture, "N1", "アプリケーションから開く");
    // This entry and N4 below start greyed out, so neither can be chosen until code enables it.
    N1->SetEnabled(false);
    N4 = AddItem(this, picture, "N4", "ショートカット作成");
    N4->SetEnabled(false);
    N12 = AddItem(this, picture, "N12", "ファイル複製");
    Print1 = AddItem(this, picture, "Print1", "印刷...");

    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->SetName("PopupMenu2");
    N9 = AddItem(this, PopupMenu2->Items(), "N9", "ファイル名変更...");

    PopupMenu3 = new TPopupMenu(this);
    PopupMenu3->SetName("PopupMenu3");
    TMenuItem* panel = PopupMenu3->Items();
    menuActInBack = AddItem(this, panel, "menuActInBack", "バックグラウンドでも動作");
    menuStayOntop = AddItem(this, panel, "menuStayOntop", "常に手前に表示");
    N7 = AddItem(this, panel, "N7", "-");
    N23 = AddItem(this, panel, "N23", "ウインドウサイズを初期化");
    N8 = AddItem(this, panel, "N8", "背景の色...");
    N5 = AddItem(this, panel, "N5", "印刷設定...");
    N3 = AddItem(this, panel, "N3", "サムネイルの大きさ");
    // These four are added to N3 rather than to the panel menu, which makes N3 a submenu. N13, the
    // middle size, starts checked, and auto-check then moves the mark with each choice, so one
    // size stays marked.
    N24 = AddRadioItem(this, N3, "N24", "特大", ThumbnailSizeGroup, true, "Ctrl+F4");
    N10 = AddRadioItem(this, N3, "N10", "大", ThumbnailSizeGroup, true, "Ctrl+F3");
    N13 = AddRadioItem(this, N3, "N13", "中", ThumbnailSizeGroup, true, "Ctrl+F2");
    N13->SetChecked(true);
    N14 = AddRadioItem(this, N3, "N14", "小", ThumbnailSizeGroup, true, "Ctrl+F1");
    N2 = AddItem(this, panel, "N2", "ルートフォルダ設定");
    N18 = AddRadioItem(this, N2, "N18", "デスクトップ", RootFolderGroup, true, "Ctrl+Alt+D");
    N19 = AddRadioItem(this, N2, "N19", "マイドキュメント", RootFolderGroup, true, "Ctrl+Alt+M");
    Lumirel1 =
        AddRadioItem(this, N2, "Lumirel1", "Lumirelフォルダ", RootFolderGroup, true, "Ctrl+Alt+L");
    N20 = AddItem(this, N2, "N20", "-");
    N20->SetGroupIndex(RootFolderGroup);
    // The five user folders are radio items without auto-check, unlike the three fixed folders
    // above. A click therefore leaves the mark where it was, and the code that handles the choice
    // decides whether to move it. Only the first has a shortcut.
    N201 = AddRadioItem(this, N2, "N201", "ユーザー1", RootFolderGroup, false, "Ctrl+Alt+U");
    N202 = AddRadioItem(this, N2, "N202", "ユーザー2", RootFolderGroup, false, nullptr);
    N203 = AddRadioItem(this, N2, "N203", "ユーザー3", RootFolderGroup, false, nullptr);
    N204 = AddRadioItem(this, N2, "N204", "ユーザー4", RootFolderGroup, false, nullptr);
    N205 = AddRadioItem(this, N2, "N205", "ユーザー5", RootFolderGroup, false, nullptr);
    N22 = AddItem(this, N2, "N22", "-");
    N22->SetGroupIndex(RootFolderGroup);
    N21 = AddItem(this, N2, "N21", "ユーザーフォルダ設定...");
    // Shares the group number but is never made a radio item, so choosing it does not disturb the
    // mark on the current root folder.
    N21->SetGroupIndex(RootFolderGroup);
    N21->SetShortCut(std::string("Ctrl+U"));
    N6 = AddItem(this, panel, "N6", "ショートカット、コピーフォルダ設定...");
    N25 = AddItem(this, panel, "N25", "ショートカット、コピーフォルダ確認");
    N17 = AddItem(this, panel, "N17", "-");
    N29 = AddItem(this, panel, "N29", "削除設定クリア");
    N28 = AddItem(this, panel, "N28", "削除実行");
    Refresh1 = AddItem(this, panel, "Refresh1", "最新の情報に更新");
    N30 = AddItem(this, panel, "N30", "フルスクリーンスライド");
    CanonExifIFDList = AddItem(this, panel, "CanonExifIFDList", "Canon Exif IFD List...");
    CanonExifIFDList->SetEnabled(false);
    N16 = AddItem(this, panel, "N16", "-");
    N15 = AddItem(this, panel, "N15", "ヒントを表示する");
    N15->SetAutoCheck(true);
    About1 = AddItem(this, panel, "About1", "バージョン情報...");
}

void TForm1::CreateStatusBar() {
    // The design places add up: the bar starts at 476 and is 19 high, Panel3 starts at 495 and is
    // 39 high, and 495 + 39 = 534 is the client height. After that alBottom keeps both at the
    // lower edge when the window is resized.
    StatusBar1 = Make<TStatusBar>(this, this, "StatusBar1",
                                  Bounds(0, UpperHeight, Form1Design::ClientWidth, StatusBarHeight),
                                  alBottom);
    StatusBar1->SetHint("デジカメ情報");
    SetFont(StatusBar1, 13, clBlue, UIGothic);
    StatusBar1->SetParentColor(true);
    struct PanelDesign {
        int width;
        TAlignment alignment;
    };
    // Add appends, so the position in this list is the panel's index: the 180 wide panel is 0 and
    // the 50 wide one is 4. Code that writes to a panel by index depends on this order.
    for (const PanelDesign& design :
         {PanelDesign{180, taLeftJustify}, PanelDesign{120, taCenter},
          PanelDesign{270, taLeftJustify}, PanelDesign{170, taLeftJustify},
          PanelDesign{50, taLeftJustify}}) {
        TStatusPanel* panel = StatusBar1->Panels()->Add();
        panel->SetWidth(design.width);
        panel->SetAlignment(design.alignment);
    }
}

void TForm1::CreateBottomPanel() {
    Panel3 = Make<TPanel>(
        this, this, "Panel3",
        Bounds(0, UpperHeight + StatusBarHeight, Form1Design::ClientWidth, ControlPanelHeight),
        alBottom);
    Panel3->SetBevelInner(bvLowered);
    Panel3->SetBevelOuter(bvNone);
    // The panel stops following the form's font before it gets its own, which its children can
    // then take over from it.
    Panel3->SetParentFont(false);
    SetFont(Panel3, 12, clBlack);
    Panel3->SetPopupMenu(PopupMenu3);

    // As wide as the list panel above it, 210 pixels; the small picture and the buttons follow to
    // its right.
    GroupBox1 = Make<TGroupBox>(this, Panel3, "GroupBox1", Bounds(0, 0, 210, 39));
    GroupBox1->SetColor(clGradientInactiveCaption);
    Label5 = MakeLabel(this, GroupBox1, "Label5", Bounds(9, 8, 55, 13), "File Name", "ファイル名",
                       13, clBlue);
    Label3 = MakeRightLabel(this, GroupBox1, "Label3", 22, 76, "", "ファイルの数", 13, clBlack);
    Label1 = MakeLabel(this, GroupBox1, "Label1", Bounds(93, 22, 43, 13), "サイズ；",
                       "画像の大きさ", 13, clBlack);

    Image3 = Make<TImage>(this, Panel3, "Image3", Bounds(212, 1, 60, 38));
    Image3->SetCenter(true);
    Image3->SetProportional(true);
    Image3->SetStretch(true);
    // Has the same bounds as Image3 and is made after it, so it lies on top. Being transparent, it
    // lets the small picture show through, and it is the one that receives the mouse events bound
    // in BindEvents. Move or resize the two together.
    Image2 = Make<TImage>(this, Panel3, "Image2", Bounds(212, 1, 60, 38));
    Image2->SetHint("表示範囲のガイド");
    Image2->SetTransparent(true);
    Image2->SetCursor(crHandPoint);

    Button1 = Make<TButton>(this, Panel3, "Button1", Bounds(277, 6, 40, 28));
    Button1->SetCaption("リスト");
    Button1->SetHint("ファイルリストの開閉");
    Button1->SetTabStop(false);

    SpeedButton2 = Make<TSpeedButton>(this, Panel3, "SpeedButton2", Bounds(322, 6, 50, 28));
    SpeedButton2->SetCaption("ｻﾑﾈｲﾙ");
    SpeedButton2->SetHint("縮小画像の一覧");
    // A group number other than 0 makes the button stay down when clicked. It is alone in its
    // group, and AllowAllUp lets a second click release it, so it works as an on/off switch.
    // SpeedButton1 does the same in group 1; a shared number would make each release the other.
    SpeedButton2->SetGroupIndex(2);
    SpeedButton2->SetAllowAllUp(true);

    UpDown1 = Make<TUpDown>(this, Panel3, "UpDown1", Bounds(378, 6, 50, 28));
    UpDown1->SetHint("前後の画像へ");
    UpDown1->SetOrientation(udHorizontal);
    // With minimum and maximum both 0 the only position is 0, and the control is disabled as well.
    // Once it has a wider range, wrapping takes a step past the last position back to the first.
    UpDown1->SetMin(0);
    UpDown1->SetMax(0);
    UpDown1->SetPosition(0);
    UpDown1->SetWrap(true);
    UpDown1->SetEnabled(false);

    SpeedButton1 = Make<TSpeedButton>(this, Panel3, "SpeedButton1", Bounds(434, 6, 40, 28));
    SpeedButton1->SetCaption("自動");
    SpeedButton1->SetHint("スライドショー");
    SpeedButton1->SetGroupIndex(1);
    SpeedButton1->SetAllowAllUp(true);
    SpeedButton1->SetTransparent(false);
    SpeedButton1->SetEnabled(false);

    SpinEdit1 = Make<TSpinEdit>(this, Panel3, "SpinEdit1", Bounds(482, 8, 40, 24));
    SpinEdit1->SetHint("表示秒数の設定");
    // The range allows 0 as well as 60, so code that turns the value into a timer interval must
    // cope with 0. TForm9::StartShow reads this value too, not just the show in this window.
    SpinEdit1->SetMinValue(0);
    SpinEdit1->SetMaxValue(60);
    SpinEdit1->SetValue(5);
    // Typing is switched off, so the value changes through the arrows and stays within the range.
    SpinEdit1->SetEditorEnabled(false);
    SpinEdit1->SetColor(clBtnFace);
    SpinEdit1->SetParentFont(false);
    SetFont(SpinEdit1, 15, clBlack);

    CheckBox2 = Make<TCheckBox>(this, Panel3, "CheckBox2", Bounds(535, 4, 61, 17));
    CheckBox2->SetCaption("繰り返し");
    CheckBox2->SetHint("スライドショーを繰り返す？");
    CheckBox3 = Make<TCheckBox>(this, Panel3, "CheckBox3", Bounds(535, 20, 71, 17));
    CheckBox3->SetCaption("ｸﾞﾚｰ表示");
    CheckBox3->SetHint("ｸﾞﾚｰ表示にする？");

    TrackBar1 = Make<TTrackBar>(this, Panel3, "TrackBar1", Bounds(600, 6, 92, 29));
    TrackBar1->SetHint("画像の拡大・縮小");
    TrackBar1->SetOrientation(trHorizontal);
    // The scale has seven positions, -3 to 3, with a tick at each, and a page step moves by one
    // like an arrow key. The start position is 2, not the middle. The highlighted part runs from 0
    // to 3.
    TrackBar1->SetMin(-3);
    TrackBar1->SetMax(3);
    TrackBar1->SetPosition(ZoomDesignPosition);
    TrackBar1->SetPageSize(1);
    TrackBar1->SetFrequency(1);
    TrackBar1->SetTickMarks(tmBottomRight);
    TrackBar1->SetSelStart(0);
    TrackBar1->SetSelEnd(3);
    TrackBar1->SetBorderWidth(2);
    TrackBar1->SetTabStop(false);
    TrackBar1->SetCursor(crHSplit);

    CheckBox1 = Make<TCheckBox>(this, Panel3, "CheckBox1", Bounds(692, 19, 60, 17));
    CheckBox1->SetCaption("ｽｸﾛｰﾙ");
    CheckBox1->SetHint("スクロール可能？");
    CheckBox1->SetParentFont(false);
    SetFont(CheckBox1, 13, clBlack);

    // Made with no text and no width, so it takes up no visible room until it is given a caption,
    // which then appears in red.
    Label2 = MakeLabel(this, Panel3, "Label2", Bounds(701, 6, 0, 13), "", "", 12, clRed);
    Label4 =
        MakeRightLabel(this, Panel3, "Label4", 6, 745, "   %", "表示の拡大・縮小率", 13, clBlack);

    Button2 = Make<TButton>(this, Panel3, "Button2", Bounds(755, 6, 40, 28));
    Button2->SetCaption("分布");
    Button2->SetHint("ヒストグラム表示");
    Button2->SetEnabled(false);
}

void TForm1::CreateLeftPanel() {
    // The panel holds the tree, a splitter and the file list, made from top to bottom because
    // alTop controls stack in that order. Splitter2 belongs to the form instead and is made after
    // the panel, so it docks at the panel's right edge, at x = 210, and resizes the whole panel.
    Panel1 = Make<TPanel>(this, this, "Panel1",
                          Bounds(0, 0, Form1Design::ListPanelWidth, UpperHeight), alLeft);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetBevelInner(bvNone);
    // Made after the bottom panel for the alignment, but first for the Tab
    // key: the folder tree takes the focus at start.
    Panel1->SetTabOrder(0);

    ShellTreeView1 =
        Make<TShellTreeView>(this, Panel1, "ShellTreeView1",
                             Bounds(0, 0, Form1Design::ListPanelWidth, TreeHeight), alTop);
    ShellTreeView1->SetHint("フォルダ選択、ダブルクリックでリフレッシュ");
    // The tree lists folders only, refreshes only when asked, has no shell
    // context menus and keeps its selection shown without the focus: all of
    // that is how the platform's tree always works.
    ShellTreeView1->SetShowRoot(false);
    ShellTreeView1->SetShellImages(true);
    ShellTreeView1->SetIndent(19);
    ShellTreeView1->SetParentFont(false);
    SetFont(ShellTreeView1, 13);

    Splitter1 = Make<TSplitter>(this, Panel1, "Splitter1",
                                Bounds(0, TreeHeight, Form1Design::ListPanelWidth, 3), alTop);
    Splitter1->SetCursor(crVSplit);

    // Takes what the tree and the splitter leave: it starts at 201 + 3 = 204 and is 476 - 204 =
    // 272 high. With alClient it also absorbs later changes in height, so dragging Splitter1
    // trades space between tree and list.
    FileListBox1 = Make<TFileListBox>(
        this, Panel1, "FileListBox1",
        Bounds(0, TreeHeight + 3, Form1Design::ListPanelWidth, UpperHeight - TreeHeight - 3),
        alClient);
    FileListBox1->SetHint("ファイル一覧。右クリックでファイル名変更");
    // Limits the list to JPEG files by name. The full-screen show picks its slides from this same
    // list by index, so a wider mask would also change what it tries to load.
    FileListBox1->SetMask("*.jpg");
    FileListBox1->SetItemHeight(13);
    FileListBox1->SetParentFont(false);
    SetFont(FileListBox1, 13);
    FileListBox1->SetPopupMenu(PopupMenu2);

    Splitter2 =
        Make<TSplitter>(this, this, "Splitter2",
                        Bounds(Form1Design::ListPanelWidth, 0, SplitterWidth, UpperHeight), alLeft);
    Splitter2->SetCursor(crHSplit);
}

void TForm1::CreatePictureArea() {
    // Starts right of Splitter2, at 210 + 4 = 214, and is 786 - 214 = 572 wide. It is aligned to
    // the client area, so it gets the space that the docked panels leave.
    ScrollBox1 = Make<TScrollBox>(
        this, this, "ScrollBox1",
        Bounds(Form1Design::ListPanelWidth + SplitterWidth, 0,
               Form1Design::ClientWidth - Form1Design::ListPanelWidth - SplitterWidth, UpperHeight),
        alClient);
    ScrollBox1->SetParentColor(false);
    ScrollBox1->SetColor(clBlack);
    ScrollBox1->SetBorderStyle(bsSingle);  // flat, one pixel, no bevels
    // The scroll ranges do not follow the size of the picture by themselves; code that enlarges
    // the picture has to set them.
    ScrollBox1->SetAutoScroll(false);
    ScrollBox1->HorzScrollBar()->SetSmooth(true);
    ScrollBox1->HorzScrollBar()->SetTracking(true);
    ScrollBox1->VertScrollBar()->SetSmooth(true);
    ScrollBox1->VertScrollBar()->SetTracking(true);
    // Nothing in the picture area ever shows a hint.
    ScrollBox1->SetParentShowHint(false);
    ScrollBox1->SetShowHint(false);

    Image1 = Make<TImage>(this, ScrollBox1, "Image1", Bounds(8, 0, 650, 481));
    // Together these three settings fit the picture into the control, keep its proportions and
    // centre it. In the 650 by 481 design size a 1600 by 1200 picture is limited by its height:
    // 481 / 1200 is about 0.40, which gives about 641 by 481.
    Image1->SetCenter(true);
    Image1->SetProportional(true);
    Image1->SetStretch(true);
    Image1->SetIncrementalDisplay(true);
    Image1->SetCursor(crHandPoint);
    Image1->SetPopupMenu(PopupMenu1);

    Memo1 = Make<TMemo>(this, ScrollBox1, "Memo1", Bounds(0, 176, 649, 33));
    Memo1->Lines()->Add("Memo1");
    Memo1->SetVisible(false);

    ProgressBar1 = Make<TProgressBar>(this, ScrollBox1, "ProgressBar1", Bounds(240, 225, 200, 16));
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(100);
    ProgressBar1->SetSmooth(true);
    ProgressBar1->SetVisible(false);
}

// Each bind_front stores the form pointer with a member function, and the sender and other event
// arguments are added at the call. The components are owned by the form, so the stored pointer
// does not outlive it. CheckBox2 gets no handler here; its state has to be read when needed.
void TForm1::BindEvents() {
    using std::bind_front;
    OnCreate = bind_front(&TForm1::Tform1Create, this);
    OnClose = bind_front(&TForm1::FormClose, this);
    OnMouseWheel = bind_front(&TForm1::FormMouseWheel, this);
    OnResize = bind_front(&TForm1::FormResize, this);

    ShellTreeView1->OnChange = bind_front(&TForm1::ShellTreeView1Change, this);
    ShellTreeView1->OnDblClick = bind_front(&TForm1::ShellTreeView1DblClick, this);
    FileListBox1->OnChange = bind_front(&TForm1::FileListBox1Change, this);
    FileListBox1->OnContextPopup = bind_front(&TForm1::FileListBox1ContextPopup, this);
    Splitter2->OnMoved = bind_front(&TForm1::Splitter2Moved, this);

    ScrollBox1->OnResize = bind_front(&TForm1::ScrollBox1OnResize, this);
    Image1->OnDblClick = bind_front(&TForm1::Image1DblClick, this);
    Image1->OnMouseDown = bind_front(&TForm1::Image1MouseDown, this);
    Image1->OnMouseMove = bind_front(&TForm1::Image1MouseMove, this);
    Image1->OnMouseUp = bind_front(&TForm1::Image1MouseUp, this);
    Image2->OnMouseDown = bind_front(&TForm1::Image2MouseDown, this);
    Image2->OnMouseMove = bind_front(&TForm1::Image2MouseMove, this);
    Image2->OnMouseUp = bind_front(&TForm1::Image2MouseUp, this);

    Button1->OnClick = bind_front(&TForm1::Button1Click, this);
    SpeedButton2->OnClick = bind_front(&TForm1::SpeedButton2Click, this);
    UpDown1->OnClick = bind_front(&TForm1::UpDown1Click, this);
    SpeedButton1->OnClick = bind_front(&TForm1::SpeedButton1Click, this);
    SpinEdit1->OnChange = bind_front(&TForm1::SpinEdit1Change, this);
    CheckBox3->OnClick = bind_front(&TForm1::CheckBox3Click, this);
    TrackBar1->OnChange = bind_front(&TForm1::TrackBar1Change, this);
    CheckBox1->OnClick = bind_front(&TForm1::CheckBox1Click, this);
    Button2->OnClick = bind_front(&TForm1::Button2Click, this);
    Timer1->OnTimer = bind_front(&TForm1::Timer1Timer, this);

    PopupMenu1->OnPopup = bind_front(&TForm1::PopupMenu1Popup, this);
    PopupMenu2->OnPopup = bind_front(&TForm1::PopupMenu2Popup, this);
    PopupMenu3->OnPopup = bind_front(&TForm1::PopupMenu3Popup, this);

    // Pairs a menu item with a TForm1 method, so that one loop can do the binding. The separators
    // and the submenu parents N3 and N2 have no entry, as they have no action of their own. A new
    // menu item needs a line here or its click does nothing.
    struct ItemBinding {
        TMenuItem* item;
        void (TForm1::*handler)(TObject*);
    };
    for (const ItemBinding& b : {
             // The type is spelled out for the first entry so that the element type of the list
             // can be deduced; the plain braces after it are converted to that type.
             ItemBinding{N27, &TForm1::N27Click},
             {N26, &TForm1::N26Click},
             {N1, &TForm1::N1Click},
             {N4, &TForm1::N4Click},
             {N12, &TForm1::N12Click},
             {Print1, &TForm1::Print1Click},
             {N9, &TForm1::N9Click},
             {menuActInBack, &TForm1::ActOnBackClick},
             {menuStayOntop, &TForm1::StayOnTopClick},
             {N23, &TForm1::N23Click},
             {N8, &TForm1::N8Click},
             {N5, &TForm1::N5Click},
             {N24, &TForm1::N24Click},
             {N10, &TForm1::N10Click},
             {N13, &TForm1::N13Click},
             {N14, &TForm1::N14Click},
             {N18, &TForm1::N18Click},
             {N19, &TForm1::N19Click},
             {Lumirel1, &TForm1::Lumirel1Click},
             {N201, &TForm1::N201Click},
             {N202, &TForm1::N202Click},
             {N203, &TForm1::N203Click},
             {N204, &TForm1::N204Click},
             {N205, &TForm1::N205Click},
             {N21, &TForm1::N21Click},
             {N6, &TForm1::N6Click},
             {N25, &TForm1::N25Click},
             {N29, &TForm1::N29Click},
             {N28, &TForm1::N28Click},
             {Refresh1, &TForm1::Refresh1Click},
             {N30, &TForm1::N30Click},
             {CanonExifIFDList, &TForm1::CanonExifIFDListClick},
             {N15, &TForm1::N15Click},
             {About1, &TForm1::About1Click},
         })
        b.item->OnClick = bind_front(b.handler, this);
}
