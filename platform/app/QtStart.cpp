#include "platform/app/QtStart.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* NoDisplayText = "Lumirel: no display to show its window on (is DISPLAY set?)";

// Qt reports a display it cannot open as a fatal error and aborts; until the
// application object stands, its messages are held back so that such a start
// ends with one clear line instead of a crash.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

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

// QApplication keeps a reference to argc and the argv array for its lifetime.
int qtArgumentCount = 1;
char qtProgramName[] = "Lumirel";
char* qtArguments[] = {qtProgramName, nullptr};

}  // namespace

std::unique_ptr<QApplication> StartQt() {
    if (!DisplayExpected()) {
        std::fprintf(stderr, "%s\n", NoDisplayText);
        return nullptr;
    }
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartMessages);
    auto application = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
    return application;
}
