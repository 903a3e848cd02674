#include "platform/shell/ShellNodes.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/ShellFolders.h"

namespace ShellNodes {

namespace {

constexpr const char* DesktopCaption = "デスクトップ";
constexpr const char* ComputerCaption = "コンピューター";
constexpr const char* FileSystemRoot = "/";

ShellNode FolderNode(const std::string& path) {
    return {ShellNodeKind::Folder, FolderListing::LastName(path), path};
}

std::vector<ShellNode> SubfolderNodes(const std::string& folder) {
    std::vector<ShellNode> nodes;
    for (const std::string& name : FolderListing::ReadSubfolders(folder))
        nodes.push_back(FolderNode(FolderListing::JoinPath(folder, name)));
    return nodes;
}

ShellNode FolderRoot(const std::string& path) {
    if (!FolderListing::FolderExists(path))
        throw EInOutError(PathErrorText("フォルダ", path, "を開けません", ENOENT));
    return FolderNode(FolderListing::AbsoluteFolder(path));
}

}  // namespace

ShellNode TopNode(const std::string& root) {
    if (FolderListing::SameText(root, DesktopRoot))
        return {ShellNodeKind::Desktop, DesktopCaption, ShellFolders::DesktopFolder()};
    if (FolderListing::SameText(root, PersonalRoot))
        return FolderRoot(ShellFolders::PersonalFolder());
    return FolderRoot(root);
}

bool SameRoot(const std::string& a, const std::string& b) {
    if (!FolderListing::SameText(a, b)) return false;
    if (a == b || a.empty() || a.front() != '/' || b.front() != '/') return true;
    if (!FolderListing::FolderExists(a) || !FolderListing::FolderExists(b)) return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

std::vector<ShellNode> Children(const ShellNode& node) {
    switch (node.Kind) {
        case ShellNodeKind::Folder:
            return SubfolderNodes(node.Path);
        case ShellNodeKind::Desktop: {
            std::vector<ShellNode> nodes;
            if (FolderListing::FolderExists(node.Path)) nodes = SubfolderNodes(node.Path);
            if (const std::string home = ShellFolders::HomeFolder();
                FolderListing::FolderExists(home))
                nodes.push_back(FolderNode(home));
            nodes.push_back({ShellNodeKind::Computer, ComputerCaption, std::string()});
            return nodes;
        }
        case ShellNodeKind::Computer:
            return {{ShellNodeKind::Folder, FileSystemRoot, FileSystemRoot}};
    }
    return {};
}

bool HasChildren(const ShellNode& node) {
    return node.Kind != ShellNodeKind::Folder || FolderListing::HasSubfolder(node.Path);
}

}  // namespace ShellNodes
