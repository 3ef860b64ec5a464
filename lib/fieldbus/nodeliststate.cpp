/*
 * Keeps the load state of one list of nodes together with its failure text, offers both as
 * one-entry maps under a shared key, and holds the callback that loads the list again.
 */
#include "fieldbus/nodeliststate.h"

#include <utility>

QString NodeListState::key()
{
    return QStringLiteral("nodes");
}

ListState::State NodeListState::state() const
{
    return m_state;
}

QVariantMap NodeListState::listStates() const
{
    return {{key(), int(m_state)}};
}

QVariantMap NodeListState::loadFailures() const
{
    if (m_state != ListState::Failed || m_failure.isEmpty())
        return {};
    return {{key(), m_failure}};
}

bool NodeListState::set(ListState::State state, const QString &failure)
{
    // A text passed with any state but Failed is dropped before the comparison, so it cannot count
    // as a change.
    const QString kept = state == ListState::Failed ? failure : QString();
    if (m_state == state && m_failure == kept)
        return false;
    m_state = state;
    m_failure = kept;
    return true;
}

void NodeListState::setFetchAgain(std::function<void()> fetchAgain)
{
    m_fetchAgain = std::move(fetchAgain);
}

void NodeListState::fetchAgain() const
{
    if (m_fetchAgain)
        m_fetchAgain();
}
