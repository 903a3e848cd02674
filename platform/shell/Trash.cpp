#include "platform/shell/Trash.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Trash {

namespace {

// The home trash, made now if need be (owner only, as trash folders are).
// Qt 6.4 takes the current directory as the trash when it cannot make this
// one itself, so nothing is handed to Qt without it.
bool HomeTrashReady() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome)) return false;
    const QString trash = dataHome + QStringLiteral("/Trash");
    if (QFileInfo(trash).isDir()) return true;
    QDir(dataHome).mkdir(QStringLiteral("Trash"),
                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(trash).isDir();
}

}  // namespace

bool MoveToTrash(const std::string& path) {
    if (!HomeTrashReady()) return false;
    // Qt renames into the trash and gives up across file systems rather than
    // copying and deleting.
    return QFile::moveToTrash(
        QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
}

}  // namespace Trash
