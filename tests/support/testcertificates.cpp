/*
 * Makes TLS keys and certificates by running the openssl program in temporary folders and loading
 * the results into memory before the folders go. Plain self-signed ones come from a single
 * "openssl req" in identity(); those with chosen dates or issuers go through Signer, which makes a
 * request and then signs it with "openssl ca". Results are kept in function statics, so a
 * certificate that was made stays the same for the whole run. A failure anywhere ends as an
 * Identity that is not valid, which createServer turns into a plain TCP server.
 */
#include "testcertificates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSslServer>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, which gives a null certificate or key and so an
// Identity that is not valid.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Blocks until openssl ends, at most 60 seconds. A missing program, a timeout and a non-zero exit
// code all give false, with openssl's error output in the warning.
bool runOpenssl(const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess openssl;
    if (!workingFolder.isEmpty())
        openssl.setWorkingDirectory(workingFolder);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        qWarning("openssl could not make a test certificate: %s", openssl.readAllStandardError().constData());
        return false;
    }
    return true;
}

// The signing of certificates with chosen dates and issuers: "openssl ca"
// with a database of its own in folder.
class Signer
{
public:
    // Lays out what "openssl ca" expects to find in the folder. The names in the configuration are
    // relative, so sign() has to run there.
    explicit Signer(const QString &folder)
        : m_folder(folder)
    {
        QFile config(path(QStringLiteral("ca.cnf")));
        if (config.open(QIODevice::WriteOnly)) {
            // copy_extensions carries the alternative names and authority flags of a request into
            // the certificate; they would be dropped without it. unique_subject = no lets one
            // database sign two leaves with the same subject, as the direct and the indirect one
            // for localhost have.
            config.write("[ ca ]\ndefault_ca = test\n"
                         "[ test ]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                         "default_md = sha256\npolicy = any\ncopy_extensions = copy\nunique_subject = no\n"
                         "[ any ]\ncommonName = supplied\norganizationName = optional\n");
        }
        // The database has to exist, even if empty, before the first signing. Opening for writing
        // creates it, and the temporary closes it at once.
        QFile(path(QStringLiteral("index.txt"))).open(QIODevice::WriteOnly);
        // The serial of the next certificate, which openssl counts up after each signing: of four
        // signed in one folder the last gets 04.
        QFile serial(path(QStringLiteral("serial")));
        if (serial.open(QIODevice::WriteOnly))
            serial.write("01\n");
    }

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

    // A key and a request for name; an authority's request asks to be one.
    bool request(const QString &name, const QString &commonName, bool authority)
    {
        // "-nodes" leaves the key unencrypted, so that identity() can load it without a
        // passphrase.
        QStringList arguments{QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                              QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-subj"),
                              QStringLiteral("/O=QJ-energy tests/CN=") + commonName,
                              QStringLiteral("-keyout"), path(name + QStringLiteral(".key")),
                              QStringLiteral("-out"), path(name + QStringLiteral(".csr"))};
        if (authority) {
            // Verifiers accept a certificate as an issuer only with these marks, so an
            // intermediate without them would break the chain.
            arguments << QStringLiteral("-addext") << QStringLiteral("basicConstraints=critical,CA:TRUE")
                      << QStringLiteral("-addext") << QStringLiteral("keyUsage=critical,keyCertSign,cRLSign");
        } else {
            // Clients match the host against these names, so a leaf can be reached by name or by
            // either loopback address, whatever its commonName is.
            arguments << QStringLiteral("-addext") << QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1");
        }
        return runOpenssl(arguments);
    }

    // Signs name's request with issuer's key (itself when issuer is empty)
    // for the dates given as YYYYMMDDHHMMSSZ.
    bool sign(const QString &name, const QString &issuer, const QString &start, const QString &end)
    {
        // "-batch" skips the questions before signing, at which openssl would otherwise wait until
        // the timeout.
        QStringList arguments{QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-notext"),
                              QStringLiteral("-config"), path(QStringLiteral("ca.cnf")),
                              QStringLiteral("-in"), path(name + QStringLiteral(".csr")),
                              QStringLiteral("-startdate"), start, QStringLiteral("-enddate"), end,
                              QStringLiteral("-out"), path(name + QStringLiteral(".pem"))};
        // A self-signed certificate needs the key its request was made with. Any other issuer must
        // have been signed before, as its .pem file is read here.
        if (issuer.isEmpty())
            arguments << QStringLiteral("-selfsign") << QStringLiteral("-keyfile") << path(name + QStringLiteral(".key"));
        else
            arguments << QStringLiteral("-cert") << path(issuer + QStringLiteral(".pem"))
                      << QStringLiteral("-keyfile") << path(issuer + QStringLiteral(".key"));
        return runOpenssl(arguments, m_folder);
    }

    // Null when the file is missing or unreadable.
    QSslCertificate certificate(const QString &name) const
    {
        return QSslCertificate(readFile(path(name + QStringLiteral(".pem"))), QSsl::Pem);
    }

    // Fills in the leaf and its key only; a caller with an intermediate authority adds that one
    // itself.
    TestCertificates::Identity identity(const QString &name) const
    {
        TestCertificates::Identity identity;
        identity.certificate = certificate(name);
        identity.privateKey = QSslKey(readFile(path(name + QStringLiteral(".key"))), QSsl::Rsa, QSsl::Pem);
        return identity;
    }

private:
    // Only the path is held: the temporary folder belongs to the caller and has to outlive the
    // signer.
    QString m_folder;
};

