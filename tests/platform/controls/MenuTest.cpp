#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TShortCut.h"
#include "tests/support/ScriptedModal.h"

namespace {

TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, TComponent* owner) {
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

std::vector<bool> Checks(const std::vector<TMenuItem*>& items) {
    std::vector<bool> checks;
    for (const TMenuItem* item : items) checks.push_back(item->Checked());
    return checks;
}

TEST(ShortCutText, ReadsAndWritesTheMenuForm) {
    struct Case {
        const char* text;
        TShortCut shortCut;
    };
    const Case cases[] = {
        {"Ctrl+F4", ShortCut(0x73, scCtrl)}, {"Ctrl+Alt+D", ShortCut('D', scCtrl | scAlt)},
        {"Ctrl+U", ShortCut('U', scCtrl)},   {"Shift+Del", ShortCut(0x2E, scShift)},
        {"F12", ShortCut(0x7B, 0)},          {"Ctrl+5", ShortCut('5', scCtrl)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    }
    EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut("Hyper+Q"), 0);
    EXPECT_EQ(TextToShortCut("F13"), 0);
}

class MenuTest : public testing::Test {
protected:
    TPopupMenu menu{nullptr};
};

// The thumbnail-size submenu: radio items that invert their own mark.
TEST_F(MenuTest, AutoCheckRadioItemsInvertTheirMarkAndClearTheRestOfTheGroup) {
    TMenuItem* sizes = AddItem(menu.Items(), "サムネイルの大きさ", &menu);
    std::vector<TMenuItem*> group;
    std::vector<std::string> clicks;
    for (const char* caption : {"特大", "大", "中", "小"}) {
        TMenuItem* item = AddItem(sizes, caption, &menu);
        item->SetRadioItem(true);
        item->SetAutoCheck(true);
        item->SetGroupIndex(0);
        item->OnClick = [&clicks, item](TObject* sender) {
            EXPECT_EQ(sender, item);
            clicks.push_back(item->Caption() + (item->Checked() ? " on" : " off"));
        };
        group.push_back(item);
    }
    TMenuItem* other = AddItem(sizes, "other group", &menu);
    other->SetRadioItem(true);
    other->SetGroupIndex(1);
    other->SetChecked(true);
    group[2]->SetChecked(true);

    group[1]->Click();
    EXPECT_EQ(Checks(group), (std::vector<bool>{false, true, false, false}));
    group[1]->Click();  // the checked one: the group is left without a mark
    EXPECT_EQ(Checks(group), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"大 on", "大 off"}));
    EXPECT_TRUE(other->Checked());

    group[3]->SetEnabled(false);
    group[3]->Click();
    EXPECT_FALSE(group[3]->Checked());
    EXPECT_EQ(clicks.size(), 2u);
}

// The user-folder items: radio items that only their handler marks.
TEST_F(MenuTest, RadioItemsWithoutAutoCheckKeepTheirMarkUntilTheHandlerSetsIt) {
    TMenuItem* roots = AddItem(menu.Items(), "ルートフォルダ設定", &menu);
    TMenuItem* desktop = AddItem(roots, "デスクトップ", &menu);
    TMenuItem* line = AddItem(roots, "-", &menu);
    TMenuItem* user1 = AddItem(roots, "ユーザー1", &menu);
    for (TMenuItem* item : {desktop, line, user1}) {
        item->SetGroupIndex(1);
        item->SetRadioItem(item != line);
    }
    desktop->SetAutoCheck(true);
    desktop->SetChecked(true);
    bool markedInHandler = true;
    user1->OnClick = [&](TObject*) {
        markedInHandler = user1->Checked();
        user1->SetChecked(true);
    };
    user1->Click();
    EXPECT_FALSE(markedInHandler);
    EXPECT_TRUE(user1->Checked());
    EXPECT_FALSE(desktop->Checked());
    EXPECT_TRUE(line->IsLine());
    EXPECT_TRUE(line->Action()->isSeparator());
    EXPECT_TRUE(line->Action()->text().isEmpty());  // a bare line, no "-" drawn beside it
}

