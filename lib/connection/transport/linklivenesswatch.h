#ifndef LINKLIVENESSWATCH_H
#define LINKLIVENESSWATCH_H

#include <QObject>
#include <QPointer>
#include <QTimer>

class ZintuTransportInterface;

// Tells a live link from one that a proxy or a NAT on the way has silently
// dropped. After a while without a byte from the peer it asks for a sign of
// life: the transport itself where it can (a WebSocket ping), otherwise its
// owner through the protocol (probeWanted()). A link that stays silent for
// the answer time after that is reported lost.
//
// The probe also keeps the link busy: proxies close links idle longer than
// their read time-out (60 s by default in the common reverse proxies).
class LinkLivenessWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIdleMs = 30000;
    static constexpr int DefaultAnswerMs = 15000;

    explicit LinkLivenessWatch(QObject *parent = nullptr);

    // Watches this transport from now on; null stops watching. The link
    // counts as alive at the start.
    void watch(ZintuTransportInterface *transport);
    ZintuTransportInterface *transport() const;
    // Zero for either turns the watch off.
    void setTimes(int idleMs, int answerMs);
    int idleMs() const { return m_idleMs; }
    int answerMs() const { return m_answerMs; }

    // Something from the peer arrived by another way (the owner's reading).
    void noteAlive();

signals:
    // The transport cannot probe by itself: send a cheap request whose
    // answer will come as data.
    void probeWanted();
    // A probe went out (by whichever way).
    void probed();
    // Nothing came back in time; the link is to be taken as gone.
    void linkLost(ZintuTransportInterface *transport);

private:
    void onIdle();
    void onNoAnswer();
    void restart();

    QPointer<ZintuTransportInterface> m_transport;
    QMetaObject::Connection m_dataWatch;
    QMetaObject::Connection m_answerWatch;
    int m_idleMs = DefaultIdleMs;
    int m_answerMs = DefaultAnswerMs;
    QTimer m_idleTimer;
    QTimer m_answerTimer;
};

#endif // LINKLIVENESSWATCH_H
