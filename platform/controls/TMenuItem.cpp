/*
 * Builds a menu tree in which each item wraps a QAction and gets a QMenu once a first child is
 * inserted. The setters store their value and, where it shows, copy the state to the action
 * through UpdateAction. items_ and the actions of the submenu must stay in the same order, which
 * Insert and Remove see to. IsShortCut searches the tree for a key and ends in Click. Items do not
 * own their children; the links are cut from whichever side is destroyed first.
 */
#include "platform/controls/TMenuItem.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/core/Errors.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(std::make_unique<QAction>()) {
    Application->Attach();
    UpdateAction();
}

TMenuItem::~TMenuItem() {
    // The children may live on, so their parent links are cleared. Remove comes next, while
    // action_ still exists, because it takes that action out of the parent's submenu.
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    if (parent_ != nullptr) parent_->Remove(this);
    subMenu_.reset();
}

QAction* TMenuItem::Action() const { return action_.get(); }
QMenu* TMenuItem::SubMenu() const { return subMenu_.get(); }

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    UpdateAction();
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    if (checked && radioItem_) TurnSiblingsOff();
    UpdateAction();
}

void TMenuItem::SetRadioItem(bool radioItem) {
    radioItem_ = radioItem;
    // The item's own action does not depend on radioItem_, so only the siblings need an update.
    if (checked_ && radioItem_) TurnSiblingsOff();
}

void TMenuItem::TurnSiblingsOff() {
    if (parent_ == nullptr) return;
    for (TMenuItem* sibling : parent_->items_) {
        // Only checked radio items of the same group go off; plain items and other groups keep
        // their marks. No OnClick runs for them.
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_ &&
            sibling->checked_) {
            sibling->checked_ = false;
            sibling->UpdateAction();
        }
    }
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateAction();
}

void TMenuItem::SetVisible(bool visible) {
    visible_ = visible;
    UpdateAction();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    UpdateAction();
}

void TMenuItem::UpdateAction() {
    QAction* action = action_.get();
    action->setSeparator(IsLine());
    // The shortcut is only shown: Qt must not act on it by itself, since it
    // counts only while the focus is inside the menu's control.
    QString text = ToQString(caption_);
    // Qt menus show what follows a tab in the shortcut column.
    if (shortCut_ != 0) text += '\t' + ToQString(ShortCutToText(shortCut_));
    // A line is drawn bare: styles show a separator's text beside it.
    action->setText(IsLine() ? QString() : text);
    // Checkable only while checked, so an unchecked item is a plain action to Qt.
    action->setCheckable(checked_);
    action->setChecked(checked_);
    action->setEnabled(enabled_);
    action->setVisible(visible_);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("メニューのインデックスが範囲を超えています (" + std::to_string(index) +
                        ")");
    return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (item->parent_ != nullptr) throw Exception("メニュー項目は既に挿入されています");
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        throw Exception("メニューのインデックスが範囲を超えています (" + std::to_string(index) +
                        ")");
    if (subMenu_ == nullptr) {
        subMenu_ = std::make_unique<QMenu>();
        action_->setMenu(subMenu_.get());
    }
    // Must be read before items_ grows. Inserting X at 1 into A, B finds B, so both lists become
    // A, X, B; a null pointer makes insertAction append.
    QAction* before = index < Count() ? items_[static_cast<std::size_t>(index)]->Action() : nullptr;
    subMenu_->insertAction(before, item->Action());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (subMenu_ != nullptr) subMenu_->removeAction(item->Action());
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // Toggled before the event, so the OnClick handler sees the new state.
    if (autoCheck_) SetChecked(!checked_);
    Fire(OnClick, this);
}

TMenuItem* TMenuItem::Find(const QAction* action) {
    if (action == action_.get()) return this;
    // Searches depth first through the submenus; null means the action is not in this branch.
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->Find(action)) return found;
    return nullptr;
}

bool TMenuItem::IsShortCut(TShortCut shortCut) {
    // Walks a copy, since a click handler may add or remove items of this menu.
    for (TMenuItem* item : std::vector<TMenuItem*>(items_)) {
        // A disabled item hides its whole submenu from the search.
        if (!item->enabled_) continue;
        // An item with children is not clicked by its own shortcut; the search goes on inside it.
        if (item->shortCut_ == shortCut && item->items_.empty()) {
            item->Click();
            return true;
        }
        if (item->IsShortCut(shortCut)) return true;
    }
    return false;
}
