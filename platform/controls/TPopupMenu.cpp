/*
 * Shows the menu of a root item as a modal request and clicks the picked entry after RunModal has
 * returned.
 */
#include "platform/controls/TPopupMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"

TModalResult TPopupRequest::Execute() {
    TMenuItem* root = Menu->Items();
    // The root has no Qt menu until it first holds items; such a menu counts as dismissed.
    if (root->SubMenu() == nullptr) return mrCancel;
    QAction* picked = root->SubMenu()->exec(ToQPoint(ScreenPos));
    Chosen = picked != nullptr ? root->Find(picked) : nullptr;
    return Chosen != nullptr ? mrOk : mrCancel;
}

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y) {
    // A false result from Fire keeps the menu closed.
    if (!Fire(OnPopup, this)) return;
    TPopupRequest request(this, Point(x, y));
    RunModal(request);
    if (request.Chosen != nullptr) request.Chosen->Click();
}

bool TPopupMenu::IsShortCut(TShortCut shortCut) { return items_->IsShortCut(shortCut); }
