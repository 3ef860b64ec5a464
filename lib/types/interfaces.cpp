/*
 * Builds the catalogue of interfaces and answers questions about interface names. A version
 * source, made from the JSON-RPC client or set directly, triggers rebuild when its connection
 * changes or a handshake arrives. Building goes by name: addInterface lists an interface with the
 * entries of its bases, and addStateType, addEventType and addActionType then look it up to extend
 * it. The name helpers treat the charger names as one family, whose extent depends on the server
 * version at the moment of the call.
 */
#include "types/interfaces.h"

#include "connection/session/jsonrpcclient.h"
#include "types/jsonrpcversionsource.h"

#include "types/thingclass.h"

namespace {

// From protocol 10.0 on these four names count as equivalent; before that each of them stands for
// "evcharger" alone.
const QStringList chargerFamily = {
    QStringLiteral("chargers"),
    QStringLiteral("evcharger"),
    QStringLiteral("evchargerac"),
    QStringLiteral("evchargerdc"),
};

// True as soon as the lists share one name, compared exactly; an empty list on either side gives
// false.
bool listContainsAny(const QStringList &list, const QStringList &names)
{
    for (const QString &name : names) {
        if (list.contains(name))
            return true;
    }
    return false;
}

} // namespace

Interfaces::Interfaces(JsonRpcClient *jsonRpcClient, QObject *parent)
    : ObjectList({
          {Qt::UserRole, "name", [](const Interface *i) { return QVariant(i->name()); }},
          {Qt::UserRole + 1, "displayName", [](const Interface *i) { return QVariant(i->displayName()); }},
      }, parent)
{
    // Either way the catalogue is built during construction. Without a client rebuild has to be
    // called directly, because setJsonRpcClient returns early when null meets null.
    if (jsonRpcClient)
        setJsonRpcClient(jsonRpcClient);
    else
        rebuild();
}

JsonRpcClient *Interfaces::jsonRpcClient() const
{
    return m_jsonRpcClient;
}

void Interfaces::setJsonRpcClient(JsonRpcClient *jsonRpcClient)
{
    // The same client is accepted again if its version source is gone, so that a new one is made.
    // Setting null when there is no client leaves a source set through setVersionSource in place.
    if (m_jsonRpcClient == jsonRpcClient && (m_versionSource || !jsonRpcClient))
        return;
    m_jsonRpcClient = jsonRpcClient;
    // Kept aside because setVersionSource overwrites the member, and the old source must be
    // disconnected before it is disposed of.
    ProtocolVersionSource *previous = m_versionSource;
    setVersionSource(jsonRpcClient ? new JsonRpcVersionSource(jsonRpcClient, this) : nullptr);
    // The parent marks a source that belongs to this object, such as those made here. A source
    // with another parent is left to its owner.
    if (previous && previous->parent() == this)
        previous->deleteLater();
    emit jsonRpcClientChanged();
}

ProtocolVersionSource *Interfaces::versionSource() const
{
    return m_versionSource;
}

void Interfaces::setVersionSource(ProtocolVersionSource *versionSource)
{
    if (m_versionSource == versionSource)
        return;
    // The stored handles cut the old source off without needing a pointer to it, which may already
    // be null. Otherwise a replaced source could go on triggering rebuilds.
    disconnect(m_connectedConnection);
    disconnect(m_handshakeConnection);
    m_versionSource = versionSource;
    if (versionSource) {
        // Whatever the connection state, the answer may have changed.
        m_connectedConnection = connect(versionSource, &ProtocolVersionSource::connectedChanged,
                                        this, &Interfaces::rebuild);
        m_handshakeConnection = connect(versionSource, &ProtocolVersionSource::handshakeReceived,
                                        this, &Interfaces::rebuild);
    }
    // Also runs for a null source, which counts as a server older than 10.0.
    rebuild();
}

Interface *Interfaces::findByName(const QString &name) const
{
    return m_byName.value(name);
}

