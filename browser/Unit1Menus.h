#pragma once

// Which items of the three context menus are enabled, from the view state read
// each time a menu opens. Every item not named here is never disabled.
namespace MenuRules {

struct ViewState {
    bool ThumbnailMode = false;
    bool ThumbnailsBuilt = false;
    bool PictureLoaded = false;  // Image1 holds a graphic
    int DeleteMarkCount = 0;
    int FileCount = 0;  // files listed in FileListBox1
};

struct PictureMenu {       // PopupMenu1
    bool FileCommands;     // N1, N4, N12
    bool PictureCommands;  // N26, Print1
    bool DeleteMark;       // N27
};

struct PanelMenu {        // PopupMenu3
    bool ListCommands;    // CanonExifIFDList, N30
    bool ThumbnailSize;   // N3
    bool DeleteCommands;  // N28, N29
};

inline bool TilesReady(const ViewState& s) { return s.ThumbnailMode && s.ThumbnailsBuilt; }

inline PictureMenu PictureMenuRule(const ViewState& s) {
    const bool picture = !s.ThumbnailMode && s.PictureLoaded;
    return {picture || TilesReady(s), picture, TilesReady(s)};
}

// N9 of PopupMenu2.
inline bool RenameRule(const ViewState& s) { return !s.ThumbnailMode; }

inline PanelMenu PanelMenuRule(const ViewState& s) {
    return {s.FileCount > 0, TilesReady(s), TilesReady(s) && s.DeleteMarkCount > 0};
}

}  // namespace MenuRules
