/*
 * Shows several things as one by computing its states from the rows of a proxy and by passing one
 * action on to the members. Data, row and layout changes of the proxy lead to syncStates, which
 * works out each state afresh through aggregate. In the other direction executeAction sends a
 * command to each member able to take it and files the command ids in m_pendingActions, from which
 * memberActionReplied strikes them off until a single reply goes out for the group. The
 * destruction of the proxy ends both paths in release.
 */
#include "things/thinggroup.h"

#include "connection/session/replyindelivery.h"
#include "things/thingmanager.h"
#include "things/thingsloggingcategories.h"

ThingGroup::ThingGroup(ThingManager *thingManager, ThingClass *thingClass, ObjectListProxy<Thing> *things,
                       QObject *parent)
    : Thing(thingManager, thingClass, QUuid::createUuid(), parent)
    , m_things(things)
{
    // The class must not be null. As a QObject child it is freed together with the group.
    thingClass->setParent(this);
    auto *states = new States(this);
    for (const StateType *stateType : thingClass->stateTypes()->items()) {
        qCDebug(dcThingManager()) << "Adding state" << stateType->name() << stateType->minValue()
                                  << stateType->maxValue();
        // The state takes the id of the group's own state type, by which syncStates finds it
        // again; it starts without a value.
        states->addState(new State(stateType->id(), QVariant(), this));
    }
    setStates(states);
    // Has to follow setStates, since it returns at once while states() is null. Without this first
    // run the states would stay empty until the proxy next reports a change.
    syncStates();
    setName(thingClass->displayName());

    if (things) {
        // Members come and go with the proxy's rows: a reconnection, a thing
        // added or removed. Each of these changes the group's values.
        connect(things, &QAbstractItemModel::dataChanged, this, &ThingGroup::syncStates);
        connect(things, &QAbstractItemModel::rowsInserted, this, &ThingGroup::syncStates);
        connect(things, &QAbstractItemModel::rowsRemoved, this, &ThingGroup::syncStates);
        connect(things, &QAbstractItemModel::modelReset, this, &ThingGroup::syncStates);
        connect(things, &QAbstractItemModel::layoutChanged, this, &ThingGroup::syncStates);
        connect(things, &QObject::destroyed, this, &ThingGroup::release);
    }
    // This brings the replies to all actions of the manager, not just the group's;
    // memberActionReplied sorts them out by command id.
    if (thingManager)
        connect(thingManager, &ThingManager::executeActionReply, this, &ThingGroup::memberActionReplied);
}

ObjectListProxy<Thing> *ThingGroup::things() const
{
    return m_things;
}

void ThingGroup::release()
{
    // The page that made the group is gone: nothing waits for its replies.
    m_pendingActions.clear();
    // With signal and slot left null this cuts every connection from the manager to the group, so
    // replies still on their way no longer arrive.
    if (thingManager())
        disconnect(thingManager(), nullptr, this, nullptr);
    // QObject clears its QPointers before it emits destroyed, so aggregate finds no proxy here and
    // each state loses its value before the deferred deletion.
    syncStates();
    deleteLater();
}

void ThingGroup::syncStates()
{
    if (!thingClass() || !states())
        return;
    for (const StateType *stateType : thingClass()->stateTypes()->items()) {
        State *state = states()->getState(stateType->id());
        if (!state)
            continue;
        qCDebug(dcThingManager()) << "syncing state" << stateType->name() << stateType->type();
        // An invalid result is written too: once the last member that counted is gone or
        // disconnected, the old value must not stay.
        state->setValue(aggregate(stateType));
    }
}

QVariant ThingGroup::aggregate(const StateType *stateType) const
{
    if (!m_things)
        return QVariant();
    const QString type = stateType->type().toLower();
    int sum = 0;
    int counted = 0;
    for (int row = 0; row < m_things->rowCount(); ++row) {
        const Thing *member = m_things->get(row);
        const ThingClass *memberClass = member ? member->thingClass() : nullptr;
        if (!memberClass || !memberClass->stateTypes())
            continue;
        const StateType *memberStateType = memberClass->stateTypes()->findByName(stateType->name());
        if (!memberStateType)
            continue;
        const StateType *connected = memberClass->stateTypes()->findByName(QStringLiteral("connected"));
        // A member whose class has no "connected" state counts as connected.
        if (connected && !member->stateValue(connected->id()).toBool())
            continue;
        const QVariant value = member->stateValue(memberStateType->id());
        // A flag or a colour can be settled by one row and returns from inside the loop; a number
        // needs all rows.
        if (type == QLatin1String("bool")) {
            if (value.toBool())
                return true;
        } else if (type == QLatin1String("int")) {
            sum += value.toInt();
            ++counted;
        } else if (type == QLatin1String("qcolor")) {
            return value;
        }
    }
    // The count guards the division, and the cast keeps the fraction: 20 and 25 give 45 / 2 =
    // 22.5, not 22.
    if (counted > 0)
        return double(sum) / counted;
    return QVariant();
}

