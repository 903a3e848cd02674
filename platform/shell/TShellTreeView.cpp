/*
 * Shows folders as a tree that is read from disk only as far as it is needed. Each Qt item owns
 * the TTreeNode the program sees, and the node points back to its item. A node's folders are read
 * through EnsureFilled and added by Fill, which sets filled_; after that only a refresh or a new
 * root reads them again. Changes made by the code run with updating_ set, so that UserExpanded and
 * UserSelected ignore the Qt signals they cause, and OnChange is then raised explicitly.
 */
#include "platform/shell/TShellTreeView.h"

#include <memory>

#include <QFileIconProvider>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/SingleSelectView.h"
#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"
#include "platform/shell/FolderListing.h"

namespace {

// The widget's item; it carries the node that the program sees.
class ShellItem : public QTreeWidgetItem {
public:
    // Deleting an item deletes its node, and Qt deletes the child items with it. Any TTreeNode
    // pointer into a removed branch is therefore dead.
    std::unique_ptr<TTreeNode> node;
};

QIcon IconFor(ShellNodeKind kind) {
    const QFileIconProvider icons;
    switch (kind) {
        case ShellNodeKind::Desktop:
            return icons.icon(QAbstractFileIconProvider::Desktop);
        case ShellNodeKind::Computer:
            return icons.icon(QAbstractFileIconProvider::Computer);
        case ShellNodeKind::Folder:
            break;
    }
    return icons.icon(QAbstractFileIconProvider::Folder);
}

// The path alone is not enough, as nodes that are no file-system folder have an empty one. The
// caption is not compared, so a node kept by a refresh also keeps its old text.
bool SameNode(const ShellNode& a, const ShellNode& b) {
    return a.Kind == b.Kind && a.Path == b.Path;
}

bool Holds(const std::vector<ShellNode>& nodes, const ShellNode& node) {
    for (const ShellNode& n : nodes)
        if (SameNode(n, node)) return true;
    return false;
}

// An item counts as within itself, so the selected item is found even when it is the very one
// being removed.
bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) {
    for (const QTreeWidgetItem* p = item; p != nullptr; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// `path` is `folder` or lies below it.
bool Leads(const std::string& folder, const std::string& path) {
    // "/home/a" leads to "/home/a/b", where the character after the prefix is "/", but not to
    // "/home/ab", where it is "b". "/" needs its own case because its slash is already part of the
    // prefix. Other folders must come without a trailing slash.
    if (folder.empty()) return false;
    if (folder == "/" || folder == path) return true;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

}  // namespace

class TShellTreeView::TreeWidget : public SingleSelectView<QTreeWidget> {
public:
    // The tree is still being constructed here, so its pointer may be stored but not used.
    explicit TreeWidget(TShellTreeView* tree) : tree_(tree) {
        setHeaderHidden(true);
        setColumnCount(1);
        setIndentation(19);
        setUniformRowHeights(true);
    }

protected:
    bool RightClickSelects() const override { return tree_->RightClickSelect(); }

    // The tree acts on the double click first (a node opens or closes), then
    // the program hears of it: what the program does then, such as a refresh
    // that moves the rows, cannot make the same click act on another row.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        SingleSelectView<QTreeWidget>::mouseDoubleClickEvent(event);
        // Named with its class on purpose: a plain call would reach TShellTreeView's empty
        // override, and the program would hear nothing.
        if (event->button() == Qt::LeftButton) tree_->TControl::DblClick();
    }

private:
    TShellTreeView* tree_;
};

// --- TTreeNode ---

TTreeNode* TTreeNode::Parent() const { return TShellTreeView::NodeOf(item_->parent()); }

// The top node is level 0, its children level 1.
int TTreeNode::Level() const {
    int level = 0;
    for (const QTreeWidgetItem* p = item_->parent(); p != nullptr; p = p->parent()) ++level;
    return level;
}

int TTreeNode::Count() const { return item_->childCount(); }

// An index outside the children gives nullptr, as Qt returns no item for it.
TTreeNode* TTreeNode::Item(int index) const { return TShellTreeView::NodeOf(item_->child(index)); }

bool TTreeNode::Expanded() const { return item_->isExpanded(); }

void TTreeNode::Expand() { tree_->Expand(this); }

// The nodes below stay read, so expanding again does not go to the disk.
void TTreeNode::Collapse() {
    const QScopedValueRollback<bool> guard(tree_->updating_, true);
    item_->setExpanded(false);
}

// --- TShellTreeView ---

TShellTreeView::TShellTreeView(TComponent* owner) : TWinControl(owner, new TreeWidget(this)) {
    SetColor(clWindow);
    WatchWidget(Tree()->viewport());
    QObject::connect(Tree(), &QTreeWidget::itemExpanded, Tree(),
                     [this](QTreeWidgetItem* item) { UserExpanded(item); });
    // Follows the current item, which is also what Selected returns.
    QObject::connect(Tree(), &QTreeWidget::currentItemChanged, Tree(),
                     [this](QTreeWidgetItem* current, QTreeWidgetItem*) { UserSelected(current); });
}

QTreeWidget* TShellTreeView::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

QWidget* TShellTreeView::ClientWidget() const { return Tree()->viewport(); }

// The cast holds because MakeItem creates every item of this tree. Null is passed through, so the
// parent of the top item can be handed in directly.
TTreeNode* TShellTreeView::NodeOf(QTreeWidgetItem* item) {
    return item == nullptr ? nullptr : static_cast<ShellItem*>(item)->node.get();
}

void TShellTreeView::ApplyColor() {
    TWinControl::ApplyColor();
    static_cast<TreeWidget*>(Tree())->SetBackground(Color());
}

bool TShellTreeView::ShowRoot() const { return Tree()->rootIsDecorated(); }
void TShellTreeView::SetShowRoot(bool show) { Tree()->setRootIsDecorated(show); }

int TShellTreeView::Indent() const { return Tree()->indentation(); }
void TShellTreeView::SetIndent(int pixels) { Tree()->setIndentation(pixels); }

void TShellTreeView::SetShellImages(bool on) {
    if (on == shellImages_) return;
    shellImages_ = on;
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i) ShowIcons(Tree()->topLevelItem(i));
}

