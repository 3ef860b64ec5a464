#ifndef UNCONFIRMEDLANCONFIGURATIONS_H
#define UNCONFIRMEDLANCONFIGURATIONS_H

#include <QList>

#include <optional>

// The gateway-LAN settings that requests have sent but that the server has
// not confirmed yet. Every request carries all three settings, and the
// manager's own values change only with the server's notification: a
// change built on them alone would send an earlier change, still on its
// way, back as it was. Built on the settings of the latest unconfirmed
// request, it carries that change along.
//
// A request is settled by an error reply or a request lost with the link
// (it did not happen), or by a change notification that shows its settings
// or that comes after its successful reply; a request settled so settles
// every request sent before it, as the server takes them in order.
class UnconfirmedLanConfigurations
{
public:
    struct Settings
    {
        bool enabled = false;
        int gatewayServicesAccess = 0;
        bool internetSharing = false;

        bool operator==(const Settings &other) const
        {
            return enabled == other.enabled && gatewayServicesAccess == other.gatewayServicesAccess
                    && internetSharing == other.internetSharing;
        }
    };

    void add(int commandId, const Settings &settings);

    // The settings of the latest unsettled request; none when all are settled.
    std::optional<Settings> latest() const;

    void replySucceeded(int commandId);
    void replyFailed(int commandId);
    // The settings as the server reported them.
    void changeNotified(const Settings &reported);

    void clear();

private:
    struct Request
    {
        int commandId;
        Settings settings;
        bool replied = false;
    };

    QList<Request> m_requests;
};

#endif // UNCONFIRMEDLANCONFIGURATIONS_H
