#ifndef THING_H
#define THING_H

#include "types/params.h"
#include "types/states.h"
#include "types/thingclass.h"

#include <QDebug>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>

class ThingManager;

// One configured thing of the server: its class, params, settings and current
// state values. The thing manager creates and fills it; the interface reads
// it and runs its actions with executeAction.
class Thing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUuid thingClassId READ thingClassId CONSTANT)
    Q_PROPERTY(QUuid parentId READ parentId CONSTANT)
    Q_PROPERTY(bool isChild READ isChild CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(ThingSetupStatus setupStatus READ setupStatus NOTIFY setupStatusChanged)
    Q_PROPERTY(QString setupDisplayMessage READ setupDisplayMessage NOTIFY setupStatusChanged)
    Q_PROPERTY(Params *params READ params NOTIFY paramsChanged)
    Q_PROPERTY(Params *settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(States *states READ states NOTIFY statesChanged)
    Q_PROPERTY(ThingClass *thingClass READ thingClass CONSTANT)
    Q_PROPERTY(QList<QUuid> loggedStateTypeIds READ loggedStateTypeIds NOTIFY loggedStateTypeIdsChanged)
    Q_PROPERTY(QList<QUuid> loggedEventTypeIds READ loggedEventTypeIds NOTIFY loggedEventTypeIdsChanged)
    Q_PROPERTY(QList<QUuid> loggedActionTypeIds READ loggedActionTypeIds NOTIFY loggedActionTypeIdsChanged)

public:
    // Key names are those of the wire.
    enum ThingSetupStatus : int {
        ThingSetupStatusNone,
        ThingSetupStatusInProgress,
        ThingSetupStatusComplete,
        ThingSetupStatusFailed
    };
    Q_ENUM(ThingSetupStatus)

    // The error of every reply of the thing manager.
    enum ThingError : int {
        ThingErrorNoError,
        ThingErrorPluginNotFound,
        ThingErrorVendorNotFound,
        ThingErrorThingNotFound,
        ThingErrorThingClassNotFound,
        ThingErrorActionTypeNotFound,
        ThingErrorStateTypeNotFound,
        ThingErrorEventTypeNotFound,
        ThingErrorThingDescriptorNotFound,
        ThingErrorMissingParameter,
        ThingErrorInvalidParameter,
        ThingErrorSetupFailed,
        ThingErrorDuplicateUuid,
        ThingErrorCreationMethodNotSupported,
        ThingErrorSetupMethodNotSupported,
        ThingErrorHardwareNotAvailable,
        ThingErrorHardwareFailure,
        ThingErrorAuthenticationFailure,
        ThingErrorThingInUse,
        ThingErrorThingInRule,
        ThingErrorThingIsChild,
        ThingErrorPairingTransactionIdNotFound,
        ThingErrorParameterNotWritable,
        ThingErrorItemNotFound,
        ThingErrorItemNotExecutable,
        ThingErrorUnsupportedFeature,
        ThingErrorTimeout
    };
    Q_ENUM(ThingError)

    Thing(ThingManager *thingManager, ThingClass *thingClass, const QUuid &parentId = QUuid(),
          QObject *parent = nullptr);

    QUuid id() const;
    // Set once by the thing manager, before anyone else sees the thing.
    void setId(const QUuid &id);

    QUuid thingClassId() const;
    QUuid parentId() const;
    bool isChild() const;

    QString name() const;
    // Announces every call, also an unchanged name.
    void setName(const QString &name);

    ThingSetupStatus setupStatus() const;
    QString setupDisplayMessage() const;
    void setSetupStatus(ThingSetupStatus status, const QString &displayMessage);

    // The thing owns its holders; a replaced holder is deleted later.
    Params *params() const;
    void setParams(Params *params);

    // Never null: most things have no settings, and their empty list is
    // made when it is first asked for.
    Params *settings() const;
    void setSettings(Params *settings);

    States *states() const;
    void setStates(States *states);

    ThingClass *thingClass() const;

    QList<QUuid> loggedStateTypeIds() const;
    void setLoggedStateTypeIds(const QList<QUuid> &ids);

    QList<QUuid> loggedEventTypeIds() const;
    void setLoggedEventTypeIds(const QList<QUuid> &ids);

    QList<QUuid> loggedActionTypeIds() const;
    // Whether the server logs the state, event or action of that type.
    Q_INVOKABLE bool logsStateType(const QUuid &stateTypeId) const;
    Q_INVOKABLE bool logsEventType(const QUuid &eventTypeId) const;
    Q_INVOKABLE bool logsActionType(const QUuid &actionTypeId) const;
    void setLoggedActionTypeIds(const QList<QUuid> &ids);

    void setStateValue(const QUuid &stateTypeId, const QVariant &value);

    Q_INVOKABLE bool hasState(const QUuid &stateTypeId) const;
    Q_INVOKABLE State *state(const QUuid &stateTypeId) const;
    Q_INVOKABLE State *stateByName(const QString &stateName) const;
    Q_INVOKABLE QVariant stateValue(const QUuid &stateTypeId) const;
    Q_INVOKABLE Param *param(const QUuid &paramTypeId) const;
    Q_INVOKABLE Param *paramByName(const QString &paramName) const;

    // Runs the action of that name (or, failing that, of that action type id
    // written as text). A param map may name its param by "paramName"
    // instead of "paramTypeId". Returns the command id, or -1 when the action
    // or one of the named params does not exist; nothing is sent then.
    Q_INVOKABLE virtual int executeAction(const QString &actionName, const QVariantList &params = QVariantList());

signals:
    void nameChanged();
    void setupStatusChanged();
    void paramsChanged();
    void settingsChanged();
    void statesChanged();
    void loggedStateTypeIdsChanged();
    void loggedEventTypeIdsChanged();
    void loggedActionTypeIdsChanged();
    // Emitted by the thing manager when the server reports an event of this thing.
    void eventTriggered(const QUuid &eventTypeId, const QVariantList &params);
    // The reply to an action this thing started, once per action.
    void executeActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

protected:
    ThingManager *thingManager() const;

private:
    void relayExecuteActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

    QPointer<ThingManager> m_thingManager;
    QPointer<ThingClass> m_thingClass;
    QUuid m_id;
    QUuid m_parentId;
    QString m_name;
    ThingSetupStatus m_setupStatus = ThingSetupStatusNone;
    QString m_setupDisplayMessage;
    // Children of the thing, deleted only through it: a guarded pointer
    // would cost each of them a block of its own, by the ten thousand.
    Params *m_params = nullptr;
    mutable Params *m_settings = nullptr;
    States *m_states = nullptr;
    QList<QUuid> m_loggedStateTypeIds;
    QList<QUuid> m_loggedEventTypeIds;
    QList<QUuid> m_loggedActionTypeIds;
    QList<int> m_pendingActions;
    bool m_relaysReplies = false;
};

// Name, id and class, then every param, setting and state with its value.
QDebug operator<<(QDebug debug, const Thing *thing);

#endif // THING_H
