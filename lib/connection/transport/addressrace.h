#ifndef ADDRESSRACE_H
#define ADDRESSRACE_H

#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// Opens a TCP link to one of a server's addresses, trying them in turns:
// the next starts when the one before has not connected within a head
// start, or at once when it fails, so that an address whose packets vanish
// costs no more than the head start instead of the system's whole connect
// time-out. The first link that comes up wins and the others are closed.
// The families take turns (the first address's family first), so that a
// family the network cannot route holds up none of the other's addresses.
// The race has no time limit of its own: its owner ends it.
class AddressRace : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeadStartMs = 250;

    explicit AddressRace(QObject *parent = nullptr);
    ~AddressRace() override;

    // Replaces a race still running. Through a proxy, each link is one the
    // proxy opens to the address.
    void start(const QList<QHostAddress> &addresses, quint16 port, const QNetworkProxy &proxy);
    // Every link still opening is closed; nothing is said any more.
    void abort();
    bool isRunning() const { return !m_runners.isEmpty() || !m_waiting.isEmpty(); }
    // Why the last address failed, once every one has.
    QString errorText() const { return m_errorText; }

    // In the order they are tried.
    static QList<QHostAddress> inTurns(const QList<QHostAddress> &addresses);

signals:
    // The winner, connected; whoever hears it takes it over (a parent of
    // its own, or deleteLater()) before returning.
    void won(QTcpSocket *link);
    void lost(QAbstractSocket::SocketError error);

private:
    void startNext();
    void runnerConnected(QTcpSocket *runner);
    void runnerFailed(QTcpSocket *runner);
    void drop(QTcpSocket *runner);

    QList<QHostAddress> m_waiting;
    QList<QTcpSocket *> m_runners;
    QTimer m_headStart;
    quint16 m_port = 0;
    QNetworkProxy m_proxy;
    QString m_errorText;
};

#endif // ADDRESSRACE_H
