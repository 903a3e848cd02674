#pragma once

#include <string>
#include <vector>

#include "platform/app/Events.h"
#include "platform/controls/TStrings.h"
#include "platform/controls/TWinControl.h"

class QListWidget;

// The files of one folder that match a mask, sorted by name without regard
// to case, one of them selectable at a time. The list's folder is also the
// process's current directory: entering a folder changes both.
class TFileListBox : public TWinControl {
public:
    explicit TFileListBox(TComponent* owner);

    // Empty until a folder is first entered.
    const std::string& Directory() const { return directory_; }
    // Enters the folder (made absolute): it becomes the current directory and
    // is read, unless it already is the list's folder. A folder that cannot
    // be entered or read raises EInOutError, and folder, items and current
    // directory stay as they were.
    void SetDirectory(const std::string& folder);

    // One or more patterns separated by ";"; matched without regard to case.
    const std::string& Mask() const { return mask_; }
    // A mask other than the current one reads the folder again; a folder that
    // can no longer be read then lists nothing.
    void SetMask(const std::string& mask);

    // Enters the list's folder again and reads it, with the same errors as
    // SetDirectory; before any folder was entered the list just stays empty.
    void Update();

    // The bare file names, in the order shown.
    const TStrings* Items() const { return &items_; }
    int Count() const { return items_.Count(); }
    // The selected item, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    // A selection by the program raises no change event; an index outside the
    // items selects nothing.
    void SetItemIndex(int index);
    // The selected file's full path; empty when nothing is selected.
    std::string FileName() const;

    // The index of the item under a point of the client area; -1 where no
    // item is, or, with `existing` false, Count below the last item.
    int ItemAtPos(TPoint pos, bool existing = true) const;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    bool MultiSelect() const { return false; }

    // Raised, through the dispatch point, after the user selects another item
    // (mouse or keys) and after every reading of the items, which leaves
    // nothing selected; never for a selection made by the program.
    TNotifyEvent OnChange;

    // --- for platform/ only ---
    QWidget* ClientWidget() const override;

protected:
    void ApplyColor() override;

private:
    class ListWidget;
    QListWidget* List() const;
    void Enter(const std::string& folder);
    void ShowItems(const std::vector<std::string>& names);
    void ShowSelection();
    void UserSelected();

    std::string directory_;
    std::string mask_ = "*.*";
    TStrings items_;
    int itemIndex_ = -1;
    int itemHeight_ = 16;
    bool updating_ = false;
};
