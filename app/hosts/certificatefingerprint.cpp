/*
 * Turns PEM text into a readable fingerprint; sha256Pieces cuts the string that sha256 returns, so
 * both describe the same certificate.
 */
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

QStringList CertificateFingerprint::sha256Pieces(const QByteArray &pem)
{
    const QString fingerprint = sha256(pem);
    QStringList pieces;
    qsizetype start = 0;
    while (start < fingerprint.size()) {
        const qsizetype colon = fingerprint.indexOf(QLatin1Char(':'), start);
        // The colon stays with the pair before it: "AB:CD" gives "AB:" (0 to 3), then "CD", which
        // has no colon left and runs to the end.
        const qsizetype end = colon < 0 ? fingerprint.size() : colon + 1;
        pieces.append(fingerprint.mid(start, end - start));
        start = end;
    }
    return pieces;
}
