#pragma once

#include <memory>

#include "platform/controls/TStrings.h"
#include "platform/controls/TWinControl.h"

// A box of several lines of text. Lines is the text itself: what the program
// puts there shows in the box, and what the user types is there at once. A
// hidden memo (a line buffer) keeps its lines without laying them out; they
// go into the box when it is shown.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStrings* Lines();
    const TStrings* Lines() const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    void SetVisible(bool visible) override;

protected:
    void ApplyColor() override;

private:
    class MemoLines;
    void ShowLines();
    void TakeTypedText();

    std::unique_ptr<MemoLines> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    bool syncing_ = false;
    bool linesPending_ = false;  // changed while hidden
};
