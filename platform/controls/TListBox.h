#pragma once

#include <memory>
#include <string>

#include "platform/controls/TStrings.h"
#include "platform/controls/TWinControl.h"

class QListView;

// A list of text lines, one item each, one of them selectable at a time.
// Items holds the lines' bytes as given; bytes that are not valid UTF-8 and
// control characters show as the replacement character, so a damaged text
// still shows in its place. Every row is ItemHeight pixels high, and the
// list scrolls sideways over ScrollWidth pixels when that is wider than the
// list; text beyond the extent (or, without one, beyond the list's edge)
// stays out of reach.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    TStrings* Items();
    const TStrings* Items() const;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    int ScrollWidth() const { return scrollWidth_; }
    void SetScrollWidth(int width);

    // The text a line shows: its bytes as UTF-8, with U+FFFD for every byte
    // that is not valid text and for control characters.
    static std::string DisplayText(const std::string& bytes);

    // --- for platform/ only ---
    QWidget* ClientWidget() const override;

protected:
    void ApplyColor() override;

private:
    class ItemLines;
    class LineModel;
    QListView* View() const;
    // The rows' width: the scroll extent, or the list's own width when wider.
    int RowWidth() const;

    std::unique_ptr<ItemLines> items_;
    std::unique_ptr<LineModel> model_;
    int itemHeight_ = 13;
    int scrollWidth_ = 0;
};
