#include "platform/shell/ShellFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/shell/FolderListing.h"

namespace ShellFolders {

namespace {

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The quoted value of one line, backslash escapes undone; nullopt unless the
// quotes close.
std::optional<std::string> QuotedValue(std::string_view text) {
    if (!TakePrefix(text, "\"")) return std::nullopt;
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') return value;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return std::nullopt;
}

// The folder one line gives for the key, or nullopt for a line of another key,
// a comment or a value that is neither absolute nor home-relative.
std::optional<std::string> LineValue(std::string_view line, const std::string& key,
                                     const std::string& home) {
    line = SkipBlanks(line);
    if (!TakePrefix(line, "XDG_") || !TakePrefix(line, key) || !TakePrefix(line, "_DIR"))
        return std::nullopt;
    line = SkipBlanks(line);
    if (!TakePrefix(line, "=")) return std::nullopt;
    std::optional<std::string> value = QuotedValue(SkipBlanks(line));
    if (!value) return std::nullopt;
    std::string_view path = *value;
    std::string folder;
    if (TakePrefix(path, "$HOME")) {
        if (home.empty() || (!path.empty() && path.front() != '/')) return std::nullopt;
        folder = home + std::string(path);
    } else if (!path.empty() && path.front() == '/') {
        folder = std::string(path);
    } else {
        return std::nullopt;
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid());
            entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

std::string UserDirsFile() {
    const std::string config = Environment("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/')
        return FolderListing::JoinPath(config, "user-dirs.dirs");
    return FolderListing::JoinPath(HomeFolder(), ".config/user-dirs.dirs");
}

std::optional<std::string> ParseUserDir(const std::string& text, const std::string& key,
                                        const std::string& home) {
    std::optional<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (std::optional<std::string> value = LineValue(line, key, home)) found = std::move(value);
    }
    return found;
}

std::optional<std::string> UserDir(const std::string& key) {
    std::ifstream file(UserDirsFile(), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseUserDir(text.str(), key, HomeFolder());
}

std::string DesktopFolder() {
    if (std::optional<std::string> desktop = UserDir("DESKTOP")) return *desktop;
    const std::string home = HomeFolder();
    if (home.empty()) return std::string();
    const std::string fallback = FolderListing::JoinPath(home, "Desktop");
    return FolderListing::FolderExists(fallback) ? fallback : std::string();
}

std::string PersonalFolder() {
    if (std::optional<std::string> documents = UserDir("DOCUMENTS");
        documents && FolderListing::FolderExists(*documents))
        return *documents;
    return HomeFolder();
}

}  // namespace ShellFolders
