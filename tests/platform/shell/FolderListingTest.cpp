/*
 * Checks how folders are read for display: which names a mask accepts, how names are sorted, which
 * entries are listed, and how paths are joined and split. ReadFiles brings the first three
 * together, returning bare names that match the mask, in the sorted order. The listing tests build
 * real folders with links, a pipe and hidden entries, since the type of an entry decides as well
 * as its name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/shell/FolderListing.h"
#include "platform/core/Errors.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace FolderListing;

namespace {

struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

// Semicolons separate alternatives, and one match is enough. An empty alternative or an empty mask
// matches nothing, while "*.*" also takes a name without a dot. Characters count whole: 写 is three
// bytes in UTF-8 but one "?".
const MaskCase MaskCases[] = {
    {"*.jpg", "a.jpg", true},
    {"*.jpg", "a.JPG", true},
    {"*.JPG", "a.jpg", true},
    {"*.jpg", "a.Jpg", true},
    {"*.jpg", "a.jpeg", false},
    {"*.jpg", "a.jpg.txt", false},
    {"*.jpg", "jpg", false},
    {"*.jpg", "x.y.jpg", true},
    {"?.jpg", "写.jpg", true},  // "?" is one character, not one byte
    {"??.jpg", "写.jpg", false},
    {"*真.jpg", "写真.JPG", true},
    {"a*b*c", "aXbYc", true},
    {"a*b*c", "aXbY", false},
    {"*.*", "README", true},
    {"*.jpg;*.jpeg", "b.JPEG", true},
    {"*.png;;*.gif", "b.jpg", false},
    {"K,Halvnro", "a.jpg", false},  // the mask the program uses to empty the list
    {"", "a.jpg", false},
};

TEST(FolderListingTest, MaskIgnoresCaseAndStepsOverWholeCharacters) {
    for (const MaskCase& c : MaskCases)
        EXPECT_EQ(MatchesMask(c.mask, c.name), c.matches) << c.mask << " / " << c.name;
}

TEST(FolderListingTest, NamesSortWithoutRegardToCaseInAFixedOrder) {
    std::vector<std::string> names = {"b.jpg", "a.JPG", "C.jpg", "_x.jpg",
                                      "2.jpg", "A.jpg", "10.jpg"};
    // Digits compare as characters, so "10" comes before "2". Names equal but for case need a
    // fixed order of their own, here "A.jpg" before "a.JPG", because std::sort does not keep the
    // input order of equal elements.
    std::sort(names.begin(), names.end(), NameLess);
    const std::vector<std::string> expected = {"10.jpg", "2.jpg", "_x.jpg", "A.jpg",
                                               "a.JPG",  "b.jpg", "C.jpg"};
    EXPECT_EQ(names, expected);
}

TEST(FolderListingTest, ListsOnlyVisibleOrdinaryFilesThatMatch) {
    TempFolder folder;
    folder.MakeFile("b.jpg");
    folder.MakeFile("A.JPG");
    folder.MakeFile("c.Jpg");
    folder.MakeFile(".hidden.jpg");
    folder.MakeFile("notes.txt");
    folder.MakeFolder("folder.jpg");
    // A link counts as what it points to: this one leads to a file and is listed, the next leads
    // nowhere and is left out.
    fs::create_symlink("b.jpg", folder.PathOf("link.jpg"));
    fs::create_symlink("nothing.jpg", folder.PathOf("dead.jpg"));
    ASSERT_EQ(::mkfifo(folder.PathOf("pipe.jpg").c_str(), 0600), 0);

    const std::vector<std::string> expected = {"A.JPG", "b.jpg", "c.Jpg", "link.jpg"};
    EXPECT_EQ(ReadFiles(folder.Path(), "*.jpg"), expected);
    EXPECT_EQ(ReadFiles(folder.Path(), "*.txt"), std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(ReadFiles(folder.Path(), "K,Halvnro").empty());
}

TEST(FolderListingTest, ListsVisibleSubfoldersSorted) {
    TempFolder folder;
    folder.MakeFolder("Zeta");
    // Makes a nested folder as well; only the direct child "alpha" may appear in the result.
    folder.MakeFolder("alpha/inner");
    folder.MakeFolder(".git");
    folder.MakeFile("file");
    fs::create_directory_symlink("alpha", folder.PathOf("Linked"));

    const std::vector<std::string> expected = {"alpha", "Linked", "Zeta"};
    EXPECT_EQ(ReadSubfolders(folder.Path()), expected);
}

// Raising an error keeps an unreadable folder apart from an empty one, which would give an empty
// list. A path that names an ordinary file counts as unreadable too.
TEST(FolderListingTest, AFolderThatCannotBeReadRaisesInOutError) {
    TempFolder folder;
    const std::string file = folder.MakeFile("plain");
    EXPECT_THROW(ReadFiles(folder.PathOf("missing"), "*.*"), EInOutError);
    EXPECT_THROW(ReadFiles(file, "*.*"), EInOutError);
    EXPECT_THROW(ReadSubfolders(folder.PathOf("missing")), EInOutError);
}

// Joining puts exactly one slash between the parts, and a trailing slash is ignored except for the
// root, which stays "/". AbsoluteFolder resolves "." and ".." and takes a relative name from the
// current folder.
TEST(FolderListingTest, PathPieces) {
    EXPECT_EQ(JoinPath("/a/b", "c.jpg"), "/a/b/c.jpg");
    EXPECT_EQ(JoinPath("/", "c.jpg"), "/c.jpg");
    EXPECT_EQ(JoinPath("/a/", "c.jpg"), "/a/c.jpg");
    EXPECT_EQ(LastName("/home/u/Pictures"), "Pictures");
    EXPECT_EQ(LastName("/home/u/Pictures/"), "Pictures");
    EXPECT_EQ(LastName("/"), "/");
    EXPECT_EQ(AbsoluteFolder("/a/./b/../c/"), "/a/c");
    EXPECT_EQ(AbsoluteFolder("/"), "/");
    EXPECT_EQ(AbsoluteFolder("sub"), (fs::current_path() / "sub").string());
    EXPECT_TRUE(SameText("/Home/U", "/home/u"));
    EXPECT_FALSE(SameText("/home/u", "/home/u2"));
}

}  // namespace
