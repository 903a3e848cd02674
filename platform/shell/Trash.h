#pragma once

#include <string>

// The user's wastebasket: the freedesktop trash (the home trash under
// XDG_DATA_HOME, or the trash folder of the file's own file system).
namespace Trash {

// Moves the file into the trash, from where the user can restore it. Never
// deletes it: returns false, leaving the file where it was, when it cannot be
// moved there (no trash on its file system, no permission, gone).
bool MoveToTrash(const std::string& path);

}  // namespace Trash
