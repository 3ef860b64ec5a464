#include "core/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace PrivateFolder {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

bool ensure(const QString &path)
{
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Created with the permissions at once: a folder made open and closed
    // afterwards lets a file in between.
    QStringList missing;
    for (QString folder = cleanPath; !QFileInfo::exists(folder); folder = QFileInfo(folder).path()) {
        if (folder == QFileInfo(folder).path())
            return false;
        missing.prepend(folder);
    }
    for (const QString &folder : qAsConst(missing)) {
        if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
            return false;
    }
    if (!QFileInfo(cleanPath).isDir())
        return false;
    return QFile::setPermissions(cleanPath, ownerOnly);
}

} // namespace PrivateFolder
