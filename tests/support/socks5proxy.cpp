/*
 * Acts as a SOCKS 5 proxy on loopback that notes what is asked of it. Each client has a buffer and
 * a stage in m_clients: read() takes it from the greeting to the request, and a CONNECT goes on to
 * openTunnel(), which dials the target and joins the two sockets. Host names are resolved from the
 * table filled by mapTo() and not by DNS, so the names a test uses must be mapped before a client
 * asks for them. Requests are recorded before they are acted on, so refused ones show up as well.
 */
#include "socks5proxy.h"

#include "tunnelsplice.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <initializer_list>

namespace {

constexpr quint8 version = 5;
constexpr quint8 noAuthentication = 0;
constexpr quint8 noAcceptableMethod = 0xff;
constexpr quint8 commandConnect = 1;
constexpr quint8 commandBind = 2;
constexpr quint8 commandUdpAssociate = 3;
constexpr quint8 addressIPv4 = 1;
constexpr quint8 addressName = 3;
constexpr quint8 addressIPv6 = 4;

// The replies of RFC 1928.
constexpr quint8 succeeded = 0;
constexpr quint8 generalFailure = 1;
constexpr quint8 hostUnreachable = 4;
constexpr quint8 connectionRefused = 5;
constexpr quint8 commandNotSupported = 7;
constexpr quint8 addressTypeNotSupported = 8;

QString commandName(quint8 command)
{
    switch (command) {
    case commandConnect:
        return QStringLiteral("CONNECT");
    case commandBind:
        return QStringLiteral("BIND");
    case commandUdpAssociate:
        return QStringLiteral("UDP ASSOCIATE");
    default:
        return QStringLiteral("command %1").arg(command);
    }
}

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray result;
    for (quint8 value : values)
        result.append(char(value));
    return result;
}

} // namespace

Socks5Proxy::Socks5Proxy(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &Socks5Proxy::onNewConnection);
}

Socks5Proxy::~Socks5Proxy() = default;

bool Socks5Proxy::listen()
{
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 Socks5Proxy::port() const
{
    return m_server->serverPort();
}

QString Socks5Proxy::url(const QString &scheme) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port());
}

void Socks5Proxy::mapTo(const QString &hostOrAddress, const QHostAddress &address)
{
    // Stored in lower case, as openTunnel() looks it up. An address works as a key too, written
    // the way QHostAddress prints it.
    m_names.insert(hostOrAddress.toLower(), address);
}

QStringList Socks5Proxy::requests() const
{
    // Returns a copy made under the lock, so another thread may ask while the proxy is recording.
    const QMutexLocker locker(&m_requestsMutex);
    return m_requests;
}

void Socks5Proxy::record(const QString &request)
{
    {
        const QMutexLocker locker(&m_requestsMutex);
        m_requests.append(request);
    }
    // Emitted after the lock is released, so that a slot calling requests() does not wait for a
    // lock held here.
    emit requested(request);
}

void Socks5Proxy::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_clients.insert(socket, Client());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { read(socket); });
        // The entry goes together with the socket; upstream sockets are children of the client
        // socket and are deleted with it.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_clients.remove(socket);
            socket->deleteLater();
        });
    }
}

void Socks5Proxy::read(QTcpSocket *socket)
{
    Client &client = m_clients[socket];
    // In the Tunnel stage new bytes are left unread in the socket, also while the target is still
    // being dialled. They must not be parsed as SOCKS.
    if (client.stage == Stage::Tunnel || client.stage == Stage::Done)
        return;
    client.buffer += socket->readAll();
    // Two separate tests and no else, so a client that sends greeting and request in one go is
    // served in one call; no further readyRead might come for bytes already read.
    if (client.stage == Stage::Greeting && readGreeting(socket, client))
        client.stage = Stage::Request;
    if (client.stage == Stage::Request && readRequest(socket, client))
        client.stage = Stage::Tunnel;
}

bool Socks5Proxy::readGreeting(QTcpSocket *socket, Client &client)
{
    const QByteArray &in = client.buffer;
    // Told at its first byte: a client of another protocol may wait for
    // an answer before it sends more.
    if (!in.isEmpty() && quint8(in.at(0)) != version) {
        record(QStringLiteral("not SOCKS 5"));
        client.stage = Stage::Done;
        socket->write(bytes({version, noAcceptableMethod}));
        socket->disconnectFromHost();
        return false;
    }
    // The second byte counts the methods that follow: 05 02 00 02 is complete at 2 + 2 = 4 bytes,
    // and offers method 0, so it is answered with 05 00.
    if (in.size() < 2 || in.size() < 2 + quint8(in.at(1)))
        return false;
    const QByteArray methods = in.mid(2, quint8(in.at(1)));
    // in refers to this same buffer, which is why the methods were copied out first.
    client.buffer.remove(0, 2 + methods.size());
    if (!methods.contains(char(noAuthentication))) {
        client.stage = Stage::Done;
        socket->write(bytes({version, noAcceptableMethod}));
        socket->disconnectFromHost();
        return false;
    }
    socket->write(bytes({version, noAuthentication}));
    return true;
}

