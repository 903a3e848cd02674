/*
 * Makes the program's main window, works it as a user would, and checks the widgets, the global
 * view state and the settings file that result. A window test runs in a temporary folder that
 * serves as program folder and home; it writes a settings file there if its case needs one and
 * then calls Create, because the window reads the file while it is being made. Message boxes and
 * dialogs go to a seam that answers at once and keeps what it was asked, so nothing waits for a
 * user. Closing the window writes the settings back, which is how the tests see what is saved. The
 * menu rules are also checked alone, as plain functions of a view state, with no window at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

#include "browser/LumirelForms.h"
#include "browser/Unit1.h"
#include "browser/Unit10.h"
#include "browser/Unit3.h"
#include "browser/Unit5.h"
#include "browser/Unit6.h"
#include "browser/Unit7.h"
#include "browser/Unit8.h"
#include "browser/Unit9.h"
#include "browser/forms/Form1.h"
#include "platform/app/MessageBoxes.h"
#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/app/TColorDialog.h"
#include "platform/app/TScreen.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMemo.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSplitter.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/TBitmap.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The day is fixed and the caller picks the time of day. tm_month counts from 0, so 11 is
// December, and tm_year counts from 1900. The remaining members stay zero from the initialiser,
// since nothing here normalises the value.
std::tm At(int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 21;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Answers every box and dialog: message boxes with OK (their texts kept),
// the colour dialog with the colour given, or Cancel when none is.
class AnsweringSeam : public TModalSeam {
public:
    // The dynamic type of the request picks the answer. A request of neither kind falls through to
    // mrCancel, so a test that opens some other dialog goes on as if it had been cancelled.
    TModalResult Run(TModalRequest& request) override {
        if (auto* box = dynamic_cast<TMessageBoxRequest*>(&request)) {
            messages.push_back(box->Text);
            return mrOk;
        }
        if (auto* colour = dynamic_cast<TColorDialogRequest*>(&request)) {
            // Color carries the offer in and the choice out, so the offer has to be copied before
            // the answer overwrites it.
            offeredColour = colour->Color;
            // Reads the global window, so a colour dialog may only be run while Form1 exists.
            windowEnabledDuringDialog = Form1->Enabled();
            if (!colourAnswer) return mrCancel;
            colour->Color = *colourAnswer;
            return mrOk;
        }
        return mrCancel;
    }

    // In the order shown, so messages[0] is the first box since the test began.
    std::vector<std::string> messages;
    std::optional<TColor> colourAnswer;
    // Empty until a colour dialog has been asked for, which tells "no dialog" from "a dialog that
    // offered black".
    std::optional<TColor> offeredColour;
    // Starts as true, so finding false proves both that a dialog ran and that the window was
    // disabled at that moment.
    bool windowEnabledDuringDialog = true;
};

// Surroundings for one window. The window is not made in SetUp, so that a test can first write
// settings, change the clock or spoil a folder, and then call Create.
class MainWindow : public testing::Test {
protected:
    // The clock is replaced by a daytime hour, so the night flag stays off unless a test asks for
    // it. SetModalSeam hands back the seam it replaces, which TearDown needs.
    void SetUp() override {
        ProgramFolder = folder.Path() + "/";
        Unit1Clock = [] { return At(12, 30, 0); };
        previousSeam = SetModalSeam(&seam);
    }

    // The window goes first, while the answering seam is still in place, and the seam is taken out
    // before it is destroyed with the fixture. Tests that loop over cases delete Form1 themselves,
    // so the pointer must be null again by the time this runs. Putting the clock back also drops
    // lambdas that refer to a test's locals.
    void TearDown() override {
        delete Form1;
        SetModalSeam(previousSeam);
        Unit1Clock = Startup::SystemLocalTime;
    }

    void Create() { Application->CreateForm(Form1); }

    // Binary mode keeps the line ends exactly as given, which the cases with lone LF or CR depend
    // on. The stream is a temporary, so the file is flushed and closed when the statement ends,
    // before Create reads it.
    void WriteSettings(const std::string& bytes) {
        std::ofstream(ProgramFolder + Settings::FileName, std::ios::binary) << bytes;
    }
    // Thirteen lines with CR LF, from a list of values.
    static std::string Lines(std::initializer_list<std::string> lines) {
        std::string text;
        // The last line gets its CR LF too: {"2", "x"} becomes "2\r\nx\r\n". The program writes
        // its file in the same form, so the result can be compared with Written() byte for byte.
        for (const auto& line : lines) text += line + "\r\n";
        return text;
    }
    // The raw bytes, for checks on line ends that WrittenLines would lose by splitting.
    std::string Written() const {
        std::ifstream in(ProgramFolder + Settings::FileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> WrittenLines() const {
        TStrings lines;
        lines.LoadFromFile(ProgramFolder + Settings::FileName);
        std::vector<std::string> result;
        for (int i = 0; i < lines.Count(); ++i) result.push_back(lines[i]);
        return result;
    }

    // Has to stay the first member: the initialisers below make their folders in it, and members
    // are built in the order they are declared.
    TempFolder folder;
    // Set by a member initialiser, so HOME already points into the temporary folder before SetUp
    // or any test body runs.
    ScopedEnv home{"HOME", folder.MakeFolder("home")};
    ScopedEnv config{"XDG_CONFIG_HOME", folder.MakeFolder("home/.config")};
    std::string desktop = folder.MakeFolder("home/Desktop");
    ScopedCurrentDir keepDir;
    AnsweringSeam seam;
    TModalSeam* previousSeam = nullptr;
};

// Returns the first checked item in this order, or null when none is checked, as happens when the
// saved code names a user folder that is gone.
TMenuItem* CheckedRootItem() {
    for (TMenuItem* item : {Form1->N18, Form1->N19, Form1->Lumirel1, Form1->N201, Form1->N202,
                            Form1->N203, Form1->N204, Form1->N205})
        if (item->Checked()) return item;
    return nullptr;
}

// --- Start-up ---

TEST_F(MainWindow, WindowsAreCreatedInOrderWithTheMainOneFirst) {
    struct Seen {
        bool ran = false;
        bool form1Named = false;
        bool othersAbsent = false;
        std::string caption;
        bool treeSelected = false;
    } seen;
    // Cleared so that the null checks in the clock below speak of this start and not of a value
    // left from before.
    Form3 = nullptr;
    Form10 = nullptr;
    // The window asks for the time inside its creation handler, so a function put in the clock's
    // place can look at the program halfway through its start. It refers to a local of this test
    // and must not be called after the body ends; TearDown replaces it.
    Unit1Clock = [&seen] {
        // Read in the last step of the creation handler.
        seen.ran = true;
        seen.form1Named = Form1 != nullptr;
        seen.othersAbsent = Form3 == nullptr && Form5 == nullptr && Form10 == nullptr;
        seen.caption = Form1->Caption();
        seen.treeSelected = Form1->ShellTreeView1->Selected() != nullptr;
        return At(12, 0, 0);
    };
    CreateProgramForms();

    // Separates a clock that was not asked from one that saw the wrong state, since the other
    // flags start as false too.
    EXPECT_TRUE(seen.ran);
    EXPECT_TRUE(seen.form1Named);
    EXPECT_TRUE(seen.othersAbsent);
    EXPECT_EQ(seen.caption, "Lumirel 1.9.6");
    EXPECT_TRUE(seen.treeSelected);
    // The forms have different classes, so the list needs its element type spelled out; a bare
    // braced list would not deduce a common TForm*.
    for (TForm* form :
         std::initializer_list<TForm*>{Form3, Form5, Form6, Form7, Form8, Form9, Form10}) {
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->Visible());
    }
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Application->OnIdle);
    EXPECT_TRUE(Application->OnActivate);
    EXPECT_TRUE(Application->OnDeactivate);
    EXPECT_TRUE(Application->OnMinimize);
    // TearDown deletes Form1 alone, so the other windows have to go here.
    delete Form3;
    delete Form5;
    delete Form6;
    delete Form7;
    delete Form8;
    delete Form9;
    delete Form10;
}

// The hour alone decides, and night ends as the clock reaches four: 3:59:59 still counts as night
// and 4:00:00 does not, while midnight itself does.
TEST_F(MainWindow, NightFlagFromTheLocalHourAtStart) {
    struct Case {
        std::tm time;
        bool night;
    };
    for (const Case& c : {Case{At(3, 59, 59), true}, Case{At(4, 0, 0), false},
                          Case{At(0, 0, 0), true}, Case{At(15, 0, 0), false}}) {
        Unit1Clock = [&c] { return c.time; };
        Create();
        EXPECT_EQ(StartedAtNight, c.night)
            << c.time.tm_hour << ":" << c.time.tm_min << ":" << c.time.tm_sec;
        // The next case needs a window made afresh, because the flag is set during creation. The
        // window is not closed first, so no settings file is left behind for the next case.
        delete Form1;
    }
}

// A desktop folder that cannot be listed: root lists any folder it may enter,
// so it gets one of /proc's guarded folders where the kernel refuses it.
bool MakeUnreadable(const std::string& folder) {
    // Taking all permissions away stops an ordinary user, but root passes permission checks, hence
    // the other way below.
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::none);
        return true;
    }
    const std::string guarded = "/proc/1/map_files";
    std::error_code error;
    // With the error_code overload a refusal arrives in error instead of as an exception. No error
    // means this kernel lets root list the folder, so the condition cannot be produced and the
    // caller skips its test.
    fs::directory_iterator probe(guarded, error);
    if (!error) return false;
    // fs::remove takes away an empty folder only, which the new desktop is. The link then stands
    // under the same path, so the program still looks where it did.
    fs::remove(folder);
    fs::create_directory_symlink(guarded, folder);
    return true;
}

// The tree's design root is read while the window is made, before its creation
// handler: a desktop it cannot read is reported, and the start goes on.
TEST_F(MainWindow, UnreadableDesktopIsReportedAndTheStartGoesOn) {
    if (!MakeUnreadable(desktop)) GTEST_SKIP() << "no folder here refuses root a listing";
    // The night flag is set in the last step of the creation handler, so choosing one o'clock lets
    // StartedAtNight show that the handler ran to its end after the failed listing.
    Unit1Clock = [] { return At(1, 0, 0); };
    EXPECT_NO_THROW(Create());
    // Gives the access back so that the folder can be removed afterwards. For root the path is a
    // link into /proc, whose permissions must be left alone.
    if (::geteuid() != 0) fs::permissions(desktop, fs::perms::owner_all);
    ASSERT_NE(Form1, nullptr);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_NE(seam.messages[0].find(desktop), std::string::npos) << seam.messages[0];
    EXPECT_EQ(Form1->Caption(), "Lumirel 1.9.6");
    EXPECT_TRUE(StartedAtNight);
    EXPECT_EQ(CheckedRootItem(), Form1->N18);
}

TEST_F(MainWindow, StartValuesOfTheViewState) {
    // The globals outlive a window, so they are given wrong values first: creation has to set them
    // back, here 4 marks to 0 and a width of 99 to 240.
    ThumbnailMode = true;
    DeleteMarkCount = 4;
    ListPanelWidth = 99;
    Create();
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_FALSE(ThumbnailsBuilt);
    EXPECT_EQ(SelectedThumbnail, -1);
    EXPECT_EQ(ThumbnailCellWidth, 160);
    EXPECT_EQ(ThumbnailCellHeight, 160);
    EXPECT_EQ(DeleteMarkCount, 0);
    // This is the width to reopen at, not the present width of the panel, which is 210 by design;
    // the two differ until the first close.
    EXPECT_EQ(ListPanelWidth, 240);
    EXPECT_EQ(Form1->Image1->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Form1->TrackBar1->Position(), 2);
    EXPECT_FALSE(Form1->ShowHint());
}

// --- The settings file as the window applies it ---

TEST_F(MainWindow, FirstStartWithoutAFile) {
    Create();
    // Qt sets WA_Moved once a widget has been given a position explicitly; without it the
    // placement is left to the window manager.
    EXPECT_FALSE(Form1->Widget()->testAttribute(Qt::WA_Moved)) << "the window manager places it";
    EXPECT_EQ(Form1->ShellTreeView1->Root(), "rfDesktop");
    EXPECT_EQ(CheckedRootItem(), Form1->N18);
    EXPECT_EQ(Form1->N201->Caption(), "ユーザー1");
    EXPECT_EQ(Form1->N205->Caption(), "ユーザー5");
    EXPECT_EQ(Form1->TrackBar1->Position(), 2);
    // Taken before Close, which saves the bounds; the sizes depend on the screen, so they are
    // compared with the window and not with fixed numbers.
    const TRect before = Form1->BoundsRect();

    Form1->Close();
    EXPECT_TRUE(seam.messages.empty());
    const auto lines = WrittenLines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "D");
    // The menu shows placeholder names for the five user folders, but those are captions only:
    // what is saved is the empty path.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(lines[n], "");
    EXPECT_EQ(lines[6], "0");
    EXPECT_EQ(lines[7], "Normal");
    EXPECT_EQ(lines[8], std::to_string(before.Top));
    EXPECT_EQ(lines[9], std::to_string(before.Left));
    EXPECT_EQ(lines[10], std::to_string(before.Width()));
    EXPECT_EQ(lines[11], std::to_string(before.Height()));
    EXPECT_EQ(lines[12], "2");
    // 16 bytes cover the first seven lines: "D" with its CR LF is 3, five empty lines are 10, and
    // "0" with its CR LF is 3.
    EXPECT_EQ(Written().substr(0, 16), "D\r\n\r\n\r\n\r\n\r\n\r\n0\r\n");
    EXPECT_EQ(Written().substr(Written().size() - 3), "2\r\n");
}

TEST_F(MainWindow, RoundTripBringsTheSettingsBack) {
    const std::string user = folder.MakeFolder("photos/2003");
    WriteSettings(
        Lines({"2", "", user, "", "", "", "255", "Normal", "40", "30", "700", "450", "-1"}));
    Create();
    EXPECT_EQ(Form1->ScrollBox1->Color(), 255);
    EXPECT_EQ(Form1->ShellTreeView1->Root(), user);
    EXPECT_EQ(CheckedRootItem(), Form1->N202);
    // The item is named after the last part of the path. An empty line gives an empty caption,
    // unlike a missing file, which leaves the placeholder.
    EXPECT_EQ(Form1->N202->Caption(), "2003");
    EXPECT_EQ(Form1->N201->Caption(), "");
    EXPECT_EQ(Form1->TrackBar1->Position(), -1);
    EXPECT_EQ(ZoomFactor, 2.0);  // the slider's change handler ran for the saved position
    EXPECT_EQ(Form1->Top(), 40);
    EXPECT_EQ(Form1->Left(), 30);
    EXPECT_EQ(Form1->Width(), 700);
    EXPECT_EQ(Form1->Height(), 450);

    Form1->Close();
    EXPECT_EQ(Written(),
              Lines({"2", "", user, "", "", "", "255", "Normal", "40", "30", "700", "450", "-1"}));
}

// A file in which one thing differs from a good one, and what the window then shows.
struct FileCase {
    // Becomes the suffix of the test's name, so it may hold letters and digits only and must
    // differ from row to row.
    const char* name;
    std::string bytes;
    // Gets the temporary folder without a closing slash, whereas ProgramFolder has one.
    std::function<void(const std::string& folder)> check;
};

// changedLine counts from 1 and may go up to 13; 0 changes nothing. GoodFile(10, "30 ") replaces
// element 9, the left edge, and leaves the other twelve lines good, so whatever the window does
// differently comes from that one line.
std::string GoodFile(int changedLine = 0, const std::string& text = "") {
    std::vector<std::string> lines = {"D",      "",   "",   "",    "",    "", "0",
                                      "Normal", "40", "30", "700", "450", "1"};
    if (changedLine > 0) lines[changedLine - 1] = text;
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The expected bounds come from the program's own rule for the present screen, so this holds on a
// screen of any size; WindowSizeReset adds fixed numbers for one size.
void ExpectInitialPlacement() {
    const auto expected = Settings::InitialWindowBounds(Screen->Width(), Screen->Height());
    EXPECT_EQ(Form1->Width(), expected.Width);
    EXPECT_EQ(Form1->Height(), expected.Height);
    EXPECT_EQ(Form1->Left(), expected.Left);
    EXPECT_EQ(Form1->Top(), expected.Top);
}

void ExpectSavedPlacement() {
    EXPECT_EQ(Form1->Top(), 40);
    EXPECT_EQ(Form1->Left(), 30);
    EXPECT_EQ(Form1->Width(), 700);
    EXPECT_EQ(Form1->Height(), 450);
}

// Top and left are both 0, two changes at once, which GoodFile cannot make.
constexpr const char* CornerFile =
    "D\r\n\r\n\r\n\r\n\r\n\r\n0\r\nNormal\r\n0\r\n0\r\n700\r\n450\r\n1\r\n";

class SettingsRows : public MainWindow, public testing::WithParamInterface<FileCase> {};

// No row may bring up a message: a value that cannot be used is replaced quietly by a default.
TEST_P(SettingsRows, WindowFollowsTheRow) {
    WriteSettings(GetParam().bytes);
    Create();
    GetParam().check(folder.Path());
    EXPECT_TRUE(seam.messages.empty());
}

// The bounds stand or fall together: "30 " with its trailing space is not taken as a number, and
// the window then ignores the good top, width and height as well. The zoom is limited instead of
// refused, so 7 becomes 3, while an empty line gives the default 2. Colours may be decimal or
// hexadecimal with a dollar sign, so "$FF" is 255.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRows,
    testing::Values(FileCase{"EightLines", "D\r\n\r\n\r\n\r\n\r\n\r\n0\r\nNormal\r\n",
                             [](auto&) {
                                 // The file ends after the window state, so the bounds and the
                                 // zoom are missing and both fall back as on a first start.
                                 ExpectInitialPlacement();
                                 EXPECT_EQ(Form1->TrackBar1->Position(), 2);
                             }},
                    FileCase{"LoneLineFeeds", "D\n\n\n\n\n\n0\nNormal\n40\n30\n700\n450\n1\n",
                             [](auto&) {
                                 ExpectSavedPlacement();
                                 EXPECT_EQ(Form1->TrackBar1->Position(), 1);
                             }},
                    FileCase{"LoneCarriageReturns", "D\r\r\r\r\r\r0\rNormal\r40\r30\r700\r450\r1\r",
                             [](auto&) { ExpectSavedPlacement(); }},
                    FileCase{"AtTheScreenCorner", CornerFile,
                             [](auto&) {
                                 // Zero is a real saved position and must not be taken for a
                                 // missing one; WA_Moved shows that the window was placed there on
                                 // purpose.
                                 EXPECT_EQ(Form1->Top(), 0);
                                 EXPECT_EQ(Form1->Left(), 0);
                                 EXPECT_TRUE(Form1->Widget()->testAttribute(Qt::WA_Moved));
                             }},
                    FileCase{"TrailingSpaceOnABoundsLine", GoodFile(10, "30 "),
                             [](auto&) { ExpectInitialPlacement(); }},
                    FileCase{"LowerCaseMaximized", GoodFile(8, "maximized"),
                             [](auto&) {
                                 // The state word is matched with its case, so this one counts as
                                 // the normal state, and the saved bounds still apply.
                                 EXPECT_EQ(Form1->WindowState(), wsNormal);
                                 ExpectSavedPlacement();
                             }},
                    FileCase{"Maximized", GoodFile(8, "Maximized"),
                             [](auto&) { EXPECT_EQ(Form1->WindowState(), wsMaximized); }},
                    FileCase{"ZoomSevenClampsToThree", GoodFile(13, "7"),
                             [](auto&) { EXPECT_EQ(Form1->TrackBar1->Position(), 3); }},
                    FileCase{"ZoomMinusThree", GoodFile(13, "-3"),
                             [](auto&) { EXPECT_EQ(Form1->TrackBar1->Position(), -3); }},
                    FileCase{"EmptyZoomLine", GoodFile(13, ""),
                             [](auto&) { EXPECT_EQ(Form1->TrackBar1->Position(), 2); }},
                    FileCase{"HexadecimalColour", GoodFile(7, "$FF"),
                             [](auto&) { EXPECT_EQ(Form1->ScrollBox1->Color(), 255); }},
                    FileCase{"BadColourKeepsBlack", GoodFile(7, "red"),
                             [](auto&) { EXPECT_EQ(Form1->ScrollBox1->Color(), clBlack); }},
                    FileCase{"ProgramFolderRoot", GoodFile(1, "E"),
                             [](const std::string& f) {
                                 EXPECT_EQ(Form1->ShellTreeView1->Root(), f + "/");
                                 EXPECT_EQ(CheckedRootItem(), Form1->Lumirel1);
                             }},
                    FileCase{"DocumentsRoot", GoodFile(1, "M"),
                             [](auto&) {
                                 EXPECT_EQ(Form1->ShellTreeView1->Root(), "rfPersonal");
                                 EXPECT_EQ(CheckedRootItem(), Form1->N19);
                             }},
                    FileCase{"UnknownCodeIsTheDesktop", GoodFile(1, "Z"),
                             [](auto&) {
                                 EXPECT_EQ(Form1->ShellTreeView1->Root(), "rfDesktop");
                                 EXPECT_EQ(CheckedRootItem(), Form1->N18);
                                 // The unknown code is shown as the desktop but kept in memory as
                                 // it was read.
                                 EXPECT_EQ(RootFolderCode, 'Z');
                             }},
                    FileCase{"EmptyCodeLine", GoodFile(1, ""),
                             [](auto&) {
                                 EXPECT_EQ(Form1->ShellTreeView1->Root(), "rfDesktop");
                                 EXPECT_EQ(CheckedRootItem(), Form1->N18);
                             }},
                    FileCase{"MissingFolderStillNamesItsItem",
                             GoodFile(3, "/nowhere/lumirel/Holidays"),
                             [](auto&) {
                                 EXPECT_EQ(Form1->N202->Caption(), "Holidays");
                                 EXPECT_EQ(UserFolders[1], "/nowhere/lumirel/Holidays");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed while minimized, the window is saved in the state it would come back
// in: maximized when it was minimized from maximized, else with its bounds.
TEST_F(MainWindow, ClosedWhileMinimizedSavesTheStateItComesBackIn) {
    for (bool fromMaximized : {true, false}) {
        SCOPED_TRACE(fromMaximized);
        // Written anew on each pass, because closing the window in the pass before has overwritten
        // the file with that pass's state.
        WriteSettings(GoodFile());
        Create();
        Form1->Show();
        if (fromMaximized) Form1->SetWindowState(wsMaximized);
        Form1->SetWindowState(wsMinimized);
        const TRect bounds = Form1->BoundsRect();
        Form1->Close();
        const auto lines = WrittenLines();
        ASSERT_EQ(lines.size(), 13u);
        EXPECT_EQ(lines[7], fromMaximized ? "Maximized" : "Normal");
        if (!fromMaximized) {
            EXPECT_EQ(lines[8], "40");
            EXPECT_EQ(lines[9], std::to_string(bounds.Left));
        }
        delete Form1;
    }
}

TEST_F(MainWindow, TheFolderTreeTakesTheFocusAtStart) {
    Create();
    Form1->Show();
    EXPECT_EQ(Form1->ActiveControl(), Form1->ShellTreeView1);
    // Focus at start goes to the first control in tab order, so the tree and the panel at the left
    // must both stay at 0.
    EXPECT_EQ(Form1->ShellTreeView1->TabOrder(), 0);
    EXPECT_EQ(Form1->Panel1->TabOrder(), 0);
}

TEST_F(MainWindow, UserFolderCodeWhoseFolderIsGone) {
    WriteSettings(Lines({"3", "", "", "/nowhere/lumirel/three", "", "", "0", "Normal", "40", "30",
                         "700", "450", "2"}));
    Create();
    EXPECT_EQ(UserFolders[2], "/nowhere/lumirel/three");
    EXPECT_EQ(Form1->ShellTreeView1->Root(), "rfDesktop");
    EXPECT_EQ(CheckedRootItem(), nullptr);
    Form1->Close();
    const auto lines = WrittenLines();
    // Saving keeps the code 3 but writes an empty line for the folder that does not exist.
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[3], "");
}

TEST_F(MainWindow, LongFolderLineIsKeptWhole) {
    // Padded until the whole path is 250 characters: with a temporary path of 20, the slash adds 1
    // and the name grows from 4 to 229. The assertion below catches a temporary path that is too
    // long for this to work.
    std::string relative = "long";
    while (folder.Path().size() + 1 + relative.size() < 250) relative += "x";
    const std::string longFolder = folder.MakeFolder(relative);
    ASSERT_EQ(longFolder.size(), 250u);
    WriteSettings(GoodFile(2, longFolder));
    Create();
    EXPECT_EQ(UserFolders[0], longFolder);
    Form1->Close();
    EXPECT_EQ(WrittenLines()[1], longFolder);
}

TEST_F(MainWindow, UnreadableFileIsReportedAndTheWindowStillCompletes) {
    // A file that opens but fails on reading, for root as for anyone.
    fs::create_symlink("/proc/self/mem", ProgramFolder + Settings::FileName);
    // As a night hour, it lets StartedAtNight prove that the creation handler went on past the
    // failed read.
    Unit1Clock = [] { return At(2, 0, 0); };
    Create();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(StartedAtNight);
    EXPECT_EQ(Form1->Caption(), "Lumirel 1.9.6");
}

// A FIFO by the settings file's name is no settings file: the start neither
// waits for a writer nor reads anything from it.
TEST_F(MainWindow, SettingsFileThatIsAFifoIsNoFile) {
    // Opening a FIFO for reading waits for a writer, and there is none here, so a start that
    // opened it in the ordinary way would hang the test.
    TFifo fifo(ProgramFolder + Settings::FileName);
    ASSERT_TRUE(fifo.Made());
    Create();
    EXPECT_TRUE(seam.messages.empty());
    // The same values as on a start with no file at all.
    EXPECT_EQ(RootFolderCode, 'D');
    EXPECT_EQ(CheckedRootItem(), Form1->N18);
    EXPECT_EQ(Form1->N201->Caption(), "ユーザー1");
}

TEST_F(MainWindow, UnitInitialisationFindsTheFolders) {
    // Emptied so that the value from SetUp cannot satisfy the checks below.
    ProgramFolder.clear();
    Unit1Initialize();
    ASSERT_FALSE(ProgramFolder.empty());
    EXPECT_EQ(ProgramFolder.back(), '/');
    // The program folder is where the running executable lies, so this name has to match the name
    // of the test binary.
    EXPECT_TRUE(fs::exists(ProgramFolder + "MainWindowTest"));
    EXPECT_EQ(DesktopFolder, desktop);
    EXPECT_EQ(CopyFolder, desktop);

    fs::remove(desktop);  // no desktop folder known: both stay empty
    // The second call starts with both folders filled in, so it also shows that old values are
    // cleared and not kept.
    Unit1Initialize();
    EXPECT_EQ(DesktopFolder, "");
    EXPECT_EQ(CopyFolder, "");
}

// A folder the program cannot write into: /proc refuses new files even to root.
std::string ReadOnlyFolder(TempFolder& folder) {
    // The result ends in a slash in both cases, since the program puts the file name straight
    // after ProgramFolder.
    if (::geteuid() == 0) return "/proc/";
    const std::string path = folder.MakeFolder("readonly");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    return path + "/";
}

TEST_F(MainWindow, SaveIntoAReadOnlyFolderShowsTheMessageAndEnds) {
    ProgramFolder = ReadOnlyFolder(folder);
    Create();
    Form1->Close();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0], "設定保存ファイル「VoduDede.cfg」に保存できません");
    // A failed save does not hold the window open: the message is shown and the program still
    // ends.
    EXPECT_TRUE(Application->Terminated());
    // Write access is needed again for removing the folder; /proc is not the test's to change.
    if (ProgramFolder != "/proc/") fs::permissions(ProgramFolder, fs::perms::owner_all);
}

// The settings file writable in a folder that takes no new file: written in
// place, so the settings are kept and no message comes.
TEST_F(MainWindow, SaveInAReadOnlyFolderWritesTheFileInPlace) {
    WriteSettings(GoodFile(7, "255"));
    Create();
    // The file says 1 for the zoom, so finding -2 afterwards proves that the file was rewritten
    // and not just left as it was.
    Form1->TrackBar1->SetPosition(-2);
    {
        // The block keeps the lock to the time of the close, which is the step that has to cope
        // with it.
        ScopedReadOnly locked(folder.Path());
        if (!locked.Active()) GTEST_SKIP() << "this file system cannot lock a folder";
        Form1->Close();
    }
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(WrittenLines()[6], "255");
    EXPECT_EQ(WrittenLines()[12], "-2");
}

// One line of 10 MB: read as the line it is, without the hidden line buffer
// laying it out as text.
TEST_F(MainWindow, SettingsFileWithAHugeLineIsKeptWithoutLayout) {
    const std::string huge(10 * 1024 * 1024, 'a');
    WriteSettings(GoodFile(2, "/" + huge));
    Create();
    // One more than the filler, for the slash in front of it.
    EXPECT_EQ(UserFolders[0].size(), huge.size() + 1);
    // The memo reports thirteen lines while its Qt document holds fewer than 100 characters, so
    // the lines are kept apart from the widget and the long one is not handed to the text layout.
    EXPECT_EQ(Form1->Memo1->Lines()->Count(), 13);
    auto* edit = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    EXPECT_LT(edit->document()->characterCount(), 100);
    ExpectSavedPlacement();
}

// --- Window commands ---

TEST_F(MainWindow, WindowSizeReset) {
    Create();
    // Maximized first, so that the command has to restore the state as well as the bounds.
    Form1->SetWindowState(wsMaximized);
    Form1->N23->Click();
    EXPECT_EQ(Form1->WindowState(), wsNormal);
    ExpectInitialPlacement();
    // Fixed numbers for the one screen size where they are known; they check the placement rule
    // itself, which ExpectInitialPlacement takes as given.
    if (Screen->Width() == 800 && Screen->Height() == 600) {
        EXPECT_EQ(Form1->Left(), -5);
        EXPECT_EQ(Form1->Top(), 44);
    }
}

TEST_F(MainWindow, ListButtonAndSplitter) {
    Create();
    Form1->Show();
    TPanel* panel = Form1->Panel1;
    ASSERT_EQ(panel->Width(), 210);

    // First click closes and remembers the design width; the second reopens it.
    Form1->Button1Click(Form1->Button1);
    EXPECT_EQ(panel->Width(), 0);
    EXPECT_EQ(Form1->Splitter2->Width(), 0);
    // Closing replaces the start value 240 with the width the panel had, so the next click reopens
    // it at 210.
    EXPECT_EQ(ListPanelWidth, 210);
    Form1->Button1Click(Form1->Button1);
    EXPECT_EQ(panel->Width(), 210);
    EXPECT_EQ(Form1->Splitter2->Width(), 4);
    EXPECT_EQ(Form1->Splitter2->Left(), 210);
    // The picture area begins after the panel and the splitter: 210 + 4 = 214.
    EXPECT_EQ(Form1->ScrollBox1->Left(), 214);

    // A drag that snaps the panel shut hides the splitter; the button reopens at 240.
    panel->SetWidth(0);
    // The width is set in code, so the handler that follows a drag is called by hand. Finding the
    // panel shut, it sets the width to reopen at back to 240, which is why the earlier 210 does
    // not return.
    Form1->Splitter2Moved(Form1->Splitter2);
    EXPECT_EQ(Form1->Splitter2->Width(), 0);
    Form1->Button1Click(Form1->Button1);
    EXPECT_EQ(panel->Width(), 240);
    EXPECT_EQ(Form1->Splitter2->Left(), 240);

    // A drag to another open width: the next close stores that width.
    panel->SetWidth(150);
    Form1->Splitter2Moved(Form1->Splitter2);
    // A drag to an open width stores nothing by itself. The click below closes the panel and
    // stores 150, and the one after it reopens the panel at that width.
    EXPECT_EQ(ListPanelWidth, 240);
    Form1->Button1Click(Form1->Button1);
    Form1->Button1Click(Form1->Button1);
    EXPECT_EQ(panel->Width(), 150);
}

TEST_F(MainWindow, TreeTakesTwoFifthsOfTheLeftPanel) {
    Create();
    Form1->Show();
    struct Case {
        int panelHeight;
        int treeHeight;
    };
    // Two fifths, with the fraction dropped: 476 × 2 / 5 = 190.4 gives 190, and 301 × 2 / 5 =
    // 120.4 gives 120.
    for (const Case& c : {Case{476, 190}, Case{301, 120}}) {
        // The panel gets what the status bar and the control panel leave, so their heights are
        // added to reach the wanted one: 476 + 19 + 39 = 534, the client height of the design.
        Form1->SetClientHeight(c.panelHeight + Form1Design::StatusBarHeight +
                               Form1Design::ControlPanelHeight);
        ASSERT_EQ(Form1->Panel1->Height(), c.panelHeight);
        EXPECT_EQ(Form1->ShellTreeView1->Height(), c.treeHeight);
    }
}

TEST_F(MainWindow, DesignLayout) {
    Create();
    EXPECT_EQ(Form1->ClientWidth(), 786);
    EXPECT_EQ(Form1->ClientHeight(), 534);
    Form1->Show();
    // Read again after Show, since a window may be given another size when it appears; the checks
    // below are relative to the real size.
    const int width = Form1->ClientWidth();
    const int height = Form1->ClientHeight();
    EXPECT_EQ(Form1->Panel3->Height(), 39);
    EXPECT_EQ(Form1->Panel3->Top(), height - 39);
    EXPECT_EQ(Form1->StatusBar1->Height(), 19);
    EXPECT_EQ(Form1->StatusBar1->Top(), height - 39 - 19);
    EXPECT_EQ(Form1->Panel1->Height(), height - 39 - 19);
    EXPECT_EQ(Form1->Panel1->Width(), 210);
    EXPECT_EQ(Form1->Splitter2->Left(), 210);
    EXPECT_EQ(Form1->ScrollBox1->Left(), 214);
    EXPECT_EQ(Form1->ScrollBox1->Width(), width - 214);
    EXPECT_EQ(Form1->ShellTreeView1->Top(), 0);
    EXPECT_EQ(Form1->Splitter1->Top(), Form1->ShellTreeView1->Height())
        << Form1->Splitter1->Height();
    // The 3 is the height of the splitter between the tree and the file list.
    EXPECT_EQ(Form1->FileListBox1->Top(), Form1->ShellTreeView1->Height() + 3)
        << Form1->FileListBox1->Height();
    EXPECT_EQ(Form1->StatusBar1->Panels()->Count(), 5);
    EXPECT_EQ(Form1->StatusBar1->Panels()->Items(1)->Alignment(), taCenter);
    EXPECT_EQ(Form1->StatusBar1->Panels()->Items(2)->Width(), 270);
    EXPECT_EQ(Form1->StatusBar1->Font()->Name(), "MS UI Gothic");
    EXPECT_EQ(Form1->StatusBar1->Font()->PixelHeight(), 13);
    EXPECT_EQ(Form1->Font()->Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(Form1->Font()->PixelHeight(), 12);
    // The right-justified labels keep their right edges while their texts change.
    for (const auto& [label, right] :
         {std::pair{Form1->Label3, 76}, std::pair{Form1->Label4, 745}}) {
        EXPECT_EQ(label->Left() + label->Width(), right) << label->Name();
        // A new text changes the width of the label, so its left edge has to move for the right
        // edge to stay.
        label->SetCaption("120 / 120");
        EXPECT_EQ(label->Left() + label->Width(), right) << label->Name();
    }
    EXPECT_EQ(Form1->Label4->Parent(), Form1->Panel3);
    // The size label names only its height: its colour is the bottom panel's black.
    EXPECT_EQ(Form1->Label1->Font()->Color(), clBlack);
    EXPECT_EQ(Form1->Label1->Font()->PixelHeight(), 13);
    EXPECT_EQ(Form1->Label3->Parent(), Form1->GroupBox1);
    EXPECT_EQ(Form1->Constraints().MinWidth, 320);
    EXPECT_EQ(Form1->Constraints().MinHeight, 300);
    EXPECT_FALSE(Form1->ShellTreeView1->ShowRoot());  // no lines or button beside the root
    EXPECT_EQ(Form1->TrackBar1->BorderWidth(), 2);
}

// The widest texts the window writes show whole in the boxes laid out for the
// Windows fonts: the size at 400 % of an 11-megapixel photo inside the group
// box, a three-digit percentage beside the reduction mark, a four-digit
// position, and the date in its status-bar panel (less its bevel and margins).
TEST_F(MainWindow, TheWidestTextsFitTheirBoxes) {
    Create();
    Form1->Show();
    // A photo of 4064×2704 has about 11 million pixels, and four times each side is 16256×10816.
    Form1->Label1->SetCaption("ｻｲｽﾞ : 16256×10816");
    EXPECT_LE(Form1->Label1->Left() + Form1->Label1->Width(), Form1->GroupBox1->Width());
    Form1->Label3->SetCaption("1234 / 1234");
    // This label keeps its right edge and grows to the left, so a text that is too wide shows up
    // as a negative Left.
    EXPECT_GE(Form1->Label3->Left(), 0);
    Form1->Label2->SetCaption("■");
    Form1->Label4->SetCaption("400 %");
    // The percentage also grows to the left, towards the mark, so its left edge is the one that
    // could run into it.
    EXPECT_GE(Form1->Label4->Left(), Form1->Label2->Left() + Form1->Label2->Width());
    const QFontMetrics status(ToQFont(*Form1->StatusBar1->Font()));
    // 2 pixels for the bevel and 4 for the margins. The panel's text belongs to no label whose
    // width could be read, so it is measured with the status bar's font.
    const int dateRoom = Form1->StatusBar1->Panels()->Items(1)->Width() - 2 - 4;
    EXPECT_LE(status.horizontalAdvance(QString::fromUtf8("05-12-20 16:08:08")), dateRoom);
}

TEST_F(MainWindow, StayOnTopAndHints) {
    Create();
    Form1->menuStayOntop->Click();
    EXPECT_TRUE(Form1->menuStayOntop->Checked());
    EXPECT_EQ(Form1->FormStyle(), fsStayOnTop);
    Form1->menuStayOntop->Click();
    EXPECT_FALSE(Form1->menuStayOntop->Checked());
    EXPECT_EQ(Form1->FormStyle(), fsNormal);

    Form1->N15->Click();
    EXPECT_TRUE(Form1->N15->Checked());
    EXPECT_TRUE(Form1->ShowHint());
    // Button1 follows the form's setting, while ScrollBox1 keeps hints off on its own account.
    EXPECT_TRUE(Form1->Button1->ShowHint());
    EXPECT_FALSE(Form1->ScrollBox1->ShowHint());
    Form1->N15->Click();
    EXPECT_FALSE(Form1->ShowHint());
}

TEST_F(MainWindow, BackgroundColourThroughTheDialog) {
    Create();
    seam.colourAnswer = 0x00336699;
    Form1->N8->Click();
    EXPECT_EQ(seam.offeredColour, clBlack);
    EXPECT_FALSE(seam.windowEnabledDuringDialog);
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_EQ(Form1->ScrollBox1->Color(), 0x00336699);

    // With no answer set the seam cancels. The dialog must then offer the colour chosen before and
    // leave it unchanged, and the window must be enabled again just as after OK.
    seam.colourAnswer.reset();
    Form1->N8->Click();
    EXPECT_EQ(seam.offeredColour, 0x00336699);
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_EQ(Form1->ScrollBox1->Color(), 0x00336699);

    Form1->Close();
    // The colour is saved as a decimal number, here 3368601.
    EXPECT_EQ(WrittenLines()[6], std::to_string(0x00336699));
}

TEST_F(MainWindow, RefreshReadsTheListAgainWithNothingSelected) {
    folder.MakeFile("pictures/a.jpg");
    folder.MakeFile("pictures/b.jpg");
    Create();
    Form1->FileListBox1->SetDirectory(folder.PathOf("pictures"));
    Form1->FileListBox1->SetItemIndex(1);
    // Made after the list was read, so a count of 3 can come only from reading the folder again.
    folder.MakeFile("pictures/c.jpg");
    int changes = 0;
    // Takes the place of the window's own handler, so from here on a change is counted and no
    // picture is loaded through it.
    Form1->FileListBox1->OnChange = [&changes](TObject*) { ++changes; };
    Form1->Refresh1->Click();
    EXPECT_EQ(Form1->FileListBox1->Count(), 3);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    // Dropping the selection and refilling the list must count as one change, not two. The double
    // click on the tree reads the list again in the same way and adds one more.
    EXPECT_EQ(changes, 1);
    Form1->ShellTreeView1DblClick(Form1->ShellTreeView1);
    EXPECT_EQ(changes, 2);
}

TEST_F(MainWindow, RefreshOfAVanishedFolderIsAnError) {
    const std::string gone = folder.MakeFolder("gone");
    folder.MakeFile("gone/a.jpg");
    Create();
    Form1->FileListBox1->SetDirectory(gone);
    ::chdir(folder.Path().c_str());
    // The working directory has been moved out by now, so the folder being removed is not the one
    // the process stands in.
    fs::remove_all(gone);
    Form1->Refresh1->Click();
    ASSERT_EQ(seam.messages.size(), 1u);
    // The failed reading leaves the old list standing, with its one file.
    EXPECT_EQ(Form1->FileListBox1->Count(), 1);
}

// --- Menus ---

struct MenuCase {
    const char* name;
    // The input to the rules; the flags after it are the expected results, in the order in which
    // the rows below list them.
    MenuRules::ViewState state;
    bool fileCommands, pictureCommands, deleteMark, rename, listCommands, thumbnailSize,
        deleteCommands;
};

class MenuRulesTable : public testing::TestWithParam<MenuCase> {};

// The rows show which conditions count together. With a picture loaded, the picture commands are
// on in the single view but off among thumbnails, and one mark enables the delete commands only
// once the tiles are built.
TEST_P(MenuRulesTable, EnableExactlyAsTheRulesSay) {
    const MenuCase& c = GetParam();
    const auto picture = MenuRules::PictureMenuRule(c.state);
    const auto panel = MenuRules::PanelMenuRule(c.state);
    EXPECT_EQ(picture.FileCommands, c.fileCommands);
    EXPECT_EQ(picture.PictureCommands, c.pictureCommands);
    EXPECT_EQ(picture.DeleteMark, c.deleteMark);
    EXPECT_EQ(MenuRules::RenameRule(c.state), c.rename);
    EXPECT_EQ(panel.ListCommands, c.listCommands);
    EXPECT_EQ(panel.ThumbnailSize, c.thumbnailSize);
    EXPECT_EQ(panel.DeleteCommands, c.deleteCommands);
}

// Short names keep a whole row of the table on one line.
constexpr bool T = true;
constexpr bool F = false;

// View state: thumbnail view, tiles built, picture loaded, marks, files listed; then
// N1/N4/N12, N26/Print1, N27, N9, CanonExifIFDList/N30, N3, N28/N29.
INSTANTIATE_TEST_SUITE_P(
    States, MenuRulesTable,
    testing::Values(MenuCase{"SingleViewNoPicture", {F, F, F, 0, 0}, F, F, F, T, F, F, F},
                    MenuCase{"SingleViewPicture", {F, T, T, 2, 3}, T, T, F, T, T, F, F},
                    MenuCase{"ThumbnailsNotBuilt", {T, F, T, 0, 3}, F, F, F, F, T, F, F},
                    MenuCase{"ThumbnailsBuilt", {T, T, F, 0, 3}, T, F, T, F, T, T, F},
                    MenuCase{"ThumbnailsMarked", {T, T, T, 1, 3}, T, F, T, F, T, T, T},
                    MenuCase{"NotBuiltButMarked", {T, F, F, 1, 0}, F, F, F, F, F, F, F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, MenusApplyTheRulesWhenTheyOpen) {
    folder.MakeFile("pictures/a.jpg");
    Create();
    // The handler is called directly, so the rules are applied as on opening without a menu
    // appearing on the screen.
    Form1->PopupMenu1->OnPopup(Form1->PopupMenu1);
    for (TMenuItem* item :
         {Form1->N1, Form1->N4, Form1->N12, Form1->N26, Form1->Print1, Form1->N27})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    Form1->PopupMenu3->OnPopup(Form1->PopupMenu3);
    EXPECT_FALSE(Form1->CanonExifIFDList->Enabled());
    EXPECT_FALSE(Form1->N30->Enabled());
    EXPECT_FALSE(Form1->N28->Enabled());

    // An empty bitmap is enough, because the rule asks whether there is a graphic and not what it
    // shows. The picture takes over its ownership.
    Form1->Image1->Picture()->TakeGraphic(std::make_unique<TBitmap>());
    Form1->FileListBox1->SetDirectory(folder.PathOf("pictures"));
    Form1->PopupMenu1->OnPopup(Form1->PopupMenu1);
    for (TMenuItem* item : {Form1->N1, Form1->N4, Form1->N12, Form1->N26, Form1->Print1})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    // The delete mark belongs to the thumbnail view, so a loaded picture in the single view does
    // not enable it.
    EXPECT_FALSE(Form1->N27->Enabled());
    Form1->PopupMenu3->OnPopup(Form1->PopupMenu3);
    EXPECT_TRUE(Form1->CanonExifIFDList->Enabled());
    EXPECT_TRUE(Form1->N30->Enabled());
    Form1->PopupMenu2->OnPopup(Form1->PopupMenu2);
    EXPECT_TRUE(Form1->N9->Enabled());

    // Set directly and not through SetThumbnailMode, so the menu learns of the new view only when
    // its popup handler runs again.
    ThumbnailMode = true;
    Form1->PopupMenu2->OnPopup(Form1->PopupMenu2);
    EXPECT_FALSE(Form1->N9->Enabled());
    // Items without a rule stay enabled.
    for (TMenuItem* item :
         {Form1->N23, Form1->N8, Form1->N2, Form1->N6, Form1->Refresh1, Form1->About1})
        EXPECT_TRUE(item->Enabled()) << item->Name();
}

TEST_F(MainWindow, ThumbnailSizeKeysFollowTheViewAtOnce) {
    Create();
    int clicks = 0;
    // Counts clicks in place of the item's real handler, so the key can be tested without building
    // thumbnails of another size.
    Form1->N24->OnClick = [&clicks](TObject*) { ++clicks; };
    const TShortCut ctrlF4 = TextToShortCut("Ctrl+F4");

    // A disabled item does not take its key, and at the start there are no tiles whose size could
    // change.
    EXPECT_FALSE(Form1->PopupMenu3->IsShortCut(ctrlF4));
    Form1->SetThumbnailMode(true);
    Form1->SetThumbnailsBuilt(true);
    // IsShortCut does more than ask: when an enabled item matches, it clicks it. That is why the
    // count is 1 and the check mark has moved to N24. No popup was opened in between, so the
    // setters themselves must have enabled the item.
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(ctrlF4));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Form1->N24->Checked());
    EXPECT_FALSE(Form1->N13->Checked());

    // Opened while the tiles stood, then back to the single view: the key does nothing.
    Form1->PopupMenu3->OnPopup(Form1->PopupMenu3);
    Form1->SetThumbnailMode(false);
    EXPECT_FALSE(Form1->PopupMenu3->IsShortCut(TextToShortCut("Ctrl+F1")));
    EXPECT_FALSE(Form1->N14->Checked());
    // The refused key also leaves the earlier choice of size as it was.
    EXPECT_TRUE(Form1->N24->Checked());
}

TEST_F(MainWindow, RadioGroupsOfTheSubmenus) {
    Create();
    // A click on the checked size leaves none checked.
    Form1->N13->Click();
    for (TMenuItem* item : {Form1->N24, Form1->N10, Form1->N13, Form1->N14})
        EXPECT_FALSE(item->Checked());
    Form1->N10->Click();
    EXPECT_TRUE(Form1->N10->Checked());

    // The root items: the desktop item inverts itself, the user items wait for their handler.
    ASSERT_TRUE(Form1->N18->Checked());
    // Clicking a user item neither checks it nor takes the mark from the desktop item, since that
    // is left to its handler, which has no folder to go to here.
    Form1->N201->Click();
    EXPECT_TRUE(Form1->N18->Checked());
    EXPECT_FALSE(Form1->N201->Checked());
    Form1->N18->Click();
    EXPECT_EQ(CheckedRootItem(), nullptr);
    // The root-folder keys work whatever the view.
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(TextToShortCut("Ctrl+Alt+M")));
    // The key did not just match: it clicked the documents item, which is now checked.
    EXPECT_TRUE(Form1->N19->Checked());
}

}  // namespace
