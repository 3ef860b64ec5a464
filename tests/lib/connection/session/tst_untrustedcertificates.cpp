// Certificates that home servers really show and that no public authority
// vouches for: expired or not yet valid (a device whose clock was never
// set), or issued by the household's own authority, directly or through an
// intermediate. The session asks the user once, naming the fault, waits
// without retrying, and pins the certificate when the user trusts it.

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"

#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

class TestUntrustedCertificates : public QObject
{
    Q_OBJECT

private:
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;
    ZintuHost *m_host = nullptr;

    static TestCertificates::Identity identityNamed(const QString &name)
    {
        if (name == QLatin1String("expired"))
            return TestCertificates::expired();
        if (name == QLatin1String("not yet valid"))
            return TestCertificates::notYetValid();
        return TestCertificates::fromPrivateAuthority(name == QLatin1String("private authority, intermediate"));
    }

    void startConnecting(const QString &scheme, const QUuid &hostUuid)
    {
        m_host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url(scheme));
        m_host->setUuid(hostUuid);
        m_client->connectToHost(m_host);
    }

    // Nothing is tried any more: no link, no attempt, no retry to come.
    bool waitsForTheUser() const
    {
        return m_client->connection()->waitingForUser() && !m_client->connected()
               && m_client->currentHost() == m_host && m_server->waitForNoConnections()
               && m_server->requestCount(QStringLiteral("JSONRPC.Hello")) == 0;
    }

