/*
 * Reads a file through a POSIX descriptor and turns failed opens, seeks and reads into an
 * EInOutError that names the path. Seek only moves a logical position; BlockRead fetches the data,
 * small requests through a cached window and large ones straight from pread. Open has to come
 * first, and a new Open closes the previous file and drops its window.
 */
#include "BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "Errors.h"

namespace {

constexpr std::size_t WindowSize = 16 * 1024;
constexpr std::uint64_t WindowAlign = 4096;

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    std::string message = std::string(what) + " '" + path + "'";
    if (error != 0) message += ": " + std::string(std::strerror(error));
    throw EInOutError(message);
}

}  // namespace

TBinaryFile::~TBinaryFile() { Close(); }

void TBinaryFile::Open(const std::string& path) {
    Close();
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) Fail("Cannot open file", path, errno);
    // A folder opens too; only its reads would fail, so refuse it here.
    struct stat status;
    if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) {
        Close();
        Fail("Cannot open file", path, EISDIR);
    }
}

void TBinaryFile::Close() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    position_ = 0;
    windowStart_ = 0;
    // An empty window makes the next BlockRead miss, so bytes of the previous file are not served
    // for the next one.
    windowLength_ = 0;
}

void TBinaryFile::RequireOpen() const {
    if (fd_ < 0) Fail("File not open", path_, 0);
}

void TBinaryFile::Seek(std::uint64_t position) {
    RequireOpen();
    // A position past the end of the file is accepted here and reported by the next non-empty
    // BlockRead; only values that off_t cannot hold are refused.
    if (position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        Fail("Seek error in file", path_, EINVAL);
    position_ = position;
}

// Reads up to count bytes at position; fewer only at the end of the file.
std::size_t TBinaryFile::ReadAt(std::uint64_t position, char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = position + done;
        if (at > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) break;
        const ssize_t got = ::pread(fd_, buffer + done, count - done, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("Read error in file", path_, errno);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void TBinaryFile::BlockRead(void* buffer, std::size_t count) {
    RequireOpen();
    char* out = static_cast<char*>(buffer);
    while (count > 0) {
        // The first test keeps the unsigned subtraction from wrapping when the position lies
        // before the window.
        const bool inWindow = position_ >= windowStart_ && position_ - windowStart_ < windowLength_;
        if (!inWindow && count >= WindowSize) {
            // Large blocks go straight to the caller.
            if (ReadAt(position_, out, count) != count) Fail("Read beyond end of file", path_, 0);
            position_ += count;
            return;
        }
        if (!inWindow) {
            window_.resize(WindowSize);
            // Position 5000 gives a start of 4096 (5000 % 4096 = 904), and a full window then
            // reaches up to byte 20480.
            windowStart_ = position_ - position_ % WindowAlign;
            windowLength_ = ReadAt(windowStart_, window_.data(), WindowSize);
            if (position_ - windowStart_ >= windowLength_)
                Fail("Read beyond end of file", path_, 0);
        }
        const std::size_t offset = static_cast<std::size_t>(position_ - windowStart_);
        // A block that crosses the window's end is copied in parts; the loop then loads the next
        // window or reads the rest directly.
        const std::size_t part = std::min(count, windowLength_ - offset);
        std::memcpy(out, window_.data() + offset, part);
        out += part;
        position_ += part;
        count -= part;
    }
}

std::uint64_t TBinaryFile::FileSize() {
    RequireOpen();
    struct stat status;
    if (::fstat(fd_, &status) != 0) Fail("Seek error in file", path_, errno);
    return static_cast<std::uint64_t>(status.st_size);
}
