#include "platform/shell/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/app/QtConvert.h"

namespace DesktopOpener {

namespace {

bool OpenOnDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

Opener& Current() {
    static Opener opener = OpenOnDesktop;
    return opener;
}

}  // namespace

bool Open(const std::string& path) { return Current()(path); }

Opener SetOpener(Opener opener) {
    Opener previous = std::move(Current());
    Current() = opener ? std::move(opener) : Opener(OpenOnDesktop);
    return previous;
}

}  // namespace DesktopOpener
