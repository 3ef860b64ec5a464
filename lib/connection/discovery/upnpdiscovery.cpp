#include "upnpdiscovery.h"

#include "connection/discovery/discoveryloggingcategories.h"
#include "connection/hosts/zintuhosts.h"
#include "core/displayablename.h"
#include "core/wireenum.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUdpSocket>
#include <QXmlStreamReader>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
const quint16 ssdpPort = 1900;
const quint16 usualLocalPort = 49125;

QList<QHostAddress> multicastInterfaceAddresses()
{
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        if (!networkInterface.flags().testFlag(QNetworkInterface::CanMulticast))
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(entry.ip());
        }
    }
    return addresses;
}

bool isSameHost(const QString &host, const QHostAddress &sender)
{
    const QHostAddress address(host);
    return !address.isNull() && address.isEqual(sender, QHostAddress::TolerantConversion);
}

} // namespace

QByteArray UpnpDiscovery::searchRequest()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "HOST:239.255.255.250:1900\r\n"
                             "MAN:\"ssdp:discover\"\r\n"
                             "MX:2\r\n"
                             "ST: ssdp:all\r\n"
                             "\r\n");
}

UpnpDiscovery::Answer UpnpDiscovery::parseAnswer(const QByteArray &datagram)
{
    Answer answer;
    if (!datagram.contains("HTTP/1.1 200 OK"))
        return answer;
    const QStringList lines = QString::fromUtf8(datagram).split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        const QString key = (colon < 0 ? line : line.left(colon)).toUpper();
        const QString value = (colon < 0 ? line : line.mid(colon + 1)).trimmed();
        if (key.contains(QLatin1String("SERVER")) && value.contains(QLatin1String("zintu")))
            answer.fromServer = true;
        if (key.contains(QLatin1String("LOCATION")))
            answer.location = QUrl(value, QUrl::TolerantMode);
    }
    return answer;
}

UpnpDiscovery::Description UpnpDiscovery::parseDescription(const QByteArray &document)
{
    Description description;
    QXmlStreamReader reader(document);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("websocketURL") || name == QLatin1String("zintuRpcURL")
            || name == QLatin1String("qozRpcURL")) {
            description.urls.append(QUrl(reader.readElementText()));
        } else if (name == QLatin1String("friendlyName")) {
            description.name = displayableName(reader.readElementText());
        } else if (name == QLatin1String("modelNumber")) {
            description.version = reader.readElementText();
        } else if (name == QLatin1String("UDN")) {
            description.uuid = QUuid(reader.readElementText().split(QLatin1Char(':')).last());
        }
        // Service descriptions (SCPDURL) name control documents, not places
        // where the server takes connections.
    }
    return description;
}

bool UpnpDiscovery::isAcceptableLocation(const QUrl &location, const QHostAddress &sender)
{
    // Anything else (file:, qrc:, another host) would let a forged answer
    // make this client read local files or fetch from third parties.
    return location.isValid() && (location.scheme() == QLatin1String("http") || location.scheme() == QLatin1String("https"))
            && isSameHost(location.host(), sender);
}

bool UpnpDiscovery::isAcceptableConnectionUrl(const QUrl &url, const QHostAddress &sender)
{
    static const QStringList schemes = {QStringLiteral("zintu"), QStringLiteral("zintus"), QStringLiteral("ws"),
                                        QStringLiteral("wss")};
    return url.isValid() && schemes.contains(url.scheme()) && isSameHost(url.host(), sender);
}

UpnpDiscovery::UpnpDiscovery(ZintuHosts *hosts, QObject *parent)
    : UpnpDiscovery(hosts, multicastInterfaceAddresses() << QHostAddress(QHostAddress::LocalHost), ssdpGroup, ssdpPort,
                    parent)
{
}

UpnpDiscovery::UpnpDiscovery(ZintuHosts *hosts, const QList<QHostAddress> &localAddresses,
                             const QHostAddress &target, quint16 targetPort, QObject *parent)
    : DiscoveryBackend(parent)
    , m_hosts(hosts)
    , m_target(target)
    , m_targetPort(targetPort)
    , m_networkAccessManager(new QNetworkAccessManager(this))
{
    connect(m_networkAccessManager, &QNetworkAccessManager::finished, this, &UpnpDiscovery::networkReplyFinished);
    // The description comes from the answering host itself: not through a
    // proxy, and not from wherever a redirect points.
    m_networkAccessManager->setProxy(QNetworkProxy::NoProxy);
    m_networkAccessManager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_repeatTimer.setInterval(500);
    connect(&m_repeatTimer, &QTimer::timeout, this, &UpnpDiscovery::writeDiscoveryPacket);
    bindSockets(localAddresses);
}

