/*
 * Runs two single-shot timers in turn over one transport. Every sign of life stops the answer
 * timer and starts the idle timer afresh; when the idle timer runs out, a probe goes out and the
 * answer timer starts. With the default times, a silent link is reported lost 45 s after its last
 * sign of life: 30 s idle, then 15 s for the answer.
 */
#include "linklivenesswatch.h"

#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/zintutransportinterface.h"

LinkLivenessWatch::LinkLivenessWatch(QObject *parent)
    : QObject(parent)
{
    m_idleTimer.setSingleShot(true);
    m_answerTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &LinkLivenessWatch::onIdle);
    connect(&m_answerTimer, &QTimer::timeout, this, &LinkLivenessWatch::onNoAnswer);
}

void LinkLivenessWatch::watch(ZintuTransportInterface *transport)
{
    // Watching the same transport again must not restart the timers, or repeated calls would put
    // off the probe.
    if (transport == m_transport)
        return;
    QObject::disconnect(m_dataWatch);
    QObject::disconnect(m_answerWatch);
    m_transport = transport;
    m_idleTimer.stop();
    m_answerTimer.stop();
    if (!transport)
        return;
    // Direct: the bytes prove the link alive when they arrive, not when the
    // owner gets round to them.
    m_dataWatch = connect(transport, &ZintuTransportInterface::dataReady, this, &LinkLivenessWatch::noteAlive);
    m_answerWatch = connect(transport, &ZintuTransportInterface::peerAnswered, this, &LinkLivenessWatch::noteAlive);
    restart();
}

ZintuTransportInterface *LinkLivenessWatch::transport() const
{
    return m_transport;
}

void LinkLivenessWatch::setTimes(int idleMs, int answerMs)
{
    m_idleMs = idleMs;
    m_answerMs = answerMs;
    // A probe still waiting for its answer is forgotten, and the new idle time starts from now.
    m_answerTimer.stop();
    restart();
}

void LinkLivenessWatch::noteAlive()
{
    m_answerTimer.stop();
    restart();
}

void LinkLivenessWatch::restart()
{
    if (!m_transport || m_idleMs <= 0 || m_answerMs <= 0) {
        m_idleTimer.stop();
        return;
    }
    m_idleTimer.start(m_idleMs);
}

void LinkLivenessWatch::onIdle()
{
    if (!m_transport)
        return;
    qCDebug(dcZintuConnection) << "Nothing from" << m_transport->url().toString() << "for" << m_idleMs
                               << "ms; asking for a sign of life";
    // Started before the probe, so that an answer arriving during the calls below can still stop
    // it.
    m_answerTimer.start(m_answerMs);
    if (!m_transport->probePeer())
        emit probeWanted();
    emit probed();
}

void LinkLivenessWatch::onNoAnswer()
{
    if (!m_transport)
        return;
    qCWarning(dcZintuConnection) << "No answer from" << m_transport->url().toString() << "within" << m_answerMs
                                 << "ms; the link is taken as lost";
    ZintuTransportInterface *transport = m_transport;
    // The watch ends before the signal, so a receiver may watch a new transport at once; the local
    // pointer outlasts the clearing.
    watch(nullptr);
    emit linkLost(transport);
}
