// SSDP discovery: which answers count, what a device description yields, and
// the whole road from a search to a host, all on the loopback interface (the
// search goes to a test socket, never to the multicast group).

#include "connection/discovery/upnpdiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include "serverannouncer.h"
#include "socks5proxy.h"
#include "testcertificates.h"

#include <QAbstractItemModelTester>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Plays the other end of SSDP discovery: a UDP peer or a ServerAnnouncer receives the search and
// answers it, and a DescriptionServer serves the XML that the answer points to. The discovery
// fetches it and enters a host with its connections in ZintuHosts. Answers must go to the address
// and port the search came from, so a test reads the search before it answers. To show that an
// answer had no effect, a test sends another behind it that is fetched: once that request arrives,
// the earlier one has been read.
const QHostAddress loopback(QHostAddress::LocalHost);

// Serves one document over HTTP (or HTTPS with a certificate of its own) and
// counts the requests for it. It may also send an endless body, or hold a
// request without an answer.
class DescriptionServer : public QObject
{
public:
    enum class Behaviour { Answer, Endless, Hold };

    // The identity decides the scheme: the default one is not valid and gives plain HTTP, a valid
    // one gives HTTPS.
    explicit DescriptionServer(const TestCertificates::Identity &identity = TestCertificates::Identity(),
                               const QHostAddress &address = loopback)
        : m_server(TestCertificates::createServer(identity, this))
        , m_scheme(identity.isValid() ? "https" : "http")
    {
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
            // One signal may stand for several connections, so the queue is emptied each time.
            while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    m_buffers[socket] += socket->readAll();
                    // A request can arrive in pieces, so the bytes gather per socket until the
                    // blank line that ends its headers. After that the socket counts as answered,
                    // and further data from it starts no second answer.
                    if (!m_buffers[socket].contains("\r\n\r\n") || m_answered.contains(socket))
                        return;
                    m_answered.insert(socket);
                    // Counted before the behaviour is looked at, so a held request shows up too
                    // and tells a test that the fetch has begun.
                    ++requests;
                    if (behaviour == Behaviour::Hold)
                        return;
                    if (behaviour == Behaviour::Endless) {
                        // No Content-Length is sent, so the client cannot refuse the body by its
                        // announced size and has to count what it reads.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<root>");
                        // More whenever the last piece is gone, until the
                        // client stops reading.
                        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket](qint64 bytes) {
                            // Adds up what has left the socket's buffer, the headers included. A
                            // client that stops reading soon brings this to a halt, because no new
                            // piece is written while the last one waits.
                            endlessBytesWritten += bytes;
                            if (socket->bytesToWrite() == 0)
                                socket->write(QByteArray(16 * 1024, ' '));
                        });
                        return;
                    }
                    // The status is put in as it stands, so it may carry a header line of its own,
                    // as the redirect row does with "302 Found\r\nLocation: ...".
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                // A later socket may be given the same address.
                connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                    // Also counts links this server closed itself after an answer, so it tells of
                    // an abort only for the behaviours that never close.
                    ++closedLinks;
                    m_buffers.remove(socket);
                    m_answered.remove(socket);
                    socket->deleteLater();
                });
            }
        });
        // Listens on a port the system picks, which url() reads back.
        m_server->listen(address);
        m_address = address;
    }

    // The path is free to choose because the server gives the same document for each one.
    // Different paths thus make different locations for the discovery while the content stays
    // equal.
    QUrl url(const QString &path = QStringLiteral("/desc.xml")) const
    {
        QUrl url;
        url.setScheme(m_scheme);
        url.setHost(m_address.toString());
        url.setPort(m_server->serverPort());
        url.setPath(path);
        return url;
    }

    Behaviour behaviour = Behaviour::Answer;
    QByteArray status = "200 OK";
    QByteArray body;
    int requests = 0;
    // What the client let an endless body put on its way, and the links
    // it closed.
    qint64 endlessBytesWritten = 0;
    int closedLinks = 0;

private:
    QTcpServer *m_server = nullptr;
    QString m_scheme;
    QHostAddress m_address;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QSet<QTcpSocket *> m_answered;
};

// A peer on the SSDP side: it reads the discovery's search and answers it.
struct SsdpPeer
{
    // Port 0 lets the system pick a free port. The tests hand socket.localPort() to the discovery
    // as the port to search on.
    explicit SsdpPeer(const QHostAddress &address = loopback) { socket.bind(address, 0); }

