/*
 * Exercises the nodes that a folder tree is built from: TopNode turns a root name or a path into a
 * node, Children lists what lies under it, and SameRoot tells whether two root texts mean the same
 * root. The fixture points HOME at a temporary home, so the desktop and personal roots resolve
 * inside it. Tests lay out folders first and then ask for nodes, since the answers depend on what
 * is on disk at that moment.
 */
#include <gtest/gtest.h>

#include "platform/shell/FolderListing.h"
#include "platform/shell/ShellNodes.h"
#include "platform/core/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> Captions(const std::vector<ShellNode>& nodes) {
    std::vector<std::string> captions;
    for (const ShellNode& node : nodes) captions.push_back(node.Caption);
    return captions;
}

class ShellNodesTest : public ::testing::Test {
protected:
    std::string Home() const { return root_.PathOf("home"); }

    // The later members take their values from root_, and members are initialised in declaration
    // order, so root_ comes first.
    TempFolder root_;
    std::string made_ = root_.MakeFolder("home");
    ScopedEnv home_{"HOME", Home()};
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(ShellNodesTest, DesktopHoldsItsSubfoldersThenHomeThenTheComputer) {
    root_.MakeFolder("home/Desktop/beta");
    root_.MakeFolder("home/Desktop/Alpha");
    // Neither this hidden folder nor the photo below becomes a node: the four children are Alpha,
    // beta, the home and the computer.
    root_.MakeFolder("home/Desktop/.trash");
    root_.MakeFile("home/Desktop/photo.jpg");

    const ShellNode desktop = ShellNodes::TopNode("rfDesktop");
    EXPECT_EQ(desktop.Kind, ShellNodeKind::Desktop);
    EXPECT_EQ(desktop.Path, Home() + "/Desktop");

    const std::vector<ShellNode> children = ShellNodes::Children(desktop);
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].Path, Home() + "/Desktop/Alpha");
    EXPECT_EQ(children[1].Path, Home() + "/Desktop/beta");
    EXPECT_EQ(children[2].Path, Home());
    EXPECT_EQ(children[2].Caption, "home");
    EXPECT_EQ(children[3].Kind, ShellNodeKind::Computer);
    // The computer is no place on disk, so code that needs a folder has to check the node's path
    // first. The real root "/" is its child.
    EXPECT_FALSE(FolderListing::FolderExists(children[3].Path));

    const std::vector<ShellNode> computer = ShellNodes::Children(children[3]);
    ASSERT_EQ(computer.size(), 1u);
    EXPECT_EQ(computer[0].Path, "/");
}

TEST_F(ShellNodesTest, ADesktopThatIsNoFolderStillHoldsHomeAndTheComputer) {
    // No Desktop folder is made here, so the path is empty, yet the node itself is valid and its
    // two fixed children remain. The odd case of the name also shows that root names ignore case.
    const ShellNode desktop = ShellNodes::TopNode("RFDESKTOP");
    EXPECT_EQ(desktop.Path, "");
    EXPECT_EQ(Captions(ShellNodes::Children(desktop)),
              (std::vector<std::string>{"home", "コンピューター"}));
}

TEST_F(ShellNodesTest, PersonalRootAndFolderRoots) {
    EXPECT_EQ(ShellNodes::TopNode("rfPersonal").Path, Home());
    root_.MakeFile("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    root_.MakeFolder("home/Docs");
    EXPECT_EQ(ShellNodes::TopNode("rfpersonal").Path, Home() + "/Docs");

    // The closing slash is dropped from the path; otherwise the caption, the last part of it,
    // would have nothing to show.
    const ShellNode folder = ShellNodes::TopNode(Home() + "/Docs/");
    EXPECT_EQ(folder.Kind, ShellNodeKind::Folder);
    EXPECT_EQ(folder.Path, Home() + "/Docs");
    EXPECT_EQ(folder.Caption, "Docs");

    EXPECT_THROW(ShellNodes::TopNode(Home() + "/missing"), EInOutError);
    EXPECT_THROW(ShellNodes::TopNode(""), EInOutError);
}

TEST_F(ShellNodesTest, AFolderHoldsItsVisibleSubfoldersSorted) {
    root_.MakeFolder("home/b");
    root_.MakeFolder("home/A");
    root_.MakeFolder("home/.cache");
    root_.MakeFile("home/c");
    const ShellNode home = ShellNodes::TopNode(Home());
    EXPECT_EQ(Captions(ShellNodes::Children(home)), (std::vector<std::string>{"A", "b"}));
}

}  // namespace

namespace {

TEST_F(ShellNodesTest, RootsCompareWithoutRegardToCaseUnlessTheyAreTwoFolders) {
    const std::string upper = root_.MakeFolder("home/Photos");
    EXPECT_TRUE(ShellNodes::SameRoot("rfDesktop", "RFDESKTOP"));
    EXPECT_FALSE(ShellNodes::SameRoot("rfDesktop", "rfPersonal"));
    // Only Photos exists at this point, so PHOTOS counts as another spelling of it. Once photos is
    // made as well, further down, the two spellings name two real folders and no longer match.
    EXPECT_TRUE(ShellNodes::SameRoot(upper, Home() + "/PHOTOS"));
    EXPECT_FALSE(ShellNodes::SameRoot(upper, Home() + "/Photo"));
    const std::string lower = root_.MakeFolder("home/photos");
    EXPECT_FALSE(ShellNodes::SameRoot(upper, lower));
}

}  // namespace
