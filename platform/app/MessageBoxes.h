#pragma once

#include <string>
#include <vector>

#include "platform/app/ModalSeam.h"

enum TBoxIcon { biNone, biInformation, biWarning, biError, biQuestion };

// One message box: caption, text, icon and its buttons in order, each with the
// result it gives. Escape or the window's close button gives the result of
// the "キャンセル" button when there is one, else of the only button.
class TMessageBoxRequest : public TModalRequest {
public:
    struct Button {
        std::string Text;
        TModalResult Result;
    };

    std::string Caption;
    std::string Text;
    TBoxIcon Icon = biNone;
    std::vector<Button> Buttons;

    TModalResult Execute() override;
};

// Button texts, exactly as shown.
inline constexpr const char* kOkText = "OK";
inline constexpr const char* kCancelText = "キャンセル";
inline constexpr const char* kWarningCaption = "警告";

// The plain box: application title as caption, no icon, one "OK".
void ShowMessage(const std::string& text);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbOK = 1u << 0, mbCancel = 1u << 1 };
using TMsgDlgButtons = unsigned;

// A box with a type's caption and icon and the named buttons in the order OK,
// キャンセル. mtWarning: caption "警告", the warning icon. Returns mrOk or mrCancel;
// in a confirmation only mrOk proceeds.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

// The standard error box: application title, error icon, one "OK".
void ShowErrorBox(const std::string& message);
