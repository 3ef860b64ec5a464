#ifndef NODELISTSTATE_H
#define NODELISTSTATE_H

#include "connection/session/liststate.h"

#include <QString>
#include <QVariantMap>

#include <functional>

// How the nodes of one field-bus network stand against the server: on
// their way, in, failed (and why) or not offered; held by the network, set
// by the manager that asks for the nodes. The network hands it to its card
// and page as a ListPlaceholder reads a manager (listStates and
// loadFailures under key(), fetchAgain()), for this one list alone: a
// server may run thousands of networks, and a card that read a map of every
// network's nodes would pay for all of them at each change of one.
class NodeListState
{
public:
    // The key of the nodes in listStates() and loadFailures().
    static QString key();

    ListState::State state() const;
    QVariantMap listStates() const;
    // Why the nodes could not be loaded, under key(); empty unless they
    // failed.
    QVariantMap loadFailures() const;

    // How the nodes stand, and why they failed where they did; false when
    // that is how they stood.
    bool set(ListState::State state, const QString &failure = QString());

    // How the manager asks for the nodes again.
    void setFetchAgain(std::function<void()> fetchAgain);
    // Nothing before the manager said how.
    void fetchAgain() const;

private:
    ListState::State m_state = ListState::Unasked;
    QString m_failure;
    std::function<void()> m_fetchAgain;
};

#endif // NODELISTSTATE_H