// Reaches every node read so far, in closed branches too; nodes made later get their icon in
// MakeItem.
void TShellTreeView::ShowIcons(QTreeWidgetItem* item) {
    item->setIcon(0, shellImages_ ? IconFor(NodeOf(item)->Kind()) : QIcon());
    for (int i = 0; i < item->childCount(); ++i) ShowIcons(item->child(i));
}

// The new item belongs to no one until the caller puts it into the tree. The node has to be set
// before ShowExpandMark, which reads it.
QTreeWidgetItem* TShellTreeView::MakeItem(const ShellNode& shell) {
    auto* item = new ShellItem;
    item->node.reset(new TTreeNode(this, item, shell));
    item->setText(0, ToQString(shell.Caption));
    if (shellImages_) item->setIcon(0, IconFor(shell.Kind));
    ShowExpandMark(item);
    return item;
}

// An unread node offers to expand when it has folders; once read, the
// widget shows the mark for the nodes it holds.
void TShellTreeView::ShowExpandMark(QTreeWidgetItem* item) {
    item->setChildIndicatorPolicy(ShellNodes::HasChildren(NodeOf(item)->shell_)
                                      ? QTreeWidgetItem::ShowIndicator
                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Appends without looking for existing children, so it is meant for a node not yet read. An empty
// list also marks the node as read, and an empty folder is not read at each expansion.
void TShellTreeView::Fill(TTreeNode* node, const std::vector<ShellNode>& children) {
    for (const ShellNode& child : children) node->item_->addChild(MakeItem(child));
    node->filled_ = true;
    node->item_->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Children is read before Fill starts, so an error leaves the node unread and the next attempt
// reads it again.
void TShellTreeView::EnsureFilled(TTreeNode* node) {
    if (!node->filled_) Fill(node, ShellNodes::Children(node->shell_));
}

void TShellTreeView::Expand(TTreeNode* node) {
    // Read first: if this throws, the node stays closed.
    EnsureFilled(node);
    const QScopedValueRollback<bool> guard(updating_, true);
    node->item_->setExpanded(true);
}

void TShellTreeView::UserExpanded(QTreeWidgetItem* item) {
    if (updating_) return;
    TTreeNode* node = NodeOf(item);
    // A node that was read before is merely opened again by Qt.
    if (node->filled_) return;
    const QScopedValueRollback<bool> guard(updating_, true);
    // A folder that cannot be read shows no folders; the error box says why.
    if (!Application->Dispatch([&] { EnsureFilled(node); })) Fill(node, {});
}

void TShellTreeView::UserSelected(QTreeWidgetItem* item) {
    if (updating_) return;
    Fire(OnChange, this, NodeOf(item));
}

// Raises no OnChange; callers do that once their own state is complete. Without an item the
// highlight is cleared separately.
void TShellTreeView::Select(QTreeWidgetItem* item) {
    const QScopedValueRollback<bool> guard(updating_, true);
    Tree()->setCurrentItem(item);
    if (item == nullptr) Tree()->clearSelection();
}

void TShellTreeView::SetRoot(const std::string& root) {
    // A design root the disk refuses (an unreadable desktop) must not stop the
    // window, and with it the program, from being made.
    if (Loading())
        Application->Dispatch([&] { Reroot(root); });
    else
        Reroot(root);
}

void TShellTreeView::Reroot(const std::string& root) {
    // The first root is built whatever its name, and a root that failed can be tried again, since
    // root_ is set only after success.
    if (!root_.empty() && ShellNodes::SameRoot(root, root_)) return;
    // Read everything first: a root that cannot be opened changes nothing.
    const ShellNode top = ShellNodes::TopNode(root);
    const std::vector<ShellNode> children = ShellNodes::Children(top);
    QTreeWidgetItem* item = MakeItem(top);
    {
        // Clearing the tree deletes all old nodes and may change the current item, which must not
        // reach the program. The item has to be in the tree before setExpanded has an effect. The
        // block ends the guard before OnChange is raised, so signals caused by a handler are not
        // swallowed.
        const QScopedValueRollback<bool> guard(updating_, true);
        Tree()->clear();
        Tree()->addTopLevelItem(item);
        Fill(NodeOf(item), children);
        item->setExpanded(true);
    }
    root_ = root;
    Select(item);
    Fire(OnChange, this, NodeOf(item));
}

TTreeNode* TShellTreeView::Selected() const { return NodeOf(Tree()->currentItem()); }

void TShellTreeView::SetSelected(TTreeNode* node) {
    QTreeWidgetItem* item = node == nullptr ? nullptr : node->item_;
    if (item == Tree()->currentItem()) return;
    // Opens the branches above the node so that it can be seen. They have been read already, or
    // the node would not exist, so this does not go to the disk.
    for (TTreeNode* p = node == nullptr ? nullptr : node->Parent(); p != nullptr; p = p->Parent())
        Expand(p);
    Select(item);
    Fire(OnChange, this, node);
}

std::string TShellTreeView::Path() const {
    const TTreeNode* node = Selected();
    return node == nullptr ? std::string() : node->Path();
}

void TShellTreeView::SetPath(const std::string& path) {
    TTreeNode* found = nullptr;
    // An empty path, or a tree without a root yet, ends in the same error as a folder that is not
    // found.
    if (TTreeNode* top = TopNode(); top != nullptr && !path.empty())
        found = Find(top, FolderListing::AbsoluteFolder(path));
    if (found == nullptr)
        throw EInOutError(PathErrorText("フォルダ", path, "がフォルダツリーにありません", 0));
    SetSelected(found);
    Tree()->scrollToItem(found->item_);
}

// Searches down the nodes whose folders lead to the path, reading them as it
// goes; file-system folders are tried before the computer's "/".
TTreeNode* TShellTreeView::Find(TTreeNode* from, const std::string& path) {
    if (from->Path() == path) return from;
    // Only plain folders are ruled out by their path; the desktop and the computer can hold
    // folders that lie elsewhere.
    if (from->Kind() == ShellNodeKind::Folder && !Leads(from->Path(), path)) return nullptr;
    // A folder that cannot be read ends the whole search with its error. Nodes read on the way
    // stay read.
    EnsureFilled(from);
    // With a folder "/home/a" beside a computer node, "/home/a/b" is looked for under that folder
    // first. "/usr" fits no such folder, so the second pass goes through the computer.
    for (bool computer : {false, true}) {
        for (int i = 0; i < from->Count(); ++i) {
            TTreeNode* child = from->Item(i);
            if ((child->Kind() == ShellNodeKind::Computer) != computer) continue;
            if (!computer && !Leads(child->Path(), path)) continue;
            if (TTreeNode* found = Find(child, path)) return found;
        }
    }
    return nullptr;
}

TTreeNode* TShellTreeView::TopNode() const {
    return Tree()->topLevelItemCount() == 0 ? nullptr : NodeOf(Tree()->topLevelItem(0));
}

TTreeNode* TShellTreeView::TopItem() const {
    // Nothing may lie at the corner, as in an empty tree; the top node, or nullptr, is returned
    // then.
    if (TTreeNode* node = NodeOf(Tree()->itemAt(0, 0))) return node;
    return TopNode();
}

void TShellTreeView::Refresh(TTreeNode* node) {
    if (node == nullptr) return;
    QTreeWidgetItem* fallback = nullptr;
    {
        // Qt picks another current item when the current one is deleted. The guard hides that
        // choice from the program, and Select replaces it below.
        const QScopedValueRollback<bool> guard(updating_, true);
        RefreshItem(node->item_, Tree()->currentItem(), fallback);
    }
    // Still null when the selected node survived, so there is no change to report.
    if (fallback == nullptr) return;
    Select(fallback);
    Fire(OnChange, this, NodeOf(fallback));
}

// Keeps the nodes whose folders are still there (with what is read below
// them), drops the others and puts new ones in their sorted places.
void TShellTreeView::RefreshItem(QTreeWidgetItem* item, QTreeWidgetItem* selected,
                                 QTreeWidgetItem*& fallback) {
    TTreeNode* node = NodeOf(item);
    // An unread node has nothing to compare; only its expand mark is brought up to date.
    if (!node->filled_) {
        ShowExpandMark(item);
        return;
    }
    std::vector<ShellNode> children;
    try {
        children = ShellNodes::Children(node->shell_);
    } catch (const EInOutError&) {
        // A folder that can no longer be read holds no folders now.
    }
    // Goes backwards, so a deletion moves only children already looked at.
    for (int i = item->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = item->child(i);
        if (Holds(children, NodeOf(child)->shell_)) continue;
        // The test of `fallback` must come before IsWithin: once it is set, `selected` has been
        // deleted and may not be followed. The fallback itself survives, because its own parent
        // has already decided to keep it. If "/a/b" goes while "/a/b/c" is selected, "/a" is the
        // fallback.
        if (selected != nullptr && fallback == nullptr && IsWithin(selected, child))
            fallback = item;
        delete child;
    }
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // The children left are all in the new list, so one walk merges them, provided both
        // readings have the same order. From A, C, D to A, B, C: D is already gone, A matches, B
        // is inserted at 1, and C then matches at 2.
        if (i < item->childCount() && SameNode(NodeOf(item->child(i))->shell_, children[i]))
            continue;
        item->insertChild(i, MakeItem(children[i]));
    }
    // Comes after the merge, so only nodes that remain are visited. Closed nodes that were read
    // earlier are read again too.
    for (int i = 0; i < item->childCount(); ++i) RefreshItem(item->child(i), selected, fallback);
}
