/*
 * A Scope puts a reply into one shared pointer while it is handled, and the queries read it from
 * there through current(), so code called from a reply method learns the outcome without being
 * handed the reply.
 */
#include "connection/session/replyindelivery.h"

namespace {

// The program handles every reply on its one thread.
const ReplyOutcome *inDelivery = nullptr;

} // namespace

ReplyInDelivery::ReplyInDelivery(QObject *parent)
    : QObject(parent)
{
}

ReplyInDelivery::Outcome ReplyInDelivery::outcome(bool answered) const
{
    return outcomeOf(current(), answered);
}

QString ReplyInDelivery::serverReason() const
{
    const ReplyOutcome &reply = current();
    return reply.kind() == ReplyOutcome::Kind::Refused ? reply.errorText() : QString();
}

bool ReplyInDelivery::namesNoError(const QString &keyName) const
{
    return ReplyOutcome::namesNoError(keyName);
}

ReplyInDelivery::Outcome ReplyInDelivery::outcomeOf(const ReplyOutcome &reply, bool answered)
{
    switch (reply.kind()) {
    case ReplyOutcome::Kind::Succeeded:
        return answered ? Done : Refused;
    case ReplyOutcome::Kind::Refused:
        return Refused;
    case ReplyOutcome::Kind::Lost:
        return Lost;
    case ReplyOutcome::Kind::Malformed:
        return Unreadable;
    }
    return Unreadable;
}

const ReplyOutcome &ReplyInDelivery::current()
{
    // Static, so that the reference returned outside a delivery stays valid after the call.
    static const ReplyOutcome answer;
    return inDelivery ? *inDelivery : answer;
}

ReplyInDelivery::Scope::Scope(const ReplyOutcome &reply)
    : m_outer(inDelivery)
{
    // Only the address is kept: the reply must outlive the Scope, and nested Scopes must end in
    // reverse order, since each puts back the pointer it found.
    inDelivery = &reply;
}

ReplyInDelivery::Scope::~Scope()
{
    inDelivery = m_outer;
}
