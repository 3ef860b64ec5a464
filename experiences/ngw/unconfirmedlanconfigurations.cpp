/*
 * Keeps the sent requests in one list, oldest first, so that its end is the latest. Replies find
 * their entry by command id, notifications by its settings or its earlier successful reply.
 */
#include "experiences/ngw/unconfirmedlanconfigurations.h"

#include <algorithm>

void UnconfirmedLanConfigurations::add(int commandId, const Settings &settings)
{
    m_requests.append({commandId, settings});
}

std::optional<UnconfirmedLanConfigurations::Settings> UnconfirmedLanConfigurations::latest() const
{
    if (m_requests.isEmpty())
        return std::nullopt;
    return m_requests.constLast().settings;
}

void UnconfirmedLanConfigurations::replySucceeded(int commandId)
{
    // Success only marks the entry: latest() goes on offering its settings until changeNotified()
    // takes it out.
    for (Request &request : m_requests) {
        if (request.commandId == commandId)
            request.replied = true;
    }
}

void UnconfirmedLanConfigurations::replyFailed(int commandId)
{
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [commandId](const Request &request) { return request.commandId == commandId; }),
                     m_requests.end());
}

void UnconfirmedLanConfigurations::changeNotified(const Settings &reported)
{
    // The server handles requests in order: one that the notification
    // settles settles every request sent before it as well.
    const auto settled = std::find_if(m_requests.crbegin(), m_requests.crend(), [&reported](const Request &request) {
        // The search runs from the newest request back, so the latest match decides how much goes.
        return request.replied || request.settings == reported;
    });
    // With A, B and C sent and B settled, the distance is 2: A and B go, C stays. Without a match
    // it is 0 and nothing goes.
    m_requests.erase(m_requests.begin(), m_requests.begin() + (m_requests.crend() - settled));
}

void UnconfirmedLanConfigurations::clear()
{
    m_requests.clear();
}
