/*
 * Keeps the data of one thing and turns names into ids with the help of its thing class. Lookups
 * by name find the type in the class first and then the thing's own state or param by the type's
 * id. Actions take the same way: executeAction resolves the names, hands the command to the thing
 * manager and notes the command id, and relayExecuteActionReply later picks this thing's replies
 * out of the manager's signal by those ids. The debug operator walks the type lists of the class,
 * so it also shows types for which the thing has no value.
 */
#include "things/thing.h"

#include "core/secretredaction.h"

#include "things/thingmanager.h"
#include "things/thingsloggingcategories.h"
#include "core/assignchanged.h"
#include "core/ownedlists.h"
#include "types/thingclass.h"

// Manager and class are held by guarded pointers and can turn null while the thing lives, so the
// methods below test them before use.
Thing::Thing(ThingManager *thingManager, ThingClass *thingClass, const QUuid &parentId, QObject *parent)
    : QObject(parent)
    , m_thingManager(thingManager)
    , m_thingClass(thingClass)
    , m_parentId(parentId)
{
    // The relay of action replies is connected with the first action: a
    // home has thousands of things, and few of them ever run one.
}

QUuid Thing::id() const { return m_id; }
ThingManager *Thing::thingManager() const { return m_thingManager; }
void Thing::setId(const QUuid &id) { m_id = id; }

QUuid Thing::thingClassId() const
{
    return m_thingClass ? m_thingClass->id() : QUuid();
}

QUuid Thing::parentId() const { return m_parentId; }
bool Thing::isChild() const { return !m_parentId.isNull(); }

QString Thing::name() const { return m_name; }
void Thing::setName(const QString &name)
{
    m_name = name;
    emit nameChanged();
}

Thing::ThingSetupStatus Thing::setupStatus() const { return m_setupStatus; }
QString Thing::setupDisplayMessage() const { return m_setupDisplayMessage; }

void Thing::setSetupStatus(ThingSetupStatus status, const QString &displayMessage)
{
    // Status and message share one signal, so a change of either must pass: a thing that stays at
    // ThingSetupStatusFailed but gets a new message is announced again.
    if (m_setupStatus == status && m_setupDisplayMessage == displayMessage)
        return;
    m_setupStatus = status;
    m_setupDisplayMessage = displayMessage;
    emit setupStatusChanged();
}

Params *Thing::params() const { return m_params; }
void Thing::setParams(Params *params)
{
    if (!OwnedLists::replace(this, m_params, params))
        return;
    // As a QObject child the new holder is destroyed together with the thing.
    if (params)
        params->setParent(this);
    emit paramsChanged();
}

Params *Thing::settings() const
{
    // The getter is const, but a QObject parent must not be, hence the cast and the mutable
    // member. Making the list emits no settingsChanged, and even printing the thing to a debug
    // stream makes it.
    if (!m_settings)
        m_settings = new Params(const_cast<Thing *>(this));
    return m_settings;
}
void Thing::setSettings(Params *settings)
{
    if (!OwnedLists::replace(this, m_settings, settings))
        return;
    if (settings)
        settings->setParent(this);
    emit settingsChanged();
}

States *Thing::states() const { return m_states; }
void Thing::setStates(States *states)
{
    if (!OwnedLists::replace(this, m_states, states))
        return;
    if (states)
        states->setParent(this);
    emit statesChanged();
}

ThingClass *Thing::thingClass() const { return m_thingClass; }

QList<QUuid> Thing::loggedStateTypeIds() const { return m_loggedStateTypeIds; }
bool Thing::logsStateType(const QUuid &stateTypeId) const { return m_loggedStateTypeIds.contains(stateTypeId); }
bool Thing::logsEventType(const QUuid &eventTypeId) const { return m_loggedEventTypeIds.contains(eventTypeId); }
bool Thing::logsActionType(const QUuid &actionTypeId) const { return m_loggedActionTypeIds.contains(actionTypeId); }
void Thing::setLoggedStateTypeIds(const QList<QUuid> &ids)
{
    // The signal is sent only when the new list differs from the one held.
    if (assignChanged(m_loggedStateTypeIds, ids))
        emit loggedStateTypeIdsChanged();
}

