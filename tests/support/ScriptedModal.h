#pragma once

// Answers the program's modal boxes, dialogs and popup menus in tests, and
// records what was asked. Header only: include it from tests that link the
// platform library.
//
//   ScriptedModal modal;                       // installed until it goes
//   modal.Answer(mrCancel);                    // next request gets Cancel
//   modal.Choose(menuItem);                    // next popup picks this item
//   ... run the code ...
//   ASSERT_EQ(modal.Boxes.size(), 1u);
//   EXPECT_EQ(modal.Boxes[0].Text, "...");

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/MessageBoxes.h"
#include "platform/app/ModalSeam.h"
#include "platform/controls/TPopupMenu.h"

class ScriptedModal : public TModalSeam {
public:
    struct Box {
        std::string Caption;
        std::string Text;
        TBoxIcon Icon;
        std::vector<std::string> Buttons;
    };
    using Answerer = std::function<TModalResult(TModalRequest&)>;

    ScriptedModal() : previous_(SetModalSeam(this)) {}
    ~ScriptedModal() override { SetModalSeam(previous_); }
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    // Every message box shown, in order.
    std::vector<Box> Boxes;
    // Every popup menu opened, in order.
    std::vector<TPopupMenu*> Popups;
    // How many requests of any kind ran through the seam.
    int Requests = 0;

    // The next request returns this result.
    void Answer(TModalResult result) {
        answers_.push_back([result](TModalRequest&) { return result; });
    }
    // The next request is answered by this function (dialogs set their values).
    void AnswerWith(Answerer answerer) { answers_.push_back(std::move(answerer)); }
    // The next popup menu picks this item (nullptr: dismissed).
    void Choose(TMenuItem* item) {
        answers_.push_back([item](TModalRequest& request) {
            if (auto* popup = dynamic_cast<TPopupRequest*>(&request)) popup->Chosen = item;
            return item != nullptr ? mrOk : mrCancel;
        });
    }

    // Unscripted: a box takes its first button, a popup is dismissed, a
    // dialog is cancelled.
    TModalResult Run(TModalRequest& request) override {
        ++Requests;
        if (auto* box = dynamic_cast<TMessageBoxRequest*>(&request)) {
            Box seen{box->Caption, box->Text, box->Icon, {}};
            for (const auto& b : box->Buttons) seen.Buttons.push_back(b.Text);
            Boxes.push_back(seen);
        }
        if (auto* popup = dynamic_cast<TPopupRequest*>(&request)) Popups.push_back(popup->Menu);
        if (!answers_.empty()) {
            Answerer next = std::move(answers_.front());
            answers_.pop_front();
            return next(request);
        }
        if (auto* box = dynamic_cast<TMessageBoxRequest*>(&request))
            return box->Buttons.empty() ? mrOk : box->Buttons.front().Result;
        return mrCancel;
    }

private:
    TModalSeam* previous_;
    std::deque<Answerer> answers_;
};
