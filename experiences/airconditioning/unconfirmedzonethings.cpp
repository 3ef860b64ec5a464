/*
 * Keeps the requests in the order they were added, so the newest lists of a zone can be found from
 * the back. Replies find their request by command id, notifications by zone; what is settled is
 * erased without disturbing the order of the rest.
 */
#include "experiences/airconditioning/unconfirmedzonethings.h"

#include <algorithm>

void UnconfirmedZoneThings::add(int commandId, const QUuid &zoneId, const ZoneThingLists &lists)
{
    m_requests.append({commandId, zoneId, lists});
}

std::optional<ZoneThingLists> UnconfirmedZoneThings::latest(const QUuid &zoneId) const
{
    // The newest request comes first here, as it builds on the earlier ones.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->zoneId == zoneId)
            return it->lists;
    }
    return std::nullopt;
}

void UnconfirmedZoneThings::replySucceeded(int commandId)
{
    for (Request &request : m_requests) {
        if (request.commandId == commandId)
            request.replied = true;
    }
}

void UnconfirmedZoneThings::replyFailed(int commandId)
{
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [commandId](const Request &request) { return request.commandId == commandId; }),
                     m_requests.end());
}

void UnconfirmedZoneThings::changeNotified(const QUuid &zoneId, const ZoneThingLists &reported)
{
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [&](const Request &request) {
                                        // With edits A and B on their way, a notification showing
                                        // the lists of A removes A and keeps B, unless B has its
                                        // reply already or carries equal lists.
                                        return request.zoneId == zoneId
                                                && (request.replied || request.lists == reported);
                                    }),
                     m_requests.end());
}

void UnconfirmedZoneThings::zoneRemoved(const QUuid &zoneId)
{
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [&zoneId](const Request &request) { return request.zoneId == zoneId; }),
                     m_requests.end());
}

void UnconfirmedZoneThings::clear()
{
    m_requests.clear();
}
