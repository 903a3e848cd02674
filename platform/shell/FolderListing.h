#pragma once

#include <string>
#include <vector>

// Reading a folder the way the file list and the folder tree show it, apart
// from any widget: names are UTF-8 bytes, compared without regard to ASCII case.
namespace FolderListing {

// A name starting with "." is hidden on this platform; hidden entries are never listed.
bool IsHidden(const std::string& name);

// Matches a mask of one or more patterns separated by ";" ("*.jpg;*.jpeg"),
// where "*" stands for any run of characters and "?" for one character; case
// is ignored. "*.*" matches every name, dotted or not.
bool MatchesMask(const std::string& mask, const std::string& name);

// Orders names without regard to case; names equal but for case keep a fixed
// order between them, so a listing never depends on the order of the disk.
bool NameLess(const std::string& a, const std::string& b);

// Case-blind equality, for texts that name folders as the user typed them.
bool SameText(const std::string& a, const std::string& b);

// The ordinary files of a folder (links to files count, links to nothing do
// not) that match the mask, hidden ones left out, sorted by NameLess.
// Throws EInOutError when the folder cannot be read.
std::vector<std::string> ReadFiles(const std::string& folder, const std::string& mask);

// The subfolders of a folder (links to folders count), hidden ones left out,
// sorted by NameLess. Throws EInOutError when the folder cannot be read.
std::vector<std::string> ReadSubfolders(const std::string& folder);

// Whether the folder holds a subfolder that ReadSubfolders would list; reads
// the folder only up to the first one. A folder that cannot be read may hold
// some: true.
bool HasSubfolder(const std::string& folder);

// The folder, a "/" unless it already ends with one, and the name.
std::string JoinPath(const std::string& folder, const std::string& name);

// The last element of a path ("/home/u/Pictures/" gives "Pictures"); "/" for the root.
std::string LastName(const std::string& path);

// An absolute, lexically tidied form of a folder path (no "." or "..", no
// trailing "/" except for the root); links are kept as written.
std::string AbsoluteFolder(const std::string& path);

bool FolderExists(const std::string& path);

}  // namespace FolderListing
