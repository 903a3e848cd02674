/*
 * Builds message boxes from a caption, text, icon and button list, and turns the pressed button
 * into a TModalResult. The public functions take their title from Application, which must exist
 * before they are called, and go through ShowBox to RunModal; TMessageBoxRequest::Execute does the
 * Qt part.
 */
#include "platform/app/MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "platform/app/DialogOwner.h"
#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"

namespace {

QMessageBox::Icon ToQtIcon(TBoxIcon icon) {
    switch (icon) {
        case biInformation:
            return QMessageBox::Information;
        case biWarning:
            return QMessageBox::Warning;
        case biError:
            return QMessageBox::Critical;
        case biQuestion:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

TModalResult ShowBox(const std::string& caption, const std::string& text, TBoxIcon icon,
                     std::vector<TMessageBoxRequest::Button> buttons) {
    TMessageBoxRequest box;
    box.Caption = caption;
    box.Text = text;
    box.Icon = icon;
    box.Buttons = std::move(buttons);
    return RunModal(box);
}

}  // namespace

TModalResult TMessageBoxRequest::Execute() {
    QMessageBox box(ToQtIcon(Icon), ToQString(Caption), ToQString(Text));
    // Left to itself, Qt guesses the format and would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    KeepAboveOwner(&box);
    std::vector<std::pair<QPushButton*, TModalResult>> made;
    for (const Button& b : Buttons) {
        const auto role = b.Result == mrCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        made.emplace_back(box.addButton(ToQString(b.Text), role), b.Result);
    }
    if (!made.empty()) {
        // The order of Buttons matters: with OK before Cancel, Enter gives mrOk.
        box.setDefaultButton(made.front().first);
        // Escape presses a lone button whatever its result; among several it presses the one
        // giving mrCancel, the last if there are more.
        QPushButton* escape = made.size() == 1 ? made.front().first : nullptr;
        for (const auto& [button, result] : made)
            if (result == mrCancel) escape = button;
        box.setEscapeButton(escape);
    }
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    // Reached when no button of the list was clicked: a single-button box still gives that
    // button's result, any other counts as cancelled, as does an empty list.
    return made.size() == 1 ? made.front().second : mrCancel;
}

void ShowMessage(const std::string& text) {
    ShowBox(Application->Title(), text, biNone, {{kOkText, mrOk}});
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    std::string caption = Application->Title();
    TBoxIcon icon = biNone;
    switch (type) {
        case mtWarning:
            // Only a warning replaces the application title.
            caption = kWarningCaption;
            icon = biWarning;
            break;
        case mtError:
            icon = biError;
            break;
        case mtInformation:
            icon = biInformation;
            break;
        case mtConfirmation:
            icon = biQuestion;
            break;
        case mtCustom:
            break;
    }
    std::vector<TMessageBoxRequest::Button> list;
    if (buttons & mbOK) list.push_back({kOkText, mrOk});
    if (buttons & mbCancel) list.push_back({kCancelText, mrCancel});
    // A mask with neither bit set still gets a button, so mrOk is its result.
    if (list.empty()) list.push_back({kOkText, mrOk});
    return ShowBox(caption, text, icon, std::move(list));
}

void ShowErrorBox(const std::string& message) {
    ShowBox(Application->Title(), message, biError, {{kOkText, mrOk}});
}
