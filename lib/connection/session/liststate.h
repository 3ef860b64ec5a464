#ifndef LISTSTATE_H
#define LISTSTATE_H

#include <QObject>

// How a list that a page shows stands against the server. A page draws
// from a list, counts it, or lets it be edited only while it is In: a list
// on its way, failed, or not offered is not what the server holds, and a
// list that is asked for again is on its way again until it comes.
class ListState
{
    Q_GADGET

public:
    enum State {
        // Not asked for yet.
        Unasked,
        // Asked for, and not yet taken in.
        OnItsWay,
        // Taken in from the server's answer.
        In,
        // Refused, lost with the link, not answered in time or unreadable.
        Failed,
        // The server says it does not have that part at all.
        NotOffered,
    };
    Q_ENUM(State)
};

#endif // LISTSTATE_H
