/*
 * Reads, replaces, removes and searches certificate files in one folder. An object holds only the
 * folder's path and no contents, so each call works on the disk and sees what another instance has
 * written there.
 */
#include "certificatestore.h"

#include "connection/session/sessionloggingcategories.h"
#include "core/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

CertificateStore::CertificateStore()
    : m_folder(defaultFolder())
{
}

CertificateStore::CertificateStore(const QString &folder)
    : m_folder(folder)
{
}

QString CertificateStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sslcerts/");
}

QString CertificateStore::folder() const
{
    return m_folder;
}

QString CertificateStore::filePath(const QUuid &serverUuid) const
{
    // A parsed uuid can only give hexadecimal digits and hyphens, so the
    // name cannot leave the folder.
    return QDir(m_folder).filePath(serverUuid.toString(QUuid::WithoutBraces) + QStringLiteral(".pem"));
}

QByteArray CertificateStore::load(const QUuid &serverUuid) const
{
    // The null uuid would still give a valid file name, one shared by all servers without an
    // identity.
    if (serverUuid.isNull())
        return QByteArray();
    QFile file(filePath(serverUuid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool CertificateStore::store(const QUuid &serverUuid, const QByteArray &pem) const
{
    if (serverUuid.isNull() || pem.isEmpty())
        return false;
    // The folder has to exist first, because QSaveFile does not create it.
    if (!PrivateFolder::ensure(m_folder)) {
        qCWarning(dcJsonRpc()) << "Cannot create the folder for pinned certificates" << m_folder;
        return false;
    }
    QSaveFile file(filePath(serverUuid));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(dcJsonRpc()) << "Cannot pin the certificate of" << serverUuid << file.errorString();
        return false;
    }
    // The result needs no check here: after a failed write commit() fails too, and the previous
    // file stays in place.
    file.write(pem);
    if (!file.commit()) {
        qCWarning(dcJsonRpc()) << "Cannot pin the certificate of" << serverUuid << file.errorString();
        return false;
    }
    return true;
}

bool CertificateStore::remove(const QUuid &serverUuid) const
{
    if (serverUuid.isNull())
        return false;
    QFile file(filePath(serverUuid));
    // A file that is already absent counts as removed.
    return !file.exists() || file.remove();
}

bool CertificateStore::pinnedForAnyServer(const QByteArray &pem) const
{
    // Without this check an empty file in the folder would match an empty certificate.
    if (pem.isEmpty())
        return false;
    const QDir folder(m_folder);
    const QStringList names = folder.entryList({QStringLiteral("*.pem")}, QDir::Files);
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        // The comparison is byte for byte, so the same certificate with other line endings does
        // not match. A file that cannot be opened is passed over.
        if (file.open(QIODevice::ReadOnly) && file.readAll() == pem)
            return true;
    }
    return false;
}