QList<QUuid> Thing::loggedEventTypeIds() const { return m_loggedEventTypeIds; }
void Thing::setLoggedEventTypeIds(const QList<QUuid> &ids)
{
    if (assignChanged(m_loggedEventTypeIds, ids))
        emit loggedEventTypeIdsChanged();
}

QList<QUuid> Thing::loggedActionTypeIds() const { return m_loggedActionTypeIds; }
void Thing::setLoggedActionTypeIds(const QList<QUuid> &ids)
{
    if (assignChanged(m_loggedActionTypeIds, ids))
        emit loggedActionTypeIdsChanged();
}

void Thing::setStateValue(const QUuid &stateTypeId, const QVariant &value)
{
    // A value for a state the thing does not have is dropped without a warning. The thing itself
    // emits nothing here; statesChanged tells only of a replaced holder.
    if (State *s = state(stateTypeId))
        s->setValue(value);
}

bool Thing::hasState(const QUuid &stateTypeId) const
{
    return state(stateTypeId) != nullptr;
}

State *Thing::state(const QUuid &stateTypeId) const
{
    return m_states ? m_states->getState(stateTypeId) : nullptr;
}

// Goes from name to state type in the class and from its id to the state of this thing. The result
// is null when the class is gone, the name is unknown or the thing has no such state.
State *Thing::stateByName(const QString &stateName) const
{
    if (!m_thingClass || !m_thingClass->stateTypes())
        return nullptr;
    const StateType *stateType = m_thingClass->stateTypes()->findByName(stateName);
    return stateType ? state(stateType->id()) : nullptr;
}

QVariant Thing::stateValue(const QUuid &stateTypeId) const
{
    const State *s = state(stateTypeId);
    // A missing state gives an invalid QVariant; hasState tells that apart from a state whose
    // value is invalid.
    return s ? s->value() : QVariant();
}

Param *Thing::param(const QUuid &paramTypeId) const
{
    return m_params ? m_params->getParam(paramTypeId) : nullptr;
}

Param *Thing::paramByName(const QString &paramName) const
{
    if (!m_thingClass || !m_thingClass->paramTypes())
        return nullptr;
    const ParamType *paramType = m_thingClass->paramTypes()->findByName(paramName);
    return paramType ? param(paramType->id()) : nullptr;
}

int Thing::executeAction(const QString &actionName, const QVariantList &params)
{
    const ActionTypes *actionTypes = m_thingClass ? m_thingClass->actionTypes() : nullptr;
    ActionType *actionType = nullptr;
    // The name is tried first, the id second. Text that is not a uuid parses to the null id.
    if (actionTypes) {
        actionType = actionTypes->findByName(actionName);
        if (!actionType)
            actionType = actionTypes->getActionType(QUuid::fromString(actionName));
    }
    if (!actionType) {
        qCWarning(dcThingManager()) << "No such action" << actionName << "in thing class"
                                    << (m_thingClass ? m_thingClass->name() : QString());
        return -1;
    }

    QVariantList outgoing;
    for (const QVariant &entry : params) {
        // toMap gives a copy, so the caller's list stays as it was. An entry that is not a map
        // turns into an empty map and is still passed on.
        QVariantMap param = entry.toMap();
        // For example {paramName: "level", value: 50} becomes {paramTypeId: <id of level>, value:
        // 50}. An entry that already has a paramTypeId goes out unchanged, even if it has a
        // paramName too.
        if (!param.contains(QStringLiteral("paramTypeId")) && param.contains(QStringLiteral("paramName"))) {
            const QString paramName = param.take(QStringLiteral("paramName")).toString();
            const ParamType *paramType = actionType->paramTypes()
                    ? actionType->paramTypes()->findByName(paramName) : nullptr;
            if (!paramType) {
                qCWarning(dcThingManager()) << "No such param" << paramName << "in action"
                                            << actionType->name() << "of thing class"
                                            << m_thingClass->name();
                return -1;
            }
            param.insert(QStringLiteral("paramTypeId"), paramType->id());
        }
        outgoing.append(param);
    }

    if (!m_thingManager) {
        qCWarning(dcThingManager()) << "Thing" << m_name << "has no thing manager to run" << actionName;
        return -1;
    }
    // The flag keeps this to one connection per thing, however many actions it runs.
    if (!m_relaysReplies) {
        m_relaysReplies = true;
        connect(m_thingManager, &ThingManager::executeActionReply, this, &Thing::relayExecuteActionReply);
    }
    const int commandId = m_thingManager->executeAction(m_id, actionType->id(), outgoing);
    // Negative results are not noted, since no reply is awaited for them. The relay knows a
    // command only from here on, so its reply has to arrive after the manager's executeAction has
    // returned.
    if (commandId >= 0)
        m_pendingActions.append(commandId);
    return commandId;
}