private slots:
    void init()
    {
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
        m_server = new TestServer(this);
        QVERIFY(m_server->listen());
        m_hosts = new ZintuHosts(this);
        m_client = new JsonRpcClient(this);
    }

    void cleanup()
    {
        delete m_client;
        delete m_hosts;
        delete m_server;
    }

    void aFaultyCertificateIsAskedForAndTrustingItPinsIt_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("knownServer");
        QTest::addColumn<QString>("problem");

        const QStringList schemes{QStringLiteral("zintus"), QStringLiteral("wss")};
        for (const QString &scheme : schemes) {
            for (bool known : {true, false}) {
                const QString where = scheme + (known ? QStringLiteral(", saved server") : QStringLiteral(", typed address"));
                QTest::addRow("expired, %s", qPrintable(where)) << scheme << "expired" << known << "It expired on";
                QTest::addRow("not yet valid, %s", qPrintable(where))
                        << scheme << "not yet valid" << known << "It is not valid before";
                QTest::addRow("private authority, %s", qPrintable(where))
                        << scheme << "private authority" << known << "certificate authority this device does not know";
                QTest::addRow("private authority through an intermediate, %s", qPrintable(where))
                        << scheme << "private authority, intermediate" << known
                        << "certificate authority this device does not know";
            }
        }
    }

    void aFaultyCertificateIsAskedForAndTrustingItPinsIt()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, certificate);
        QFETCH(bool, knownServer);
        QFETCH(QString, problem);

        const TestCertificates::Identity identity = identityNamed(certificate);
        QVERIFY(identity.isValid());
        m_server->setIdentity(identity);
        QSignalSpy question(m_client, &JsonRpcClient::verifyConnectionCertificate);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs the user's word"));
        startConnecting(scheme, knownServer ? m_server->serverUuid() : QUuid());

        QTRY_COMPARE(question.count(), 1);
        const QUuid askedUuid(question.first().at(0).toString());
        QCOMPARE(askedUuid, knownServer ? m_server->serverUuid() : QUuid());
        QCOMPARE(question.first().at(2).toByteArray(), identity.certificate.toPem());
        const QVariantMap issuer = question.first().at(1).toMap();
        QCOMPARE(issuer.value(QStringLiteral("fingerprint")).toByteArray(),
                 identity.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateUntrusted);
        QVERIFY2(m_client->certificateProblem().contains(problem), qPrintable(m_client->certificateProblem()));
        QVERIFY(m_client->sessionErrorText().contains(m_client->certificateProblem()));
        QCOMPARE(m_client->connectionStatus(), ZintuConnection::ConnectionStatusSslUntrusted);

        // Declining is doing nothing: nothing is tried until the user asks.
        QVERIFY(waitsForTheUser());
        QVERIFY(QDir(CertificateStore::defaultFolder()).entryList(QDir::Files).isEmpty());

        QSignalSpy pinned(m_client, &JsonRpcClient::newSslCertificate);
        m_client->acceptCertificate(askedUuid, question.first().at(2).toByteArray());
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
        QCOMPARE(m_client->certificateProblem(), QString());
        QCOMPARE(CertificateStore().load(m_server->serverUuid()), identity.certificate.toPem());
        // A saved server's certificate is pinned as the user trusts it; a
        // typed address's once the handshake names its server.
        QCOMPARE(pinned.count(), knownServer ? 0 : 1);
        QCOMPARE(question.count(), 1);

        // Once pinned, the same certificate needs no word, also on a new
        // start of the program: of its saved server, or of the address alone
        // (the "connect" option of a kiosk, at every boot).
        for (const QUuid &startedWith : {m_server->serverUuid(), QUuid()}) {
            m_client->disconnectFromHost();
            delete m_client;
            m_client = new JsonRpcClient(this);
            QSignalSpy again(m_client, &JsonRpcClient::verifyConnectionCertificate);
            startConnecting(scheme, startedWith);
            QTRY_VERIFY(m_client->connected());
            QVERIFY(m_client->certificateVerified());
            QCOMPARE(again.count(), 0);
        }
    }

    // An address that shows a certificate pinned for one server and claims
    // to be another, which a token is stored for: the question names that
    // server, and the token waits for the answer.
    void aCertificatePinnedForOneServerIsNoPassForAnother()
    {
        const QUuid other = QUuid::createUuid();
        QVERIFY(CertificateStore().store(other, TestCertificates::expired().certificate.toPem()));
        TokenStore().addToken(m_server->serverUuid().toString(), "secret-token");
        m_server->setIdentity(TestCertificates::expired());
        QSignalSpy question(m_client, &JsonRpcClient::verifyConnectionCertificate);
        startConnecting(QStringLiteral("zintus"), QUuid());

        QTRY_COMPARE(question.count(), 1);
        QCOMPARE(question.first().at(0).toString(), m_server->serverUuid().toString(QUuid::WithBraces));
        QVERIFY(!m_client->connected());
        QVERIFY(m_server->waitForNoConnections());
        for (const TestServerRequest &hello : m_server->requests(QStringLiteral("JSONRPC.Hello")))
            QCOMPARE(hello.token, QString());
    }

    // Another certificate pinned before: the question of a changed
    // certificate, as for any other, now with the fault named.
    void aFaultyCertificateInsteadOfThePinnedOneIsAChangedOne()
    {
        const TestCertificates::Identity old = TestCertificates::identity(QStringLiteral("old.example"));
        QVERIFY(CertificateStore().store(m_server->serverUuid(), old.certificate.toPem()));
        m_server->setIdentity(TestCertificates::expired());
        QSignalSpy question(m_client, &JsonRpcClient::verifyConnectionCertificate);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs the user's word"));
        startConnecting(QStringLiteral("zintus"), m_server->serverUuid());

        QTRY_COMPARE(question.count(), 1);
        QCOMPARE(question.first().at(0).toString(), m_server->serverUuid().toString(QUuid::WithBraces));
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateChanged);
        QVERIFY(m_client->certificateProblem().contains(QStringLiteral("It expired on")));
        QVERIFY(waitsForTheUser());
        QCOMPARE(CertificateStore().load(m_server->serverUuid()), old.certificate.toPem());

        m_client->acceptCertificate(m_server->serverUuid(), question.first().at(2).toByteArray());
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(CertificateStore().load(m_server->serverUuid()), TestCertificates::expired().certificate.toPem());
    }

    // A token from a plain link and a faulty certificate at a typed
    // address: trusting the certificate for the address is not trusting it
    // as the server the token belongs to. Whoever shows it may claim that
    // server's uuid, so a second question names the server, and the token
    // follows only once the user trusted the certificate as that server's.
    void aTokenWaitsForTheQuestionThatNamesItsServer()
    {
        TokenStore().addToken(m_server->serverUuid().toString(), "plain-token");
        m_server->setIdentity(TestCertificates::fromPrivateAuthority(false));
        QSignalSpy question(m_client, &JsonRpcClient::verifyConnectionCertificate);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs the user's word"));
        startConnecting(QStringLiteral("zintus"), QUuid());
        QTRY_COMPARE(question.count(), 1);
        QCOMPARE(QUuid(question.first().at(0).toString()), QUuid());
        QVERIFY(waitsForTheUser());

        m_client->acceptCertificate(QUuid(), question.first().at(2).toByteArray());
        m_client->connectToHost(m_host);
        QTRY_COMPARE(question.count(), 2);
        QCOMPARE(question.last().at(0).toString(), m_server->serverUuid().toString(QUuid::WithBraces));
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateNotPinned);
        QVERIFY(!m_client->connected());
        QVERIFY(m_server->waitForNoConnections());
        for (const TestServerRequest &hello : m_server->requests(QStringLiteral("JSONRPC.Hello")))
            QCOMPARE(hello.token, QString());

        m_client->acceptCertificate(m_server->serverUuid(), question.last().at(2).toByteArray());
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(question.count(), 2);
        QCOMPARE(m_server->lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus")).token,
                 QStringLiteral("plain-token"));
    }
};

QTEST_MAIN(TestUntrustedCertificates)
#include "tst_untrustedcertificates.moc"
