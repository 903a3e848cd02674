#include "platform/controls/TStrings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"

namespace {

// `what` follows the file's name: "ファイル「path」を作成できません".
[[noreturn]] void FailFile(const char* what, const std::string& path, int error) {
    throw EInOutError(PathErrorText("ファイル", path, what, error));
}

// Writes every byte or fails with errno set.
bool WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The mode a new file gets from the process, or the mode of the file it replaces.
mode_t ModeFor(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a path names, through its symbolic links: a link is written
// through to its target (one that does not exist yet is created there).
std::string LinkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path target = fs::read_symlink(current, error);
        if (error) FailFile("を作成できません", path, error.value());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    FailFile("を作成できません", path, ELOOP);
}

// Writes a new file beside the old one and renames it over it, so that a
// reader never sees it half written and a failure leaves the old file. False,
// with nothing changed, when the folder takes no new file (or lets none
// replace this one) although the file itself may be written in place.
bool ReplaceWhole(const std::string& path, const std::string& bytes) {
    const bool fileThere = ::access(path.c_str(), F_OK) == 0;
    const auto folderRefuses = [fileThere](int error) {
        return fileThere && (error == EACCES || error == EPERM || error == EROFS);
    };
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        if (folderRefuses(errno)) return false;
        FailFile("を作成できません", path, errno);
    }
    const bool written =
        ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        FailFile("に書き込めません", path, written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        if (folderRefuses(renameError)) return false;
        FailFile("を作成できません", path, renameError);
    }
    return true;
}

// Overwrites an existing file from its start and cuts it to the new length.
void WriteInPlace(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) FailFile("を作成できません", path, errno);
    const bool written = WriteAll(fd, bytes) &&
                         ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written)
        FailFile("に書き込めません", path, written ? errno : writeError);
}

}  // namespace

const std::string& TStrings::Strings(int index) const {
    CheckIndex(index, Count() - 1);
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::SetStrings(int index, const std::string& text) {
    CheckIndex(index, Count() - 1);
    lines_[static_cast<std::size_t>(index)] = text;
    Changed();
}

int TStrings::Add(const std::string& text) {
    lines_.push_back(text);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& text) {
    CheckIndex(index, Count());
    lines_.insert(lines_.begin() + index, text);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count() - 1);
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& text) const {
    const auto found = std::find(lines_.begin(), lines_.end(), text);
    return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

std::vector<std::string> TStrings::SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

void TStrings::LoadFromFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailFile("を開けません", path, errno);
    std::string bytes;
    char block[16384];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int readError = errno;
            ::close(fd);
            FailFile("を読み込めません", path, readError);
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    lines_ = SplitLines(bytes);
    Changed();
}

void TStrings::SaveToFile(const std::string& path) const {
    std::string bytes;
    for (const std::string& line : lines_) bytes += line + "\r\n";

    const std::string file = LinkTarget(path);
    // The rename below would replace a file that may not be written to; a
    // read-only file refuses the save, as writing it in place would.
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
        FailFile("を作成できません", path, errno);
    // In a folder that takes no new file, the file itself may still be
    // written: better than losing what is to be saved.
    if (!ReplaceWhole(file, bytes)) WriteInPlace(file, bytes);
}

void TStrings::Changed() {
    if (OnChange) OnChange(this);
}

void TStrings::CheckIndex(int index, int limit) const {
    if (index < 0 || index > limit)
        throw Exception("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}
