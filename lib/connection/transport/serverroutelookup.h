#ifndef SERVERROUTELOOKUP_H
#define SERVERROUTELOOKUP_H

#include "connection/transport/serverproxypolicy.h"

#include <QObject>

#include <functional>

class QHostInfo;

// Chooses the route of one link as ServerProxyPolicy says, looking the
// server's name up first where the policy would send it through a proxy:
// a name that stands for an address of the home network is reached
// directly, so that no proxy carries a home session. The answer comes at
// once when there is nothing to look up, else once the lookup has ended; a
// name that cannot be looked up here is left to the proxy.
class ServerRouteLookup : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const ServerProxyPolicy::Choice &)>;

    explicit ServerRouteLookup(QObject *parent = nullptr);
    ~ServerRouteLookup() override;

    // Replaces a lookup still running: only the last one answers.
    void choose(const QUrl &url, const Done &done);
    // The running lookup never answers.
    void abort();
    bool isLookingUp() const { return m_lookupId >= 0; }

private:
    void lookedUp(const QHostInfo &info);

    int m_lookupId = -1;
    ServerProxyPolicy::Choice m_choice;
    Done m_done;
};

#endif // SERVERROUTELOOKUP_H
