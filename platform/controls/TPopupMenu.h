#pragma once

#include <memory>

#include "platform/app/Events.h"
#include "platform/app/ModalSeam.h"
#include "platform/app/TComponent.h"
#include "platform/controls/TMenuItem.h"

class TPopupMenu;

// A popup menu on the screen until the user picks an item or dismisses it.
// Execute leaves the picked item in Chosen (nullptr when dismissed); a test's
// seam sets Chosen itself.
class TPopupRequest : public TModalRequest {
public:
    TPopupRequest(TPopupMenu* menu, TPoint screenPos) : Menu(menu), ScreenPos(screenPos) {}

    TPopupMenu* Menu;
    TPoint ScreenPos;
    TMenuItem* Chosen = nullptr;

    TModalResult Execute() override;
};

// The context menu of one or more controls (their PopupMenu). It opens on a
// right click unless the control's OnContextPopup sets Handled; its items'
// shortcuts act while the focus is inside one of those controls.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // The root item; the menu's entries are its items.
    TMenuItem* Items() { return items_.get(); }
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
    // The control whose right click opened the menu last.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

    // OnPopup, then the menu at that screen position; a picked item is
    // clicked once the menu has closed.
    void Popup(int x, int y);
    // Clicks the item with this shortcut (never opening the menu, so no OnPopup).
    bool IsShortCut(TShortCut shortCut);

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<TMenuItem> items_;
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};