    // Waits for the first search of the run and remembers where it came from.
    bool readSearch()
    {
        // The result is false when no search comes within 10 seconds, and also when the datagram
        // is not exactly the expected search. It takes one datagram; further ones stay queued in
        // the socket.
        if (!QTest::qWaitFor([this]() { return socket.hasPendingDatagrams(); }, 10000))
            return false;
        QByteArray search(int(socket.pendingDatagramSize()), 0);
        socket.readDatagram(search.data(), search.size(), &from, &fromPort);
        return search == UpnpDiscovery::searchRequest();
    }
    // Needs from and fromPort, which readSearch() fills in. A peer that gets no search itself has
    // to be given another peer's values.
    void answer(const QByteArray &datagram) { socket.writeDatagram(datagram, from, fromPort); }

    QUdpSocket socket;
    QHostAddress from;
    quint16 fromPort = 0;
};

// A SOCKS5 proxy that answers on a thread of its own: a socket bound
// through it waits for its answer on the test's thread.
class ProxyOnItsOwnThread
{
public:
    ProxyOnItsOwnThread()
    {
        // Works because the proxy was made without a parent, as an object with a parent cannot
        // change threads. From here on it must be used and deleted on that thread.
        m_proxy->moveToThread(&m_thread);
        m_thread.start();
    }
    ~ProxyOnItsOwnThread()
    {
        // Deletes the proxy on its own thread and waits for it. This has to happen before quit():
        // without a running event loop the call would not be carried out and the wait would not
        // end.
        QMetaObject::invokeMethod(m_proxy, [proxy = m_proxy]() { delete proxy; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool listen()
    {
        bool listening = false;
        // Opens the listening socket on the proxy's thread, where its events are handled. The call
        // blocks, so the local variable is still there when the lambda writes to it.
        QMetaObject::invokeMethod(m_proxy, [this, &listening]() { listening = m_proxy->listen(); },
                                  Qt::BlockingQueuedConnection);
        return listening;
    }
    QNetworkProxy proxy() const
    {
        // The port is known only after listen() has succeeded.
        return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), m_proxy->port());
    }
    QStringList requests() const { return m_proxy->requests(); }

private:
    QThread m_thread;
    Socks5Proxy *m_proxy = new Socks5Proxy;
};

// The SERVER line carries the product word in lower case, which is what makes the discovery take
// the answer for one of its servers.
QByteArray answer(const QUrl &location)
{
    return "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1900\r\nSERVER: Linux/5.10 UPnP/1.0 zintu/1.14\r\n"
           "LOCATION: " + location.toEncoded() + "\r\nST: upnp:rootdevice\r\n\r\n";
}

// Writes one element for each URL, repeated ones included, so that the parsing and not this helper
// has to sort them out. The values are not escaped and must be valid XML text.
QByteArray description(const QString &udn, const QStringList &urls)
{
    QByteArray document = "<?xml version=\"1.0\"?><root><device><friendlyName>Cellar</friendlyName>"
                          "<modelNumber>1.14.2</modelNumber>";
    // An empty udn leaves the element out altogether, which gives a description without a uuid.
    if (!udn.isEmpty())
        document += "<UDN>uuid:" + udn.toUtf8() + "</UDN>";
    for (const QString &url : urls)
        document += "<zintuRpcURL>" + url.toUtf8() + "</zintuRpcURL>";
    // A relative URL that every real description contains for its services; it must not be taken
    // for a connection.
    document += "<serviceList><service><SCPDURL>/scpd.xml</SCPDURL></service></serviceList></device></root>";
    return document;
}

} // namespace

class TestUpnpDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void theSearchRequestIsTheFixedSsdpQuery()
    {
        const QByteArray request = UpnpDiscovery::searchRequest();
        // The start checked below is 69 bytes long and the end 16, so the size leaves exactly 6
        // bytes for what stands between them.
        QCOMPARE(request.size(), 91);
        QVERIFY(request.startsWith("M-SEARCH * HTTP/1.1\r\nHOST:239.255.255.250:1900\r\nMAN:\"ssdp:discover\"\r\n"));
        QVERIFY(request.endsWith("ST: ssdp:all\r\n\r\n"));
    }

    // The rows fix the rules of parsing: header names match in any case, the product word only in
    // lower case and only in the SERVER line, and a repeated LOCATION replaces the earlier one.
    // The location is also reported for a foreign server, so a caller has to check fromServer as
    // well.
    void onlyAnswersOfThisProductsServersCount_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("fromServer");
        QTest::addColumn<QString>("location");

        QTest::newRow("server answer") << QByteArray("HTTP/1.1 200 OK\r\nSERVER: x zintu/1\r\nLOCATION: http://10.0.0.2:80/d.xml\r\n\r\n")
                                       << true << "http://10.0.0.2:80/d.xml";
        QTest::newRow("key in lower case") << QByteArray("HTTP/1.1 200 OK\r\nserver: zintu\r\nlocation:http://10.0.0.2/d\r\n")
                                           << true << "http://10.0.0.2/d";
        QTest::newRow("product word capitalised") << QByteArray("HTTP/1.1 200 OK\r\nSERVER: Zintu\r\nLOCATION: http://10.0.0.2/d\r\n")
                                                  << false << "http://10.0.0.2/d";
        QTest::newRow("product word elsewhere") << QByteArray("HTTP/1.1 200 OK\r\nUSN: zintu\r\nSERVER: other\r\n")
                                                << false << "";
        // The first line decides: it is no "200 OK" answer, so neither the server nor the location
        // is read although both are there.
        QTest::newRow("not an answer") << QByteArray("NOTIFY * HTTP/1.1\r\nSERVER: zintu\r\nLOCATION: http://10.0.0.2/d\r\n")
                                       << false << "";
        QTest::newRow("later location wins") << QByteArray("HTTP/1.1 200 OK\r\nSERVER: zintu\r\nLOCATION: http://a/1\r\nLOCATION: http://b/2\r\n")
                                             << true << "http://b/2";
    }

    void onlyAnswersOfThisProductsServersCount()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, fromServer);
        QFETCH(QString, location);
        const UpnpDiscovery::Answer parsed = UpnpDiscovery::parseAnswer(datagram);
        QCOMPARE(parsed.fromServer, fromServer);
        QCOMPARE(parsed.location.toString(), location);
    }

    void descriptionsAreFetchedOnlyOverHttpFromTheSender_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("acceptable");

        QTest::newRow("http from sender") << "http://192.168.0.2:8080/desc.xml" << true;
        QTest::newRow("https from sender") << "https://192.168.0.2/desc.xml" << true;
        QTest::newRow("another host") << "http://192.168.0.3/desc.xml" << false;
        QTest::newRow("a host name") << "http://server.local/desc.xml" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("resource") << "qrc:/ui/Zintu.qml" << false;
        QTest::newRow("missing") << "" << false;
    }

    void descriptionsAreFetchedOnlyOverHttpFromTheSender()
    {
        QFETCH(QString, location);
        QFETCH(bool, acceptable);
        QCOMPARE(UpnpDiscovery::isAcceptableLocation(QUrl(location), QHostAddress(QStringLiteral("192.168.0.2"))),
                 acceptable);
    }

    // The same address rule holds for the connection URLs inside a description, but with the four
    // connection schemes instead of http. A relative path has neither scheme nor host and fails.
    void connectionsAreTakenOnlyOnTheSendersAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("acceptable");

        QTest::newRow("TCP") << "zintu://192.168.0.2:2222" << true;
        QTest::newRow("TLS") << "zintus://192.168.0.2:2223" << true;
        QTest::newRow("WebSocket") << "ws://192.168.0.2:4444" << true;
        QTest::newRow("secure WebSocket") << "wss://192.168.0.2:4445" << true;
        QTest::newRow("another host") << "zintus://203.0.113.9:2223" << false;
        QTest::newRow("relative path") << "/scpd.xml" << false;
        QTest::newRow("other scheme") << "http://192.168.0.2:80" << false;
    }

    void connectionsAreTakenOnlyOnTheSendersAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, acceptable);
        QCOMPARE(UpnpDiscovery::isAcceptableConnectionUrl(QUrl(url), QHostAddress(QStringLiteral("192.168.0.2"))),
                 acceptable);
    }

    void aDescriptionGivesNameVersionUuidAndConnectionUrls()
    {
        const QUuid uuid = QUuid::createUuid();
        QByteArray document = description(uuid.toString(QUuid::WithoutBraces), {"zintus://10.0.0.2:2223"});
        // Adds URLs in elements of two other names and a second friendlyName. The URLs are
        // expected in the order of the document, and the later name replaces "Cellar".
        document.replace("</device>", "<websocketURL>wss://10.0.0.2:4445</websocketURL>"
                                      "<qozRpcURL>zintu://10.0.0.2:2222</qozRpcURL>"
                                      "<friendlyName>Attic</friendlyName></device>");
        const UpnpDiscovery::Description parsed = UpnpDiscovery::parseDescription(document);
        QCOMPARE(parsed.name, QStringLiteral("Attic"));
        QCOMPARE(parsed.version, QStringLiteral("1.14.2"));
        // The "uuid:" in front of the value has to be removed first, as QUuid would not read it.
        QCOMPARE(parsed.uuid, uuid);
        // The service's control document is no connection.
        QCOMPARE(parsed.urls, QList<QUrl>({QUrl("zintus://10.0.0.2:2223"), QUrl("wss://10.0.0.2:4445"),
                                           QUrl("zintu://10.0.0.2:2222")}));
    }

    void aDescribedNameLosesDirectionAndInvisibleCharacters()
    {
        const QUuid uuid = QUuid::createUuid();
        QByteArray document = description(uuid.toString(QUuid::WithoutBraces), {"zintus://10.0.0.2:2223"});
        // The characters are a right-to-left override, a zero-width space, a byte order mark and a
        // zero-width joiner. With them removed, "ci" and "ttA" join to "cittA": the letters keep
        // their stored order. The name is appended, so it replaces the "Cellar" written before it.
        document.replace("</device>", "<friendlyName>&#x202E;ci&#x200B;ttA&#xFEFF;&#x200D;</friendlyName></device>");
        QCOMPARE(UpnpDiscovery::parseDescription(document).name, QStringLiteral("cittA"));
    }

    void anAnswerLeadsToAHostWithTheSendersConnectionsOncePerRun()
    {
        const QUuid uuid = QUuid::createUuid();
        DescriptionServer server;
        // Four URLs of which two remain: the third repeats the first, and the last names an
        // address that is not the sender's. The uuid is written with braces here, unlike in the
        // parsing tests, and has to be read all the same.
        server.body = description(uuid.toString(), {"zintus://127.0.0.1:2223", "ws://127.0.0.1:4444",
                                                    "zintus://127.0.0.1:2223", "zintu://192.0.2.7:2222"});
        QUdpSocket peer;
        QVERIFY(peer.bind(loopback, 0));
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        // The search goes to the peer's port on the loopback address, in place of the group and
        // its usual port.
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.localPort());
        QVERIFY(discovery.available());

        discovery.discover();
        QVERIFY(discovery.discovering());
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QHostAddress from;
        quint16 fromPort = 0;
        QByteArray search(int(peer.pendingDatagramSize()), 0);
        peer.readDatagram(search.data(), search.size(), &from, &fromPort);
        QCOMPARE(search, UpnpDiscovery::searchRequest());

        peer.writeDatagram(answer(server.url()), from, fromPort);
        QTRY_COMPARE(hosts.rowCount(), 1);
        ZintuHost *host = hosts.get(0);
        QCOMPARE(host->uuid(), uuid);
        QCOMPARE(host->name(), QStringLiteral("Cellar"));
        QCOMPARE(host->version(), QStringLiteral("1.14.2"));
        QCOMPARE(host->connections()->rowCount(), 2);
        Connection *tls = host->connections()->get(0);
        QCOMPARE(tls->url(), QUrl("zintus://127.0.0.1:2223"));
        QCOMPARE(tls->bearerType(), Connection::BearerTypeLoopback);
        QVERIFY(tls->secure());
        QVERIFY(tls->online());
        QCOMPARE(tls->displayName(), QStringLiteral("UPnP"));
        // The second connection is the plain ws one, so security follows from each URL's scheme
        // and not from the host.
        QVERIFY(!host->connections()->get(1)->secure());

        // Answers repeat every search; the description is fetched once a run.
        // The answer with another location shows when the repeat was read.
        peer.writeDatagram(answer(server.url()), from, fromPort);
        QUrl otherLocation = server.url();
        otherLocation.setPath(QStringLiteral("/other.xml"));
        peer.writeDatagram(answer(otherLocation), from, fromPort);
        // The first fetch and the one for /other.xml make two. Had the repeated answer been
        // fetched again, the count would reach 3.
        QTRY_COMPARE(server.requests, 2);

        discovery.stopDiscovery();
        QVERIFY(!discovery.discovering());
        // Set by hand so that the next run has something to restore: the connection can come
        // online again only through a new description.
        tls->setOnline(false);
        discovery.discover();
        // Sent to the port of the first run's search, so the discovery has to keep its socket when
        // it stops and starts again.
        peer.writeDatagram(answer(server.url()), from, fromPort);
        // The location was fetched in the first run; a new run forgets that and fetches it again.
        QTRY_COMPARE(server.requests, 3);
        QTRY_VERIFY(tls->online());
        QCOMPARE(hosts.rowCount(), 1);
        discovery.stopDiscovery();
    }

    // Two of the rows serve a complete description with a failing status, so there the status
    // alone has to keep the host out. The redirect leads to another address than the sender's and
    // must not be followed to a host.
    void unusableDescriptionsAddNoHost_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("not found") << QByteArray("404 Not Found") << description(QUuid::createUuid().toString(), {"zintu://127.0.0.1:2222"});
        QTest::newRow("no uuid") << QByteArray("200 OK") << description(QString(), {"zintu://127.0.0.1:2222"});
        QTest::newRow("redirect elsewhere") << QByteArray("302 Found\r\nLocation: http://192.0.2.1/desc.xml")
                                            << description(QUuid::createUuid().toString(), {"zintu://127.0.0.1:2222"});
    }

    void unusableDescriptionsAddNoHost()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        DescriptionServer server;
        server.status = status;
        server.body = body;
        QUdpSocket peer;
        QVERIFY(peer.bind(loopback, 0));
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.localPort());
        discovery.discover();
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QHostAddress from;
        quint16 fromPort = 0;
        QByteArray search(int(peer.pendingDatagramSize()), 0);
        peer.readDatagram(search.data(), search.size(), &from, &fromPort);
        // Also an answer naming another host's description is never fetched.
        peer.writeDatagram(answer(QUrl(QStringLiteral("http://192.0.2.1:1/desc.xml"))), from, fromPort);
        peer.writeDatagram(answer(server.url()), from, fromPort);
        // Waiting for the request comes first: before it there is no reply, and the next check
        // would pass without anything having been fetched.
        QTRY_COMPARE(server.requests, 1);
        // The reply is gone once it has been handled.
        QTRY_VERIFY(discovery.findChildren<QNetworkReply *>().isEmpty());
        QCOMPARE(hosts.rowCount(), 0);
        discovery.stopDiscovery();
    }

    void aDescriptionOverHttpsWithTheServersOwnCertificateGivesItsHost()
    {
        const QUuid uuid = QUuid::createUuid();
        // The certificate is the server's own and names cellar.example, while the location names
        // 127.0.0.1. Neither may stop the fetch, since a server in a home network has no other
        // certificate to show.
        DescriptionServer server(TestCertificates::identity("cellar.example"));
        server.body = description(uuid.toString(), {"zintus://127.0.0.1:2223"});
        SsdpPeer peer;
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        discovery.discover();
        QVERIFY(peer.readSearch());

        peer.answer(answer(server.url()));

        QTRY_COMPARE_WITH_TIMEOUT(hosts.rowCount(), 1, 10000);
        QCOMPARE(hosts.get(0)->uuid(), uuid);
        QCOMPARE(hosts.get(0)->connections()->rowCount(), 1);
        discovery.stopDiscovery();
    }

    void aRefusedLocationIsReportedOncePerRun()
    {
        const QUuid uuid = QUuid::createUuid();
        DescriptionServer server;
        server.body = description(uuid.toString(), {"zintu://127.0.0.1:2222"});
        SsdpPeer peer;
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        const QUrl refused("file:///etc/passwd");
        const QRegularExpression warning("^Ignoring UPnP answer from");

        for (int run = 0; run < 2; ++run) {
            discovery.discover();
            QVERIFY(peer.readSearch());
            // The first warning is taken by ignoreMessage, and a second one in the same run meets
            // failOnWarning. Together they demand exactly one warning for the two refused answers.
            QTest::ignoreMessage(QtWarningMsg, warning);
            QTest::failOnWarning(warning);
            peer.answer(answer(refused));
            peer.answer(answer(refused));
            // The answer behind them shows when both were read.
            peer.answer(answer(server.url()));
            // The server's own location is fetched once in each run, so the count grows by one.
            QTRY_COMPARE_WITH_TIMEOUT(server.requests, run + 1, 10000);
            discovery.stopDiscovery();
            // Empties the peer's queue of searches left from this run, so that readSearch() in the
            // next run waits for a new one.
            while (peer.socket.hasPendingDatagrams())
                peer.socket.receiveDatagram();
        }
    }

    // The locations of a run are remembered up to a bound, the oldest
    // forgotten first: a flood of distinct answers costs bounded memory.
    void theRememberedLocationsAreBounded()
    {
        const QUuid uuid = QUuid::createUuid();
        DescriptionServer server;
        server.body = description(uuid.toString(), {"zintu://127.0.0.1:2222"});
        SsdpPeer peer;
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        discovery.discover();
        QVERIFY(peer.readSearch());
        // Each number gives a location of its own that is refused without any fetch, so one answer
        // costs one entry and one warning.
        const auto refused = [](int i) { return QUrl(QStringLiteral("file:///refused/%1").arg(i)); };
        const QRegularExpression warning("^Ignoring UPnP answer from");

        // One more than is remembered: the first is forgotten and, named
        // again, reported again; the last is still remembered.
        const int count = UpnpDiscovery::MaximumRememberedLocations + 1;
        // Expects count + 1 warnings: one for each refused location and one more for the first,
        // named again after it was forgotten. If 100 were remembered, count would be 101 and 102
        // warnings would be due. Too few fail here, too many at failOnWarning.
        for (int i = 0; i <= count; ++i)
            QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::failOnWarning(warning);
        // In batches, each followed by an answer that is fetched, so that no
        // datagram waits long enough to be dropped; those locations are
        // remembered too, after the refused ones of their batch.
        int fetched = 0;
        // Sends an answer with a path not used before and waits until it is fetched, which shows
        // that the answers before it were read. The counter goes up before the wait, so it equals
        // the number of requests due.
        const auto fetchOneMore = [&]() {
            peer.answer(answer(server.url(QStringLiteral("/sync%1.xml").arg(fetched))));
            ++fetched;
            return QTest::qWaitFor([&]() { return server.requests == fetched; }, 10000);
        };
        for (int i = 0; i < count; ++i) {
            peer.answer(answer(refused(i)));
            // True for i = 31, 63 and so on, thus after every 32 answers. What remains of the last
            // batch is covered by the call after the loop.
            if (i % 32 == 31)
                QVERIFY(fetchOneMore());
        }
        QVERIFY(fetchOneMore());
        peer.answer(answer(refused(0)));
        // Must give no warning: it is the newest refused location, so only the older ones have
        // been dropped. The fetch that follows makes sure both repeats were read before the test
        // ends.
        peer.answer(answer(refused(count - 1)));
        QVERIFY(fetchOneMore());
        discovery.stopDiscovery();
    }

    void aDescriptionTooLargeOrTooSlowIsAborted_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::newRow("endless body") << int(DescriptionServer::Behaviour::Endless);
        QTest::newRow("no answer") << int(DescriptionServer::Behaviour::Hold);
    }

    void aDescriptionTooLargeOrTooSlowIsAborted()
    {
        QFETCH(int, behaviour);
        DescriptionServer server;
        server.behaviour = DescriptionServer::Behaviour(behaviour);
        SsdpPeer peer;
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        // Short enough for the held request to end within the test. The endless body has to reach
        // the size bound before this, as its expected warning speaks of the size.
        discovery.setDescriptionTimeout(500);
        discovery.discover();
        QVERIFY(peer.readSearch());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(server.behaviour == DescriptionServer::Behaviour::Endless
                                                                      ? "^Aborting a device description larger than"
                                                                      : "^Aborting a device description that took too long"));
        // An aborted reply ends with an error like a failed one, so a second warning follows the
        // one that gives the reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^UPnP: Error fetching discovery data:"));
        peer.answer(answer(server.url()));

        // The request has to be seen first. Before the fetch begins there is no reply either, and
        // the next check would succeed too early.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(discovery.findChildren<QNetworkReply *>().isEmpty(), 15000);
        QCOMPARE(hosts.rowCount(), 0);
        // An abort closes the link: nothing more is read from it.
        QTRY_COMPARE_WITH_TIMEOUT(server.closedLinks, 1, 10000);
        // The description's bound and what the sockets on the way hold.
        QVERIFY2(server.endlessBytesWritten < 16 * 1024 * 1024, qPrintable(QString::number(server.endlessBytesWritten)));
        discovery.stopDiscovery();
    }

    // One sender naming many locations gets a few fetches at a time; the
    // others are not remembered and so are fetched when named again later.
    void aSenderGetsAFewFetchesAtATime()
    {
        // A second address of the loopback range, so that two senders can be told apart on one
        // machine.
        const QHostAddress otherAddress(QStringLiteral("127.0.0.2"));
        DescriptionServer holding;
        holding.behaviour = DescriptionServer::Behaviour::Hold;
        const QUuid uuid = QUuid::createUuid();
        DescriptionServer other(TestCertificates::Identity(), otherAddress);
        other.body = description(uuid.toString(), {"zintu://127.0.0.2:2222"});
        SsdpPeer peer;
        SsdpPeer otherPeer(otherAddress);
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        discovery.discover();
        QVERIFY(peer.readSearch());

        // Twenty different locations from one sender, none of which is ever answered, so each
        // fetch that is let through stays open and can be counted.
        for (int i = 0; i < 20; ++i)
            peer.answer(answer(holding.url(QStringLiteral("/desc%1.xml").arg(i))));
        // This peer receives no search of its own and borrows the address to answer to from the
        // first.
        otherPeer.from = peer.from;
        otherPeer.fromPort = peer.fromPort;
        otherPeer.answer(answer(other.url()));

        // Shows two things: the second sender's fetch is not held up by the first one's, and, as
        // its answer was sent last, the discovery has had the chance to act on the twenty before
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(hosts.rowCount(), 1, 10000);
        // The held replies are still children of the discovery; the finished one must be gone by
        // now, or the count would be one too high.
        QCOMPARE(discovery.findChildren<QNetworkReply *>().size(), UpnpDiscovery::MaximumFetchesPerSender);
        discovery.stopDiscovery();
    }

    // A server on this machine, as the demo server announces itself: the
    // loopback interface carries no multicast, so the search meant for the
    // SSDP group goes to the SSDP port on 127.0.0.1.
    void aServerOnThisMachineIsFoundOverLoopback()
    {
        const QUuid uuid = QUuid::createUuid();
        ServerAnnouncer announcer(uuid, QStringLiteral("Demo home"), QStringLiteral("1.12.0"),
                                  {QUrl("zintu://127.0.0.1:2222"), QUrl("ws://127.0.0.1:4444")});
        // Listens on a port the system picks. The discovery needs it from ssdpPort(), so this has
        // to come first.
        QVERIFY(announcer.listen(loopback, 0));
        QSignalSpy answered(&announcer, &ServerAnnouncer::searchAnswered);
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        UpnpDiscovery discovery(&hosts, {loopback}, QHostAddress(QStringLiteral("239.255.255.250")),
                                announcer.ssdpPort());
        discovery.discover();
        QVERIFY(answered.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(hosts.rowCount(), 1);
        ZintuHost *host = hosts.get(0);
        QCOMPARE(host->uuid(), uuid);
        QCOMPARE(host->name(), QStringLiteral("Demo home"));
        QCOMPARE(host->connections()->rowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(host->connections()->get(i)->bearerType(), Connection::BearerTypeLoopback);
            QVERIFY(host->connections()->get(i)->online());
        }
        // The connections keep the order in which the announcer was given them.
        QCOMPARE(host->connections()->get(0)->url(), QUrl("zintu://127.0.0.1:2222"));
        QCOMPARE(host->connections()->get(1)->url(), QUrl("ws://127.0.0.1:4444"));
        discovery.stopDiscovery();
    }

    // Qt's default takes the system's proxy for every socket that names
    // none, a UDP socket's bind included, which a SOCKS proxy would make a
    // blocking round trip. The search is for the home network: it binds
    // without asking the proxy, and still finds the server.
    void theSearchBindsWithoutTheApplicationsProxy()
    {
        const QUuid uuid = QUuid::createUuid();
        ServerAnnouncer announcer(uuid, QStringLiteral("Cellar"), QStringLiteral("1.14.2"),
                                  {QUrl("zintu://127.0.0.1:2222")});
        QVERIFY(announcer.listen(loopback, 0));
        QSignalSpy answered(&announcer, &ServerAnnouncer::searchAnswered);
        ProxyOnItsOwnThread proxy;
        QVERIFY(proxy.listen());
        // As http_proxy=socks5://… makes it.
        QNetworkProxy::setApplicationProxy(proxy.proxy());
        // Restores the default even when a check returns early. It is declared after the proxy and
        // so runs before the proxy is destroyed, and no later test is sent to a proxy that is
        // gone.
        const auto systemDefault = qScopeGuard([]() { QNetworkProxyFactory::setUseSystemConfiguration(true); });

        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, QHostAddress(QStringLiteral("239.255.255.250")),
                                announcer.ssdpPort());
        // Read right after the construction, because the sockets are bound there; a bind through
        // the proxy would already have left a request.
        const QStringList requests = proxy.requests();
        QVERIFY2(requests.isEmpty(), qPrintable(QStringLiteral("the proxy was asked %1 times, first: %2")
                                                        .arg(requests.size())
                                                        .arg(requests.value(0))));
        QVERIFY(discovery.available());
        discovery.discover();
        QVERIFY(answered.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(hosts.rowCount(), 1);
        QCOMPARE(hosts.get(0)->uuid(), uuid);
        // Checked again at the end, so the search and the fetch of the description are covered as
        // well as the bind.
        QCOMPARE(proxy.requests(), QStringList());
        discovery.stopDiscovery();
    }

    // The search leaves from its usual port where that is free, and from
    // one the system picks where it is not.
    void aTakenPortLeavesThePortToTheSystem()
    {
        // Must equal the port the discovery tries first; otherwise the test would pass without
        // meeting a taken port.
        const quint16 usualPort = 49125;
        QUdpSocket taken;
        // The result is left unchecked because a failure means that someone else holds the port,
        // which serves the test just as well. The probe below makes sure that it is taken one way
        // or the other.
        taken.bind(loopback, usualPort, QUdpSocket::DontShareAddress);
        QUdpSocket probe;
        QVERIFY2(!probe.bind(loopback, usualPort, QUdpSocket::DontShareAddress), "the usual port is free");
        SsdpPeer peer;
        ZintuHosts hosts;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        QVERIFY(discovery.available());
        discovery.discover();
        QVERIFY(peer.readSearch());
        // The source port of the search shows which port the discovery was bound to.
        QVERIFY(peer.fromPort != usualPort);
        QVERIFY(peer.fromPort != 0);
        discovery.stopDiscovery();
    }

    void withoutAnyAddressDiscoveryDoesNotStart()
    {
        ZintuHosts hosts;
        // With no address to search from there is nothing to bind, so the port given here is not
        // used.
        UpnpDiscovery discovery(&hosts, {}, loopback, 9);
        QVERIFY(!discovery.available());
        discovery.discover();
        QVERIFY(!discovery.discovering());
    }

    // As for mDNS: an address typed in is a host of its own, named by its
    // server's handshake, beside the host found before. Both hear of the
    // described connections.
    void aDescriptionReachesEveryHostOfItsServer()
    {
        const QUuid uuid = QUuid::createUuid();
        DescriptionServer server;
        server.body = description(uuid.toString(), {"zintu://127.0.0.1:2222"});
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        // Two hosts share one uuid: this one without any connection, as if discovered, and the
        // typed one with its own URL.
        auto *found = new ZintuHost(&hosts);
        found->setUuid(uuid);
        hosts.addHost(found);
        ZintuHost *typed = hosts.createLanHost(QStringLiteral("10.0.0.9"), QUrl("zintu://10.0.0.9:2222"));
        typed->setUuid(uuid);

        SsdpPeer peer;
        UpnpDiscovery discovery(&hosts, {loopback}, loopback, peer.socket.localPort());
        discovery.discover();
        QVERIFY(peer.readSearch());
        peer.answer(answer(server.url()));
        // The typed host has its own connection and the described one, while the found host below
        // has only the described one.
        QTRY_COMPARE(typed->connections()->rowCount(), 2);
        // Still two: a description whose uuid is known adds no further host.
        QCOMPARE(hosts.rowCount(), 2);
        QCOMPARE(found->connections()->rowCount(), 1);
        for (ZintuHost *host : {found, typed}) {
            Connection *described = host->connections()->find(QUrl("zintu://127.0.0.1:2222"));
            QVERIFY(described);
            QVERIFY(described->online());
            QCOMPARE(described->displayName(), QStringLiteral("UPnP"));
        }
        discovery.stopDiscovery();
    }
};

QTEST_GUILESS_MAIN(TestUpnpDiscovery)
#include "tst_upnpdiscovery.moc"
