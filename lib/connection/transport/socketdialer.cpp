#include "socketdialer.h"

#include "connection/transport/transportloggingcategories.h"

#include <QPointer>

SocketDialer::SocketDialer(QObject *parent)
    : QObject(parent)
{
    m_race.setMakeRunner([](QObject *owner) { return new QSslSocket(owner); });
    connect(&m_race, &AddressRace::won, this,
            [this](QTcpSocket *link, int) { handOver(static_cast<QSslSocket *>(link)); });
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
    if (!target.addresses.isEmpty())
        m_race.start(target.addresses, m_port, target.proxy);
    else if (NameLookup::isAddress(m_host))
        m_race.start({QHostAddress(m_host)}, m_port, target.proxy);
    else
        m_race.startByName(m_host, m_port, target.proxy);
}

void SocketDialer::handOver(QSslSocket *link)
{
    m_failed = nullptr;
    qCDebug(dcTcpTransport) << "Connected to" << m_host << "at" << link->peerName() << m_port;
    QPointer<QSslSocket> taken(link);
    emit connected(link);
    if (!taken || !m_encrypted || taken->state() != QAbstractSocket::ConnectedState)
        return;
    // The socket was given an address: the certificate must name the
    // server, and the server is told which of its names is asked for.
    taken->setPeerVerifyName(m_host);
    taken->startClientEncryption();
}

void SocketDialer::fail(QAbstractSocket::SocketError error)
{
    const Failed failed = std::move(m_failed);
    abort();
    if (failed)
        failed(error);
}
