/*
 * Builds a whole home in memory in one constructor call: first the thing classes, then the things
 * that point at them. The two loops share no lookup table. Both derive an id from the same text,
 * such as "class3param1", so a thing's paramTypeId, stateTypeId and thingClassId match those of
 * its class. Nothing depends on the clock or a random source, so the same arguments give the same
 * home in every run.
 */
#ifndef GENERATEDHOME_H
#define GENERATEDHOME_H

// A home of generated thing classes and things in the server's wire form,
// for the benchmarks and the tests of a large home: classes of about 15
// state, 15 event and 8 action types and 5 params; things with 5 params and
// 15 states each (68 values), named "Thing 0", "Thing 1", ... and spread over
// the classes in turn. Thing ids are name-based (as good as random), or
// numbered in a pattern a server may use:
// "{0000000a-nnnn-4000-8000-nnnnnnnnnnnn}".

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

namespace GeneratedHomeWire {

inline const QUuid nameSpace("{6ba7b811-9dad-11d1-80b4-00c04fd430c8}");

// The same name gives the same id, in braces. Ids that must differ need different names, hence the
// class prefix in front of the type names.
inline QString id(const QString &name)
{
    return QUuid::createUuidV5(nameSpace, name).toString();
}

// idName makes the id and has to be unique in the home, while name may repeat from class to class.
// The default is the number 0 whatever the type.
inline QVariantMap paramType(const QString &idName, const QString &name, const QString &type, int index)
{
    return {{"id", id(idName)}, {"name", name}, {"displayName", name}, {"type", type}, {"index", index},
            {"defaultValue", 0}, {"inputType", "InputTypeTextLine"}, {"unit", "UnitNone"}};
}

// Indexed by the state number modulo five, so states 0 and 5 are Bool and state 3 is QString.
// "Double" stands twice and so gets six of the 15 states.
inline const QStringList stateValueTypes{"Bool", "Double", "Int", "QString", "Double"};

// Seed 6 becomes true, 1.5, 6 or "value 6", depending on the type. A name other than the first
// three falls through to the text.
inline QVariant stateValue(const QString &type, int seed)
{
    if (type == QLatin1String("Bool"))
        return seed % 2 == 0;
    if (type == QLatin1String("Double"))
        return seed * 0.25;
    if (type == QLatin1String("Int"))
        return seed;
    return QStringLiteral("value %1").arg(seed);
}

} // namespace GeneratedHomeWire

struct GeneratedHome
{
    QVariantList thingClasses;
    QVariantList things;

    enum class ThingIds { Random, Numbered };

    GeneratedHome(int classCount, int thingCount, ThingIds thingIds = ThingIds::Random)
    {
        using namespace GeneratedHomeWire;
        for (int c = 0; c < classCount; ++c) {
            const QString prefix = QStringLiteral("class%1").arg(c);
            QVariantList paramTypes, stateTypes, eventTypes, actionTypes;
            for (int p = 0; p < 5; ++p)
                paramTypes << paramType(prefix + "param" + QString::number(p), "param" + QString::number(p),
                                        "QString", p);
            for (int s = 0; s < 15; ++s) {
                const QString name = "state" + QString::number(s);
                const QString type = stateValueTypes.at(s % stateValueTypes.count());
                stateTypes << QVariantMap{{"id", id(prefix + name)}, {"name", name}, {"displayName", name},
                                          {"type", type}, {"index", s}, {"defaultValue", stateValue(type, 0)},
                                          {"unit", "UnitNone"}, {"minValue", 0}, {"maxValue", 100}};
                // The event, and for the first eight states the action, takes the very id of its
                // state type. Their params get ids of their own through the suffixes "eventparam"
                // and "actionparam".
                eventTypes << QVariantMap{{"id", id(prefix + name)}, {"name", name}, {"displayName", name},
                                          {"index", s}, {"paramTypes", QVariantList{
                                              paramType(prefix + name + "eventparam", name, type, 0)}}};
                if (s < 8)
                    actionTypes << QVariantMap{{"id", id(prefix + name)}, {"name", name}, {"displayName", name},
                                               {"index", s}, {"paramTypes", QVariantList{
                                                   paramType(prefix + name + "actionparam", name, type, 0)}}};
            }
            thingClasses << QVariantMap{{"id", id(prefix)}, {"name", prefix}, {"displayName", prefix},
                                        {"vendorId", id("vendor")}, {"interfaces", QStringList{"connectable"}},
                                        {"createMethods", QStringList{"CreateMethodUser"}},
                                        {"setupMethod", "SetupMethodJustAdd"}, {"paramTypes", paramTypes},
                                        {"settingsTypes", QVariantList()}, {"stateTypes", stateTypes},
                                        {"eventTypes", eventTypes}, {"actionTypes", actionTypes}};
        }
        for (int t = 0; t < thingCount; ++t) {
            // classCount must be at least 1 when there are things, as it is the divisor here. With
            // 3 classes, thing 7 is of class 1.
            const int c = t % classCount;
            const QString prefix = QStringLiteral("class%1").arg(c);
            QVariantList params, states;
            for (int p = 0; p < 5; ++p)
                params << QVariantMap{{"paramTypeId", id(prefix + "param" + QString::number(p))},
                                      {"value", QStringLiteral("thing %1 param %2").arg(t).arg(p)}};
            // The type must be chosen as in the class loop, or a value would not fit its state
            // type. The seed t + s makes neighbours differ: state 3 of thing 2 holds "value 5".
            for (int s = 0; s < 15; ++s)
                states << QVariantMap{{"stateTypeId", id(prefix + "state" + QString::number(s))},
                                      {"value", stateValue(stateValueTypes.at(s % stateValueTypes.count()), t + s)}};
            // Numbered ids count from 1 in hex: thing 254 gets
            // "{0000000a-00ff-4000-8000-0000000000ff}". The width is a minimum, so the second
            // group keeps its four digits only up to 65535 things.
            const QString thingId = thingIds == ThingIds::Random
                    ? id(QStringLiteral("thing%1").arg(t))
                    : QStringLiteral("{0000000a-%1-4000-8000-%2}")
                              .arg(t + 1, 4, 16, QLatin1Char('0'))
                              .arg(t + 1, 12, 16, QLatin1Char('0'));
            things << QVariantMap{{"id", thingId}, {"thingClassId", id(prefix)},
                                  {"name", QStringLiteral("Thing %1").arg(t)},
                                  {"setupStatus", "ThingSetupStatusComplete"}, {"params", params},
                                  {"settings", QVariantList()}, {"states", states}};
        }
    }
};


#endif // GENERATEDHOME_H
