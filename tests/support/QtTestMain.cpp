#include <gtest/gtest.h>
#include <QApplication>
#include <QString>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot make a window see-through and says so at every
// opacity change; the window's opacity is still recorded, which is what tests read.
void DropOpacityWarnings(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message == "This plugin does not support setting window opacity")
        return;
    qtHandler(type, context, message);
}

}  // namespace

// GUI tests run headless unless the caller chose a platform.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    qtHandler = qInstallMessageHandler(DropOpacityWarnings);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
