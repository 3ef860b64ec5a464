#ifndef TESTCERTIFICATES_H
#define TESTCERTIFICATES_H

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

class QObject;
class QTcpServer;

// Self-signed leaf certificates made for this test run with openssl, one per
// common name, cached for the life of the process. Two names give two
// different certificates, which is what a "the server's certificate changed"
// case needs.
class TestCertificates
{
public:
    struct Identity {
        QSslCertificate certificate;
        QSslKey privateKey;
        // The certificates between the leaf and its authority that the
        // server sends along, nearest first; none for a self-signed leaf.
        QList<QSslCertificate> intermediates;
        bool isValid() const { return !certificate.isNull() && !privateKey.isNull(); }
        // What a test server presents: this certificate and key, no client
        // certificate asked for.
        QSslConfiguration serverConfiguration() const;
    };

    // A TLS server presenting identity, or a plain TCP server when the
    // identity is not valid; not yet listening.
    static QTcpServer *createServer(const Identity &identity, QObject *parent);

    // A certificate for commonName, valid for the DNS name commonName and the
    // addresses 127.0.0.1 and ::1 when commonName is "localhost".
    static Identity identity(const QString &commonName = QStringLiteral("localhost"));

    // Self-signed certificates for localhost whose dates this device finds
    // wrong: one that expired on 2 January 2020, and one valid only from
    // 1 January 2090 (as a device without a real-time clock sees any).
    static Identity expired();
    static Identity notYetValid();

    // A leaf for localhost signed by an authority of the household's own
    // (privateAuthority()), directly or through one intermediate authority
    // that the server sends along.
    static Identity fromPrivateAuthority(bool throughIntermediate);
    static QSslCertificate privateAuthority();
};

#endif // TESTCERTIFICATES_H
