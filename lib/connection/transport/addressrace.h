#ifndef ADDRESSRACE_H
#define ADDRESSRACE_H

#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QTcpSocket;

// Opens a TCP link to one of a server's addresses, trying them in turns:
// the next starts when the one before has not connected within a head
// start, or at once when it fails, so that an address whose packets vanish
// costs no more than the head start instead of the system's whole connect
// time-out. The first link that comes up wins and the others are closed.
// The families take turns (the first address's family first), so that a
// family the network cannot route holds up none of the other's addresses.
// The race has no time limit of its own: its owner ends it.
//
// Each link is a socket of the owner's kind (makeRunner), and the winner is
// handed over as it is: the socket that connected is the link, whatever
// lies under it (a proxy's tunnel is known to that socket alone).
class AddressRace : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeadStartMs = 250;

    // Makes an unconnected socket with the given parent.
    using MakeRunner = std::function<QTcpSocket *(QObject *parent)>;

    // Races plain QTcpSockets unless told otherwise.
    explicit AddressRace(QObject *parent = nullptr);
    ~AddressRace() override;

    void setMakeRunner(const MakeRunner &makeRunner);

    // Replaces a race still running. Through a proxy, each link is one the
    // proxy opens to the address.
    void start(const QList<QHostAddress> &addresses, quint16 port, const QNetworkProxy &proxy);
    // A race of one, to a name that the proxy looks up.
    void startByName(const QString &name, quint16 port, const QNetworkProxy &proxy);
    // Every link still opening is closed; nothing is said any more.
    void abort();
    bool isRunning() const { return !m_runners.isEmpty() || !m_waiting.isEmpty(); }
    // Why the last address failed, once every one has.
    QString errorText() const { return m_errorText; }

    // In the order they are tried.
    static QList<QHostAddress> inTurns(const QList<QHostAddress> &addresses);

signals:
    // The winner, connected, and its place in the order of the tries (0 for
    // the name's first address); whoever hears it takes the socket over (a
    // parent of its own, or deleteLater()) before returning.
    void won(QTcpSocket *link, int turn);
    void lost(QAbstractSocket::SocketError error);

private:
    void run(const QStringList &hosts, quint16 port, const QNetworkProxy &proxy);
    void startNext();
    void runnerConnected(QTcpSocket *runner);
    void runnerFailed(QTcpSocket *runner);
    void drop(QTcpSocket *runner);

    MakeRunner m_makeRunner;
    QStringList m_waiting;
    int m_started = 0;
    QList<QTcpSocket *> m_runners;
    QTimer m_headStart;
    quint16 m_port = 0;
    QNetworkProxy m_proxy;
    QString m_errorText;
};

#endif // ADDRESSRACE_H
