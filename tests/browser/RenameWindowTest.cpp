/*
 * Runs the rename window as a user would and compares the names left on disk. Open selects a
 * picture in the main window and brings up Form6 over it, then a test types into LabeledEdit1 and
 * confirms or cancels by key or button. OK either closes the window, with or without a rename, or
 * reports an error and leaves it open for another try. Message boxes collect in modal_.Boxes, so
 * tests clear that list wherever they need to count only what follows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/controls/TBitBtn.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TLabeledEdit.h"
#include "platform/controls/TStaticText.h"
#include "tests/browser/SecondaryWindowsFixture.h"

namespace fs = std::filesystem;

namespace {

// Directory iteration has no defined order, so the names are sorted to be comparable. Subfolders
// are listed too.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RenameWindow : public SecondaryWindowsFixture {
protected:
    // A folder of pictures chosen in the tree and the file at `index` selected,
    // as a right click in the list does; then the rename window opened.
    std::string Open(const std::string& name, const std::vector<Picture>& pictures, int index = 0) {
        const std::string folder = MakeFolder(name, pictures);
        ChooseFolder(folder);
        Form1->FileListBox1->SetItemIndex(index);
        // The file is read before the window opens, so that it is the current picture when the
        // rename starts.
        Form1->ReadJPEGFile(Form1);
        // Cleared before the window opens, not after, so a warning raised by the opening itself is
        // still counted.
        modal_.Boxes.clear();
        Form1->N9Click(Form1->N9);
        return folder;
    }

    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effects are complete on return. Return acts as the default button and Escape as the
    // cancel button.
    static void Press(int key) {
        QWidget* field = Form6->LabeledEdit1->Widget();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }
};

TEST_F(RenameWindow, OpeningFillsInTheOldNameOverTheDisabledMainWindow) {
    // Set to true first, so that finding it false afterwards shows that opening the window cleared
    // it.
    Form1->SetThumbnailsBuilt(true);
    Open("open", {{"IMG_0007.jpg"}});
    EXPECT_TRUE(Form6->Visible());
    EXPECT_EQ(Form6->Caption(), "ファイル名変更");
    EXPECT_FALSE(Form1->Enabled());
    EXPECT_FALSE(ThumbnailsBuilt);
    EXPECT_EQ(OldFileName, "IMG_0007");
    EXPECT_EQ(Form6->StaticText1->Caption(), "IMG_0007");
    EXPECT_EQ(Form6->LabeledEdit1->Text(), "IMG_0007");
    EXPECT_TRUE(modal_.Boxes.empty());

    // Cancel (Escape) renames nothing; the tiles are still to be built anew.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Form6->Visible());
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_FALSE(ThumbnailsBuilt);
    EXPECT_EQ(Names(temp_.PathOf("open")), std::vector<std::string>{"IMG_0007.jpg"});
}

TEST_F(RenameWindow, OkRenamesOrClosesAsTheNameSays) {
    struct Case {
        const char* name;
        std::vector<Picture> pictures;
        std::optional<std::string> typed;  // nullopt: Enter right after the window opens
        std::vector<std::string> after;    // the folder's names afterwards
        int warnings;                      // dot warnings while typing
    };
    // A real rename writes the extension as .JPG whatever it was before, so "a.jpg" left as it is
    // shows that no rename took place. A change of case alone counts as a new name. An empty or
    // dotted name closes the window without renaming.
    const Case cases[] = {
        {"CaseAlone", {{"img_0001.JPG"}}, "IMG_0001", {"IMG_0001.JPG"}, 0},
        {"CapitalExtension", {{"a.jpg"}}, "b", {"b.JPG"}, 0},
        {"Unchanged", {{"a.jpg"}}, std::nullopt, {"a.jpg"}, 0},
        {"RetypedUnchanged", {{"a.jpg"}}, "a", {"a.jpg"}, 0},
        {"Empty", {{"a.jpg"}}, "", {"a.jpg"}, 0},
        {"Dotted", {{"a.jpg"}}, "b.c", {"a.jpg"}, 1},
        {"Japanese", {{"a.jpg"}}, "夏の旅", {"夏の旅.JPG"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = Open(c.name, c.pictures);
        // An absent value leaves the text as the window filled it in, unlike an empty string,
        // which clears the field.
        if (c.typed) Form6->LabeledEdit1->SetText(*c.typed);
        Press(Qt::Key_Return);
        EXPECT_FALSE(Form6->Visible());
        EXPECT_TRUE(Form1->Enabled());
        EXPECT_EQ(Names(folder), c.after);
        ASSERT_EQ(modal_.Boxes.size(), static_cast<std::size_t>(c.warnings));
        for (const auto& box : modal_.Boxes) {
            EXPECT_EQ(box.Text, "拡張子は必要ありません");
            EXPECT_EQ(box.Caption, Application->Title());
        }
    }
}

TEST_F(RenameWindow, ATakenNameOrASlashIsRefusedAndTheWindowStays) {
    const std::string folder = Open("taken", {{"a.jpg"}, {"b.JPG"}});
    // The subfolder exists so that "sub/a" names a place a rename could reach. The refusal is then
    // due to the slash and not to a missing folder, and the folder must stay empty.
    temp_.MakeFolder("taken/sub");
    // Both names are tried in the same open window, which also shows that one refusal does not
    // spoil the next attempt.
    for (const char* typed : {"b", "sub/a"}) {
        SCOPED_TRACE(typed);
        modal_.Boxes.clear();
        Form6->LabeledEdit1->SetText(typed);
        Form6->BitBtn1->Click();
        ASSERT_EQ(modal_.Boxes.size(), 1u);
        EXPECT_EQ(modal_.Boxes[0].Text,
                  "ファイル名の変更ができません （同じ名前のファイルがあります）.");
        EXPECT_EQ(modal_.Boxes[0].Icon, biError);
        EXPECT_EQ(modal_.Boxes[0].Caption, Application->Title());
        EXPECT_TRUE(Form6->Visible());
        EXPECT_FALSE(Form1->Enabled());
        EXPECT_EQ(Form6->LabeledEdit1->Text(), typed);
        EXPECT_EQ(Names(folder), (std::vector<std::string>{"a.jpg", "b.JPG", "sub"}));
        EXPECT_TRUE(fs::is_empty(folder + "/sub"));
    }
    // Another try with a free name goes through.
    Form6->LabeledEdit1->SetText("c");
    Form6->BitBtn1->Click();
    EXPECT_FALSE(Form6->Visible());
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"b.JPG", "c.JPG", "sub"}));
}

// The list is read again and the same position shown, whichever file now stands there.
TEST_F(RenameWindow, TheSamePositionIsShownAfterwards) {
    const std::string folder = Open("sorted", {{"a.jpg"}, {"b.jpg"}, {"c.jpg"}}, 1);
    Form6->LabeledEdit1->SetText("z");
    Form6->BitBtn1->Click();
    // Renaming b.jpg to z.JPG sorts it last, so index 1 now holds c.jpg.
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(Form1->Label5->Caption(), "c.jpg");
    EXPECT_EQ(CurrentFileName, folder + "/c.jpg");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"a.jpg", "c.jpg", "z.JPG"}));
}

// A name that itself holds a dot warns as the window opens and at every change
// while a dot remains; OK renames only once every dot is gone.
TEST_F(RenameWindow, ADottedOldNameWarnsAtOnce) {
    // Gives the field another text beforehand, so that filling in the old name is sure to be a
    // change and to raise its warning.
    Form6->LabeledEdit1->SetText("something else");
    const std::string folder = Open("dotted", {{"trip.2003.jpg"}});
    EXPECT_EQ(OldFileName, "trip.2003");
    EXPECT_EQ(modal_.Boxes.size(), 1u);
    Form6->LabeledEdit1->SetText("trip.2004");
    EXPECT_EQ(modal_.Boxes.size(), 2u);
    // The dot is still there, so OK leaves the file alone. It also closes the window, which is why
    // it is opened again below.
    Form6->BitBtn1->Click();
    EXPECT_EQ(Names(folder), std::vector<std::string>{"trip.2003.jpg"});

    Form1->N9Click(Form1->N9);
    // Drops the warning that this second opening raised for the old name, so the check below sees
    // only the typed text.
    modal_.Boxes.clear();
    Form6->LabeledEdit1->SetText("trip-2003");
    EXPECT_TRUE(modal_.Boxes.empty());
    Form6->BitBtn1->Click();
    EXPECT_EQ(Names(folder), std::vector<std::string>{"trip-2003.JPG"});
}

TEST_F(RenameWindow, DesignOfTheWindow) {
    // With no border icons the title bar offers no close button. Equal width limits fix the width,
    // while the height may vary between 170 and 177.
    EXPECT_EQ(Form6->BorderIcons(), 0u);
    EXPECT_EQ(Form6->Constraints().MinWidth, 324);
    EXPECT_EQ(Form6->Constraints().MaxWidth, 324);
    EXPECT_EQ(Form6->Constraints().MinHeight, 170);
    EXPECT_EQ(Form6->Constraints().MaxHeight, 177);
    EXPECT_EQ(Form6->BitBtn1->Kind(), bkOK);
    EXPECT_TRUE(Form6->BitBtn1->Default());
    EXPECT_TRUE(Form6->BitBtn2->Cancel());
    EXPECT_EQ(Form6->BitBtn2->Caption(), "キャンセル");
    EXPECT_EQ(Form6->LabeledEdit1->EditLabel()->Caption(), "変更後のファイル名");
    EXPECT_EQ(
        Form6->LabeledEdit1->EditLabel()->Top() + Form6->LabeledEdit1->EditLabel()->Height() + 3,
        64);
    EXPECT_EQ(Form6->StaticText2->Caption(), "（拡張子はつけない）");
}

}  // namespace