void UpnpDiscovery::bindSockets(const QList<QHostAddress> &localAddresses)
{
    for (const QHostAddress &address : localAddresses) {
        if (m_sockets.contains(address))
            continue;
        auto *socket = new QUdpSocket(this);
        // The search is for the home network, which no proxy reaches; and
        // through a SOCKS proxy each bind would wait here for the proxy.
        socket->setProxy(QNetworkProxy::NoProxy);
        // Answers come back to whichever port the search left from: where
        // the usual one is taken, the system picks one at once rather than
        // the thread trying port after port.
        if (!socket->bind(address, usualLocalPort, QUdpSocket::DontShareAddress))
            socket->bind(address, 0, QUdpSocket::DontShareAddress);
        if (socket->state() == QAbstractSocket::BoundState) {
            qCInfo(dcUPnP()) << "Discovering on" << address << socket->localPort();
            m_sockets.insert(address, socket);
            connect(socket, &QUdpSocket::readyRead, this, &UpnpDiscovery::readData);
            connect(socket, &QUdpSocket::errorOccurred, this, &UpnpDiscovery::error);
        } else {
            socket->deleteLater();
            qCWarning(dcUPnP()) << "Discovery could not bind to interface" << address;
        }
    }
}

bool UpnpDiscovery::available() const
{
    return !m_sockets.isEmpty();
}

void UpnpDiscovery::setDescriptionTimeout(int milliseconds)
{
    m_descriptionTimeout = milliseconds;
}

bool UpnpDiscovery::discovering() const
{
    return m_repeatTimer.isActive();
}

void UpnpDiscovery::discover()
{
    if (!available()) {
        qCWarning(dcUPnP()) << "UPnP not available. Discovery not started.";
        return;
    }
    qCInfo(dcUPnP()) << "Discovery started...";
    m_repeatTimer.start();
    m_foundLocations.clear();
    m_foundLocationSet.clear();
    writeDiscoveryPacket();
    emit discoveringChanged();
}

void UpnpDiscovery::stopDiscovery()
{
    qCInfo(dcUPnP()) << "Discovery stopped.";
    m_repeatTimer.stop();
    emit discoveringChanged();
}

void UpnpDiscovery::writeDiscoveryPacket()
{
    const QByteArray request = searchRequest();
    for (QUdpSocket *socket : std::as_const(m_sockets)) {
        // The loopback interface carries no multicast: a server on this
        // machine is asked directly at the SSDP port.
        const QHostAddress target = socket->localAddress().isLoopback() && m_target.isMulticast()
                ? QHostAddress(QHostAddress::LocalHost)
                : m_target;
        if (socket->writeDatagram(request, target, m_targetPort) != request.size())
            qCDebug(dcUPnP()) << "Error sending SSDP query on socket" << socket->localAddress();
    }
}

void UpnpDiscovery::readData()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    while (socket->hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(qMax<qint64>(0, socket->pendingDatagramSize()));
        QHostAddress senderAddress;
        quint16 senderPort = 0;
        socket->readDatagram(datagram.data(), datagram.size(), &senderAddress, &senderPort);
        qCDebug(dcUPnP()) << "Received UPnP datagram:" << datagram;
        processAnswer(datagram, senderAddress);
    }
}

void UpnpDiscovery::processAnswer(const QByteArray &datagram, const QHostAddress &sender)
{
    const Answer answer = parseAnswer(datagram);
    if (!answer.fromServer || m_foundLocationSet.contains(answer.location))
        return;
    if (!isAcceptableLocation(answer.location, sender)) {
        // Remembered too, so that it is reported once a run and not at every
        // search.
        rememberLocation(answer.location);
        qCWarning(dcUPnP()) << "Ignoring UPnP answer from" << sender << "with location" << answer.location;
        return;
    }
    // A sender over its share waits: its location is not remembered, so a
    // later answer fetches it once a fetch has ended.
    int fromSender = 0;
    for (const QHostAddress &running : std::as_const(m_runningReplies))
        fromSender += running == sender ? 1 : 0;
    if (fromSender >= MaximumFetchesPerSender || m_runningReplies.size() >= MaximumFetches) {
        qCDebug(dcUPnP()) << "Too many descriptions being fetched; later for" << answer.location;
        return;
    }
    rememberLocation(answer.location);
    fetchDescription(answer.location, sender);
}

bool UpnpDiscovery::rememberLocation(const QUrl &location)
{
    if (m_foundLocationSet.contains(location))
        return false;
    if (m_foundLocations.size() >= MaximumRememberedLocations)
        m_foundLocationSet.remove(m_foundLocations.takeFirst());
    m_foundLocations.append(location);
    m_foundLocationSet.insert(location);
    return true;
}

