/*
 * Wraps one Qt tag for the application: queries go straight to the tag, while writes get plain int
 * numbers in place of Qt's request ids. writeNdefMessages() records each accepted id, and the
 * completion and error slots turn it back into its number before signalling. An entry lives until
 * one of those slots removes it.
 */
#include "nfc/platformnearfieldtarget.h"

PlatformNearFieldTarget::PlatformNearFieldTarget(QNearFieldTarget *target)
    : NearFieldTarget(target)
    , m_target(target)
{
    connect(target, &QNearFieldTarget::requestCompleted, this, &PlatformNearFieldTarget::onRequestCompleted);
    connect(target, &QNearFieldTarget::error, this, &PlatformNearFieldTarget::onError);
}

PlatformNearFieldTarget *PlatformNearFieldTarget::of(QNearFieldTarget *target)
{
    if (!target)
        return nullptr;
    if (auto *existing = target->findChild<PlatformNearFieldTarget *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new PlatformNearFieldTarget(target);
}

QByteArray PlatformNearFieldTarget::uid() const
{
    return m_target->uid();
}

QNearFieldTarget::Type PlatformNearFieldTarget::type() const
{
    return m_target->type();
}

QNearFieldTarget::AccessMethods PlatformNearFieldTarget::accessMethods() const
{
    return m_target->accessMethods();
}

bool PlatformNearFieldTarget::hasNdefMessage() const
{
    return m_target->hasNdefMessage();
}

int PlatformNearFieldTarget::maxCommandLength() const
{
    return m_target->maxCommandLength();
}

// Numbers count up from 0 and a refused write uses none up, so two accepted writes give 0 and 1.
int PlatformNearFieldTarget::writeNdefMessages(const QList<QNdefMessage> &messages)
{
    const QNearFieldTarget::RequestId id = m_target->writeNdefMessages(messages);
    if (!id.isValid())
        return InvalidRequest;
    const int number = m_nextRequest++;
    m_requests.insert(id, number);
    return number;
}

void PlatformNearFieldTarget::onRequestCompleted(const QNearFieldTarget::RequestId &id)
{
    const auto request = m_requests.constFind(id);
    if (request == m_requests.constEnd())
        return;
    // The number is copied first because erasing the entry invalidates the iterator.
    const int number = request.value();
    m_requests.erase(request);
    emit requestCompleted(number);
}

// Unlike a completion, an error with an unknown id is still passed on, carrying InvalidRequest.
void PlatformNearFieldTarget::onError(QNearFieldTarget::Error error, const QNearFieldTarget::RequestId &id)
{
    const int number = m_requests.value(id, InvalidRequest);
    m_requests.remove(id);
    // The parameter hides the signal of the same name, hence this->.
    emit this->error(error, number);
}
