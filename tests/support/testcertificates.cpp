#include "testcertificates.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSslServer>
#include <QTemporaryDir>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestCertificates::Identity TestCertificates::identity(const QString &commonName)
{
    static QHash<QString, Identity> cache;
    const auto cached = cache.constFind(commonName);
    if (cached != cache.constEnd())
        return cached.value();

    QTemporaryDir folder;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QString subjectAltName = QStringLiteral("subjectAltName=DNS:") + commonName;
    if (commonName == QLatin1String("localhost"))
        subjectAltName += QStringLiteral(",IP:127.0.0.1,IP:::1");

    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/O=QJ-energy tests/CN=") + commonName,
                   QStringLiteral("-addext"), subjectAltName, QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        qWarning("openssl could not make a test certificate: %s", openssl.readAllStandardError().constData());
        return Identity();
    }

    Identity identity;
    identity.certificate = QSslCertificate(readFile(certificatePath), QSsl::Pem);
    identity.privateKey = QSslKey(readFile(keyPath), QSsl::Rsa, QSsl::Pem);
    if (identity.isValid())
        cache.insert(commonName, identity);
    return identity;
}

QSslConfiguration TestCertificates::Identity::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QTcpServer *TestCertificates::createServer(const Identity &identity, QObject *parent)
{
    if (!identity.isValid())
        return new QTcpServer(parent);
    auto *server = new QSslServer(parent);
    server->setSslConfiguration(identity.serverConfiguration());
    return server;
}
