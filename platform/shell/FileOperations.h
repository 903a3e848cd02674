#pragma once

#include <string>

// The file commands' work on the file system, none of which ever replaces a
// file the user has: a copy made exclusively, a rename that refuses an
// existing name, and the shortcut as a symbolic link.
namespace FileOperations {

// Copies the bytes (and the permission bits and modification time) of a file
// to a new file. The destination is created exclusively: when any entry of
// that name exists, also one made a moment ago or a link to nothing, nothing
// is written and false comes back. A copy that fails halfway (read error,
// disk full) removes the destination it made. True when the copy is whole.
bool CopyFileExclusive(const std::string& source, const std::string& destination);

// Renames a file, never replacing an entry of the new name: renameat2 with
// RENAME_NOREPLACE, or a hard link and the removal of the old name where the
// file system lacks the flag. A new name that differs only in case and that a
// case-blind file system takes for the file itself goes by way of a free
// temporary name. True when the file now has the new name.
bool MoveFileNoReplace(const std::string& from, const std::string& to);

// Makes `link` a symbolic link to `target`. The link is made under a
// temporary name beside it and then renamed over the old entry, so an earlier
// link of that name is replaced at once and never missing; any other entry
// of that name (a file, a folder) stays and false comes back.
bool MakeSymbolicLink(const std::string& target, const std::string& link);

}  // namespace FileOperations