int ThingGroup::executeAction(const QString &actionName, const QVariantList &params)
{
    const ActionType *groupAction = thingClass() && thingClass()->actionTypes()
            ? thingClass()->actionTypes()->findByName(actionName) : nullptr;
    if (!groupAction) {
        qCWarning(dcThingManager()) << "Group has no action" << actionName;
        return -1;
    }
    qCDebug(dcThingManager()) << "Execute action for group:" << name();

    QList<int> commandIds;
    for (int row = 0; m_things && row < m_things->rowCount(); ++row) {
        const Thing *member = m_things->get(row);
        if (!member || member->setupStatus() != Thing::ThingSetupStatusComplete)
            continue;
        const ActionTypes *memberActions = member->thingClass() ? member->thingClass()->actionTypes() : nullptr;
        const ActionType *memberAction = memberActions ? memberActions->findByName(actionName) : nullptr;
        if (!memberAction) {
            qCWarning(dcThingManager()) << "Cannot send action to thing" << member->name()
                                        << "because according action can't be found";
            continue;
        }
        const QVariantList outgoing = memberParams(actionName, groupAction, memberAction, params);
        qCDebug(dcThingManager()) << "Executing" << member->id() << actionName << outgoing;
        const int commandId = thingManager()
                ? thingManager()->executeAction(member->id(), memberAction->id(), outgoing) : -1;
        // A negative id means that nothing was sent. Filed with the others, it would never be
        // struck off and the group would wait for good.
        if (commandId >= 0)
            commandIds.append(commandId);
    }
    if (commandIds.isEmpty()) {
        // No reply would ever come for it.
        qCWarning(dcThingManager()) << "Group action" << actionName << "reached no member of" << name();
        return -1;
    }
    const int groupActionId = ++m_lastGroupActionId;
    PendingAction pending;
    pending.commandIds = commandIds;
    m_pendingActions.insert(groupActionId, pending);
    return groupActionId;
}

// Translates params by name into the form a member takes, keyed by the member's own param type id.
// A param unknown to the group's action or to the member's is dropped, and the action still goes
// out with the rest.
QVariantList ThingGroup::memberParams(const QString &actionName, const ActionType *groupAction,
                                      const ActionType *memberAction, const QVariantList &params) const
{
    QVariantList outgoing;
    for (const QVariant &entry : params) {
        const QVariantMap param = entry.toMap();
        const QString paramName = param.value(QStringLiteral("paramName")).toString();
        const ParamType *groupParam = groupAction->paramTypes() ? groupAction->paramTypes()->findByName(paramName)
                                                                : nullptr;
        if (!groupParam) {
            qCWarning(dcThingManager()) << "Not adding param" << paramName << "to action" << actionName
                                        << "because group action param can't be found";
            continue;
        }
        const ParamType *memberParam = memberAction->paramTypes() ? memberAction->paramTypes()->findByName(paramName)
                                                                  : nullptr;
        if (!memberParam) {
            qCWarning(dcThingManager()) << "Not adding param" << paramName << "to action" << actionName
                                        << "because according action params can't be found";
            continue;
        }
        outgoing.append(QVariantMap{
                {QStringLiteral("paramTypeId"), memberParam->id()},
                {QStringLiteral("value"), mapValue(param.value(QStringLiteral("value")), groupParam, memberParam)},
        });
    }
    qCDebug(dcThingManager()) << "Initial params" << params;
    return outgoing;
}

void ThingGroup::memberActionReplied(int commandId, Thing::ThingError thingError, const QString &displayMessage)
{
    qCDebug(dcThingManager()) << "action reply:" << commandId;
    for (auto pending = m_pendingActions.begin(); pending != m_pendingActions.end(); ++pending) {
        // False when this group action did not wait for the command, so a reply to somebody else's
        // action passes through the loop without effect.
        if (!pending->commandIds.removeOne(commandId))
            continue;
        // The first failure speaks for the group; without one, the last reply.
        if (!pending->failed) {
            pending->failed = thingError != Thing::ThingErrorNoError;
            pending->error = thingError;
            pending->displayMessage = displayMessage;
            // Has to be taken now, while this member's reply is being delivered; the group's own
            // reply may go out during a later member's delivery.
            pending->outcome = ReplyInDelivery::current();
        }
        if (pending->commandIds.isEmpty()) {
            const int groupActionId = pending.key();
            // Copied and erased before the signal goes out: a receiver may start another group
            // action, and its insert into the hash would invalidate the iterator.
            const PendingAction done = *pending;
            m_pendingActions.erase(pending);
            const ReplyInDelivery::Scope delivering(done.outcome);
            emit executeActionReply(groupActionId, done.error, done.displayMessage);
        }
        return;
    }
}

QVariant ThingGroup::mapValue(const QVariant &value, const ParamType *from, const ParamType *to)
{
    qCDebug(dcThingManager()) << "Mapping:" << value << from->minValue() << from->maxValue() << to->minValue()
                              << to->maxValue();
    if (!from->minValue().isValid() || !from->maxValue().isValid() || !to->minValue().isValid()
        || !to->maxValue().isValid()) {
        return value;
    }
    const double fromMin = from->minValue().toDouble();
    const double fromMax = from->maxValue().toDouble();
    // An empty range has no scale to carry over.
    if (qFuzzyCompare(fromMin, fromMax))
        return value;
    const double toMin = to->minValue().toDouble();
    const double toMax = to->maxValue().toDouble();
    // Linear and without clamping: 50 in 0 to 100 becomes 0 + 50 * 255 / 100 = 127.5 in 0 to 255,
    // and 120 would become 306, beyond the target range.
    return toMin + (value.toDouble() - fromMin) * (toMax - toMin) / (fromMax - fromMin);
}
