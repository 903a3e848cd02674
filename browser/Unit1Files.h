#pragma once

#include <string>

// The file commands' names and texts, apart from the window.
namespace FileCommands {

inline constexpr const char* ExistsText = "同名のファイルが既にあります。";
inline constexpr const char* CopyFailedText = "ファイルのコピーができませんでした。";
inline constexpr const char* OpenFileFailedText =
    "関連付けられたアプリケーションで開けませんでした。";
inline constexpr const char* OpenFolderFailedText = "フォルダを開けませんでした。";

// The part of a path after its last "/".
std::string FileNameOf(const std::string& path);

// A file name with the part from its last "." on replaced by ".lnk"; a name
// without a "." gets ".lnk" appended.
std::string ShortcutName(const std::string& fileName);

// Copy and shortcut destinations: the folder, "/", then the name.
std::string InFolder(const std::string& folder, const std::string& name);

}  // namespace FileCommands
