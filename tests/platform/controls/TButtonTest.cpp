/*
 * Drives a small form by keyboard and checks which button is clicked and what an edit field
 * reports. The fixture builds a fresh form for each test, and its buttons append their names to
 * one shared list. Key events go straight to a control's Qt widget through sendEvent, which
 * delivers them before it returns, so the list can be compared on the next line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/TApplication.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TLabeledEdit.h"
#include "platform/controls/TPanel.h"

namespace {

// A window with OK (the default), Cancel, a third button and an edit field
// inside a panel; every click is recorded by name.
class DialogKeysTest : public testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 320, 170);
        auto* panel = new TPanel(form_.get());
        panel->SetBounds(0, 0, 320, 100);
        panel->SetParent(form_.get());
        ok_ = MakeButton(bkOK, "ok", form_.get());
        cancel_ = MakeButton(bkCancel, "cancel", form_.get());
        other_ = MakeButton(bkCustom, "other", panel);
        // The edit field lies in the panel while OK and Cancel lie on the form itself, so its keys
        // must find buttons outside their own parent.
        edit_ = new TLabeledEdit(form_.get());
        edit_->SetParent(panel);
        edit_->SetBounds(16, 64, 200, 21);
        form_->Show();
    }

    TBitBtn* MakeButton(TBitBtnKind kind, const std::string& name, TWinControl* parent) {
        auto* button = new TBitBtn(form_.get());
        button->SetKind(kind);
        button->SetParent(parent);
        // The name is captured by value, because the parameter's reference may be dead by the time
        // of a click.
        button->OnClick = [this, name](TObject*) { clicks_.push_back(name); };
        return button;
    }

    void Press(TWinControl* focused, int key) {
        focused->Widget()->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focused->Widget(), &event);
    }

    std::unique_ptr<TForm> form_;
    TBitBtn* ok_ = nullptr;
    TBitBtn* cancel_ = nullptr;
    TBitBtn* other_ = nullptr;
    TLabeledEdit* edit_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonElseTheDefaultEscapeTheCancel) {
    struct Case {
        TWinControl* focused;
        int key;
        std::vector<std::string> clicks;
    };
    // Return clicks the focused button, even Cancel, and falls to OK from the edit field. Escape
    // picks Cancel although OK has the focus, and a letter clicks nothing.
    const Case cases[] = {
        {edit_, Qt::Key_Return, {"ok"}},       {edit_, Qt::Key_Enter, {"ok"}},
        {edit_, Qt::Key_Escape, {"cancel"}},   {other_, Qt::Key_Return, {"other"}},
        {cancel_, Qt::Key_Return, {"cancel"}}, {ok_, Qt::Key_Escape, {"cancel"}},
        {ok_, Qt::Key_Return, {"ok"}},         {edit_, Qt::Key_A, {}},
    };
    for (const Case& c : cases) {
        clicks_.clear();
        Press(c.focused, c.key);
        EXPECT_EQ(clicks_, c.clicks) << c.focused->Name() << " " << c.key;
    }
}

TEST_F(DialogKeysTest, DisabledOrHiddenButtonsTakeNoKey) {
    ok_->SetEnabled(false);
    cancel_->SetVisible(false);
    Press(edit_, Qt::Key_Return);
    Press(edit_, Qt::Key_Escape);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(DialogKeysTest, LabeledEditReportsTypedAndSetTextAndKeepsItsLabelAbove) {
    int changes = 0;
    edit_->OnChange = [&](TObject*) { ++changes; };
    edit_->SetText("IMG_0001");
    // Setting the text it already has is no change, so the count stays at 1.
    edit_->SetText("IMG_0001");
    EXPECT_EQ(changes, 1);
    auto* field = static_cast<QLineEdit*>(edit_->Widget());
    field->setFocus();
    // The event carries the text "x" as well as the key code, since QLineEdit inserts an event's
    // text.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(field, &key);
    EXPECT_EQ(edit_->Text(), "IMG_0001x");
    EXPECT_EQ(changes, 2);

    TLabel* label = edit_->EditLabel();
    label->Font()->SetHeight(-20);
    label->SetCaption("変更後のファイル名");
    EXPECT_EQ(label->Left(), 16);
    // The larger font makes the label higher; its bottom edge plus the spacing must still meet the
    // field's top at 64, so the label grows upwards.
    EXPECT_EQ(label->Top() + label->Height() + edit_->LabelSpacing(), 64);
    edit_->SetBounds(30, 90, 200, 21);
    EXPECT_EQ(label->Left(), 30);
    EXPECT_EQ(label->Top() + label->Height() + edit_->LabelSpacing(), 90);
}

}  // namespace
