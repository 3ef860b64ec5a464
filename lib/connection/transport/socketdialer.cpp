#include "socketdialer.h"

#include "connection/transport/transportloggingcategories.h"

#include <QTcpSocket>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

SocketDialer::SocketDialer(QSslSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    connect(m_socket, &QAbstractSocket::connected, this, [this]() {
        if (!m_takingOver)
            emit connected();
    });
    connect(&m_race, &AddressRace::won, this, &SocketDialer::takeOver);
    connect(&m_race, &AddressRace::lost, this, [this](QAbstractSocket::SocketError error) {
        m_errorText = m_race.errorText();
        fail(error);
    });
}

void SocketDialer::dial(const QString &host, quint16 port, const QNetworkProxy &proxy, bool encrypted,
                        const Failed &failed)
{
    abort();
    m_host = host;
    m_port = port;
    m_encrypted = encrypted;
    m_errorText.clear();
    m_failed = failed;
    m_lookup.lookUp(host, proxy, [this](const LinkLookup::Target &target) { found(target); });
}

bool SocketDialer::abort()
{
    const bool racing = m_race.isRunning();
    m_lookup.abort();
    m_race.abort();
    m_failed = nullptr;
    return racing;
}

void SocketDialer::found(const LinkLookup::Target &target)
{
    if (target.error != QAbstractSocket::UnknownSocketError) {
        m_errorText = target.errorText;
        fail(target.error);
        return;
    }
    m_socket->setProxy(target.proxy);
    if (!target.addresses.isEmpty()) {
        m_race.start(target.addresses, m_port, target.proxy);
        return;
    }
    // An address already, or a name for the proxy.
    if (m_encrypted)
        m_socket->connectToHostEncrypted(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    else
        m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void SocketDialer::takeOver(QTcpSocket *link)
{
    // The socket gets a descriptor of its own for the link; the winner's
    // goes with the winner, which only closes it: the link stays up.
    const int descriptor = fcntl(int(link->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    const QHostAddress address = link->peerAddress();
    link->abort();
    link->deleteLater();
    if (descriptor < 0) {
        m_errorText = QString::fromLocal8Bit(strerror(errno));
        fail(QAbstractSocket::SocketResourceError);
        return;
    }
    m_takingOver = true;
    // What was said to the proxy is behind the link: the socket reads and
    // writes the server's bytes from the start.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    const bool taken = m_socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState);
    m_takingOver = false;
    if (!taken) {
        ::close(descriptor);
        m_errorText = m_socket->errorString();
        fail(m_socket->error());
        return;
    }
    m_failed = nullptr;
    qCDebug(dcTcpTransport) << "Connected to" << m_host << "at" << address << m_port;
    emit connected();
    if (m_encrypted && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->setPeerVerifyName(m_host);
        m_socket->startClientEncryption();
    }
}

void SocketDialer::fail(QAbstractSocket::SocketError error)
{
    const Failed failed = std::move(m_failed);
    abort();
    if (failed)
        failed(error);
}
