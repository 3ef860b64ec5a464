#include "addressrace.h"

#include "connection/transport/transportloggingcategories.h"

#include <QTcpSocket>

AddressRace::AddressRace(QObject *parent)
    : QObject(parent)
{
    m_headStart.setSingleShot(true);
    m_headStart.setInterval(HeadStartMs);
    connect(&m_headStart, &QTimer::timeout, this, &AddressRace::startNext);
}

AddressRace::~AddressRace()
{
    abort();
}

QList<QHostAddress> AddressRace::inTurns(const QList<QHostAddress> &addresses)
{
    if (addresses.isEmpty())
        return {};
    const QAbstractSocket::NetworkLayerProtocol firstFamily = addresses.first().protocol();
    QList<QHostAddress> first;
    QList<QHostAddress> other;
    for (const QHostAddress &address : addresses)
        (address.protocol() == firstFamily ? first : other).append(address);
    QList<QHostAddress> turns;
    for (qsizetype i = 0; i < first.size() || i < other.size(); ++i) {
        if (i < first.size())
            turns.append(first.at(i));
        if (i < other.size())
            turns.append(other.at(i));
    }
    return turns;
}

void AddressRace::start(const QList<QHostAddress> &addresses, quint16 port, const QNetworkProxy &proxy)
{
    abort();
    m_waiting = inTurns(addresses);
    m_port = port;
    m_proxy = proxy;
    m_errorText.clear();
    startNext();
}

void AddressRace::abort()
{
    m_headStart.stop();
    m_waiting.clear();
    const QList<QTcpSocket *> runners = std::exchange(m_runners, {});
    for (QTcpSocket *runner : runners)
        drop(runner);
}

void AddressRace::startNext()
{
    if (m_waiting.isEmpty())
        return;
    const QHostAddress address = m_waiting.takeFirst();
    qCDebug(dcTcpTransport) << "Connecting to" << address << m_port;
    auto *runner = new QTcpSocket(this);
    runner->setProxy(m_proxy);
    m_runners.append(runner);
    connect(runner, &QTcpSocket::connected, this, [this, runner]() { runnerConnected(runner); });
    connect(runner, &QTcpSocket::errorOccurred, this, [this, runner]() { runnerFailed(runner); });
    if (!m_waiting.isEmpty())
        m_headStart.start();
    runner->connectToHost(address, m_port);
}

void AddressRace::runnerConnected(QTcpSocket *runner)
{
    m_runners.removeOne(runner);
    abort();
    runner->disconnect(this);
    qCDebug(dcTcpTransport) << "Connected at" << runner->peerAddress();
    emit won(runner);
}

void AddressRace::runnerFailed(QTcpSocket *runner)
{
    if (!m_runners.removeOne(runner))
        return;
    m_errorText = runner->errorString();
    const QAbstractSocket::SocketError error = runner->error();
    qCDebug(dcTcpTransport) << runner->peerName() << "cannot be reached:" << m_errorText;
    drop(runner);
    if (!m_waiting.isEmpty()) {
        m_headStart.stop();
        startNext();
        return;
    }
    if (m_runners.isEmpty())
        emit lost(error);
}

void AddressRace::drop(QTcpSocket *runner)
{
    runner->disconnect(this);
    runner->abort();
    runner->deleteLater();
}
