/*
 * Ties changes to the file system, environment and current directory to object lifetimes, with
 * destructors doing the cleanup. Environment and current directory belong to the whole process, so
 * nested guards must end in reverse order of creation. A ScopedReadOnly on something inside a
 * TempFolder must end before that folder, because an immutable entry cannot be deleted.
 */
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lumirel-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer ending in a
    // null.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Locked folders would stop the removal; open them up first.
    for (auto it = fs::recursive_directory_iterator(
             path_, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        // Runs before the iterator advances, since only the increment opens this folder; locked
        // folders nested in locked ones are thus reached too. Symlinks are skipped because
        // fs::permissions would follow them and change the target.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, error);
}

std::string TempFolder::PathOf(const std::string& relative) const {
    return (fs::path(path_) / relative).string();
}

std::string TempFolder::MakeFile(const std::string& relative, const std::string& bytes) {
    const fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::string TempFolder::MakeFolder(const std::string& relative) {
    const fs::path folder = fs::path(path_) / relative;
    fs::create_directories(folder);
    return folder.string();
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        had_ = true;
        // Copied at once, as the setenv below may invalidate the pointer from getenv.
        old_ = old;
    }
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (had_)
        ::setenv(name_.c_str(), old_.c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ScopedCurrentDir::ScopedCurrentDir() : saved_(CurrentDir()) {}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ignored;
    fs::current_path(saved_, ignored);
}

std::string CurrentDir() { return fs::current_path().string(); }

namespace {

// Sets or clears the immutable flag of a folder or file; false where it cannot.
bool SetImmutable(const std::string& path, bool on) {
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Changes one bit of the flags just read, so the others survive the write back.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

ScopedReadOnly::ScopedReadOnly(const std::string& path) : path_(path) {
    if (::geteuid() == 0) {
        immutable_ = SetImmutable(path_, true);
        return;
    }
    std::error_code error;
    // A folder keeps its execute bit (0500, against 0400 for a file) so that its entries can still
    // be reached.
    const bool folder = fs::is_directory(path_, error);
    fs::permissions(path_,
                    folder ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read,
                    error);
    permissions_ = !error;
}

ScopedReadOnly::~ScopedReadOnly() {
    if (immutable_) SetImmutable(path_, false);
    std::error_code ignored;
    if (permissions_) fs::permissions(path_, fs::perms::owner_all, ignored);
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A failed open makes the first iterator equal the end one, giving an empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
}
