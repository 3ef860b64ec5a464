/*
 * Runs staggered connection attempts and hands over the first socket that connects. Hosts wait in
 * m_waiting; startNext() moves one at a time into m_runners, called by run(), by the head-start
 * timer or by a failed runner. The race ends with won(), or with lost() once nothing waits and no
 * runner is left. A runner leaves m_runners before it is handed over or dropped, so the list holds
 * only attempts still open.
 */
#include "addressrace.h"

#include "connection/transport/transportloggingcategories.h"

#include <QTcpSocket>

namespace {

// Which of the race's tries a runner is.
const char turnProperty[] = "addressRaceTurn";

} // namespace

AddressRace::AddressRace(QObject *parent)
    : QObject(parent)
    , m_makeRunner([](QObject *owner) { return new QTcpSocket(owner); })
{
    m_headStart.setSingleShot(true);
    m_headStart.setInterval(HeadStartMs);
    connect(&m_headStart, &QTimer::timeout, this, &AddressRace::startNext);
}

AddressRace::~AddressRace()
{
    abort();
}

void AddressRace::setMakeRunner(const MakeRunner &makeRunner)
{
    m_makeRunner = makeRunner;
}

// Splits the addresses by family, keeping their order, then takes one from each in turn until both
// run out. With IPv6 addresses a, b, c and one IPv4 address x, the order is a, x, b, c.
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
    QStringList hosts;
    for (const QHostAddress &address : inTurns(addresses))
        hosts.append(address.toString());
    run(hosts, port, proxy);
}

void AddressRace::startByName(const QString &name, quint16 port, const QNetworkProxy &proxy)
{
    run({name}, port, proxy);
}

void AddressRace::run(const QStringList &hosts, quint16 port, const QNetworkProxy &proxy)
{
    // Ends the previous race first, so none of its sockets or its timer can act on the new one.
    abort();
    m_waiting = hosts;
    m_started = 0;
    m_port = port;
    m_proxy = proxy;
    m_errorText.clear();
    startNext();
}

void AddressRace::abort()
{
    m_headStart.stop();
    m_waiting.clear();
    // The list is emptied before the sockets are closed, so isRunning() is already false while
    // they go down.
    const QList<QTcpSocket *> runners = std::exchange(m_runners, {});
    for (QTcpSocket *runner : runners)
        drop(runner);
}

void AddressRace::startNext()
{
    if (m_waiting.isEmpty())
        return;
    const QString host = m_waiting.takeFirst();
    qCDebug(dcTcpTransport) << "Connecting to" << host << m_port;
    QTcpSocket *runner = m_makeRunner(this);
    runner->setProxy(m_proxy);
    // The turn travels with the socket, because its position in m_runners shifts as earlier
    // runners fail.
    runner->setProperty(turnProperty, m_started++);
    m_runners.append(runner);
    connect(runner, &QTcpSocket::connected, this, [this, runner]() { runnerConnected(runner); });
    connect(runner, &QTcpSocket::errorOccurred, this, [this, runner]() { runnerFailed(runner); });
    // Started before connectToHost(), so that a failure reported from inside that call finds the
    // timer running and can stop it. With three silent hosts the tries begin at about 0, 250 and
    // 500 ms.
    if (!m_waiting.isEmpty())
        m_headStart.start();
    // An address, or a name that only the proxy looks up: Qt never looks a
    // name up for a runner.
    runner->connectToHost(host, m_port);
}

void AddressRace::runnerConnected(QTcpSocket *runner)
{
    // The winner leaves the list first; otherwise abort() would close it along with the others.
    m_runners.removeOne(runner);
    abort();
    runner->disconnect(this);
    const int turn = runner->property(turnProperty).toInt();
    // An invalid QVariant removes the dynamic property, so the new owner gets the socket without
    // the race's mark.
    runner->setProperty(turnProperty, QVariant());
    qCDebug(dcTcpTransport) << "Connected to" << runner->peerName() << "on try" << turn + 1;
    emit won(runner, turn);
}

void AddressRace::runnerFailed(QTcpSocket *runner)
{
    if (!m_runners.removeOne(runner))
        return;
    // Error text and code are read while the socket is still untouched, before drop() aborts it.
    m_errorText = runner->errorString();
    const QAbstractSocket::SocketError error = runner->error();
    qCDebug(dcTcpTransport) << runner->peerName() << "cannot be reached:" << m_errorText;
    drop(runner);
    if (!m_waiting.isEmpty()) {
        m_headStart.stop();
        startNext();
        return;
    }
    // The last host may fail while earlier ones are still connecting; the race is lost only when
    // those have failed too.
    if (m_runners.isEmpty())
        emit lost(error);
}

void AddressRace::drop(QTcpSocket *runner)
{
    // Disconnected first, so that abort() cannot call back into the race. Deletion is deferred
    // because the socket may be the sender of the signal being handled.
    runner->disconnect(this);
    runner->abort();
    runner->deleteLater();
}