TEST_F(MenuTest, TheQtMenuFollowsTheItems) {
    TMenuItem* first = AddItem(menu.Items(), "削除設定", &menu);
    TMenuItem* third = AddItem(menu.Items(), "印刷...", &menu);
    auto* second = new TMenuItem(&menu);
    second->SetCaption("再読み込み");
    menu.Items()->Insert(1, second);
    third->SetShortCut("Ctrl+P");
    third->SetEnabled(false);
    first->SetChecked(true);

    const QList<QAction*> actions = menu.Items()->SubMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "削除設定");
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(actions[1]->text(), "再読み込み");
    EXPECT_EQ(actions[2]->text(), "印刷...\tCtrl+P");
    EXPECT_FALSE(actions[2]->isEnabled());
    EXPECT_TRUE(actions[2]->shortcut().isEmpty());  // Qt never acts on it alone
    EXPECT_EQ(second->MenuIndex(), 1);

    delete second;
    EXPECT_EQ(menu.Items()->SubMenu()->actions().size(), 2);
    EXPECT_EQ(menu.Items()->Count(), 2);
}

TEST_F(MenuTest, PopupRaisesOnPopupThenClicksThePickedItem) {
    ScriptedModal modal;
    TMenuItem* item = AddItem(menu.Items(), "ファイル複製", &menu);
    std::vector<std::string> log;
    menu.OnPopup = [&](TObject* sender) {
        EXPECT_EQ(sender, &menu);
        log.push_back("popup");
        item->SetEnabled(true);
    };
    item->OnClick = [&](TObject*) { log.push_back("click"); };
    item->SetEnabled(false);
    modal.Choose(item);
    menu.Popup(10, 20);
    menu.Popup(10, 20);  // dismissed
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "click", "popup"}));
}

// The real menu on the (offscreen) screen: picked from the keyboard.
TEST_F(MenuTest, TheScreenMenuClicksTheItemPickedInIt) {
    AddItem(menu.Items(), "-", &menu);
    TMenuItem* reload = AddItem(menu.Items(), "再読み込み", &menu);
    int clicks = 0;
    reload->OnClick = [&](TObject*) { ++clicks; };
    auto pick = [](std::vector<int> keys) {
        QTimer::singleShot(0, [keys] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(shown, nullptr);
            for (int key : keys) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(shown, &press);
            }
        });
    };
    pick({Qt::Key_Down, Qt::Key_Return});
    menu.Popup(50, 50);
    EXPECT_EQ(clicks, 1);
    pick({Qt::Key_Escape});
    menu.Popup(50, 50);
    EXPECT_EQ(clicks, 1);
}

// The bottom panel's menu: its shortcuts act while the focus is inside the panel.
class ShortCutScope : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        panel = new TWinControl(form.get(), new QWidget);
        panel->SetBounds(0, 260, 400, 40);
        panel->SetParent(form.get());
        button = new TWinControl(form.get(), new QPushButton);
        button->SetBounds(5, 5, 40, 28);
        button->SetParent(panel);
        list = new TWinControl(form.get(), new QWidget);
        list->SetBounds(0, 0, 200, 200);
        list->SetParent(form.get());

        menu = new TPopupMenu(form.get());
        sizes = AddItem(menu->Items(), "サムネイルの大きさ", form.get());
        medium = AddItem(sizes, "中", form.get());
        medium->SetShortCut("Ctrl+F2");
        medium->SetRadioItem(true);
        medium->SetAutoCheck(true);
        medium->SetChecked(true);
        medium->OnClick = [this](TObject*) { ++clicks; };
        menu->OnPopup = [this](TObject*) { ++popups; };
        panel->SetPopupMenu(menu);
        form->Show();
    }

    bool Press(TWinControl* target, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target->Widget(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<TForm> form;
    TWinControl* panel = nullptr;
    TWinControl* button = nullptr;
    TWinControl* list = nullptr;
    TPopupMenu* menu = nullptr;
    TMenuItem* sizes = nullptr;
    TMenuItem* medium = nullptr;
    int clicks = 0;
    int popups = 0;
};

TEST_F(ShortCutScope, AShortCutClicksItsItemOnlyWithTheFocusInsideTheMenusControl) {
    Press(list, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(medium->Checked());

    Press(button, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(medium->Checked());  // as a click in the menu
    EXPECT_EQ(popups, 0);             // the menu never opened

    Press(button, Qt::Key_F2, Qt::NoModifier);
    Press(button, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShortCutScope, AShortCutInADisabledSubmenuDoesNothing) {
    sizes->SetEnabled(false);
    Press(button, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(medium->Checked());
    sizes->SetEnabled(true);
    medium->SetEnabled(false);
    Press(button, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
