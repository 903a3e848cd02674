#include "BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

#include "Errors.h"
#include "SystemErrors.h"

namespace {

constexpr std::size_t WindowSize = 16 * 1024;
constexpr std::uint64_t WindowAlign = 4096;
// Enough windows to hold a whole Exif segment and the values around it.
constexpr std::size_t MaxWindows = 64;
// Once the windows have brought this many times the file's size (values
// scattered over a file larger than the windows hold), small reads read only
// what they ask for, so that no file is read more than a few times over.
constexpr std::uint64_t WindowBudgetPerByte = 2;
constexpr std::uint64_t WindowBudgetExtra = MaxWindows * WindowSize;

std::atomic<std::uint64_t> systemReads{0};
std::atomic<std::uint64_t> systemBytesRead{0};

// `what` follows the file's name: "ファイル「path」を開けません".
[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    throw EInOutError(PathErrorText("ファイル", path, what, error));
}

}  // namespace

TBinaryFile::~TBinaryFile() { Close(); }

void TBinaryFile::Open(const std::string& path) {
    Close();
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) Fail("を開けません", path, errno);
    // A folder opens too; only its reads would fail, so refuse it here.
    struct stat status;
    if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) {
        Close();
        Fail("を開けません", path, EISDIR);
    }
    size_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
}

void TBinaryFile::Close() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    position_ = 0;
    size_ = 0;
    // One window's memory is kept for the next file, the rest given back.
    if (windows_.size() > 1) windows_.resize(1);
    for (TWindow& w : windows_) w.Length = 0;
    windowBytes_ = 0;
}

void TBinaryFile::RequireOpen() const {
    if (fd_ < 0) Fail("は開かれていません", path_, 0);
}

void TBinaryFile::Seek(std::uint64_t position) {
    RequireOpen();
    if (position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        Fail("でシークできません", path_, EINVAL);
    position_ = position;
}

// Reads up to count bytes at position; fewer only at the end of the file.
std::size_t TBinaryFile::ReadAt(std::uint64_t position, char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = position + done;
        if (at > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) break;
        const ssize_t got = ::pread(fd_, buffer + done, count - done, static_cast<off_t>(at));
        systemReads.fetch_add(1, std::memory_order_relaxed);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("を読み込めません", path_, errno);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
        systemBytesRead.fetch_add(static_cast<std::uint64_t>(got), std::memory_order_relaxed);
    }
    return done;
}

const TBinaryFile::TWindow* TBinaryFile::WindowAt(std::uint64_t position) {
    for (TWindow& w : windows_) {
        if (position >= w.Start && position - w.Start < w.Length) {
            w.LastUse = ++uses_;
            return &w;
        }
    }
    return nullptr;
}

// The window around position, read into the least recently used one; nullptr
// when the windows have used up their budget.
const TBinaryFile::TWindow* TBinaryFile::LoadWindow(std::uint64_t position) {
    if (windowBytes_ >= size_ * WindowBudgetPerByte + WindowBudgetExtra) return nullptr;
    TWindow* w;
    const auto unused = std::find_if(windows_.begin(), windows_.end(),
                                     [](const TWindow& u) { return u.Length == 0; });
    if (unused != windows_.end()) {
        w = &*unused;
    } else if (windows_.size() < MaxWindows) {
        w = &windows_.emplace_back();
        w->Bytes.resize(WindowSize);
    } else {
        w = &*std::min_element(
            windows_.begin(), windows_.end(),
            [](const TWindow& a, const TWindow& b) { return a.LastUse < b.LastUse; });
    }
    w->Start = position - position % WindowAlign;
    w->Length = 0;  // unusable should the read fail
    w->Length = ReadAt(w->Start, w->Bytes.data(), WindowSize);
    w->LastUse = ++uses_;
    windowBytes_ += w->Length;
    return w;
}

void TBinaryFile::BlockRead(void* buffer, std::size_t count) {
    RequireOpen();
    char* out = static_cast<char*>(buffer);
    while (count > 0) {
        const TWindow* w = WindowAt(position_);
        // Large blocks go straight to the caller.
        if (w == nullptr && count < WindowSize) w = LoadWindow(position_);
        if (w == nullptr) {
            if (ReadAt(position_, out, count) != count)
                Fail("の終わりを越えて読み込もうとしました", path_, 0);
            position_ += count;
            return;
        }
        if (position_ - w->Start >= w->Length)
            Fail("の終わりを越えて読み込もうとしました", path_, 0);
        const std::size_t offset = static_cast<std::size_t>(position_ - w->Start);
        const std::size_t part = std::min(count, w->Length - offset);
        std::memcpy(out, w->Bytes.data() + offset, part);
        out += part;
        position_ += part;
        count -= part;
    }
}

std::uint64_t TBinaryFile::FileSize() {
    RequireOpen();
    struct stat status;
    if (::fstat(fd_, &status) != 0) Fail("でシークできません", path_, errno);
    return static_cast<std::uint64_t>(status.st_size);
}

std::uint64_t TBinaryFile::SystemReads() { return systemReads.load(std::memory_order_relaxed); }
std::uint64_t TBinaryFile::SystemBytesRead() {
    return systemBytesRead.load(std::memory_order_relaxed);
}
