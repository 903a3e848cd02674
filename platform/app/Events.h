#pragma once

#include <functional>

#include "platform/app/TObject.h"
#include "platform/app/Types.h"

// Signatures of the events. Bind a handler by assignment:
//   Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// MousePos in the control's client coordinates; (-1, -1) when asked for from the keyboard.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
// MousePos in screen coordinates; WheelDelta in 1/120 notches, positive away from the user.
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
