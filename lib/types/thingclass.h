#ifndef THINGCLASS_H
#define THINGCLASS_H

#include "types/actiontypes.h"
#include "types/eventtypes.h"
#include "types/paramtypes.h"
#include "types/statetypes.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>

// One kind of thing the server can run: identity, set-up, implemented
// interfaces and the types of its params, settings, states, events and
// actions. Filled once after construction; to the interface every scalar
// property is constant.
//
// The seven type lists are held, not necessarily owned: the thing manager
// creates them as children of the class. A setter deletes the list it
// replaces only when the class owns it, and a list that someone else deletes
// reads as null rather than dangling.
class ThingClass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUuid vendorId READ vendorId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    // Spelt so; the interface documents use this name.
    Q_PROPERTY(DiscoveryType discoveryTye READ discoveryType CONSTANT)
    Q_PROPERTY(QStringList createMethods READ createMethods CONSTANT)
    Q_PROPERTY(SetupMethod setupMethod READ setupMethod CONSTANT)
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)
    Q_PROPERTY(QStringList providedInterfaces READ providedInterfaces CONSTANT)
    Q_PROPERTY(QString baseInterface READ baseInterface CONSTANT)
    Q_PROPERTY(bool browsable READ browsable CONSTANT)
    Q_PROPERTY(ParamTypes *paramTypes READ paramTypes NOTIFY paramTypesChanged)
    Q_PROPERTY(ParamTypes *settingsTypes READ settingsTypes NOTIFY settingsTypesChanged)
    Q_PROPERTY(ParamTypes *discoveryParamTypes READ discoveryParamTypes NOTIFY discoveryParamTypesChanged)
    Q_PROPERTY(StateTypes *stateTypes READ stateTypes NOTIFY stateTypesChanged)
    Q_PROPERTY(EventTypes *eventTypes READ eventTypes NOTIFY eventTypesChanged)
    Q_PROPERTY(ActionTypes *actionTypes READ actionTypes NOTIFY actionTypesChanged)
    Q_PROPERTY(ActionTypes *browserItemActionTypes READ browserItemActionTypes NOTIFY browserItemActionTypesChanged)

public:
    // Key names are those of the wire.
    enum DiscoveryType : int {
        DiscoveryTypeWeak,
        DiscoveryTypePrecise
    };
    Q_ENUM(DiscoveryType)

    enum SetupMethod : int {
        SetupMethodJustAdd,
        SetupMethodDisplayPin,
        SetupMethodEnterPin,
        SetupMethodPushButton,
        SetupMethodOAuth,
        SetupMethodUserAndPassword
    };
    Q_ENUM(SetupMethod)

    explicit ThingClass(QObject *parent = nullptr);

    QUuid id() const;
    void setId(const QUuid &id);

    QUuid vendorId() const;
    void setVendorId(const QUuid &vendorId);

    QUuid pluginId() const;
    void setPluginId(const QUuid &pluginId);

    QString name() const;
    void setName(const QString &name);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    DiscoveryType discoveryType() const;
    void setDiscoveryType(DiscoveryType discoveryType);

    QStringList createMethods() const;
    void setCreateMethods(const QStringList &createMethods);

    SetupMethod setupMethod() const;
    void setSetupMethod(SetupMethod setupMethod);

    QStringList interfaces() const;
    void setInterfaces(const QStringList &interfaces);

    QStringList providedInterfaces() const;
    void setProvidedInterfaces(const QStringList &providedInterfaces);

    bool browsable() const;
    void setBrowsable(bool browsable);

    // The interface category the user interface files the class under,
    // decided by the first of its interfaces that names a category.
    QString baseInterface() const;

    ParamTypes *paramTypes() const;
    void setParamTypes(ParamTypes *paramTypes);

    ParamTypes *settingsTypes() const;
    void setSettingsTypes(ParamTypes *settingsTypes);

    ParamTypes *discoveryParamTypes() const;
    void setDiscoveryParamTypes(ParamTypes *discoveryParamTypes);

    StateTypes *stateTypes() const;
    void setStateTypes(StateTypes *stateTypes);

    EventTypes *eventTypes() const;
    void setEventTypes(EventTypes *eventTypes);

    ActionTypes *actionTypes() const;
    void setActionTypes(ActionTypes *actionTypes);

    ActionTypes *browserItemActionTypes() const;
    void setBrowserItemActionTypes(ActionTypes *browserItemActionTypes);

    Q_INVOKABLE bool hasActionType(const QUuid &actionTypeId) const;
    Q_INVOKABLE bool isAutoCreated() const;

signals:
    void paramTypesChanged();
    void settingsTypesChanged();
    void discoveryParamTypesChanged();
    void stateTypesChanged();
    void eventTypesChanged();
    void actionTypesChanged();
    void browserItemActionTypesChanged();

private:
    QUuid m_id;
    QUuid m_vendorId;
    QUuid m_pluginId;
    QString m_name;
    QString m_displayName;
    DiscoveryType m_discoveryType = DiscoveryTypePrecise;
    QStringList m_createMethods;
    SetupMethod m_setupMethod = SetupMethodJustAdd;
    QStringList m_interfaces;
    QStringList m_providedInterfaces;
    bool m_browsable = false;

    QPointer<ParamTypes> m_paramTypes;
    QPointer<ParamTypes> m_settingsTypes;
    QPointer<ParamTypes> m_discoveryParamTypes;
    QPointer<StateTypes> m_stateTypes;
    QPointer<EventTypes> m_eventTypes;
    QPointer<ActionTypes> m_actionTypes;
    QPointer<ActionTypes> m_browserItemActionTypes;
};

#endif // THINGCLASS_H
