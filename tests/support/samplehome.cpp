/*
 * Loads five lists from JSON resources when constructed and answers lookups by scanning them. A
 * type id is found in two steps: the thing class by its name, then the entry by name in one of
 * that class's type lists. A thing holds no state names, so a state is reached from the thing
 * through its class to the state type id, and back to the thing's "states". Nothing is cached: a
 * replaced list or a changed state value shows in the next lookup and the next replyParams().
 */
#include "samplehome.h"

#include <QFile>
#include <QJsonDocument>

namespace {

// A file that cannot be opened, text that is not JSON and a missing key all end in an empty list,
// because each conversion in the chain turns a bad value into an empty one. The warning comes for
// the unopened file alone.
QVariantList readList(const QString &fileName, const QString &key)
{
    QFile file(QStringLiteral(":/zintutestserver/samplehome/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("SampleHome: cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).toVariant().toMap().value(key).toList();
}

// The match is exact and case-sensitive, and the first of several entries with one name wins. An
// entry without a "name" reads as the empty string.
QVariantMap findByName(const QVariantList &list, const QString &name)
{
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("name")).toString() == name)
            return map;
    }
    return {};
}

} // namespace

SampleHome::SampleHome()
    : vendors(readList(QStringLiteral("vendors.json"), QStringLiteral("vendors")))
    , plugins(readList(QStringLiteral("plugins.json"), QStringLiteral("plugins")))
    , thingClasses(readList(QStringLiteral("thingclasses.json"), QStringLiteral("thingClasses")))
    , things(readList(QStringLiteral("things.json"), QStringLiteral("things")))
    , ioConnections(readList(QStringLiteral("ioconnections.json"), QStringLiteral("ioConnections")))
{
}

QVariantMap SampleHome::thingClass(const QString &name) const
{
    return findByName(thingClasses, name);
}

QVariantMap SampleHome::thing(const QString &name) const
{
    return findByName(things, name);
}

QUuid SampleHome::thingClassId(const QString &name) const
{
    // For an unknown name the map is empty, its "id" an invalid variant, and that converts to a
    // null uuid.
    return thingClass(name).value(QStringLiteral("id")).toUuid();
}

QUuid SampleHome::thingId(const QString &name) const
{
    return thing(name).value(QStringLiteral("id")).toUuid();
}

QUuid SampleHome::stateTypeId(const QString &thingClassName, const QString &stateName) const
{
    return typeId(thingClassName, QStringLiteral("stateTypes"), stateName);
}

QUuid SampleHome::paramTypeId(const QString &thingClassName, const QString &paramName) const
{
    return typeId(thingClassName, QStringLiteral("paramTypes"), paramName);
}

QUuid SampleHome::actionTypeId(const QString &thingClassName, const QString &actionName) const
{
    return typeId(thingClassName, QStringLiteral("actionTypes"), actionName);
}

QUuid SampleHome::eventTypeId(const QString &thingClassName, const QString &eventName) const
{
    return typeId(thingClassName, QStringLiteral("eventTypes"), eventName);
}

QUuid SampleHome::thingStateTypeId(const QString &thingName, const QString &stateName) const
{
    return stateTypeId(thingClassNameOf(thing(thingName)), stateName);
}

QVariant SampleHome::stateValue(const QString &thingName, const QString &stateName) const
{
    const QVariantMap thingMap = thing(thingName);
    const QUuid stateType = thingStateTypeId(thingName, stateName);
    for (const QVariant &state : thingMap.value(QStringLiteral("states")).toList()) {
        const QVariantMap stateMap = state.toMap();
        // An unknown state name gives a null id. Without the null check it would match a state
        // entry whose own "stateTypeId" is missing or unreadable.
        if (!stateType.isNull() && stateMap.value(QStringLiteral("stateTypeId")).toUuid() == stateType)
            return stateMap.value(QStringLiteral("value"));
    }
    return {};
}

bool SampleHome::setStateValue(const QString &thingName, const QString &stateName, const QVariant &value)
{
    for (QVariant &thingEntry : things) {
        // toMap() gives a copy, so a change has to be written back at each level: map into state,
        // states into thing map, thing map into the list.
        QVariantMap thingMap = thingEntry.toMap();
        if (thingMap.value(QStringLiteral("name")).toString() != thingName)
            continue;
        const QUuid stateType = thingStateTypeId(thingName, stateName);
        QVariantList states = thingMap.value(QStringLiteral("states")).toList();
        for (QVariant &state : states) {
            QVariantMap stateMap = state.toMap();
            if (stateType.isNull() || stateMap.value(QStringLiteral("stateTypeId")).toUuid() != stateType)
                continue;
            stateMap.insert(QStringLiteral("value"), value);
            // Goes into the list before that list is put in thingMap; the other way round,
            // thingMap would keep the old value.
            state = stateMap;
            thingMap.insert(QStringLiteral("states"), states);
            thingEntry = thingMap;
            return true;
        }
        // The search ends at the first thing of that name, the same one that thing() finds.
        return false;
    }
    return false;
}

QVariant SampleHome::replyParams(const QString &method) const
{
    // Each reply holds the list as it stands at the call; a later setStateValue() does not alter a
    // reply already returned.
    if (method == QLatin1String("Integrations.GetVendors"))
        return QVariantMap{{QStringLiteral("vendors"), vendors}};
    if (method == QLatin1String("Integrations.GetPlugins"))
        return QVariantMap{{QStringLiteral("plugins"), plugins}};
    if (method == QLatin1String("Integrations.GetThingClasses"))
        return QVariantMap{{QStringLiteral("thingClasses"), thingClasses}};
    if (method == QLatin1String("Integrations.GetThings"))
        return QVariantMap{{QStringLiteral("things"), things}};
    if (method == QLatin1String("Integrations.GetIOConnections"))
        return QVariantMap{{QStringLiteral("ioConnections"), ioConnections}};
    return {};
}

QUuid SampleHome::typeId(const QString &thingClassName, const QString &listKey, const QString &name) const
{
    // An unknown class or list key gives an empty list here, and so a null uuid.
    const QVariantList types = thingClass(thingClassName).value(listKey).toList();
    return findByName(types, name).value(QStringLiteral("id")).toUuid();
}

QString SampleHome::thingClassNameOf(const QVariantMap &thing) const
{
    // Compared as uuids and not as text, so letter case and braces make no difference. The result
    // is a name because typeId() looks classes up by name, which needs class names to be unique.
    const QUuid classId = thing.value(QStringLiteral("thingClassId")).toUuid();
    for (const QVariant &entry : thingClasses) {
        const QVariantMap classMap = entry.toMap();
        if (classMap.value(QStringLiteral("id")).toUuid() == classId)
            return classMap.value(QStringLiteral("name")).toString();
    }
    return {};
}