QStringList Interfaces::supportedInterfaces() const
{
    static const QStringList base = {
        "light", "media", "awning", "shutter", "blind", "cleaningrobot", "garagedoor",
        "powersocket", "thermostat", "heating", "cooling", "smartlock", "doorbell",
        "irrigation", "ventilation", "sensor", "weather", "smartmeter", "fingerprintreader",
        "notifications", "barcodescanner", "button", "inputtrigger", "outputtrigger",
        "gateway", "account",
    };
    QStringList supported = base;
    // The positions rely on the order of base: index 17 lies between "weather" and "smartmeter".
    // The charger entry goes there, "electricvehicle" follows at 18, and "smartmeter" moves to 19.
    // Adding a name to base ahead of that point shifts both insertions.
    supported.insert(17, preferredInterfaceName(QStringLiteral("chargers")));
    supported.insert(18, QStringLiteral("electricvehicle"));
    return supported;
}

// Asks the source anew at each call; with no source the answer is false.
bool Interfaces::supportsChargerBaseInterface() const
{
    return m_versionSource && m_versionSource->ensureServerVersion(QStringLiteral("10.0"));
}

// Replaces only "chargers", and only for an older server. "evchargerac" comes back unchanged,
// whereas mainInterfaceName would turn it into "evcharger" or "chargers".
QString Interfaces::preferredInterfaceName(const QString &interfaceName) const
{
    if (interfaceName == QLatin1String("chargers") && !supportsChargerBaseInterface())
        return QStringLiteral("evcharger");
    return interfaceName;
}

// Folds the whole family into one name: "evchargerdc" gives "chargers" from 10.0 on and
// "evcharger" before. Other names pass through.
QString Interfaces::mainInterfaceName(const QString &interfaceName) const
{
    if (!chargerFamily.contains(interfaceName))
        return interfaceName;
    return supportsChargerBaseInterface() ? QStringLiteral("chargers") : QStringLiteral("evcharger");
}

// The result need not contain the name asked for: on an older server "evchargerac" yields only
// "evcharger".
QStringList Interfaces::equivalentInterfaceNames(const QString &interfaceName) const
{
    if (!chargerFamily.contains(interfaceName))
        return {interfaceName};
    return supportsChargerBaseInterface() ? chargerFamily : QStringList{QStringLiteral("evcharger")};
}

// Both names are expanded first, so two charger names match on any server version, while other
// names match only when equal.
bool Interfaces::interfaceNamesMatch(const QString &left, const QString &right) const
{
    return listContainsAny(equivalentInterfaceNames(right), equivalentInterfaceNames(left));
}

// Only the name is expanded, not the list. A list holding just "evchargerac" contains "chargers"
// from 10.0 on, but not before, when only "evcharger" is looked for.
bool Interfaces::interfaceListContains(const QStringList &interfaceList, const QString &interfaceName) const
{
    return listContainsAny(interfaceList, equivalentInterfaceNames(interfaceName));
}

bool Interfaces::thingClassSupportsInterface(ThingClass *thingClass, const QString &interfaceName) const
{
    if (!thingClass)
        return false;
    return interfaceListContains(thingClass->interfaces(), interfaceName)
            || interfaceListContains(thingClass->providedInterfaces(), interfaceName);
}

void Interfaces::rebuild()
{
    // The old interfaces go at once, inside the session's signal: nothing of
    // the catalogue may be held across a rebuild.
    rebuildItems(Disposal::DeleteNow, [this]() { addBuiltInInterfaces(); });
    // Comes after the refill, so that a listener reading count or looking up a name meets the new
    // catalogue.
    emit interfacesChanged();
}

// Bases must be listed, with their entries, before an interface that names them: findByName sees
// listed interfaces only, and a base it cannot find is skipped without notice.
void Interfaces::addInterface(const QString &name, const QString &displayName, const QStringList &bases)
{
    auto *interface = new Interface(name, displayName, this);
    // Inherited entries are the base's own objects, taken as they stand now,
    // and nothing is de-duplicated: an entry reached through two bases is
    // listed twice.
    for (const QString &baseName : bases) {
        const Interface *base = findByName(baseName);
        if (!base)
            continue;
        for (StateType *stateType : base->stateTypes()->stateTypes())
            interface->stateTypes()->addStateType(stateType);
        for (ActionType *actionType : base->actionTypes()->actionTypes())
            interface->actionTypes()->addActionType(actionType);
        for (EventType *eventType : base->eventTypes()->eventTypes())
            interface->eventTypes()->addEventType(eventType);
    }
    // The interface joins the list with its inherited entries in place. Its own entries come
    // afterwards, as the add methods find it by name.
    appendItem(interface);
}

