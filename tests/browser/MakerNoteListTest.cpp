#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/Unit3.h"
#include "browser/forms/Form3.h"
#include "exif/MakerNoteLister.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TListBox.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPopupMenu.h"
#include "tests/browser/MainWindowFixture.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

namespace {

class MakerNoteList : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Application->CreateForm(Form3);
        ASSERT_NE(Form3, nullptr);
    }

    void TearDown() override {
        delete Form3;
        Form3 = nullptr;
        MainWindowFixture::TearDown();
    }

    // A folder of links to the shared real camera files; empty when there are none.
    std::string RealFilesFolder(const std::string& name) {
        const std::string folder = temp_.MakeFolder(name);
        for (const auto& file : ExifFixture::RealCameraFiles())
            std::filesystem::create_symlink(file, folder + "/" + file.filename().string());
        return folder;
    }

    // "Canon Exif IFD List..." chosen in the bottom panel's menu.
    void ChooseList() {
        modal_.Choose(Form1->CanonExifIFDList);
        Form1->PopupMenu3->Popup(100, 100);
    }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const TStrings* items = Form3->ListBox1->Items();
        for (int i = 0; i < items->Count(); ++i) lines.push_back((*items)[i]);
        return lines;
    }

    // What the lines must be: each file of the list whose maker note renders,
    // its name followed by the rendering.
    static std::vector<std::string> ExpectedLines(const std::string& folder) {
        std::vector<std::string> lines;
        const TStrings* files = Form1->FileListBox1->Items();
        for (int i = 0; i < files->Count(); ++i) {
            std::string text;
            MakerNoteLister::ListCanonMakerNote(folder + "/" + (*files)[i], text);
            if (!text.empty()) lines.push_back((*files)[i] + text);
        }
        return lines;
    }
};

TEST_F(MakerNoteList, WindowAsDesigned) {
    EXPECT_EQ(Form3->Caption(), "Canon EOS EXIF List");
    EXPECT_EQ(Form3->Width(), Form3Design::Width);
    EXPECT_EQ(Form3->Height(), Form3Design::Height);
    EXPECT_EQ(Form3->Position(), poScreenCenter);
    EXPECT_EQ(Form3->BorderStyle(), bsSizeable);
    EXPECT_EQ(Form3->BorderIcons(), biSystemMenu | biMaximize);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form3->ListBox1->Align(), alClient);
    EXPECT_EQ(Form3->ListBox1->ItemHeight(), 12);
    EXPECT_EQ(Form3->ListBox1->ScrollWidth(), 5000);
    EXPECT_EQ(Form3->ListBox1->Font()->Name(), "ＭＳ ゴシック");
}

// Only the listed Canon models get a line, in the order of the file list;
// a second run replaces the lines.
TEST_F(MakerNoteList, ListsTheListedModelsOfTheFolder) {
    if (ExifFixture::RealCameraFiles().empty())
        GTEST_SKIP() << "no real camera files in " << TestDataFolder();
    const std::string folder = RealFilesFolder("real");
    ChooseFolder(folder);
    ChooseList();
    EXPECT_TRUE(modal_.Boxes.empty());
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->WindowState(), wsNormal);
    EXPECT_EQ(Form3->Caption(), "Canon Exif IFD");
    EXPECT_EQ(Form3->ListBox1->ScrollWidth(), 8000);
    EXPECT_TRUE(Form1->Enabled());

    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines, ExpectedLines(folder));
    ASSERT_EQ(lines.size(), 2u);  // the D30 and the 10D; no other model
    EXPECT_EQ(lines[0].rfind("canon-eos-10d-shifted.jpg[", 0), 0u);
    EXPECT_EQ(lines[1].rfind("canon-eos-d30.jpg[1:3:", 0), 0u);

    ChooseList();
    EXPECT_EQ(Lines(), lines);
}

// A folder without a listed camera: the window opens, empty.
TEST_F(MakerNoteList, NoListedCameraGivesAnEmptyList) {
    ChooseFolder(MakeNumberedFolder("plain", 3));
    Form3->ListBox1->Items()->Add("an old line");
    ChooseList();
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->Caption(), "Canon Exif IFD");
    EXPECT_TRUE(Lines().empty());
}

// A file gone since the list was read ends the command at that file: the
// error box, the lines before it kept, the window not shown.
TEST_F(MakerNoteList, FileGoneEndsTheCommandWithTheLinesSoFar) {
    if (ExifFixture::RealCameraFiles().empty())
        GTEST_SKIP() << "no real camera files in " << TestDataFolder();
    const std::string folder = RealFilesFolder("real");
    ChooseFolder(folder);
    std::filesystem::remove(folder + "/canon-ixus.jpg");  // after the D30 in the list
    ChooseList();
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Icon, biError);
    EXPECT_NE(modal_.Boxes[0].Text.find("canon-ixus.jpg"), std::string::npos)
        << modal_.Boxes[0].Text;
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("canon-eos-d30.jpg[1:3:", 0), 0u);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form3->Caption(), "Canon EOS EXIF List");
    EXPECT_EQ(Form3->ListBox1->ScrollWidth(), 5000);
}

// A maker-note text with bytes that are no valid text keeps its line.
TEST_F(MakerNoteList, TextThatIsNoValidUtf8KeepsItsLine) {
    const std::string folder = temp_.MakeFolder("odd");
    ExifFixture::TExifFile file;
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS D30");
    file.MakerNote().Text(6, "\x83J\x83\x81\x83\x89");  // "カメラ" in Shift-JIS
    file.Write(folder + "/odd.jpg");
    ChooseFolder(folder);
    ChooseList();
    EXPECT_TRUE(modal_.Boxes.empty());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("odd.jpg[6:2:7]", 0), 0u) << lines[0];
    const std::string shown = TListBox::DisplayText(lines[0]);
    EXPECT_NE(shown.find("\xEF\xBF\xBDJ"), std::string::npos) << shown;
}

// Closing hides the window with its lines; the main window stays usable.
TEST_F(MakerNoteList, ClosingHidesAndKeepsTheLines) {
    ChooseFolder(MakeNumberedFolder("plain", 1));
    ChooseList();
    Form3->ListBox1->Items()->Add("kept");
    Form3->Close();
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(Form1->Enabled());
}

// The lines are a snapshot: another folder leaves them alone. The command
// brings a maximized list window back to its normal size, whether it was
// left open or closed maximized.
TEST_F(MakerNoteList, SnapshotKeptAndMaximizedWindowBackToNormal) {
    ChooseFolder(MakeNumberedFolder("plain", 1));
    ChooseList();
    Form3->ListBox1->Items()->Add("kept");
    ChooseFolder(MakeNumberedFolder("other", 2));
    EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});

    Form3->SetWindowState(wsMaximized);
    ASSERT_EQ(Form3->WindowState(), wsMaximized);
    ChooseList();
    EXPECT_EQ(Form3->WindowState(), wsNormal);
    EXPECT_TRUE(Lines().empty());

    Form3->SetWindowState(wsMaximized);
    Form3->Close();
    ChooseList();
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->WindowState(), wsNormal);
}

}  // namespace