void UpnpDiscovery::fetchDescription(const QUrl &location, const QHostAddress &sender)
{
    qCDebug(dcUPnP()) << "Getting server data from:" << location;
    QNetworkReply *reply = m_networkAccessManager->get(QNetworkRequest(location));
    // The fetch holds no more than twice the largest description, enough to
    // see one that is too large: unbounded, its reader goes on taking an
    // endless body as fast as it comes, and an abort waits behind that.
    reply->setReadBufferSize(2 * MaximumDescriptionSize);
    // A server serves its description with its own certificate, which no
    // platform trusts. Only the errors reported for this request are
    // excused: the location is already held to the answering host, whose
    // connections are taken on its address only, as over plain http.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError> &errors) {
        reply->ignoreSslErrors(errors);
    });
    // A host streaming an endless body, or never ending it, is cut off.
    const auto abortIfTooLarge = [reply](qint64 size) {
        if (size > MaximumDescriptionSize && !reply->isFinished()) {
            qCWarning(dcUPnP()) << "Aborting a device description larger than" << MaximumDescriptionSize
                                << "bytes from" << reply->url();
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [abortIfTooLarge](qint64 received, qint64 total) { abortIfTooLarge(qMax(received, total)); });
    // With its buffer bounded, the reply tells of a body without a length
    // only as it becomes readable.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, abortIfTooLarge]() { abortIfTooLarge(reply->bytesAvailable()); });
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply]() {
        qCWarning(dcUPnP()) << "Aborting a device description that took too long from" << reply->url();
        reply->abort();
    });
    timer->start(m_descriptionTimeout);
    m_runningReplies.insert(reply, sender);
}

void UpnpDiscovery::networkReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const QHostAddress sender = m_runningReplies.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        qCWarning(dcUPnP()) << "UPnP: Error fetching discovery data:" << status
                            << qUtf8Printable(WireEnum::toKey(reply->error()))
                            << reply->errorString();
        return;
    }
    const Description description = parseDescription(reply->read(MaximumDescriptionSize));
    qCDebug(dcUPnP()) << "Discovered device" << description.name << sender << description.version
                      << description.urls;
    addDescription(description, sender);
}

void UpnpDiscovery::addDescription(const Description &description, const QHostAddress &sender)
{
    // Servers without identity cannot be told apart; they would all be
    // merged into one host.
    if (description.uuid.isNull()) {
        qCWarning(dcUPnP()) << "Ignoring device description without uuid from" << sender;
        return;
    }
    // The description is news of the server to every host of it: a link
    // through another of its addresses may then come back here.
    QList<ZintuHost *> hosts = m_hosts->findAll(description.uuid);
    if (hosts.isEmpty()) {
        auto *host = new ZintuHost(m_hosts);
        host->setUuid(description.uuid);
        qCInfo(dcUPnP()) << "Adding new host to model" << description.name << description.uuid;
        m_hosts->addHost(host);
        hosts.append(host);
    }
    for (ZintuHost *host : std::as_const(hosts))
        describeOn(host, description, sender);
}

void UpnpDiscovery::describeOn(ZintuHost *host, const Description &description, const QHostAddress &sender)
{
    host->setAnnouncedName(description.name);
    host->setVersion(description.version);

    for (const QUrl &url : description.urls) {
        if (!isAcceptableConnectionUrl(url, sender)) {
            qCWarning(dcUPnP()) << "Ignoring connection" << url << "announced by" << sender;
            continue;
        }
        if (Connection *connection = host->connections()->find(url)) {
            qCInfo(dcUPnP()) << "Setting connection online:" << host->name() << url.toString();
            connection->setOnline(true);
            continue;
        }
        const Connection::BearerType bearerType = QHostAddress(url.host()).isLoopback()
                ? Connection::BearerTypeLoopback
                : Connection::BearerTypeLan;
        const bool secure = url.scheme() == QLatin1String("zintus") || url.scheme() == QLatin1String("wss");
        auto *connection = new Connection(url, bearerType, secure, QStringLiteral("UPnP"));
        connection->setOnline(true);
        qCInfo(dcUPnP()) << "Adding new connection to host:" << host->name() << url.toString() << bearerType;
        host->connections()->addConnection(connection);
    }
}

void UpnpDiscovery::error(QAbstractSocket::SocketError socketError)
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    qCDebug(dcUPnP()) << "UPnP: Socket error:" << socketError << (socket ? socket->errorString() : QString());
}
