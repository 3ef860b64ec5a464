#ifndef CERTIFICATEFINGERPRINT_H
#define CERTIFICATEFINGERPRINT_H

#include <QObject>

// What the certificate dialog shows of a server's certificate beside its
// issuer: the SHA-256 fingerprint, which a person can compare with the one
// the server's owner reads off the server.
class CertificateFingerprint : public QObject
{
    Q_OBJECT

public:
    explicit CertificateFingerprint(QObject *parent = nullptr);

    // The fingerprint of the first certificate in the PEM text as upper-case
    // hexadecimal byte pairs separated by colons; empty for a text that holds
    // no certificate.
    Q_INVOKABLE static QString sha256(const QByteArray &pem);
    // The same fingerprint cut after each colon ("AB:", "CD:", …, "EF"), so
    // that a narrow dialog wraps it only between byte pairs.
    Q_INVOKABLE static QStringList sha256Pieces(const QByteArray &pem);
};

#endif // CERTIFICATEFINGERPRINT_H
