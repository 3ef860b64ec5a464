#ifndef SERVERROUTELOOKUP_H
#define SERVERROUTELOOKUP_H

#include "connection/transport/namelookup.h"
#include "connection/transport/serverproxypolicy.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Chooses the route of one link as ServerProxyPolicy says, looking the
// server's name up first where the policy would send it through a proxy:
// a name that stands for an address of the home network is reached
// directly, so that no proxy carries a home session. The answer comes at
// once when there is nothing to look up, else once the lookup has ended; a
// name that cannot be looked up here is left to the proxy, and so is one
// whose lookup takes longer than the time limit: a name server that never
// answers must not keep the link from the proxy that can reach the server.
// The name is looked up by NameLookup, which quitting never waits for.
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
    bool isLookingUp() const { return m_lookup.isLookingUp(); }

    // How long a lookup may take before the link goes to the proxy without
    // its answer, for every lookup started from now on (2 s unless set).
    static constexpr int DefaultTimeLimitMs = 2000;
    static void setTimeLimit(int milliseconds);
    static int timeLimit();

private:
    void lookedUp(const QList<QHostAddress> &addresses);
    void timedOut();
    void finish(const ServerProxyPolicy::Choice &choice);

    NameLookup m_lookup;
    QTimer m_timeLimit;
    ServerProxyPolicy::Choice m_choice;
    QString m_name;
    Done m_done;
};

#endif // SERVERROUTELOOKUP_H