void Thing::relayExecuteActionReply(int commandId, ThingError thingError, const QString &displayMessage)
{
    // The manager's signal reaches every thing that has run an action, so foreign ids are dropped
    // here. With 7 and 9 pending, a reply to 9 is passed on and leaves 7, while a reply to 8 is
    // ignored. Removing the id also keeps a second reply to it from being passed on.
    if (!m_pendingActions.removeOne(commandId))
        return;
    emit executeActionReply(commandId, thingError, displayMessage);
}

namespace {

// Writes one row per type of a list: its number, id, name and the thing's value.
template<typename TypeList, typename Lookup>
void writeValues(QDebug &debug, const char *label, const TypeList *types, Lookup valueOf, bool bracedIds)
{
    if (!types)
        return;
    const auto all = types->items();
    for (int i = 0; i < all.count(); ++i) {
        const auto *type = all.at(i);
        debug << label << i << ": ";
        // Streaming a QUuid directly would put its type name around the id; toString gives just
        // the id in braces.
        if (bracedIds)
            debug << type->id().toString();
        else
            debug << type->id();
        debug << ": " << type->name() << " = ";
        QVariant value;
        // The lookup reports by its return value whether the thing has an entry, so an invalid
        // value is still printed as a value.
        if (valueOf(type->id(), &value))
            debug << value;
        else
            debug << "*** Unknown value ***";
        debug << "\n";
    }
}

} // namespace

QDebug operator<<(QDebug debug, const Thing *thing)
{
    // Restores the caller's stream settings on return, so nospace does not leak into what is
    // logged next.
    QDebugStateSaver saver(debug);
    debug.nospace();
    if (!thing)
        return debug << "Thing(nullptr)";
    const ThingClass *thingClass = thing->thingClass();
    debug << "Thing: " << thing->name() << " (" << thing->id().toString() << ") Class:"
          << (thingClass ? thingClass->name() : QString()) << " ("
          << thing->thingClassId().toString() << ")" << "\n";
    // Without a class there are no type lists to walk, so the heading is all that is written.
    if (!thingClass)
        return debug;

    // Passwords never reach a log line.
    const auto paramValue = [](const Params *params, const ParamTypes *types) {
        // The inner lambda runs after the outer one has returned, so it must capture the two
        // pointers by value.
        return [params, types](const QUuid &id, QVariant *value) {
            const Param *param = params ? params->getParam(id) : nullptr;
            if (!param)
                return false;
            const ParamType *type = types ? types->getParamType(id) : nullptr;
            const bool secret = type && type->inputType() == Types::InputTypePassword;
            *value = secret ? QVariant(SecretRedaction::mark()) : param->value();
            return true;
        };
    };
    writeValues(debug, "  Param ", thingClass->paramTypes(), paramValue(thing->params(), thingClass->paramTypes()), true);
    writeValues(debug, "  Setting ", thingClass->settingsTypes(),
                paramValue(thing->settings(), thingClass->settingsTypes()), true);
    writeValues(debug, "  State ", thingClass->stateTypes(), [thing](const QUuid &id, QVariant *value) {
        const State *state = thing->state(id);
        if (state)
            *value = state->value();
        return state != nullptr;
    }, false);
    return debug;
}
