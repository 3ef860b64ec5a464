#ifndef SCOPEDFETCHES_H
#define SCOPEDFETCHES_H

#include "connection/session/userinfo.h"

#include <QObject>

class Engine;

// The reads that a session's scopes gate, for a raise of the scopes while
// the session runs (an administrator gives this account more rights): the
// start asked only for what the scopes covered then, so what they cover now
// and did not then is fetched at once. A lowered scope forgets that its
// reads were made, so that the next raise reads afresh; what was read stays
// until the next connection, behind pages that are no longer offered.
class ScopedFetches : public QObject
{
    Q_OBJECT

public:
    explicit ScopedFetches(Engine *engine);

private:
    void onFetchingChanged();
    void onPermissionsChanged();

    Engine *m_engine;
    // Set once the start's reads went out, until the connection changes.
    bool m_started = false;
    UserInfo::PermissionScopes m_read = UserInfo::PermissionScopeNone;
};

#endif // SCOPEDFETCHES_H
