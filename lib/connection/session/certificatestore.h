#ifndef CERTIFICATESTORE_H
#define CERTIFICATESTORE_H

#include <QByteArray>
#include <QString>
#include <QUuid>

// The certificates pinned per server on first use: one PEM file per server,
// named by the server's uuid without braces, in "sslcerts" of the
// application-data location.
class CertificateStore
{
public:
    CertificateStore();
    explicit CertificateStore(const QString &folder);

    QString folder() const;
    QString filePath(const QUuid &serverUuid) const;

    // Empty when nothing is pinned for the server or the file is unreadable.
    QByteArray load(const QUuid &serverUuid) const;
    // Replaces the pinned certificate atomically; false when it could not be
    // written, so that the caller can say so instead of pinning silently
    // nothing.
    bool store(const QUuid &serverUuid, const QByteArray &pem) const;
    bool remove(const QUuid &serverUuid) const;
    // True when this very certificate is pinned for some server.
    bool pinnedForAnyServer(const QByteArray &pem) const;

    static QString defaultFolder();

private:
    QString m_folder;
};

#endif // CERTIFICATESTORE_H
