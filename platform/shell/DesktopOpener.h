#pragma once

#include <functional>
#include <string>

// Opening a file with the program the desktop associates with it, or a folder
// in the desktop's file browser: the desktop's opener (xdg-open) is handed the
// path as a file URL, as an argument of its own, never through a shell. The
// call does not wait for the program it starts.
namespace DesktopOpener {

// False when no opener could be started.
bool Open(const std::string& path);

using Opener = std::function<bool(const std::string& path)>;

// Puts another opener in place (tests record the paths instead of starting a
// program); an empty one puts the desktop's back. Returns the one it replaced.
Opener SetOpener(Opener opener);

}  // namespace DesktopOpener
