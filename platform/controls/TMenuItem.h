#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Events.h"
#include "platform/app/TComponent.h"
#include "platform/controls/TShortCut.h"

class QAction;
class QMenu;

// One entry of a menu: a command, a separator (caption "-") or, once it has
// items of its own, a submenu. Items belong to their owner component; the
// menu tree (Add, Items) only arranges them.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool IsLine() const { return caption_ == "-"; }

    bool Checked() const { return checked_; }
    // Checking a radio item clears the other radio items of its group.
    void SetChecked(bool checked);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    // A click inverts Checked before OnClick runs.
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    void SetShortCut(const std::string& text) { SetShortCut(TextToShortCut(text)); }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    int IndexOf(const TMenuItem* item) const;
    int MenuIndex() const { return parent_ != nullptr ? parent_->IndexOf(this) : -1; }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);

    // As a click in the menu: AutoCheck's inversion, then OnClick through the
    // dispatch point.
    void Click();

    TNotifyEvent OnClick;

    // --- for platform/ only ---
    QAction* Action() const;
    // The submenu's Qt menu; made when the item first holds items.
    QMenu* SubMenu() const;
    // The item whose action this is, searched in this item's subtree.
    TMenuItem* Find(const QAction* action);
    // Clicks the enabled item with this shortcut, looking only into enabled
    // submenus; true when one was found.
    bool IsShortCut(TShortCut shortCut);

private:
    void UpdateAction();
    void TurnSiblingsOff();

    std::string caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool autoCheck_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    TShortCut shortCut_ = 0;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::unique_ptr<QAction> action_;
    std::unique_ptr<QMenu> subMenu_;
};
