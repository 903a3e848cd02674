#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Events.h"
#include "platform/controls/TWinControl.h"
#include "platform/shell/ShellNodes.h"

class QTreeWidget;
class QTreeWidgetItem;
class TShellTreeView;

// One node of the shell folder tree. Nodes belong to the tree and go when it
// is rebuilt or refreshed without them.
class TTreeNode {
public:
    const std::string& Text() const { return shell_.Caption; }
    // The node's folder; empty for a node that is no file-system folder.
    const std::string& Path() const { return shell_.Path; }
    ShellNodeKind Kind() const { return shell_.Kind; }

    TTreeNode* Parent() const;
    int Level() const;
    // The nodes under this one, once it has been expanded.
    int Count() const;
    TTreeNode* Item(int index) const;
    bool Expanded() const;
    // Reads the node's folders the first time; throws EInOutError when they
    // cannot be read.
    void Expand();
    void Collapse();

private:
    friend class TShellTreeView;
    TTreeNode(TShellTreeView* tree, QTreeWidgetItem* item, ShellNode shell)
        : tree_(tree), item_(item), shell_(std::move(shell)) {}

    TShellTreeView* tree_;
    QTreeWidgetItem* item_;
    ShellNode shell_;
    bool filled_ = false;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

// The folders of the file system as a tree under one root: folders only,
// hidden ones left out, sorted by name; a node's folders are read when it is
// first expanded, and again only when the program refreshes it.
class TShellTreeView : public TWinControl {
public:
    explicit TShellTreeView(TComponent* owner);

    // "rfDesktop", "rfPersonal" or a folder path; empty until first set.
    const std::string& Root() const { return root_; }
    // A new root rebuilds the tree with that root as its one top node,
    // expanded and selected, and raises OnChange. The root the tree already
    // has (compared without regard to case) changes nothing. A root that
    // cannot be opened raises EInOutError and the tree keeps its old root;
    // while its window is being made, the error is shown in the standard
    // error box instead, so that the window is made all the same.
    void SetRoot(const std::string& root);

    TTreeNode* Selected() const;
    // Selects a node (nullptr: none); raises OnChange when the selection changes.
    void SetSelected(TTreeNode* node);
    // The selected node's folder; empty when nothing is selected or the node
    // is no file-system folder.
    std::string Path() const;
    // Selects the node of a folder below the root, expanding the nodes on the
    // way. Throws EInOutError when no node of the tree leads to it.
    void SetPath(const std::string& path);

    // The top node, and the one at the top of the visible area.
    TTreeNode* TopNode() const;
    TTreeNode* TopItem() const;

    // Reads the folders of the node and of every node below it that has been
    // expanded again, keeping the nodes whose folders still exist. When the
    // selected node goes, its nearest remaining parent is selected.
    using TControl::Refresh;
    void Refresh(TTreeNode* node);

    // Expand buttons beside the top node (on by default).
    bool ShowRoot() const;
    void SetShowRoot(bool show);
    // Pixels that each level is indented by (19 by default).
    int Indent() const;
    void SetIndent(int pixels);
    // The desktop's, the computer's and the folders' icons beside the nodes
    // (on by default).
    bool ShellImages() const { return shellImages_; }
    void SetShellImages(bool on);
    // A right click selects the node under the pointer (off by default).
    bool RightClickSelect() const { return rightClickSelect_; }
    void SetRightClickSelect(bool on) { rightClickSelect_ = on; }

    // Raised, through the dispatch point, whenever the selected node changes,
    // by the user or the program.
    TTVChangedEvent OnChange;

    // --- for platform/ only ---
    QWidget* ClientWidget() const override;

protected:
    void ApplyColor() override;
    // The double click reaches OnDblClick after the tree has acted on it.
    void DblClick() override {}

private:
    friend class TTreeNode;
    class TreeWidget;
    QTreeWidget* Tree() const;
    static TTreeNode* NodeOf(QTreeWidgetItem* item);
    QTreeWidgetItem* MakeItem(const ShellNode& shell);
    void ShowExpandMark(QTreeWidgetItem* item);
    void Fill(TTreeNode* node, const std::vector<ShellNode>& children);
    void EnsureFilled(TTreeNode* node);
    void Expand(TTreeNode* node);
    void UserExpanded(QTreeWidgetItem* item);
    void UserSelected(QTreeWidgetItem* item);
    void RefreshItem(QTreeWidgetItem* item, QTreeWidgetItem* selected, QTreeWidgetItem*& fallback);
    TTreeNode* Find(TTreeNode* from, const std::string& path);
    void Select(QTreeWidgetItem* item);
    void ShowIcons(QTreeWidgetItem* item);
    void Reroot(const std::string& root);

    std::string root_;
    bool shellImages_ = true;
    bool rightClickSelect_ = false;
    bool updating_ = false;
};
