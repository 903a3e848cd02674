/*
 * Drives a shell tree on a shown form, over a fake home, through its whole life: choosing a root,
 * reading folders on expansion, selecting, refreshing and drawing marks and icons. SetRoot
 * replaces the top node, selects it and opens it, and deeper nodes are read when first expanded.
 * Tests act either through the control or through events and calls on the Qt widget beneath, and
 * then compare both sides. The change handler logs the text of the selected node, which lets a
 * test check how many changes were raised as well as their order. Errors are either thrown to the
 * caller or end up as boxes in the scripted modal.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include "platform/controls/TForm.h"
#include "platform/core/Errors.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Gives the children read so far; a node that was never expanded yields an empty list, whatever
// its folder holds.
Texts ChildTexts(const TTreeNode* node) {
    Texts texts;
    for (int i = 0; i < node->Count(); ++i) texts.push_back(node->Item(i)->Text());
    return texts;
}

// Returns null when no child has the text, so a test that is unsure of the child has to check
// before using it.
TTreeNode* Child(const TTreeNode* node, const std::string& text) {
    for (int i = 0; i < node->Count(); ++i)
        if (node->Item(i)->Text() == text) return node->Item(i);
    return nullptr;
}

// Works byte by byte, which suits the ASCII names used here. The lambda takes unsigned char
// because toupper is undefined for negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A tree on a form, over a fake home whose desktop holds a few folders.
class TShellTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.MakeFolder("home/Desktop/beta");
        root_.MakeFolder("home/Desktop/Alpha/inner");
        // This hidden folder and the photo below are there to be left out; no expected list
        // contains them.
        root_.MakeFolder("home/Desktop/.secret");
        root_.MakeFile("home/Desktop/photo.jpg");
        root_.MakeFolder("home/Pictures/2003");
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 300, 400);
        tree_ = new TShellTreeView(form_.get());
        tree_->SetParent(form_.get());
        tree_->SetBounds(0, 0, 250, 350);
        tree_->OnChange = [this](TObject* sender, TTreeNode* node) {
            EXPECT_EQ(sender, tree_);
            // The selection has to be in place before the event is raised, so a handler may rely
            // on Selected() as well as on its argument.
            EXPECT_EQ(node, tree_->Selected());
            changes_.push_back(node == nullptr ? "(none)" : node->Text());
        };
        form_->Show();
    }

    std::string Home() const { return root_.PathOf("home"); }
    QTreeWidget* View() const { return static_cast<QTreeWidget*>(tree_->Widget()); }

    // Initialised in declaration order: the environment members are built from root_, and the home
    // exists before SetUp fills it.
    TempFolder root_;
    std::string made_ = root_.MakeFolder("home");
    ScopedEnv home_{"HOME", Home()};
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
    ScriptedModal modal_;
    std::unique_ptr<TForm> form_;
    TShellTreeView* tree_ = nullptr;
    Texts changes_;
};

TEST_F(TShellTreeViewTest, TheDesktopHoldsItsFoldersThenHomeThenTheComputer) {
    tree_->SetRoot("rfDesktop");
    TTreeNode* desktop = tree_->TopNode();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(View()->topLevelItemCount(), 1);
    EXPECT_EQ(tree_->Selected(), desktop);
    EXPECT_TRUE(desktop->Expanded());
    EXPECT_EQ(tree_->Path(), Home() + "/Desktop");
    // A new root raises exactly one change, for its top node; opening that node adds none.
    EXPECT_EQ(changes_, Texts{"デスクトップ"});

    EXPECT_EQ(ChildTexts(desktop), (Texts{"Alpha", "beta", "home", "コンピューター"}));
    TTreeNode* computer = desktop->Item(3);
    EXPECT_EQ(computer->Kind(), ShellNodeKind::Computer);
    // The computer has no path of its own; expanding it gives the file system root as its one
    // child.
    EXPECT_EQ(computer->Path(), "");
    computer->Expand();
    ASSERT_EQ(computer->Count(), 1);
    EXPECT_EQ(computer->Item(0)->Path(), "/");
}

TEST_F(TShellTreeViewTest, FoldersAreReadWhenANodeIsFirstExpanded) {
    tree_->SetRoot(Home());
    TTreeNode* desktop = Child(tree_->TopNode(), "Desktop");
    ASSERT_NE(desktop, nullptr);
    // Made after SetRoot but before Desktop is expanded. That gamma shows up below proves that the
    // listing is taken at the expansion and not in advance.
    root_.MakeFolder("home/Desktop/gamma");
    EXPECT_EQ(desktop->Count(), 0) << "nothing read before the first expansion";
    // The first child of the home is Desktop. Expanding the Qt item, not the node, shows that the
    // tree also reads when the widget starts it.
    View()->expandItem(View()->topLevelItem(0)->child(0));  // as the user's click does
    EXPECT_EQ(ChildTexts(desktop), (Texts{"Alpha", "beta", "gamma"}));

    root_.MakeFolder("home/Desktop/delta");
    // Closing and opening does not read again, so delta stays out; Refresh is the way to pick it
    // up.
    desktop->Collapse();
    desktop->Expand();
    EXPECT_EQ(ChildTexts(desktop), (Texts{"Alpha", "beta", "gamma"}))
        << "read once, until a refresh";
}

TEST_F(TShellTreeViewTest, AFolderThatCannotBeReadWhenExpandedShowsTheErrorAndNoFolders) {
    tree_->SetRoot(Home() + "/Desktop");
    // The node for beta was listed when the root was set, so it outlives its folder. The error can
    // only come up when the node is expanded, and it goes to a box since no caller is there to
    // catch it.
    fs::remove_all(root_.PathOf("home/Desktop/beta"));
    View()->expandItem(View()->topLevelItem(0)->child(1));
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(tree_->TopNode()->Item(1)->Count(), 0);
}

TEST_F(TShellTreeViewTest, TheRootItAlreadyHasInAnyCaseChangesNothing) {
    tree_->SetRoot("rfDesktop");
    TTreeNode* top = tree_->TopNode();
    tree_->SetRoot("RFDESKTOP");
    // The same node pointer means that the tree was not rebuilt, so nodes held by the program stay
    // valid. Root() also keeps the spelling it was first given.
    EXPECT_EQ(tree_->TopNode(), top);
    EXPECT_EQ(tree_->Root(), "rfDesktop");

    tree_->SetRoot(Home() + "/Pictures");
    top = tree_->TopNode();
    EXPECT_EQ(top->Text(), "Pictures");
    EXPECT_EQ(ChildTexts(top), Texts{"2003"});
    // The whole path is raised, not just its last part. No such folder exists, so the text counts
    // as the present root in another case rather than as a missing one.
    tree_->SetRoot(Upper(Home() + "/Pictures"));
    EXPECT_EQ(tree_->TopNode(), top);
    EXPECT_EQ(changes_, (Texts{"デスクトップ", "Pictures"}));
}

TEST_F(TShellTreeViewTest, TwoFoldersThatDifferOnlyInCaseAreTwoRoots) {
    const std::string upper = root_.MakeFolder("home/Photos");
    const std::string lower = root_.MakeFolder("home/photos");
    tree_->SetRoot(upper);
    tree_->SetRoot(lower);
    EXPECT_EQ(tree_->Path(), lower);
    // Both folders exist here, so the second call is a real change of root and raises its own
    // event.
    EXPECT_EQ(changes_, (Texts{"Photos", "photos"}));
}

TEST_F(TShellTreeViewTest, AnErrorOfTheChangeHandlerIsShownAndTheNewRootStands) {
    tree_->OnChange = [](TObject*, TTreeNode*) { throw EInOutError("開けません"); };
    tree_->SetRoot("rfDesktop");  // as while a window builds its components
    EXPECT_EQ(tree_->Root(), "rfDesktop");
    // The handler runs after the root and the selection have been set; its error is shown and
    // undoes neither.
    EXPECT_EQ(tree_->Selected(), tree_->TopNode());
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, "開けません.");
}

TEST_F(TShellTreeViewTest, ARootThatCannotBeOpenedKeepsTheOldOne) {
    tree_->SetRoot(Home());
    TTreeNode* top = tree_->TopNode();
    EXPECT_THROW(tree_->SetRoot(Home() + "/missing"), EInOutError);
    EXPECT_THROW(tree_->SetRoot(""), EInOutError);
    EXPECT_EQ(tree_->TopNode(), top);
    EXPECT_EQ(tree_->Root(), Home());
    // The one entry comes from the first SetRoot; the two refused roots raised nothing.
    EXPECT_EQ(changes_.size(), 1u);
}

// A root given while the window is being made (its design root) is reported
// instead of raised, so that the window, and the program, are made all the same.
TEST_F(TShellTreeViewTest, ARootThatCannotBeOpenedWhileTheWindowIsMadeIsReported) {
    // Loading is a state of TWinControl as a whole, not of this tree, so it has to be ended again
    // before the test is over.
    TWinControl::BeginLoading();
    EXPECT_NO_THROW(tree_->SetRoot(Home() + "/missing"));
    TWinControl::EndLoading(nullptr);
    // Looked at after EndLoading, so the test does not settle whether the box appears at once or
    // when loading ends.
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_NE(modal_.Boxes[0].Text.find(Home() + "/missing"), std::string::npos);
    EXPECT_EQ(tree_->Root(), "");
    EXPECT_TRUE(changes_.empty());
}

TEST_F(TShellTreeViewTest, PersonalIsTheDocumentsFolderElseHome) {
    tree_->SetRoot("rfPersonal");
    EXPECT_EQ(tree_->Path(), Home());
    root_.MakeFile("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Pictures\"\n");
    // Giving rfPersonal again while it is the root would change nothing. Going through rfDesktop
    // makes the tree look up the documents folder anew.
    tree_->SetRoot("rfDesktop");
    tree_->SetRoot("rfPersonal");
    EXPECT_EQ(tree_->Path(), Home() + "/Pictures");
}

TEST_F(TShellTreeViewTest, TheUsersSelectionRaisesChangeThroughTheDispatchPoint) {
    tree_->SetRoot(Home() + "/Desktop");
    changes_.clear();
    QWidget* viewport = View()->viewport();
    // Alpha is row 0 under the desktop folder and beta row 1, so the click lands on beta and the
    // later Up key leads to Alpha.
    const QPoint at = View()->visualItemRect(View()->topLevelItem(0)->child(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_EQ(changes_, Texts{"beta"});
    EXPECT_EQ(tree_->Path(), Home() + "/Desktop/beta");

    tree_->OnChange = [](TObject*, TTreeNode*) { throw Exception("だめ"); };
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(View(), &up);
    // The throwing handler costs a box, but the selection has still moved to Alpha.
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, "だめ.");
    EXPECT_EQ(tree_->Selected()->Text(), "Alpha");
}

TEST_F(TShellTreeViewTest, SelectingAPathOpensTheWayToIt) {
    tree_->SetRoot("rfDesktop");
    changes_.clear();
    tree_->SetPath(Home() + "/Pictures/2003");
    EXPECT_EQ(tree_->Path(), Home() + "/Pictures/2003");
    // The desktop is level 0, home 1, Pictures 2 and 2003 3. The way leads through the home node,
    // as the folder does not lie under Desktop.
    EXPECT_EQ(tree_->Selected()->Level(), 3);
    EXPECT_TRUE(tree_->Selected()->Parent()->Expanded());
    // The nodes opened on the way are not selected in turn, so there is one change and not four.
    EXPECT_EQ(changes_, Texts{"2003"});

    const std::string outside = root_.MakeFolder("elsewhere");  // only the computer leads there
    tree_->SetPath(outside);
    EXPECT_EQ(tree_->Path(), outside);
    EXPECT_THROW(tree_->SetPath(Home() + "/missing"), EInOutError);
    // A path that cannot be found leaves the earlier selection alone.
    EXPECT_EQ(tree_->Path(), outside);
}

TEST_F(TShellTreeViewTest, RefreshShowsTheFoldersAsTheyNowAre) {
    tree_->SetRoot(Home());
    TTreeNode* desktop = Child(tree_->TopNode(), "Desktop");
    desktop->Expand();
    TTreeNode* alpha = Child(desktop, "Alpha");
    alpha->Expand();
    // beta is selected and then removed from disk, which leaves the refresh to find another node
    // to select. Its old node must not be used after that.
    tree_->SetSelected(Child(desktop, "beta"));
    changes_.clear();

    fs::remove_all(root_.PathOf("home/Desktop/beta"));
    root_.MakeFolder("home/Desktop/Between");
    root_.MakeFolder("home/Desktop/Alpha/second");
    root_.MakeFolder("home/Desktop/.hidden");
    tree_->Refresh(tree_->TopItem());

    // Between is new, beta is gone and .hidden is left out, as in a first reading.
    EXPECT_EQ(ChildTexts(desktop), (Texts{"Alpha", "Between"}));
    EXPECT_EQ(Child(desktop, "Alpha"), alpha) << "nodes still there are kept";
    EXPECT_TRUE(alpha->Expanded());
    // The refresh goes down into open nodes too: second is found inside Alpha, two levels below
    // the top.
    EXPECT_EQ(ChildTexts(alpha), (Texts{"inner", "second"}));
    EXPECT_EQ(tree_->Selected(), desktop) << "the selection goes to the nearest remaining parent";
    // Losing the selected node counts as a single change, to its parent.
    EXPECT_EQ(changes_, Texts{"Desktop"});
}

TEST_F(TShellTreeViewTest, ADoubleClickRaisesOnDblClick) {
    tree_->SetRoot(Home());
    int clicks = 0;
    tree_->OnDblClick = [&](TObject*) { ++clicks; };
    QWidget* viewport = View()->viewport();
    const QPoint at = View()->visualItemRect(View()->topLevelItem(0)).center();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    EXPECT_EQ(clicks, 1);
}

// The program refreshes the tree on a double click; the click must not then
// act again on the row that the refresh moved under the pointer.
TEST_F(TShellTreeViewTest, ADoubleClickActsOnceWhenItsRefreshMovesTheRows) {
    tree_->SetRoot(Home());
    TTreeNode* desktop = Child(tree_->TopNode(), "Desktop");
    desktop->Expand();
    int clicks = 0;
    tree_->OnDblClick = [&](TObject*) {
        ++clicks;
        tree_->Refresh(tree_->TopItem());
    };
    TTreeNode* beta = Child(desktop, "beta");
    // Home holds Desktop as child 0, and Desktop holds Alpha and beta, so this is the row of beta;
    // the check that follows guards the indexes.
    QTreeWidgetItem* betaItem = View()->topLevelItem(0)->child(0)->child(1);
    ASSERT_EQ(betaItem->text(0), "beta");
    QWidget* viewport = View()->viewport();
    // Taken once, before the refresh. Afterwards Aardvark pushes each later row down by one, so
    // the same point lies on Alpha, and a late selection by the click would show up as a change.
    const QPointF at(View()->visualItemRect(betaItem).center());
    const QPointF global = viewport->mapToGlobal(at);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Sent in the order Qt uses for a real double click: press, release, double click, release.
    // The first pair selects beta, and its change is cleared from the log.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    ASSERT_EQ(tree_->Selected(), beta);
    changes_.clear();

    root_.MakeFolder("home/Desktop/Aardvark");  // a row above beta after the refresh
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ChildTexts(desktop), (Texts{"Aardvark", "Alpha", "beta"}));
    EXPECT_EQ(tree_->Selected(), beta);
    EXPECT_TRUE(changes_.empty());
}

// A node shows the expand mark only when its folder holds a folder that the
// tree would show; the mark follows a refresh.
TEST_F(TShellTreeViewTest, ExpandMarksOnlyWhereThereAreSubfolders) {
    root_.MakeFolder("home/Desktop/hiddenOnly/.inner");
    root_.MakeFile("home/Desktop/filesOnly/a.jpg");
    root_.MakeFolder("home/Desktop/linked");
    // A link to a folder counts as a subfolder, so linked gets a mark although it holds no real
    // folder.
    fs::create_symlink(root_.PathOf("home/Pictures"), root_.PathOf("home/Desktop/linked/pics"));
    tree_->SetRoot("rfDesktop");
    // Looks at the Qt item, since the mark is a matter of its indicator policy and not of children
    // already read. An absent node gives "missing", which fails the comparison with a clear text.
    const auto marked = [this](const std::string& text) {
        const TTreeNode* node = Child(tree_->TopNode(), text);
        if (node == nullptr) return std::string("missing");
        QTreeWidgetItem* item = nullptr;
        QTreeWidgetItem* top = View()->topLevelItem(0);
        for (int i = 0; i < top->childCount(); ++i)
            if (top->child(i)->text(0) == QString::fromStdString(text)) item = top->child(i);
        return std::string(item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ? "mark"
                                                                                          : "none");
    };
    EXPECT_EQ(marked("Alpha"), "mark");
    EXPECT_EQ(marked("beta"), "none");
    EXPECT_EQ(marked("hiddenOnly"), "none");
    EXPECT_EQ(marked("filesOnly"), "none");
    EXPECT_EQ(marked("linked"), "mark");
    EXPECT_EQ(marked("home"), "mark");
    // Its mark does not come from a folder on disk, as the computer has no path; it stands for the
    // child "/".
    EXPECT_EQ(marked("コンピューター"), "mark");

    root_.MakeFolder("home/Desktop/beta/new");
    // beta was never expanded, yet refreshing from the top looks at its folder again and gives it
    // the mark.
    tree_->Refresh(tree_->TopItem());
    EXPECT_EQ(marked("beta"), "mark");
}

// The icons go from the nodes already read and stay off for nodes read later.
TEST_F(TShellTreeViewTest, ShellImagesCanBeSwitchedOff) {
    tree_->SetRoot("rfDesktop");
    TTreeNode* desktop = tree_->TopNode();
    EXPECT_TRUE(tree_->ShellImages());
    EXPECT_FALSE(View()->topLevelItem(0)->icon(0).isNull());
    tree_->SetShellImages(false);
    EXPECT_TRUE(View()->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(View()->topLevelItem(0)->child(0)->icon(0).isNull());
    // Alpha is read while the icons are off, so its child inner is created without one.
    Child(desktop, "Alpha")->Expand();
    EXPECT_TRUE(View()->topLevelItem(0)->child(0)->child(0)->icon(0).isNull());
    tree_->SetShellImages(true);
    // Switching on again also reaches inner, which had never had an icon.
    EXPECT_FALSE(View()->topLevelItem(0)->child(0)->child(0)->icon(0).isNull());
}

}  // namespace
