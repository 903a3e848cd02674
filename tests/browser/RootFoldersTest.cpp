/*
 * Works the root-folder menu items and the folder-choice window Form5 by clicks and key presses,
 * then compares what they leave behind: the globals RootFolderCode, UserFolders and CopyFolder,
 * the mark on the menu items and the root of the main window's tree. Form5 serves two purposes,
 * told apart by its FolderKind: storing a numbered user folder, or picking the copy folder. Steps
 * inside a test build on each other, because the globals and the forms carry their state from one
 * step to the next. The last test closes the main window and makes it again, so the choices must
 * pass through the settings file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

#include "browser/Unit1Settings.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/browser/SecondaryWindowsFixture.h"

namespace fs = std::filesystem;

namespace {

class RootFolders : public SecondaryWindowsFixture {
protected:
    // Gives the first marked item in the order listed, so a second mark further on would go
    // unnoticed. A null result is a valid state: clicking the marked desktop item again leaves no
    // item marked.
    TMenuItem* CheckedRootItem() const {
        for (TMenuItem* item : {Form1->N18, Form1->N19, Form1->Lumirel1, Form1->N201, Form1->N202,
                                Form1->N203, Form1->N204, Form1->N205})
            if (item->Checked()) return item;
        return nullptr;
    }

    // The folder-choice window opened for user folder n, the folder chosen in
    // its tree, and a key pressed in the folder number holding `number`.
    void ChooseUserFolder(const std::string& folder, const std::string& number, int key) {
        Form1->N21Click(Form1->N21);
        // Making the folder the tree's root is enough to choose it; no node has to be selected
        // afterwards.
        Form5->ShellTreeView1->SetRoot(folder);
        // The number goes in as text, so that entries such as "ab" or "-4" reach the field as
        // typed and its own conversion is tested too.
        Form5->SpinEdit1->SetText(number);
        PressIn(Form5->SpinEdit1, key);
    }

    // A compound control such as a spin box may pass its focus to an inner widget, so the key goes
    // to the focus proxy where there is one, as a real key press would.
    static void PressIn(TWinControl* control, int key) {
        QWidget* target = control->Widget()->focusProxy() != nullptr
                              ? control->Widget()->focusProxy()
                              : control->Widget();
        // The event can live on the stack because sendEvent delivers it before returning and takes
        // no ownership; postEvent would need one from the heap.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

// One choice after the other, each from the state the one before left.
TEST_F(RootFolders, RadioItemsMoveTheRootAndTheCode) {
    const std::string second = temp_.MakeFolder("photos/second");
    const std::string gone = temp_.MakeFolder("photos/gone");
    // User folder n sits at index n - 1, so folder 2 exists, folder 4 is about to vanish and the
    // other three are unset.
    UserFolders = {"", second, "", gone, ""};
    fs::remove(gone);
    ASSERT_EQ(CheckedRootItem(), Form1->N18);
    ASSERT_EQ(RootFolderCode, 'D');

    struct Step {
        TMenuItem* item;
        TMenuItem* checked;
        std::string root;
        char code;
    };
    // The order of the rows matters. The first click takes the desktop mark away but leaves root
    // and code alone, which is why the N203 and N204 rows expect no mark and still "rfDesktop" and
    // 'D'. The later N202 row needs the N19 and Lumirel1 rows before it, to show a return from
    // another root.
    const Step steps[] = {
        // The checked desktop item clicked again loses its mark and changes nothing else.
        {Form1->N18, nullptr, "rfDesktop", 'D'},
        // An empty and a vanished user folder: nothing at all.
        {Form1->N203, nullptr, "rfDesktop", 'D'},
        {Form1->N204, nullptr, "rfDesktop", 'D'},
        {Form1->N202, Form1->N202, second, '2'},
        {Form1->N19, Form1->N19, "rfPersonal", 'M'},
        {Form1->Lumirel1, Form1->Lumirel1, ProgramFolder, 'E'},
        {Form1->N202, Form1->N202, second, '2'},
        // A user item never takes its own mark away.
        {Form1->N202, Form1->N202, second, '2'},
        {Form1->N18, Form1->N18, "rfDesktop", 'D'},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item->Name());
        step.item->Click();
        EXPECT_EQ(CheckedRootItem(), step.checked);
        EXPECT_EQ(Form1->ShellTreeView1->Root(), step.root);
        EXPECT_EQ(RootFolderCode, step.code);
    }
    // Unset and vanished user folders are passed over silently, without a message box.
    EXPECT_TRUE(modal_.Boxes.empty());
}

// IsShortCut runs the matching item as well as finding it, so the code changes with no click. User
// folder 1 has to be filled first, since an unset one would leave the code as it was. Ctrl+U
// chooses no root; it opens the window for user folders.
TEST_F(RootFolders, ShortcutsOfTheRootItems) {
    UserFolders[0] = temp_.MakeFolder("first");
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(TextToShortCut("Ctrl+Alt+U")));
    EXPECT_EQ(RootFolderCode, '1');
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(TextToShortCut("Ctrl+Alt+L")));
    EXPECT_EQ(RootFolderCode, 'E');
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(TextToShortCut("Ctrl+U")));
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->FolderKind, UserFolderKind);
}

TEST_F(RootFolders, OpeningTheWindowForEitherKind) {
    struct Case {
        TMenuItem* item;
        const char* caption;
        int kind;
        bool numbered;
    };
    // The user-folder row comes again after the copy-folder row, to show that the number field and
    // its label return once they have been hidden.
    const Case cases[] = {
        {Form1->N21, "ユーザー設定ルートフォルダ", UserFolderKind, true},
        {Form1->N6, "ショートカット、コピーフォルダ", CopyFolderKind, false},
        {Form1->N21, "ユーザー設定ルートフォルダ", UserFolderKind, true},
    };
    Form1->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        c.item->Click();
        EXPECT_EQ(Form5->Caption(), c.caption);
        EXPECT_EQ(Form5->FolderKind, c.kind);
        EXPECT_TRUE(Form5->Visible());
        EXPECT_EQ(Form5->WindowState(), wsNormal);
        // The click returns while Form5 is still open; the main window is held off by being
        // disabled, and closing Form5 has to enable it again.
        EXPECT_FALSE(Form1->Enabled());
        EXPECT_EQ(Form5->SpinEdit1->Visible(), c.numbered);
        EXPECT_EQ(Form5->Label1->Visible(), c.numbered);
        PressIn(Form5->ShellTreeView1, Qt::Key_Escape);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_TRUE(Form1->Enabled());
    }
    EXPECT_EQ(Form5->FormStyle(), fsStayOnTop);
    EXPECT_EQ(Form5->BorderIcons(), 0u);
    EXPECT_EQ(Form5->Width(), 340);
    EXPECT_EQ(Form5->Height(), 258);
}

TEST_F(RootFolders, CopyFolderIsTheChosenNodeAndNotKept) {
    const std::string chosen = temp_.MakeFolder("copies");
    Form1->N6Click(Form1->N6);
    Form5->ShellTreeView1->SetRoot(chosen);
    Form5->Button1->Click();
    EXPECT_EQ(CopyFolder, chosen);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_TRUE(Form1->Enabled());
    // The same window and button store user folders too, so a copy choice must leave the root code
    // and the five user folders untouched.
    EXPECT_EQ(RootFolderCode, 'D');
    EXPECT_EQ(UserFolders, (std::array<std::string, 5>{}));

    // Cancel stores nothing.
    Form1->N6Click(Form1->N6);
    Form5->ShellTreeView1->SetRoot(temp_.MakeFolder("other"));
    Form5->Button2->Click();
    EXPECT_EQ(CopyFolder, chosen);
    EXPECT_TRUE(Form1->Enabled());

    // The next start begins at the desktop again.
    Unit1Initialize();
    EXPECT_EQ(CopyFolder, DesktopFolder);
}

TEST_F(RootFolders, UserFolderChoicesAndTheFolderNumber) {
    const std::string third = temp_.MakeFolder("third");
    UserFolders[2] = third;
    Form1->N203->Click();
    ASSERT_EQ(RootFolderCode, '3');

    struct Case {
        const char* folder;
        const char* number;
        int key;
        int stored;      // user folder that takes the folder
        bool rootMoves;  // user folder 3, the current root
    };
    // Numbers outside 1 to 5 go to the nearest end, so "9" stores in folder 5 and "-4" in folder
    // 1; text that is no number counts as 1. Only the first row hits folder 3, the current root,
    // so only there does the main tree move.
    const Case cases[] = {
        {"new/third", "3", Qt::Key_Return, 3, true},
        {"new/second", "2", Qt::Key_Enter, 2, false},
        {"new/typed-nine", "9", Qt::Key_Return, 5, false},
        {"new/letters", "ab", Qt::Key_Return, 1, false},
        {"new/below", "-4", Qt::Key_Return, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = temp_.MakeFolder(c.folder);
        // Read anew for each row, because the first row moves the root to its own folder and the
        // later rows must then stay there.
        const std::string rootBefore = Form1->ShellTreeView1->Root();
        ChooseUserFolder(folder, c.number, c.key);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_TRUE(Form1->Enabled());
        EXPECT_EQ(UserFolders[c.stored - 1], folder);
        EXPECT_EQ(Form1->UserFolderItems()[c.stored - 1]->Caption(), fs::path(folder).filename());
        EXPECT_EQ(Form1->ShellTreeView1->Root(), c.rootMoves ? folder : rootBefore);
        EXPECT_EQ(RootFolderCode, '3');
        EXPECT_EQ(CheckedRootItem(), Form1->N203);
    }
    EXPECT_TRUE(modal_.Boxes.empty());
}

// A node outside the file system gives the name the tree shows; as the root of
// the main tree it cannot be opened, so the window stays with the folder stored.
TEST_F(RootFolders, ARootThatCannotBeOpenedKeepsTheWindowOpen) {
    UserFolders[2] = temp_.MakeFolder("third");
    Form1->N203->Click();
    Form1->N21Click(Form1->N21);
    TTreeNode* computer = nullptr;
    TTreeNode* top = Form5->ShellTreeView1->TopNode();
    // The node is expanded before its children are counted and searched.
    top->Expand();
    for (int i = 0; i < top->Count(); ++i)
        if (top->Item(i)->Kind() == ShellNodeKind::Computer) computer = top->Item(i);
    ASSERT_NE(computer, nullptr);
    Form5->ShellTreeView1->SetSelected(computer);
    Form5->SpinEdit1->SetValue(3);
    Form5->Button1->Click();

    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Icon, biError);
    // The choice is stored before the main tree tries to open it. When that fails, UserFolders[2]
    // already holds the node's text, while the caption and the tree's root keep their earlier
    // state.
    EXPECT_EQ(UserFolders[2], computer->Text());
    EXPECT_EQ(Form1->N203->Caption(), "ユーザー3");  // not renewed
    EXPECT_EQ(Form1->ShellTreeView1->Root(), temp_.PathOf("third"));
    EXPECT_TRUE(Form5->Visible());
    EXPECT_FALSE(Form1->Enabled());
    Form5->Button2->Click();
    EXPECT_TRUE(Form1->Enabled());
}

// The choices reach the settings file at the close and come back at the next start.
TEST_F(RootFolders, ChoicesRoundTripThroughTheSettingsFile) {
    const std::string trips = temp_.MakeFolder("pictures/trips");
    const std::string gone = temp_.MakeFolder("pictures/gone");
    ChooseUserFolder(trips, "4", Qt::Key_Return);
    ChooseUserFolder(gone, "1", Qt::Key_Return);
    Form1->N204->Click();
    // Deleted after being chosen but before the close, so the close finds a stored path without a
    // folder.
    fs::remove(gone);
    Form1->Close();

    TStrings lines;
    lines.LoadFromFile(ProgramFolder + Settings::FileName);
    ASSERT_EQ(lines.Count(), Settings::LineCount);
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[1], "");  // a folder gone by the close is forgotten
    EXPECT_EQ(lines[4], trips);

    delete Form1;
    Application->CreateForm(Form1);
    EXPECT_EQ(RootFolderCode, '4');
    EXPECT_EQ(UserFolders[3], trips);
    EXPECT_EQ(CheckedRootItem(), Form1->N204);
    EXPECT_EQ(Form1->N204->Caption(), "trips");
    EXPECT_EQ(Form1->N201->Caption(), "");
    EXPECT_EQ(Form1->ShellTreeView1->Root(), trips);
}

}  // namespace
