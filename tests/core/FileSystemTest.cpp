/*
 * Checks FileExists against one path of each kind: regular file, folder, fifo, socket, device,
 * links to some of these, a dangling link and the empty string. The special files are made in a
 * temporary folder under names ending in .jpg, so the name gives no hint of the kind.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/core/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A socket bound at the path, closed when the object goes.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a small fixed array. A path that leaves no room for the closing NUL is not
        // copied, and Bound() stays false.
        if (path.size() >= sizeof address.sun_path) return;
        std::strcpy(address.sun_path, path.c_str());
        // bind is what creates the socket's entry in the file system; the socket call alone makes
        // none.
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() { ::close(fd_); }
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

TEST(FileExistsRule, OnlyRegularFilesCountLinksFollowed) {
    TempFolder temp;
    const std::string file = temp.MakeFile("photo.jpg");
    const std::string folder = temp.MakeFolder("folder.jpg");
    const std::string fifo = temp.PathOf("fifo.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    BoundSocket socket(temp.PathOf("socket.jpg"));
    ASSERT_TRUE(socket.Bound());
    fs::create_symlink(file, temp.PathOf("link-to-file.jpg"));
    fs::create_symlink(folder, temp.PathOf("link-to-folder.jpg"));
    fs::create_symlink(fifo, temp.PathOf("link-to-fifo.jpg"));
    // The target is not created, and create_symlink does not ask for it.
    fs::create_symlink(temp.PathOf("gone.jpg"), temp.PathOf("dangling.jpg"));

    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {file, true},
        {temp.PathOf("link-to-file.jpg"), true},
        {"", false},
        {temp.PathOf("missing.jpg"), false},
        {folder, false},
        {fifo, false},
        {temp.PathOf("socket.jpg"), false},
        {"/dev/null", false},
        {temp.PathOf("link-to-folder.jpg"), false},
        {temp.PathOf("link-to-fifo.jpg"), false},
        {temp.PathOf("dangling.jpg"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

}  // namespace
