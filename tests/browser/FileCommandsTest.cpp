/*
 * Runs the main window's open, copy, shortcut and reload handlers directly and checks what reaches
 * the disk, the desktop's opener and the message boxes. The handlers work from shared state,
 * CurrentFileName and CopyFolder, so a test first chooses a folder, which sets the former, and
 * assigns the latter itself. Opened paths are collected in opened_ and boxes in modal_.Boxes,
 * while openerWorks_ decides whether opening succeeds. Copies and links are real files below
 * temp_.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "browser/Unit1Files.h"
#include "platform/controls/TLabel.h"
#include "tests/browser/SecondaryWindowsFixture.h"

namespace fs = std::filesystem;

namespace {

// symlink_status does not follow links, so a link whose target is missing still counts as
// existing.
bool Exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

class FileCommands : public SecondaryWindowsFixture {
protected:
    // A folder of two pictures chosen in the tree, so the first is the current file.
    void ShowPictures() {
        pictures_ = MakeFolder("pictures", {{"IMG_0001.JPG"}, {"IMG_0002.JPG"}});
        ChooseFolder(pictures_);
        // ASSERT_EQ leaves the enclosing function with a plain return, so this helper has to stay
        // void.
        ASSERT_EQ(CurrentFileName, pictures_ + "/IMG_0001.JPG");
    }
    std::string pictures_;
};

TEST_F(FileCommands, NothingHappensBeforeTheFirstFileOrWithoutACopyFolder) {
    ChooseFolder(temp_.MakeFolder("empty"));
    ASSERT_EQ(CurrentFileName, "");
    // With a usable copy folder set, only the empty CurrentFileName can hold back the next three
    // clicks. Clearing the folder afterwards does the same job for N25.
    CopyFolder = temp_.MakeFolder("copies");
    Form1->N1Click(Form1->N1);
    Form1->N4Click(Form1->N4);
    Form1->N12Click(Form1->N12);
    CopyFolder.clear();
    Form1->N25Click(Form1->N25);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(modal_.Boxes.empty());
    EXPECT_TRUE(fs::is_empty(temp_.PathOf("copies")));
}

TEST_F(FileCommands, OpeningGoesToTheDesktopsOpenerAndAFailureIsSaid) {
    ShowPictures();
    CopyFolder = temp_.MakeFolder("copies");
    Form1->N1Click(Form1->N1);
    Form1->N25Click(Form1->N25);
    EXPECT_EQ(opened_, (std::vector<std::string>{CurrentFileName, CopyFolder}));
    EXPECT_TRUE(modal_.Boxes.empty());

    openerWorks_ = false;
    Form1->N1Click(Form1->N1);
    Form1->N25Click(Form1->N25);
    // The leading :: reaches the global FileCommands that holds the texts; without it the name
    // means the fixture class.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{::FileCommands::OpenFileFailedText,
                                                    ::FileCommands::OpenFolderFailedText}));
}

TEST_F(FileCommands, CopyNeverOverwrites) {
    ShowPictures();
    const std::string original = FileBytes(CurrentFileName);
    struct Case {
        const char* name;
        std::function<std::string()> copyFolder;  // prepares the folder and returns it
        const char* box;                          // nullptr: none
        bool copied;
    };
    // Kept as a std::string so that the comparison with c.box below looks at the characters and
    // not at two pointers.
    const std::string warning = ::FileCommands::ExistsText;
    const std::string failure = ::FileCommands::CopyFailedText;
    const Case cases[] = {
        {"IntoAnotherFolder", [&] { return temp_.MakeFolder("a"); }, nullptr, true},
        {"FolderEndingInASlash", [&] { return temp_.MakeFolder("b") + "/"; }, nullptr, true},
        {"OntoAnExistingName",
         [&] {
             temp_.MakeFile("c/IMG_0001.JPG", "the user's own");
             return temp_.PathOf("c");
         },
         ::FileCommands::ExistsText, false},
        {"IntoItsOwnFolder", [&] { return pictures_; }, ::FileCommands::ExistsText, false},
        {"FolderMissing", [&] { return temp_.PathOf("missing"); }, ::FileCommands::CopyFailedText,
         false},
        // The name is free when tested and taken when the copy starts, as when another
        // program makes the file in between: a link to nowhere passes the test.
        {"NameTakenAfterTheTest",
         [&] {
             temp_.MakeFolder("d");
             fs::create_symlink(temp_.PathOf("d/elsewhere.JPG"), temp_.PathOf("d/IMG_0001.JPG"));
             return temp_.PathOf("d");
         },
         ::FileCommands::CopyFailedText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modal_.Boxes.clear();
        // The folder has to be prepared before the destination is read: OntoAnExistingName puts
        // its file there in this call.
        CopyFolder = c.copyFolder();
        const std::string destination = fs::path(CopyFolder) / "IMG_0001.JPG";
        // Taken before the click, so a refused copy must leave the same bytes, "the user's own" in
        // OntoAnExistingName.
        const std::string before = FileBytes(destination);
        Form1->N12Click(Form1->N12);
        if (c.box == nullptr) {
            EXPECT_TRUE(modal_.Boxes.empty());
        } else {
            ASSERT_EQ(modal_.Boxes.size(), 1u);
            EXPECT_EQ(modal_.Boxes[0].Text, c.box);
            const bool isWarning = c.box == warning;
            EXPECT_EQ(modal_.Boxes[0].Caption, isWarning ? "警告" : Application->Title());
            EXPECT_EQ(modal_.Boxes[0].Icon, isWarning ? biWarning : biNone);
            EXPECT_EQ(modal_.Boxes[0].Buttons, (std::vector<std::string>{"OK"}));
        }
        EXPECT_EQ(FileBytes(destination), c.copied ? original : before);
    }
    EXPECT_EQ(FileBytes(pictures_ + "/IMG_0001.JPG"), original);
    // Had the copy written through the dangling link, its target would now exist.
    EXPECT_FALSE(Exists(temp_.PathOf("d/elsewhere.JPG")));
}

TEST(ShortcutNames, ExtensionReplacedByLnk) {
    // Only the last extension goes, so trip.2003.jpg keeps .2003, and a name without a dot just
    // gains .lnk.
    const std::pair<const char*, const char*> cases[] = {
        {"IMG_0001.JPG", "IMG_0001.lnk"},
        {"trip.2003.jpg", "trip.2003.lnk"},
        {"noextension", "noextension.lnk"},
        {"写真.jpeg", "写真.lnk"},
    };
    for (const auto& [name, shortcut] : cases)
        EXPECT_EQ(::FileCommands::ShortcutName(name), shortcut) << name;
}

TEST_F(FileCommands, ShortcutIsALinkThatReplacesOnlyAnEarlierLink) {
    ShowPictures();
    CopyFolder = temp_.MakeFolder("copies");
    const std::string link = CopyFolder + "/IMG_0001.lnk";
    Form1->N4Click(Form1->N4);
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), CurrentFileName);

    // An earlier link of that name, pointing elsewhere, is replaced without a question.
    fs::remove(link);
    // Removing a link leaves its target alone. This one points at the second picture, so reading
    // back the first proves that the click replaced it.
    fs::create_symlink(pictures_ + "/IMG_0002.JPG", link);
    Form1->N4Click(Form1->N4);
    EXPECT_EQ(fs::read_symlink(link), CurrentFileName);

    // A file of the user's under that name stays, and nothing is said.
    fs::remove(link);
    temp_.MakeFile("copies/IMG_0001.lnk", "not a link");
    Form1->N4Click(Form1->N4);
    EXPECT_EQ(FileBytes(link), "not a link");
    CopyFolder = temp_.PathOf("missing");
    Form1->N4Click(Form1->N4);
    EXPECT_TRUE(modal_.Boxes.empty());
    // The user's file is the one entry left, so neither the replacing nor the refused click left
    // anything beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.PathOf("copies")), {}), 1);
}

TEST_F(FileCommands, ReloadShowsTheSelectedFileAgain) {
    ShowPictures();
    // Selected by the program, so nothing was shown for it yet.
    Form1->FileListBox1->SetItemIndex(1);
    // CurrentFileName still names the first picture here; the reload has to go by the list's
    // selection, index 1.
    Form1->N26Click(Form1->N26);
    EXPECT_EQ(Form1->Label5->Caption(), "IMG_0002.JPG");
    EXPECT_EQ(CurrentFileName, pictures_ + "/IMG_0002.JPG");
}

}  // namespace