// One call makes a state and its change event, plus a set action if writable is true. Each gets
// its own random id, so only the name ties the three together.
void Interfaces::addStateType(const QString &interfaceName, const QString &name, QMetaType::Type type,
                              bool writable, const QString &displayName, const QString &eventDisplayName,
                              const QString &actionDisplayName, const QVariant &minValue,
                              const QVariant &maxValue)
{
    Interface *interface = findByName(interfaceName);
    // Leaving before anything is allocated means there is nothing to free for an unknown
    // interface.
    if (!interface)
        return;
    auto *stateType = new StateType();
    stateType->setId(QUuid::createUuid());
    stateType->setName(name);
    stateType->setDisplayName(displayName);
    stateType->setType(type);
    stateType->setMinValue(minValue);
    stateType->setMaxValue(maxValue);
    interface->stateTypes()->addStateType(stateType);

    // The change event and the set action bear the state's name and share
    // one parameter that describes the value.
    ParamTypes *paramTypes = createParamTypes(name, displayName, type, QVariant(), minValue, maxValue);
    // The event goes first and becomes the parent of the list, so addActionType never receives it
    // as an unowned list.
    addEventType(interfaceName, name, eventDisplayName, paramTypes);
    if (writable)
        addActionType(interfaceName, name, actionDisplayName, paramTypes);
}

// Takes over paramTypes, which may be null. If the interface is unknown, a list without parent is
// deleted at once, so the caller must not use it after the call.
void Interfaces::addEventType(const QString &interfaceName, const QString &name, const QString &displayName,
                              ParamTypes *paramTypes)
{
    Interface *interface = findByName(interfaceName);
    if (!interface) {
        if (paramTypes && !paramTypes->parent())
            delete paramTypes;
        return;
    }
    auto *eventType = new EventType();
    eventType->setId(QUuid::createUuid());
    eventType->setName(name);
    eventType->setDisplayName(displayName);
    eventType->setParamTypes(paramTypes);
    interface->eventTypes()->addEventType(eventType);
}

void Interfaces::addActionType(const QString &interfaceName, const QString &name, const QString &displayName,
                               ParamTypes *paramTypes)
{
    Interface *interface = findByName(interfaceName);
    // A list that already has a parent is spared, since an event type may be sharing it.
    if (!interface) {
        if (paramTypes && !paramTypes->parent())
            delete paramTypes;
        return;
    }
    auto *actionType = new ActionType();
    actionType->setId(QUuid::createUuid());
    actionType->setName(name);
    actionType->setDisplayName(displayName);
    actionType->setParamTypes(paramTypes);
    interface->actionTypes()->addActionType(actionType);
}

// The list returned has no parent; passing it to addEventType or addActionType settles who owns
// it.
ParamTypes *Interfaces::createParamTypes(const QString &name, const QString &displayName, QMetaType::Type type,
                                         const QVariant &defaultValue, const QVariant &minValue,
                                         const QVariant &maxValue)
{
    auto *paramTypes = new ParamTypes();
    addParamType(paramTypes, name, displayName, type, defaultValue, minValue, maxValue);
    return paramTypes;
}

// Chosen when the fifth argument is a QVariantList: the parameter is then limited to listed values
// and gets no minimum or maximum.
ParamTypes *Interfaces::createParamTypes(const QString &name, const QString &displayName, QMetaType::Type type,
                                         const QVariant &defaultValue, const QVariantList &allowedValues)
{
    auto *paramTypes = new ParamTypes();
    auto *paramType = new ParamType(name, type, defaultValue);
    paramType->setDisplayName(displayName);
    paramType->setAllowedValues(allowedValues);
    paramTypes->addParamType(paramType);
    return paramTypes;
}

// Appends to the given list, so repeated calls build a list of several parameters.
void Interfaces::addParamType(ParamTypes *paramTypes, const QString &name, const QString &displayName,
                              QMetaType::Type type, const QVariant &defaultValue, const QVariant &minValue,
                              const QVariant &maxValue)
{
    auto *paramType = new ParamType(name, type, defaultValue);
    paramType->setDisplayName(displayName);
    paramType->setMinValue(minValue);
    paramType->setMaxValue(maxValue);
    paramTypes->addParamType(paramType);
}
