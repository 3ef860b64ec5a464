#include "hosts/certificatefingerprint.h"

#include <QCryptographicHash>
#include <QSslCertificate>

CertificateFingerprint::CertificateFingerprint(QObject *parent)
    : QObject(parent)
{
}

QString CertificateFingerprint::sha256(const QByteArray &pem)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    if (certificates.isEmpty() || certificates.first().isNull())
        return QString();
    return QString::fromLatin1(certificates.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}
