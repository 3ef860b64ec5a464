#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/transport/namelookup.h"
#include "connection/transport/serverroutelookup.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransportfactory.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintuconnection.h"

#include "fakenetworkinformationsource.h"
#include "testhostsfile.h"
#include "schemetransport.h"
#include "testserver.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Whose name server takes the query and never answers.
const QString quietName = QStringLiteral("quiet.zintu.example");

const char *const namedHosts = "127.0.0.1 server.zintu.test\n"
                               // Nothing listens on 127.0.0.2: its first address refuses.
                               "127.0.0.2 twice.zintu.test\n"
                               "127.0.0.1 twice.zintu.test\n"
                               "198.51.100.7 public.zintu.test\n"
                               "silent quiet.zintu.example\n";

// Something that asks for a name's addresses, and counts its answers.
// Destroying it gives the question up.
std::unique_ptr<QObject> askFor(const QString &asker, const QString &name, int &answers)
{
    if (asker == QLatin1String("name lookup")) {
        auto lookup = std::make_unique<NameLookup>();
        lookup->lookUp(name, [&answers](const QList<QHostAddress> &) { ++answers; });
        return lookup;
    }
    if (asker == QLatin1String("route lookup")) {
        auto route = std::make_unique<ServerRouteLookup>();
        route->choose(QUrl(QStringLiteral("zintu://%1:2222").arg(name)),
                      [&answers](const ServerProxyPolicy::Choice &) { ++answers; });
        return route;
    }
    std::unique_ptr<ZintuTransportInterface> transport = transportFor(asker);
    QObject::connect(transport.get(), &ZintuTransportInterface::disconnected, transport.get(),
                     [&answers]() { ++answers; });
    transport->connect(QUrl(QStringLiteral("%1://%2:2222").arg(asker, name)));
    return std::unique_ptr<QObject>(transport.release());
}

// Makes the test's executable a program that connects to a server whose
// name server never answers, and quits as soon as a name is being looked
// up; the arguments are the hosts file and the server's URL.
const char *const quitWhileLookingUpOption = "--quit-while-looking-up";

int quitWhileLookingUp(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    TestHostsFile::use(QString::fromLocal8Bit(argv[2]));
    TestHostsFile::onSilentLookup([](const char *name) {
        std::printf("looking up %s\n", name);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), []() { QCoreApplication::quit(); },
                                  Qt::QueuedConnection);
    });
    ZintuConnection manager(new FakeNetworkInformationSource(QNetworkInformation::Reachability::Online,
                                                             QNetworkInformation::TransportMedium::Ethernet));
    manager.registerTransport(new TcpSocketTransportFactory());
    manager.registerTransport(new WebsocketTransportFactory());
    manager.registerTransport(new TunnelProxyTransportFactory());
    ZintuHosts hosts;
    manager.connectToHost(hosts.createWanHost(QStringLiteral("Far away"), QUrl(QString::fromLocal8Bit(argv[3]))));
    return application.exec();
}

} // namespace

