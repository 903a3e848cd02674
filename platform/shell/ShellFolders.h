#pragma once

#include <optional>
#include <string>

// The user's special folders, read from the XDG user-dirs file in place of the
// shell-folders registry key. Only ever read: nothing is created or written.
namespace ShellFolders {

// $HOME, else the home folder of the user's account entry; empty when neither is known.
std::string HomeFolder();

// $XDG_CONFIG_HOME/user-dirs.dirs when that variable holds an absolute path,
// else ~/.config/user-dirs.dirs.
std::string UserDirsFile();

// The folder that a user-dirs text gives for a key ("DESKTOP" reads the line
// XDG_DESKTOP_DIR="..."), with "$HOME" put in front of a home-relative value;
// the last valid line wins. nullopt when no valid line names the key.
std::optional<std::string> ParseUserDir(const std::string& text, const std::string& key,
                                        const std::string& home);

// ParseUserDir over the user's own file; nullopt when the file cannot be read.
std::optional<std::string> UserDir(const std::string& key);

// XDG_DESKTOP_DIR as the file gives it, else $HOME/Desktop where that folder
// exists, else empty.
std::string DesktopFolder();

// XDG_DOCUMENTS_DIR where it names an existing folder, else the home folder.
std::string PersonalFolder();

}  // namespace ShellFolders
