#ifndef UNCONFIRMEDZONETHINGS_H
#define UNCONFIRMEDZONETHINGS_H

#include "experiences/airconditioning/zonethinglists.h"

#include <QList>
#include <QUuid>

#include <optional>

// The thing lists that requests have sent for zones but that the server has
// not confirmed yet. Every request carries all six lists of a zone, and the
// zone's own lists change only with the server's notification: an edit built
// from them alone would undo an earlier edit still on its way. Built on the
// lists of the latest unconfirmed request, it carries that edit along.
//
// A request is settled by an error reply or a request lost with the link
// (it did not happen), or by a change notification of its zone that shows
// its lists or that comes after its successful reply.
class UnconfirmedZoneThings
{
public:
    void add(int commandId, const QUuid &zoneId, const ZoneThingLists &lists);

    // The lists of the zone's latest unsettled request; none when all are settled.
    std::optional<ZoneThingLists> latest(const QUuid &zoneId) const;

    void replySucceeded(int commandId);
    void replyFailed(int commandId);
    // The zone's lists as the server reported them.
    void changeNotified(const QUuid &zoneId, const ZoneThingLists &reported);
    void zoneRemoved(const QUuid &zoneId);

    void clear();

private:
    struct Request
    {
        int commandId;
        QUuid zoneId;
        ZoneThingLists lists;
        bool replied = false;
    };

    QList<Request> m_requests;
};

#endif // UNCONFIRMEDZONETHINGS_H
