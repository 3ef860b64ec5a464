#ifndef THINGGROUP_H
#define THINGGROUP_H

#include "connection/session/replyoutcome.h"
#include "core/objectlistproxy.h"
#include "things/thing.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>

class ParamType;

// Several things of one interface operated as one: a thing that exists only
// in this program. Its members are the things a proxy shows, its states are
// those of the members taken together, and an action run on it goes to
// every member that can take it. ThingManager::createGroup makes it over a
// ThingsProxy.
//
// The class comes from the interface catalogue as a copy the group owns, so
// a rebuild of the catalogue frees nothing the group holds; types are
// matched with the members' classes by name.
class ThingGroup : public Thing
{
    Q_OBJECT

public:
    // Takes the class over. The group's own id stays null; its parent id is
    // a fresh uuid.
    ThingGroup(ThingManager *thingManager, ThingClass *thingClass, ObjectListProxy<Thing> *things,
               QObject *parent = nullptr);

    // The members: the things the proxy shows; null once the proxy is gone.
    ObjectListProxy<Thing> *things() const;

    // Sends the action to every member whose setup is complete and whose
    // class has an action of that name, each param (a map with "paramName"
    // and "value") rescaled to the member's range. Returns the group action
    // id (1, 2, ... for each group), answered by one executeActionReply once
    // every member has replied; -1 when the group has no such action or no
    // member received it. That reply carries the error and message of the
    // first member that failed, else of the last one, and while it is
    // emitted ReplyInDelivery tells what became of that member's request.
    Q_INVOKABLE int executeAction(const QString &actionName, const QVariantList &params = QVariantList()) override;

    // Recomputes every state from the members: a flag is true when a
    // connected member's is, a number the average of the connected members'
    // (a double), a colour that of the first connected member. Without a
    // member to decide it, or of any other type, a state has no value.
    void syncStates();

    // Rescales a value from the source param type's range to the target's,
    // as a double; unchanged when either range is incomplete or the source
    // range is empty.
    static QVariant mapValue(const QVariant &value, const ParamType *from, const ParamType *to);

private:
    struct PendingAction
    {
        QList<int> commandIds;
        bool failed = false;
        Thing::ThingError error = Thing::ThingErrorNoError;
        QString displayMessage;
        // What became of the request that speaks for the group: a refusal
        // without an error of its own or a lost request reads as such.
        ReplyOutcome outcome;
    };

    void memberActionReplied(int commandId, Thing::ThingError thingError, const QString &displayMessage);
    QVariantList memberParams(const QString &actionName, const ActionType *groupAction,
                              const ActionType *memberAction, const QVariantList &params) const;
    QVariant aggregate(const StateType *stateType) const;
    void release();

    QPointer<ObjectListProxy<Thing>> m_things;
    int m_lastGroupActionId = 0;
    QHash<int, PendingAction> m_pendingActions;
};

#endif // THINGGROUP_H