// False means that more bytes are needed or that no tunnel follows. Nothing is taken from the
// buffer until the request is complete, so each call parses it from the start.
bool Socks5Proxy::readRequest(QTcpSocket *socket, Client &client)
{
    const QByteArray &in = client.buffer;
    // The fifth byte is needed for the length of a name. No valid request is this short, so
    // waiting for it holds nothing up.
    if (in.size() < 5)
        return false;
    const quint8 command = quint8(in.at(1));
    const quint8 type = quint8(in.at(3));
    qsizetype addressSize = 0;
    switch (type) {
    case addressIPv4:
        addressSize = 4;
        break;
    case addressIPv6:
        addressSize = 16;
        break;
    case addressName:
        // One length byte and then the name, without a closing zero.
        addressSize = 1 + quint8(in.at(4));
        break;
    default:
        answer(socket, addressTypeNotSupported);
        return false;
    }
    // Four bytes of header, the address and two of port. For the name "localhost" addressSize is 1
    // + 9 = 10, so the port is at offset 14 and the request is 16 bytes long.
    const qsizetype size = 4 + addressSize + 2;
    if (in.size() < size)
        return false;
    const QByteArray address = in.mid(4, addressSize);
    // High byte first: 0x01 0xBB is port 443.
    const quint16 port = qFromBigEndian<quint16>(in.constData() + 4 + addressSize);
    QString host;
    if (type == addressName)
        host = QString::fromLatin1(address.mid(1));
    else if (type == addressIPv4)
        host = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
    else
        host = QHostAddress(reinterpret_cast<const quint8 *>(address.constData())).toString();
    // A client may send its first data without waiting for the reply. It has to be saved before
    // the buffer is cleared, because in refers to that buffer.
    const QByteArray early = in.mid(size);
    client.buffer.clear();
    record(QStringLiteral("%1 %2:%3").arg(commandName(command), host).arg(port));
    if (command != commandConnect) {
        client.stage = Stage::Done;
        // Held: the client waits for an answer that never comes.
        if (m_otherCommands == OtherCommands::Refused)
            answer(socket, commandNotSupported);
        return false;
    }
    // The target and the early bytes are noted before the dial, so they are there even when the
    // target cannot be reached.
    m_targets.append(QStringLiteral("%1:%2").arg(host).arg(port));
    m_passed += early;
    // What came with the request waits in the socket's stead until the
    // link is up.
    client.buffer = early;
    openTunnel(socket, host, port);
    return true;
}

void Socks5Proxy::openTunnel(QTcpSocket *socket, const QString &host, quint16 port)
{
    // The table comes first, so even a literal address can be sent elsewhere. An unmapped host
    // must be a literal address; an unmapped name is answered as unreachable.
    QHostAddress address = m_names.value(host.toLower());
    if (address.isNull())
        address = QHostAddress(host);
    if (address.isNull()) {
        answer(socket, hostUnreachable);
        return;
    }
    auto *upstream = new QTcpSocket(socket);
    // With the client socket as context, these handlers end with it, and the captured pointer is
    // not used after its deletion.
    connect(upstream, &QTcpSocket::connected, socket, [this, socket, upstream, host, port]() {
        // The reply has to be written before the splice, or data from the target could reach the
        // client ahead of it.
        answer(socket, succeeded);
        const QByteArray early = std::exchange(m_clients[socket].buffer, {});
        spliceTunnel(socket, upstream, early, [this](const QByteArray &data) { m_passed += data; });
        emit tunnelOpened(QStringLiteral("%1:%2").arg(host).arg(port));
    });
    connect(upstream, &QTcpSocket::errorOccurred, socket, [socket, upstream](QAbstractSocket::SocketError error) {
        // Once the link is up its end is the client's to hear of.
        if (upstream->state() == QAbstractSocket::ConnectedState || error == QAbstractSocket::RemoteHostClosedError)
            return;
        // A refused dial is told apart from the rest; a time-out, for one, is reported as a
        // general failure.
        answer(socket, error == QAbstractSocket::ConnectionRefusedError ? connectionRefused : generalFailure);
    });
    upstream->connectToHost(address, port);
}

// The reply is ten bytes: version, reply code, a zero, the address type, four bytes of address and
// two of port. After a failure the link closes once these are written; after success it stays open
// for the tunnel.
void Socks5Proxy::answer(QTcpSocket *socket, quint8 reply)
{
    // Bound to 0.0.0.0:0: nobody reads it.
    socket->write(bytes({version, reply, 0, addressIPv4, 0, 0, 0, 0, 0, 0}));
    if (reply != succeeded)
        socket->disconnectFromHost();
}
