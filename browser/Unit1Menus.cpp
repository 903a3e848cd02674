/*
 * Takes a snapshot of the form as each context menu opens, lets MenuRules decide from it and
 * writes the answers into the menu items. The two thumbnail flags change through setters that also
 * refresh N3; a direct assignment would leave N3 stale until PopupMenu3 next opens.
 */
#include "browser/Unit1.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TMenuItem.h"
#include "platform/shell/TFileListBox.h"

MenuRules::ViewState TForm1::ViewStateForMenus() const {
    MenuRules::ViewState state;
    state.ThumbnailMode = ThumbnailMode;
    state.ThumbnailsBuilt = ThumbnailsBuilt;
    state.PictureLoaded = Image1->Picture()->Graphic() != nullptr;
    state.DeleteMarkCount = DeleteMarkCount;
    state.FileCount = FileListBox1->Count();
    return state;
}

// The thumbnail-size submenu N3, and so its shortcuts, is available exactly
// while both flags hold, also between openings of its menu.
void TForm1::SetThumbnailMode(bool on) {
    ThumbnailMode = on;
    FollowThumbnailState();
}

void TForm1::SetThumbnailsBuilt(bool built) {
    ThumbnailsBuilt = built;
    FollowThumbnailState();
}

void TForm1::FollowThumbnailState() {
    // The other fields keep their defaults, because TilesReady looks at the two flags only.
    MenuRules::ViewState state;
    state.ThumbnailMode = ThumbnailMode;
    state.ThumbnailsBuilt = ThumbnailsBuilt;
    if (N3 != nullptr) N3->SetEnabled(MenuRules::TilesReady(state));
}

void TForm1::PopupMenu1Popup(TObject*) {
    // In thumbnail mode with the tiles not built, all three answers are false, even if Image1
    // still holds a graphic.
    const auto rule = MenuRules::PictureMenuRule(ViewStateForMenus());
    for (TMenuItem* item : {N1, N4, N12}) item->SetEnabled(rule.FileCommands);
    for (TMenuItem* item : {N26, Print1}) item->SetEnabled(rule.PictureCommands);
    N27->SetEnabled(rule.DeleteMark);
}

void TForm1::PopupMenu2Popup(TObject*) {
    N9->SetEnabled(MenuRules::RenameRule(ViewStateForMenus()));
}

void TForm1::PopupMenu3Popup(TObject*) {
    const auto rule = MenuRules::PanelMenuRule(ViewStateForMenus());
    for (TMenuItem* item : {CanonExifIFDList, N30}) item->SetEnabled(rule.ListCommands);
    N3->SetEnabled(rule.ThumbnailSize);
    for (TMenuItem* item : {N28, N29}) item->SetEnabled(rule.DeleteCommands);
}
