#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>

#include "browser/Unit1.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TTrackBar.h"
#include "platform/controls/TUpDown.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

class BottomPanelMenu : public MainWindowFixture {
protected:
    // A right click in the middle of the control, as the window system delivers it.
    void RightClick(TControl* control, QContextMenuEvent::Reason reason) {
        QWidget* widget = control->Widget();
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }
};

// Nearly all of the bottom panel is covered by its controls; a right click on any of
// them that has no menu of its own opens the panel's menu.
TEST_F(BottomPanelMenu, ControlsWithoutAMenuOpenThePanelMenu) {
    ChooseFolder(MakeNumberedFolder("pics", 2));
    Form1->Show();
    TControl* controls[] = {Form1->Button1,   Form1->SpeedButton2, Form1->UpDown1,
                            Form1->CheckBox2, Form1->CheckBox3,    Form1->TrackBar1,
                            Form1->CheckBox1, Form1->Label4,       Form1->Label5,
                            Form1->GroupBox1, Form1->Image2};
    for (TControl* control : controls) {
        SCOPED_TRACE(control->Name());
        modal_.Popups.clear();
        RightClick(control, QContextMenuEvent::Mouse);
        ASSERT_EQ(modal_.Popups.size(), 1u);
        EXPECT_EQ(modal_.Popups[0], Form1->PopupMenu3);
        EXPECT_EQ(Form1->PopupMenu3->PopupComponent(), Form1->Panel3);
    }
    modal_.Popups.clear();
    RightClick(Form1->Button1, QContextMenuEvent::Keyboard);
    ASSERT_EQ(modal_.Popups.size(), 1u);
    EXPECT_EQ(modal_.Popups[0], Form1->PopupMenu3);
}

// A disabled control takes no click, so its panel's menu opens over it.
TEST_F(BottomPanelMenu, DisabledControlsOpenThePanelMenuToo) {
    ChooseFolder(temp_.MakeFolder("empty"));
    Form1->Show();
    for (TControl* control :
         {static_cast<TControl*>(Form1->Button2), static_cast<TControl*>(Form1->SpeedButton1)}) {
        SCOPED_TRACE(control->Name());
        ASSERT_FALSE(control->Enabled());
        modal_.Popups.clear();
        RightClick(control, QContextMenuEvent::Mouse);
        ASSERT_EQ(modal_.Popups.size(), 1u);
        EXPECT_EQ(modal_.Popups[0], Form1->PopupMenu3);
    }
    // A disabled window takes no click at all.
    Form1->SetEnabled(false);
    modal_.Popups.clear();
    RightClick(Form1->Button1, QContextMenuEvent::Mouse);
    EXPECT_TRUE(modal_.Popups.empty());
    Form1->SetEnabled(true);
}

// A control with a menu of its own keeps it; one outside the panel opens nothing.
TEST_F(BottomPanelMenu, OwnMenusAndOtherAreasAreUnchanged) {
    ChooseFolder(MakeNumberedFolder("pics", 2));
    Form1->Show();
    RightClick(Form1->Image1, QContextMenuEvent::Mouse);
    ASSERT_EQ(modal_.Popups.size(), 1u);
    EXPECT_EQ(modal_.Popups[0], Form1->PopupMenu1);

    modal_.Popups.clear();
    RightClick(Form1->ShellTreeView1, QContextMenuEvent::Mouse);
    EXPECT_TRUE(modal_.Popups.empty());
}

}  // namespace
