#ifndef REQUESTWINDOW_H
#define REQUESTWINDOW_H

#include "core/idhash.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <functional>

class CommandChannel;

// The requests that the entries of one reply ask for, one per id: the
// details of each rule, the nodes of each network. A reply may list any
// number of entries, and the server answers requests in turn, so they do not
// all go out at once: a few are on the wire, and the next goes out as one of
// them is settled. An entry without an id is never asked for, and an id only
// once.
//
// The owner's reply method hands every reply of a request of the window to
// settle(), whatever became of it. Once a request is lost with the link, the
// requests still queued can never go out: each is handed to the owner's
// abandon function, as the failure its reply would have been.
class RequestWindow
{
public:
    // Enough to keep a remote server busy between two answers, few enough
    // that what else the program asks is answered in between.
    static constexpr int DefaultSize = 8;

    // Sends the request for one id; its command id, or -1 when nothing went
    // out (the request is then abandoned, and all queued after it).
    using Send = std::function<int(const QUuid &id)>;
    // Ends, as failed, the request for an id that never went out.
    using Abandon = std::function<void(const QUuid &id)>;

    explicit RequestWindow(Send send, Abandon abandon = {}, int size = DefaultSize);

    // Asks for the id, at once or once there is room; false, asking nothing,
    // for the null id and for an id asked for since the last reset.
    bool request(const QUuid &id);

    // For the reply method of the window's requests, with the channel that
    // delivers the reply: the id the request asked for, or the null id for a
    // command id that is none of the window's (a request of an earlier
    // fetch, or one the owner sent by itself). Sends the next queued request,
    // or, when this one was lost with the link, abandons all of them.
    QUuid settle(int commandId, const CommandChannel *channel);

    // Forgets the queue, the requests on the wire (their replies then settle
    // nothing) and the ids asked for: for a new fetch or another engine.
    // Nothing is abandoned: whoever resets has started over.
    void reset();

    // Nothing queued and nothing on the wire.
    bool isIdle() const;
    int inFlight() const;
    int queued() const;

private:
    void sendQueued();
    void abandonQueued();

    Send m_send;
    Abandon m_abandon;
    int m_size;
    QHash<int, QUuid> m_inFlight;
    // The ids still to ask for, from m_next on.
    QList<QUuid> m_queue;
    qsizetype m_next = 0;
    IdSet m_asked;
};

#endif // REQUESTWINDOW_H
