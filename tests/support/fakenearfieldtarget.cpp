/*
 * Stores accepted writes in a list whose index is the request id, so the first write returns 0 and
 * the second 1.
 */
#include "fakenearfieldtarget.h"

FakeNearFieldTarget::FakeNearFieldTarget(const FakeTagFacts &facts, QObject *parent)
    : NearFieldTarget(parent)
    , m_facts(facts)
{
}

int FakeNearFieldTarget::writeNdefMessages(const QList<QNdefMessage> &messages)
{
    // A refused write is not stored and uses up no id.
    if (m_refusesWrites)
        return InvalidRequest;
    m_writeRequests.append(messages);
    return int(m_writeRequests.size()) - 1;
}

QByteArray FakeNearFieldTarget::lastPayload() const
{
    if (m_writeRequests.isEmpty() || m_writeRequests.last().isEmpty() || m_writeRequests.last().first().isEmpty())
        return {};
    return m_writeRequests.last().first().first().payload();
}
