#pragma once

#include <functional>

#include "platform/controls/TWinControl.h"

class QToolButton;

enum TUDOrientation { udVertical, udHorizontal };
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// A pair of arrow buttons stepping a position between Min and Max. Min, Max
// and Position are 16-bit signed values (wider ones are cut to 16 bits). A
// click first moves the position by Increment (up for btNext: the right or
// upper arrow), clamped to the range or, with Wrap, from one end to the other,
// and then raises OnClick. Setting Position from the program clamps it to the
// range and raises nothing.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation orientation);

    // What a click does to the position.
    static int StepPosition(int position, int min, int max, int increment, bool wrap,
                            TUDBtnType button);

    TUDClickEvent OnClick;

    // --- for platform/ only ---
    // A click on one arrow, as the user gives it.
    void ArrowClicked(TUDBtnType button);

private:
    void PlaceArrows();

    QToolButton* next_ = nullptr;
    QToolButton* prev_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    TUDOrientation orientation_ = udVertical;
};