// Links to servers given by a host name: the name is looked up by the
// program (NameLookup), never by Qt, and the link goes to what it found.
class TestLinksByName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_hosts.open());
        m_hosts.write(namedHosts);
        m_hosts.flush();
        TestHostsFile::use(m_hosts.fileName());
    }

    void cleanup()
    {
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy"})
            qunsetenv(name);
        TestHostsFile::releaseSilentLookups();
    }

    void aServerGivenByNameIsReached_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        for (const QString &scheme : TestServer::schemes()) {
            // As the system's own hosts file names it.
            QTest::addRow("%s to localhost", qPrintable(scheme)) << scheme << "localhost";
            QTest::addRow("%s to a name", qPrintable(scheme)) << scheme << "server.zintu.test";
            QTest::addRow("%s to a name whose first address refuses", qPrintable(scheme))
                    << scheme << "twice.zintu.test";
        }
    }

    void aServerGivenByNameIsReached()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        TestServer server;
        QVERIFY(server.listen());
        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport](const QList<QSslError> &errors) { transport->ignoreSslErrors(errors); });

        QVERIFY(transport->connect(withHost(server.url(scheme), host)));
        QCOMPARE(transport->connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
        QVERIFY(connected.wait(10000));
        QCOMPARE(error.count(), 0);
        transport->sendData("{\"id\":1,\"method\":\"JSONRPC.Version\"}\n");
        QVERIFY(server.waitForRequest(QStringLiteral("JSONRPC.Version")));
    }

    // The certificate is checked against the name the link was given, not
    // against the address it went to.
    void aTlsLinkChecksTheCertificateAgainstTheServersName_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("certifiedName");
        QTest::addColumn<bool>("mismatch");
        for (const QString &scheme : {QStringLiteral("zintus"), QStringLiteral("wss")}) {
            QTest::addRow("%s, certificate for the name", qPrintable(scheme))
                    << scheme << "server.zintu.test" << false;
            QTest::addRow("%s, certificate for another name", qPrintable(scheme))
                    << scheme << "other.zintu.test" << true;
        }
    }

    void aTlsLinkChecksTheCertificateAgainstTheServersName()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, certifiedName);
        QFETCH(bool, mismatch);
        const TestCertificates::Identity identity = TestCertificates::identity(certifiedName);
        QVERIFY(identity.isValid());
        TestServer server;
        server.setIdentity(identity);
        QVERIFY(server.listen());
        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QList<QSslError::SslError> seen;
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport, &seen](const QList<QSslError> &errors) {
                    for (const QSslError &error : errors)
                        seen.append(error.error());
                    transport->ignoreSslErrors(errors);
                });

        QVERIFY(transport->connect(withHost(server.url(scheme), QStringLiteral("server.zintu.test"))));
        QVERIFY(connected.wait(10000));
        QVERIFY(seen.contains(QSslError::SelfSignedCertificate));
        QCOMPARE(seen.contains(QSslError::HostNameMismatch), mismatch);
        QCOMPARE(transport->serverCertificate(), identity.certificate);
    }

    void anUnknownNameFailsAsAHostNotFound_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

    void anUnknownNameFailsAsAHostNotFound()
    {
        QFETCH(QString, scheme);
        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        QSignalSpy disconnected(transport.get(), &ZintuTransportInterface::disconnected);
        QVERIFY(transport->connect(QUrl(QStringLiteral("%1://nowhere.zintu.invalid:2222").arg(scheme))));
        QVERIFY(disconnected.wait(20000));
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.first().first().value<QAbstractSocket::SocketError>(), QAbstractSocket::HostNotFoundError);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(transport->connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    // A link tried again and again while the name server stays silent, a
    // route chosen anew: each joins the lookup still running, even one
    // whose asker gave up, and starts no other.
    void asksForANameStillBeingLookedUpJoinThatLookup_data()
    {
        QTest::addColumn<QString>("asker");
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("name lookups") << "name lookup" << false;
        // A proxy makes the route wait for the name.
        QTest::newRow("route lookups") << "route lookup" << true;
        QTest::newRow("zintu links") << "zintu" << false;
        QTest::newRow("ws links") << "ws" << false;
    }

    void asksForANameStillBeingLookedUpJoinThatLookup()
    {
        QFETCH(QString, asker);
        QFETCH(bool, throughProxy);
        if (throughProxy)
            qputenv("all_proxy", "http://127.0.0.1:9");
        const int startedBefore = TestHostsFile::silentLookupsStarted();
        int answers = 0;
        std::unique_ptr<QObject> gaveUp = askFor(asker, quietName, answers);
        QTRY_COMPARE(TestHostsFile::silentLookupsStarted() - startedBefore, 1);
        gaveUp.reset();
        const std::unique_ptr<QObject> second = askFor(asker, quietName, answers);
        const std::unique_ptr<QObject> third = askFor(asker, quietName, answers);

        // The name server gives up: every lookup of the name that waits for
        // it ends now, and each asker still there has its answer.
        TestHostsFile::releaseSilentLookups();
        QTRY_COMPARE(answers, 2);
        QCOMPARE(TestHostsFile::silentLookupsStarted() - startedBefore, 1);
    }

    // Once given up, the link says nothing more, whenever the name server
    // answers.
    void aLinkGivenUpWhileItsNameIsLookedUpStaysSilent_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

    void aLinkGivenUpWhileItsNameIsLookedUpStaysSilent()
    {
        QFETCH(QString, scheme);
        const int startedBefore = TestHostsFile::silentLookupsStarted();
        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QVERIFY(transport->connect(QUrl(QStringLiteral("%1://%2:2222").arg(scheme, quietName))));
        QTRY_COMPARE(TestHostsFile::silentLookupsStarted() - startedBefore, 1);
        transport->disconnect();
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        QSignalSpy disconnected(transport.get(), &ZintuTransportInterface::disconnected);
        QCOMPARE(transport->connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);

        // Answered after the link in one pass: once it has its answer, the
        // link would have had its own.
        bool answered = false;
        NameLookup later;
        later.lookUp(quietName, [&answered](const QList<QHostAddress> &) { answered = true; });
        TestHostsFile::releaseSilentLookups();
        QTRY_VERIFY(answered);
        QCOMPARE(connected.count() + error.count() + disconnected.count(), 0);
        QCOMPARE(transport->connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    // Quitting (the event loop's end, the application's, the process's)
    // never waits for a lookup that does not end, whether the link goes
    // directly or through a proxy, to a server or to a tunnel proxy.
    void quittingDoesNotWaitForANameServerThatNeverAnswers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("proxy");
        // No proxy answers: the link never gets that far.
        const QString deadProxy = QStringLiteral("http://127.0.0.1:9");
        const QString quietProxy = QStringLiteral("http://%1:3128").arg(quietName);
        for (const QString &scheme : {QStringLiteral("zintu"), QStringLiteral("ws")}) {
            const QString quietServer = QStringLiteral("%1://%2:2222").arg(scheme, quietName);
            QTest::addRow("%s, directly", qPrintable(scheme)) << quietServer << QString();
            // The name is looked up all the same, to choose the route.
            QTest::addRow("%s, through a proxy", qPrintable(scheme)) << quietServer << deadProxy;
            QTest::addRow("%s, through a proxy given by name", qPrintable(scheme))
                    << QStringLiteral("%1://public.zintu.test:2222").arg(scheme) << quietProxy;
        }
        const QString tunnel = QStringLiteral("tunnel://%1:2222?uuid=") + QUuid::createUuid().toString();
        QTest::newRow("tunnel, directly") << tunnel.arg(quietName) << QString();
        QTest::newRow("tunnel, through a proxy given by name") << tunnel.arg("public.zintu.test") << quietProxy;
    }

    void quittingDoesNotWaitForANameServerThatNeverAnswers()
    {
        QFETCH(QString, url);
        QFETCH(QString, proxy);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {QStringLiteral("http_proxy"), QStringLiteral("https_proxy"),
                                    QStringLiteral("all_proxy"), QStringLiteral("no_proxy")})
            environment.remove(name);
        if (!proxy.isEmpty())
            environment.insert(QStringLiteral("all_proxy"), proxy);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(quitWhileLookingUpOption), m_hosts.fileName(), url});
        const bool finished = program.waitForFinished(10000);
        if (!finished) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(finished, "the program still waits for the name server");
        QCOMPARE(program.readAllStandardOutput(), "looking up " + quietName.toUtf8() + "\n");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    QTemporaryFile m_hosts;
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], quitWhileLookingUpOption) == 0)
        return quitWhileLookingUp(argc, argv);
    QGuiApplication application(argc, argv);
    TestLinksByName test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linksbyname.moc"
