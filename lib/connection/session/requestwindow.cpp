#include "connection/session/requestwindow.h"

#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"

#include <utility>

RequestWindow::RequestWindow(Send send, Abandon abandon, int size)
    : m_send(std::move(send)),
      m_abandon(std::move(abandon)),
      m_size(qMax(1, size))
{
}

bool RequestWindow::request(const QUuid &id)
{
    if (id.isNull() || m_asked.contains(id))
        return false;
    m_asked.insert(id);
    m_queue.append(id);
    sendQueued();
    return true;
}

QUuid RequestWindow::settle(int commandId, const CommandChannel *channel)
{
    const auto it = m_inFlight.constFind(commandId);
    if (it == m_inFlight.constEnd())
        return QUuid();
    const QUuid id = it.value();
    m_inFlight.erase(it);
    // A request that timed out on a live link says nothing of the others;
    // one lost with the link says that none of them can be answered.
    const JsonRpcClient *client = channel ? channel->client() : nullptr;
    const bool linkLost = !channel || (channel->replyLost() && !(client && client->connected()));
    if (linkLost)
        abandonQueued();
    else
        sendQueued();
    return id;
}

void RequestWindow::reset()
{
    m_inFlight.clear();
    m_queue = QList<QUuid>();
    m_next = 0;
    m_asked = IdSet();
}

bool RequestWindow::isIdle() const
{
    return m_inFlight.isEmpty() && m_next >= m_queue.size();
}

int RequestWindow::inFlight() const
{
    return int(m_inFlight.size());
}

int RequestWindow::queued() const
{
    return int(m_queue.size() - m_next);
}

void RequestWindow::sendQueued()
{
    while (m_inFlight.size() < m_size && m_next < m_queue.size()) {
        const QUuid id = m_queue.at(m_next++);
        const int commandId = m_send(id);
        if (commandId < 0) {
            if (m_abandon)
                m_abandon(id);
            abandonQueued();
            return;
        }
        m_inFlight.insert(commandId, id);
    }
    // Taken apart once it is all sent, not shifted entry by entry.
    if (m_next >= m_queue.size()) {
        m_queue = QList<QUuid>();
        m_next = 0;
    }
}

void RequestWindow::abandonQueued()
{
    // Taken first: the owner may start over from within abandon.
    const QList<QUuid> queue = std::exchange(m_queue, {});
    const qsizetype next = std::exchange(m_next, 0);
    if (!m_abandon)
        return;
    for (qsizetype i = next; i < queue.size(); ++i)
        m_abandon(queue.at(i));
}
