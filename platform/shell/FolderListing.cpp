#include "platform/shell/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"

namespace fs = std::filesystem;

namespace FolderListing {

namespace {

unsigned char Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Bytes of the UTF-8 character starting at `at`, so that "?" and the
// backtracking of "*" step over whole characters.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF7)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::min(length, text.size() - at);
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") return true;
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += CharLength(name, n);
            continue;
        }
        if (p < pattern.size() && Folded(pattern[p]) == Folded(name[n])) {
            ++p;
            ++n;
            continue;
        }
        if (starPattern == std::string_view::npos) return false;
        starName += CharLength(name, starName);
        n = starName;
        p = starPattern;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

[[noreturn]] void FailRead(const std::string& folder, const std::error_code& error) {
    throw EInOutError(PathErrorText("フォルダ", folder, "を読み込めません", error.value()));
}

// Every visible entry of a folder for which `keep` holds, sorted.
template <typename Keep>
std::vector<std::string> ReadEntries(const std::string& folder, Keep keep) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) FailRead(folder, error);
    std::vector<std::string> names;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) FailRead(folder, error);
        std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (!IsHidden(name) && keep(entry->status(ignored), name)) names.push_back(std::move(name));
    }
    if (error) FailRead(folder, error);
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

}  // namespace

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

bool MatchesMask(const std::string& mask, const std::string& name) {
    std::string_view rest = mask;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view pattern = rest.substr(0, end);
        if (!pattern.empty() && MatchesPattern(pattern, name)) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

bool NameLess(const std::string& a, const std::string& b) {
    const auto folded = [](char x, char y) { return Folded(x) < Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
    return a < b;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

std::vector<std::string> ReadFiles(const std::string& folder, const std::string& mask) {
    return ReadEntries(folder, [&mask](const fs::file_status& status, const std::string& name) {
        return fs::is_regular_file(status) && MatchesMask(mask, name);
    });
}

std::vector<std::string> ReadSubfolders(const std::string& folder) {
    return ReadEntries(folder, [](const fs::file_status& status, const std::string&) {
        return fs::is_directory(status);
    });
}

bool HasSubfolder(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) return true;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) return true;
        std::error_code ignored;
        if (!IsHidden(entry->path().filename().string()) && entry->is_directory(ignored))
            return true;
    }
    return static_cast<bool>(error);  // cut short by an error: it may hold some
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string LastName(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed.size() == 1) return trimmed;
    return trimmed.substr(slash + 1);
}

std::string AbsoluteFolder(const std::string& path) {
    std::error_code error;
    std::string tidy = fs::absolute(fs::path(path), error).lexically_normal().string();
    if (error) return path;
    while (tidy.size() > 1 && tidy.back() == '/') tidy.pop_back();
    return tidy;
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

}  // namespace FolderListing
