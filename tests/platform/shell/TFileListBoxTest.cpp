/*
 * Drives a file list box on a shown form, over a temporary folder, and checks its items, its
 * selection, the process's current directory and the change events. Calls to the control stand for
 * the program, while mouse, key and focus events sent to the Qt widget stand for the user. Both
 * paths end in the same ItemIndex, but only the user's selection, or a fresh reading of the
 * folder, raises OnChange. The handler logs the index each time, so -1 in the log marks a reading
 * and other numbers mark a selection. Error boxes are gathered by the scripted modal.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/shell/TFileListBox.h"
#include "platform/controls/TForm.h"
#include "platform/core/Errors.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Reads the control's own items, not the Qt rows; a test that cares about the rows checks
// View()->count() as well.
Names ItemsOf(const TFileListBox& list) {
    Names names;
    for (int i = 0; i < list.Count(); ++i) names.push_back((*list.Items())[i]);
    return names;
}

// Compares the folders themselves rather than their spelling, so a link within the temporary path
// does not matter. The folder has to exist, or fs::equivalent throws.
bool IsCurrentDir(const std::string& folder) { return fs::equivalent(fs::current_path(), folder); }

class TFileListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.MakeFile("b.jpg");
        folder_.MakeFile("A.JPG");
        folder_.MakeFile("c.Jpg");
        // With the mask *.jpg three names remain: A.JPG, b.jpg and c.Jpg. The hidden file, the
        // text file and the folder that is merely named like a picture are left out, and the
        // expected lists below count on this.
        folder_.MakeFile(".hidden.jpg");
        folder_.MakeFile("notes.txt");
        folder_.MakeFolder("album.jpg");
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 300, 400);
        list_ = new TFileListBox(form_.get());
        list_->SetParent(form_.get());
        list_->SetBounds(0, 0, 200, 300);
        // The points in the tests are worked out from rows 13 high, so a change here has to be
        // carried over to them.
        list_->SetItemHeight(13);
        list_->SetMask("*.jpg");
        list_->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, list_);
            // Stores the index as it is during the event, which shows that the selection is
            // already in place when the handler runs.
            changes_.push_back(list_->ItemIndex());
        };
        form_->Show();
    }

    // The cast is unchecked: it holds as long as the control's widget is a QListWidget.
    QListWidget* View() const { return static_cast<QListWidget*>(list_->Widget()); }
    QPoint RowPoint(int row) const { return View()->visualItemRect(View()->item(row)).center(); }

    void Press(QPoint at, Qt::MouseButton button) {
        // Qt's item views take mouse events through their viewport, whose coordinates
        // visualItemRect also uses. Key and focus events go to the view itself.
        QWidget* viewport = View()->viewport();
        const QPointF global = viewport->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        // The last two button arguments are the one that caused the event and those still held;
        // after a release none is held.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(View(), &press);
    }

    // The focus arriving by the Tab key, with nothing selected.
    void FocusWithNothingSelected() {
        list_->SetItemIndex(-1);
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(View(), &focus);
    }

    // The current directory belongs to the whole process, and entering a folder changes it, hence
    // a guard for each test.
    ScopedCurrentDir cwd_;
    ScriptedModal modal_;
    TempFolder folder_;
    std::unique_ptr<TForm> form_;
    // Created with the form as its owner; the fixture never deletes it.
    TFileListBox* list_ = nullptr;
    std::vector<int> changes_;
};

TEST_F(TFileListBoxTest, EnteringAFolderMakesItCurrentAndReadsItOnce) {
    list_->SetDirectory(folder_.Path());
    EXPECT_EQ(list_->Directory(), folder_.Path());
    EXPECT_TRUE(IsCurrentDir(folder_.Path()));
    EXPECT_EQ(ItemsOf(*list_), (Names{"A.JPG", "b.jpg", "c.Jpg"}));
    EXPECT_EQ(View()->count(), 3);
    EXPECT_EQ(list_->ItemIndex(), -1);
    EXPECT_EQ(changes_, std::vector<int>{-1});

    // A closing slash does not make it another folder, so no second -1 is logged.
    list_->SetDirectory(folder_.Path() + "/");
    EXPECT_EQ(changes_.size(), 1u) << "the same folder is not read again";
}

TEST_F(TFileListBoxTest, AFolderGivenRelativeIsEnteredByItsFullPath) {
    folder_.MakeFile("sub/one.jpg");
    // "sub" is resolved against the current directory, so the test has to stand in the parent
    // first.
    ASSERT_EQ(::chdir(folder_.Path().c_str()), 0);
    list_->SetDirectory("sub");
    EXPECT_EQ(list_->Directory(), folder_.PathOf("sub"));
    EXPECT_TRUE(IsCurrentDir(folder_.PathOf("sub")));
}

TEST_F(TFileListBoxTest, OnlyAnotherMaskReadsAgain) {
    list_->SetDirectory(folder_.Path());
    list_->SetMask("*.jpg");
    EXPECT_EQ(changes_.size(), 1u);
    list_->SetMask("*.TXT");
    EXPECT_EQ(ItemsOf(*list_), Names{"notes.txt"});
    // Matches none of the names. The list goes empty, and the reading still raises a change, the
    // third -1.
    list_->SetMask("K,Halvnro");
    EXPECT_EQ(list_->Count(), 0);
    EXPECT_EQ(changes_, (std::vector<int>{-1, -1, -1}));
}

TEST_F(TFileListBoxTest, AMaskWithoutAFolderReadsNothing) {
    list_->SetMask("*.txt");
    EXPECT_EQ(list_->Count(), 0);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(TFileListBoxTest, AFolderThatCannotBeEnteredChangesNothing) {
    const std::string other = folder_.MakeFolder("other");
    folder_.MakeFile("other/x.jpg");
    const std::string locked = folder_.MakeFolder("locked");
    ::chmod(locked.c_str(), 0);
    std::vector<std::string> bad = {folder_.PathOf("missing"), folder_.PathOf("notes.txt"), ""};
    if (::geteuid() != 0) bad.push_back(locked);  // root enters any folder

    list_->SetDirectory(folder_.Path());
    list_->SetItemIndex(1);
    // Moves away from the list's folder, so that a failed attempt which went back there, or into
    // the bad path, would be noticed.
    ASSERT_EQ(::chdir(other.c_str()), 0);
    changes_.clear();
    for (const std::string& path : bad) {
        EXPECT_THROW(list_->SetDirectory(path), EInOutError) << path;
        EXPECT_EQ(list_->Directory(), folder_.Path());
        EXPECT_EQ(ItemsOf(*list_), (Names{"A.JPG", "b.jpg", "c.Jpg"}));
        EXPECT_EQ(list_->ItemIndex(), 1);
        EXPECT_TRUE(IsCurrentDir(other)) << "the current directory stays";
    }
    EXPECT_TRUE(changes_.empty());
}

TEST_F(TFileListBoxTest, UpdateEntersAgainAndReadsWithNothingSelected) {
    list_->SetDirectory(folder_.Path());
    // The program's own selection logs nothing, so the two -1 entries at the end come from
    // SetDirectory and Update.
    list_->SetItemIndex(2);
    folder_.MakeFile("0.jpg");
    // Leaves the folder, so that only Update can have made it current again.
    ASSERT_EQ(::chdir("/"), 0);
    list_->Update();
    EXPECT_TRUE(IsCurrentDir(folder_.Path()));
    EXPECT_EQ(ItemsOf(*list_), (Names{"0.jpg", "A.JPG", "b.jpg", "c.Jpg"}));
    EXPECT_EQ(list_->ItemIndex(), -1);
    EXPECT_EQ(changes_, (std::vector<int>{-1, -1}));
}

TEST_F(TFileListBoxTest, UpdateOfAFolderThatHasGoneKeepsTheItems) {
    const std::string gone = folder_.MakeFolder("gone");
    folder_.MakeFile("gone/x.jpg");
    list_->SetDirectory(gone);
    // Steps out of the folder before it is removed, so the process is not left standing in a
    // deleted directory.
    ASSERT_EQ(::chdir(folder_.Path().c_str()), 0);
    fs::remove_all(gone);
    EXPECT_THROW(list_->Update(), EInOutError);
    EXPECT_EQ(ItemsOf(*list_), Names{"x.jpg"});
    EXPECT_EQ(changes_.size(), 1u);

    list_->SetMask("*.*");  // a new mask over a folder that has gone lists nothing
    EXPECT_EQ(list_->Count(), 0);
}

TEST_F(TFileListBoxTest, TheProgramsSelectionRaisesNoChange) {
    list_->SetDirectory(folder_.Path());
    changes_.clear();
    list_->SetItemIndex(1);
    EXPECT_EQ(list_->ItemIndex(), 1);
    EXPECT_EQ(View()->currentRow(), 1);
    EXPECT_EQ(list_->FileName(), folder_.Path() + "/b.jpg");
    // Three items have the indexes 0 to 2, so 3 is out of range: it clears the selection instead
    // of raising an error.
    list_->SetItemIndex(3);
    EXPECT_EQ(list_->ItemIndex(), -1);
    EXPECT_TRUE(View()->selectedItems().isEmpty());
    EXPECT_EQ(list_->FileName(), "");
    EXPECT_TRUE(changes_.empty());
}

TEST_F(TFileListBoxTest, TheUsersSelectionRaisesChange) {
    list_->SetDirectory(folder_.Path());
    changes_.clear();

    Press(RowPoint(1), Qt::LeftButton);
    EXPECT_EQ(changes_, std::vector<int>{1});
    Press(RowPoint(1), Qt::LeftButton);
    EXPECT_EQ(changes_.size(), 1u) << "the same item again is no change";
    Press(RowPoint(0), Qt::RightButton);
    // The three rows end at 13 * 3 = 39, so y = 43 lies in the empty space below them.
    Press(QPoint(5, 13 * 3 + 4), Qt::LeftButton);
    EXPECT_EQ(list_->ItemIndex(), 1) << "a right click or a click below the items selects nothing";
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);  // already on the last item: no change
    Key(Qt::Key_Up);
    // Click on 1, Down to 2, a second Down that goes nowhere, Up to 1: three changes from four
    // accepted actions.
    EXPECT_EQ(changes_, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(list_->ItemIndex(), 1);
    EXPECT_TRUE(modal_.Boxes.empty());
}

// Taking the focus makes no row current behind the program's back: the first
// key from an empty selection selects the first item (End the last).
TEST_F(TFileListBoxTest, WithNothingSelectedTheKeysStartFromTheFirstItem) {
    for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp}) {
        // From the second pass on this is the same folder and reads nothing; the helper below is
        // what empties the selection again.
        list_->SetDirectory(folder_.Path());
        FocusWithNothingSelected();
        changes_.clear();
        Key(key);
        EXPECT_EQ(list_->ItemIndex(), 0) << key;
        EXPECT_EQ(changes_, std::vector<int>{0}) << key;
        Key(Qt::Key_Down);
        EXPECT_EQ(list_->ItemIndex(), 1) << "then the keys move from the selection";
    }
    FocusWithNothingSelected();
    Key(Qt::Key_End);
    EXPECT_EQ(list_->ItemIndex(), 2);
}

TEST_F(TFileListBoxTest, AnErrorOfTheChangeHandlerIsShownAndTheListGoesOn) {
    list_->OnChange = [](TObject*) { throw Exception("読めません"); };
    list_->SetDirectory(folder_.Path());
    EXPECT_EQ(list_->Count(), 3);
    EXPECT_TRUE(IsCurrentDir(folder_.Path()));
    Press(RowPoint(0), Qt::LeftButton);
    EXPECT_EQ(list_->ItemIndex(), 0);
    // One box comes from the reading and one from the click. Each time the work was finished
    // although the handler threw, and the message was given a closing full stop.
    ASSERT_EQ(modal_.Boxes.size(), 2u);
    EXPECT_EQ(modal_.Boxes[0].Text, "読めません.");
    EXPECT_EQ(modal_.Boxes[1].Text, "読めません.");
}

TEST_F(TFileListBoxTest, ItemUnderAPoint) {
    list_->SetDirectory(folder_.Path());
    EXPECT_EQ(list_->ItemAtPos(Point(5, 0)), 0);
    // 13 + 12 = 25 is the last pixel line of row 1, which covers 13 to 25.
    EXPECT_EQ(list_->ItemAtPos(Point(5, 13 + 12)), 1);
    EXPECT_EQ(list_->ItemAtPos(Point(190, 13 + 1)), 1) << "a row spans the width";
    EXPECT_EQ(list_->ItemAtPos(Point(5, 13 * 2 + 1)), 2);
    EXPECT_EQ(list_->ItemAtPos(Point(5, 13 * 3 + 1)), -1);
    // With false as second argument a point below the items gives the item count, 3, instead of
    // -1.
    EXPECT_EQ(list_->ItemAtPos(Point(5, 13 * 3 + 1), false), 3);
    EXPECT_EQ(list_->ItemAtPos(Point(-1, -1)), -1);
}

TEST_F(TFileListBoxTest, TheContextPopupGetsTheClientPointOfTheItem) {
    list_->SetDirectory(folder_.Path());
    // ItemAtPos answers -1 for no item, so -2 left in place would mean that the handler never ran.
    int item = -2;
    list_->OnContextPopup = [&](TObject*, TPoint pos, bool& handled) {
        item = list_->ItemAtPos(pos);
        handled = true;
    };
    QWidget* viewport = View()->viewport();
    const QPoint at = RowPoint(2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    EXPECT_EQ(item, 2);
    // Asking for the popup over an item does not select it; a handler has to find the item from
    // the point.
    EXPECT_EQ(list_->ItemIndex(), -1);
}

}  // namespace
