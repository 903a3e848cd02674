#include "platform/shell/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/shell/FolderListing.h"

namespace FileOperations {

namespace {

// Closes on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now; false when the close reports a failed write.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CopyBytes(int from, int to) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(got))) return false;
    }
}

std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool FlagUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

// renameat2 with RENAME_NOREPLACE, or a hard link and the removal of the old
// name where the file system lacks the flag; errno says why it failed.
bool RenameExclusive(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (!FlagUnsupported(errno) || ::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) == 0) return true;
    const int error = errno;
    ::unlink(to.c_str());
    errno = error;
    return false;
}

std::string TemporaryName(const std::string& folder, const char* kind) {
    static std::atomic<unsigned> counter{0};
    return folder + ".lumirel-" + kind + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

// A case-blind file system finds the file itself under a name that differs
// only in case, and the kernel makes a rename between two names of one file
// a success that changes nothing. So the file goes to a free temporary name
// first, then on to the new one (back again should that name be taken).
bool RenameCaseOnly(const std::string& from, const std::string& to) {
    const auto [fromFolder, fromName] = SplitPath(from);
    const auto [toFolder, toName] = SplitPath(to);
    if (fromFolder != toFolder || fromName == toName ||
        !FolderListing::SameText(fromName, toName) || !SameFile(from, to))
        return false;
    std::string temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryName(fromFolder, "rename");
        if (RenameExclusive(from, temporary)) break;
        if (errno != EEXIST || attempt == 100) return false;
    }
    if (RenameExclusive(temporary, to)) return true;
    RenameExclusive(temporary, from);
    return false;
}

}  // namespace

bool CopyFileExclusive(const std::string& source, const std::string& destination) {
    // Non-blocking, so that a pipe of that name cannot stall the copy.
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!in.Valid()) return false;
    struct stat status {};
    if (::fstat(in.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              status.st_mode & 0777));
    if (!out.Valid()) return false;
    bool whole = CopyBytes(in.Get(), out.Get());
    if (whole) {
        const timespec times[2] = {status.st_atim, status.st_mtim};
        ::futimens(out.Get(), times);
    }
    whole = out.Close() && whole;
    if (!whole) ::unlink(destination.c_str());
    return whole;
}

bool MoveFileNoReplace(const std::string& from, const std::string& to) {
    return RenameExclusive(from, to) || (errno == EEXIST && RenameCaseOnly(from, to));
}

bool MakeSymbolicLink(const std::string& target, const std::string& link) {
    struct stat status {};
    if (::lstat(link.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) return false;
    const std::string folder = SplitPath(link).first;
    std::string temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryName(folder, "link");
        if (::symlink(target.c_str(), temporary.c_str()) == 0) break;
        if (errno != EEXIST || attempt == 100) return false;
    }
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, link.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int error = errno;
    if (FlagUnsupported(error)) {
        // A hard link to the new link never replaces an entry either.
        if (::link(temporary.c_str(), link.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return true;
        }
        error = errno;
    }
    // Only an earlier link is replaced.
    if (error == EEXIST && ::lstat(link.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
        ::rename(temporary.c_str(), link.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace FileOperations
