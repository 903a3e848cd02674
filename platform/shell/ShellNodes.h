#pragma once

#include <string>
#include <vector>

// The nodes of the shell folder tree, apart from the widget: what a root gives
// as its top node and what a node holds when it is expanded.
enum class ShellNodeKind {
    Folder,    // a file-system folder
    Desktop,   // the desktop root: its own subfolders, then the home folder and the computer
    Computer,  // no file-system folder; holds "/"
};

struct ShellNode {
    ShellNodeKind Kind = ShellNodeKind::Folder;
    std::string Caption;
    // The file-system path; the computer's is empty, so it never names a folder.
    std::string Path;
};

namespace ShellNodes {

inline constexpr const char* DesktopRoot = "rfDesktop";
inline constexpr const char* PersonalRoot = "rfPersonal";

// The one top node of a root given as "rfDesktop", "rfPersonal" (either in any
// case) or a folder path. Throws EInOutError for a path that names no folder.
ShellNode TopNode(const std::string& root);

// Whether a root text names the root a tree already has: texts equal without
// regard to case, except two absolute paths of two distinct existing folders,
// which this platform's file systems tell apart by case.
bool SameRoot(const std::string& a, const std::string& b);

// The nodes under a node, in the order shown. Throws EInOutError when a
// folder that must be read cannot be.
std::vector<ShellNode> Children(const ShellNode& node);

// Whether Children would give any node, found without reading whole folders.
bool HasChildren(const ShellNode& node);

}  // namespace ShellNodes