// Dates around now, for certificates that are valid.
QString daysFromNow(int days)
{
    // A negative count gives a past date: on 2024-06-10 at 12:00:00 UTC, -1 gives 20240609120000Z.
    // The time has to be UTC because the Z, quoted to be taken literally, says so.
    return QDateTime::currentDateTimeUtc().addDays(days).toString(QStringLiteral("yyyyMMddHHmmss'Z'"));
}

// A self-signed leaf for localhost with these dates.
TestCertificates::Identity datedIdentity(const QString &start, const QString &end)
{
    // The folder and the key file in it are deleted on return; the identity has been read into
    // memory by then.
    QTemporaryDir folder;
    Signer signer(folder.path());
    if (!signer.request(QStringLiteral("leaf"), QStringLiteral("localhost"), false)
            || !signer.sign(QStringLiteral("leaf"), QString(), start, end))
        return TestCertificates::Identity();
    return signer.identity(QStringLiteral("leaf"));
}

// The household's authority, its intermediate and a leaf from each, made
// once: every leaf of the run has the same authority.
struct PrivateAuthority {
    // The root's certificate alone: its key goes with the folder, so nothing more can be signed by
    // this authority later.
    QSslCertificate root;
    TestCertificates::Identity direct;
    TestCertificates::Identity throughIntermediate;
};

const PrivateAuthority &privateAuthorityFiles()
{
    // Runs at the first use only. A failure is kept as well: all members then stay empty for the
    // rest of the process.
    static const PrivateAuthority made = [] {
        PrivateAuthority authority;
        QTemporaryDir folder;
        Signer signer(folder.path());
        // From a day ago to two days ahead, so that a small difference between clocks does not
        // make a certificate look not yet valid.
        const QString start = daysFromNow(-1);
        const QString end = daysFromNow(2);
        // The order matters: each issuer is signed before what it signs, root, then intermediate,
        // then the leaves. The first failing step skips the rest.
        if (!signer.request(QStringLiteral("root"), QStringLiteral("QJ-energy test household authority"), true)
                || !signer.sign(QStringLiteral("root"), QString(), start, end)
                || !signer.request(QStringLiteral("intermediate"), QStringLiteral("QJ-energy test intermediate"), true)
                || !signer.sign(QStringLiteral("intermediate"), QStringLiteral("root"), start, end)
                || !signer.request(QStringLiteral("direct"), QStringLiteral("localhost"), false)
                || !signer.sign(QStringLiteral("direct"), QStringLiteral("root"), start, end)
                || !signer.request(QStringLiteral("indirect"), QStringLiteral("localhost"), false)
                || !signer.sign(QStringLiteral("indirect"), QStringLiteral("intermediate"), start, end))
            return authority;
        authority.root = signer.certificate(QStringLiteral("root"));
        authority.direct = signer.identity(QStringLiteral("direct"));
        authority.throughIntermediate = signer.identity(QStringLiteral("indirect"));
        // The root is not sent along, so a client can complete the chain only if it has been given
        // privateAuthority().
        authority.throughIntermediate.intermediates = {signer.certificate(QStringLiteral("intermediate"))};
        return authority;
    }();
    return made;
}

} // namespace

TestCertificates::Identity TestCertificates::expired()
{
    // Made once, whether or not it worked: after a failure each later call gives the same invalid
    // identity.
    static const Identity made = datedIdentity(QStringLiteral("20200101000000Z"), QStringLiteral("20200102000000Z"));
    return made;
}

TestCertificates::Identity TestCertificates::notYetValid()
{
    static const Identity made = datedIdentity(QStringLiteral("20900101000000Z"), QStringLiteral("20910101000000Z"));
    return made;
}

TestCertificates::Identity TestCertificates::fromPrivateAuthority(bool throughIntermediate)
{
    // Either choice makes the whole family on the first call, so both leaves lead to the one root.
    return throughIntermediate ? privateAuthorityFiles().throughIntermediate : privateAuthorityFiles().direct;
}

QSslCertificate TestCertificates::privateAuthority()
{
    return privateAuthorityFiles().root;
}

TestCertificates::Identity TestCertificates::identity(const QString &commonName)
{
    // Repeated calls for a name give the same certificate, so a second server made for it looks
    // unchanged to a client.
    static QHash<QString, Identity> cache;
    const auto cached = cache.constFind(commonName);
    if (cached != cache.constEnd())
        return cached.value();

    QTemporaryDir folder;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    // Only localhost gets the loopback addresses; a certificate for another name does not match a
    // connection made by address.
    QString subjectAltName = QStringLiteral("subjectAltName=DNS:") + commonName;
    if (commonName == QLatin1String("localhost"))
        subjectAltName += QStringLiteral(",IP:127.0.0.1,IP:::1");

    QProcess openssl;
    // "-x509" signs the request with its own new key in one step. The dates run from now for two
    // days, which needs no signing database.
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
    // Only a usable identity is kept, so after a failure the next call for this name tries again.
    if (identity.isValid())
        cache.insert(commonName, identity);
    return identity;
}

QSslConfiguration TestCertificates::Identity::serverConfiguration() const
{
    // The leaf comes first and the intermediates follow, nearest first, the order in which a TLS
    // server sends its chain. The private key is the leaf's.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (intermediates.isEmpty())
        configuration.setLocalCertificate(certificate);
    else
        configuration.setLocalCertificateChain(QList<QSslCertificate>{certificate} + intermediates);
    configuration.setPrivateKey(privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// A caller that needs TLS has to check isValid() first, as the fallback takes connections without
// it. The server belongs to parent.
QTcpServer *TestCertificates::createServer(const Identity &identity, QObject *parent)
{
    if (!identity.isValid())
        return new QTcpServer(parent);
    auto *server = new QSslServer(parent);
    server->setSslConfiguration(identity.serverConfiguration());
    return server;
}
