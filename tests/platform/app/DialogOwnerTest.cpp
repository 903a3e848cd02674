#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/app/MessageBoxes.h"
#include "platform/app/TApplication.h"
#include "platform/app/TColorDialog.h"
#include "platform/controls/TForm.h"

namespace {

// A window that stays on top, disabled while its dialog runs, as the
// background-colour command does.
class DialogOwnerTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetFormStyle(fsStayOnTop);
        form->Show();
        form->Widget()->activateWindow();
        QApplication::processEvents();
    }

    // Runs `dialog` and looks at the modal window it puts up, then closes that one.
    void Inspect(const std::function<void()>& dialog) {
        QTimer::singleShot(0, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seenEnabled = modal->isEnabled();
            seenOwner = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
            modal->close();
        });
        dialog();
    }

    std::unique_ptr<TForm> form;
    QWindow* seenOwner = nullptr;
    bool seenEnabled = false;
};

// Without the owner the window system may put a stay-on-top window over the
// dialog, leaving a window that takes no input and shows nothing to answer.
TEST_F(DialogOwnerTest, DialogsStayAboveTheirWindowAndUsableWhileItIsDisabled) {
    form->SetEnabled(false);
    TColorDialog colours(nullptr);
    Inspect([&] { colours.Execute(); });
    EXPECT_EQ(seenOwner, form->Widget()->windowHandle());
    EXPECT_TRUE(seenEnabled);
    form->SetEnabled(true);
    form->Widget()->activateWindow();
    QApplication::processEvents();

    Inspect([] { ShowMessage("テスト"); });
    EXPECT_EQ(seenOwner, form->Widget()->windowHandle());
    EXPECT_TRUE(seenEnabled);
}

}  // namespace
