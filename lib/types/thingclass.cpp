/*
 * Stores the description of one kind of thing and answers a few questions derived from it. The
 * scalar setters only store, without a signal, while the seven list setters share one path: a
 * helper swaps the guarded member, and the change is signalled only when the helper reports one.
 * The category, the action lookup and the auto-created test are worked out from the stored fields
 * on each call, so they follow the latest setter.
 */
#include "types/thingclass.h"

#include "core/ownedlists.h"

#include <QHash>

ThingClass::ThingClass(QObject *parent)
    : QObject(parent)
{
}

QUuid ThingClass::id() const { return m_id; }
void ThingClass::setId(const QUuid &id) { m_id = id; }

QUuid ThingClass::vendorId() const { return m_vendorId; }
void ThingClass::setVendorId(const QUuid &vendorId) { m_vendorId = vendorId; }

// Unlike the other ids, this one has no property, so interface documents cannot read it.
QUuid ThingClass::pluginId() const { return m_pluginId; }
void ThingClass::setPluginId(const QUuid &pluginId) { m_pluginId = pluginId; }

QString ThingClass::name() const { return m_name; }
void ThingClass::setName(const QString &name) { m_name = name; }

QString ThingClass::displayName() const { return m_displayName; }
void ThingClass::setDisplayName(const QString &displayName) { m_displayName = displayName; }

// Until it is set, a class reads as precise discovery, although the enum's zero value is weak.
ThingClass::DiscoveryType ThingClass::discoveryType() const { return m_discoveryType; }
void ThingClass::setDiscoveryType(DiscoveryType discoveryType) { m_discoveryType = discoveryType; }

QStringList ThingClass::createMethods() const { return m_createMethods; }
void ThingClass::setCreateMethods(const QStringList &createMethods) { m_createMethods = createMethods; }

ThingClass::SetupMethod ThingClass::setupMethod() const { return m_setupMethod; }
void ThingClass::setSetupMethod(SetupMethod setupMethod) { m_setupMethod = setupMethod; }

QStringList ThingClass::interfaces() const { return m_interfaces; }
void ThingClass::setInterfaces(const QStringList &interfaces) { m_interfaces = interfaces; }

QStringList ThingClass::providedInterfaces() const { return m_providedInterfaces; }
void ThingClass::setProvidedInterfaces(const QStringList &providedInterfaces) { m_providedInterfaces = providedInterfaces; }

bool ThingClass::browsable() const { return m_browsable; }
void ThingClass::setBrowsable(bool browsable) { m_browsable = browsable; }

QString ThingClass::baseInterface() const
{
    // Most entries map an interface to itself; powerswitch is filed under button and the three
    // evcharger kinds under chargers. The table is built once, at the first call, and shared by
    // all classes. Keys match case-sensitively.
    static const QHash<QString, QString> categories = {
        {"gateway", "gateway"},
        {"shutter", "shutter"},
        {"blind", "blind"},
        {"garagedoor", "garagedoor"},
        {"inputtrigger", "inputtrigger"},
        {"awning", "awning"},
        {"outputtrigger", "outputtrigger"},
        {"light", "light"},
        {"sensor", "sensor"},
        {"weather", "weather"},
        {"media", "media"},
        {"button", "button"},
        {"powerswitch", "button"},
        {"notifications", "notifications"},
        {"powersocket", "powersocket"},
        {"smartmeter", "smartmeter"},
        {"heating", "heating"},
        {"chargers", "chargers"},
        {"evcharger", "chargers"},
        {"evchargerac", "chargers"},
        {"evchargerdc", "chargers"},
        {"irrigation", "irrigation"},
        {"barcodescanner", "barcodescanner"},
        {"cleaningrobot", "cleaningrobot"},
        {"account", "account"},
        {"thermostat", "thermostat"},
        {"electricvehicle", "electricvehicle"},
        {"ventilation", "ventilation"},
        {"fingerprintreader", "fingerprintreader"},
    };
    // The class's own order decides, not the order of the table.
    for (const QString &interfaceName : m_interfaces) {
        // For the interfaces battery, evcharger, gateway, the first is not in the table and is
        // skipped, the second gives chargers, and gateway is not reached.
        const auto category = categories.constFind(interfaceName);
        if (category != categories.constEnd())
            return *category;
    }
    // Reached when the class has no interfaces or none of them is in the table, so the result is
    // never empty.
    return QStringLiteral("uncategorized");
}

// The list getters hand out a plain pointer without the member's guard. It may be null, and a kept
// copy does not turn null when the list dies, so fetch it again instead of storing it.
ParamTypes *ThingClass::paramTypes() const { return m_paramTypes; }
void ThingClass::setParamTypes(ParamTypes *paramTypes)
{
    // The helper updates the member itself, so the getter already returns the new list when the
    // signal goes out.
    if (OwnedLists::replace(this, m_paramTypes, paramTypes))
        emit paramTypesChanged();
}

ParamTypes *ThingClass::settingsTypes() const { return m_settingsTypes; }
void ThingClass::setSettingsTypes(ParamTypes *settingsTypes)
{
    if (OwnedLists::replace(this, m_settingsTypes, settingsTypes))
        emit settingsTypesChanged();
}

ParamTypes *ThingClass::discoveryParamTypes() const { return m_discoveryParamTypes; }
void ThingClass::setDiscoveryParamTypes(ParamTypes *discoveryParamTypes)
{
    if (OwnedLists::replace(this, m_discoveryParamTypes, discoveryParamTypes))
        emit discoveryParamTypesChanged();
}

StateTypes *ThingClass::stateTypes() const { return m_stateTypes; }
void ThingClass::setStateTypes(StateTypes *stateTypes)
{
    if (OwnedLists::replace(this, m_stateTypes, stateTypes))
        emit stateTypesChanged();
}

EventTypes *ThingClass::eventTypes() const { return m_eventTypes; }
void ThingClass::setEventTypes(EventTypes *eventTypes)
{
    if (OwnedLists::replace(this, m_eventTypes, eventTypes))
        emit eventTypesChanged();
}

ActionTypes *ThingClass::actionTypes() const { return m_actionTypes; }
void ThingClass::setActionTypes(ActionTypes *actionTypes)
{
    if (OwnedLists::replace(this, m_actionTypes, actionTypes))
        emit actionTypesChanged();
}

ActionTypes *ThingClass::browserItemActionTypes() const { return m_browserItemActionTypes; }
void ThingClass::setBrowserItemActionTypes(ActionTypes *browserItemActionTypes)
{
    if (OwnedLists::replace(this, m_browserItemActionTypes, browserItemActionTypes))
        emit browserItemActionTypesChanged();
}

bool ThingClass::hasActionType(const QUuid &actionTypeId) const
{
    // Without an action list the answer is false. Only actionTypes is searched: an id listed just
    // in browserItemActionTypes gives false too.
    return m_actionTypes && m_actionTypes->getActionType(actionTypeId);
}

bool ThingClass::isAutoCreated() const
{
    // One exact entry is enough, whatever other methods stand beside it: a class with
    // CreateMethodUser and CreateMethodAuto counts as auto-created.
    return m_createMethods.contains(QStringLiteral("CreateMethodAuto"));
}
