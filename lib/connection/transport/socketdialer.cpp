#include "socketdialer.h"

#include "connection/transport/transportloggingcategories.h"

SocketDialer::SocketDialer(QSslSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_nextAddress.setSingleShot(true);
    m_nextAddress.setInterval(0);
    connect(&m_nextAddress, &QTimer::timeout, this, &SocketDialer::connectToNextAddress);
    // Once the link is up, it is the link's failure whatever comes.
    connect(m_socket, &QAbstractSocket::connected, this, [this]() { m_addresses.clear(); });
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

void SocketDialer::abort()
{
    m_lookup.abort();
    m_nextAddress.stop();
    m_addresses.clear();
    m_failed = nullptr;
}

void SocketDialer::found(const LinkLookup::Target &target)
{
    if (target.error != QAbstractSocket::UnknownSocketError) {
        m_errorText = target.errorText;
        const Failed failed = std::move(m_failed);
        abort();
        if (failed)
            failed(target.error);
        return;
    }
    m_socket->setProxy(target.proxy);
    if (!target.addresses.isEmpty()) {
        m_addresses = target.addresses;
        connectToNextAddress();
        return;
    }
    // An address already, or a name for the proxy.
    if (m_encrypted)
        m_socket->connectToHostEncrypted(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    else
        m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void SocketDialer::connectToNextAddress()
{
    if (m_addresses.isEmpty())
        return;
    const QHostAddress address = m_addresses.takeFirst();
    qCDebug(dcTcpTransport) << "Connecting to" << m_host << "at" << address << m_port;
    if (m_encrypted)
        m_socket->connectToHostEncrypted(address.toString(), m_port, m_host, QIODevice::ReadWrite,
                                         QAbstractSocket::AnyIPProtocol);
    else
        m_socket->connectToHost(address, m_port, QIODevice::ReadWrite);
}

bool SocketDialer::triesNextAddress()
{
    if (m_addresses.isEmpty() || m_socket->state() != QAbstractSocket::UnconnectedState)
        return false;
    if (!m_nextAddress.isActive()) {
        qCDebug(dcTcpTransport) << m_host << "cannot be reached at this address:" << m_socket->errorString()
                                << "; trying" << m_addresses.first();
        m_nextAddress.start();
    }
    return true;
}
