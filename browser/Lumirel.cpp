// The program's entry: finds its folders, sets up the application, creates the
// eight windows in their order and runs the message loop until the main window
// closes.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "browser/LumirelForms.h"
#include "browser/Unit1.h"
#include "platform/app/TApplication.h"

namespace {

constexpr const char* NoDisplayText = "Lumirel: no display to show its window on (is DISPLAY set?)";

// Qt reports a display it cannot open as a fatal error and aborts; until the
// application object stands, its messages are held back so that such a start
// ends with one clear line instead of a crash.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;

void HoldStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayText);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.emplace_back(type, message);
}

bool DisplayExpected() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform ? platform : "";
    if (!name.empty() && name.rfind("xcb", 0) != 0 && name.rfind("wayland", 0) != 0) return true;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Unit1Initialize();

    if (!DisplayExpected()) {
        std::fprintf(stderr, "%s\n", NoDisplayText);
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(HoldStartMessages);
    QApplication qtApplication(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();

    Application->Initialize();
    Application->SetTitle("Lumirel");
    CreateProgramForms();
    return Application->Run();
}
