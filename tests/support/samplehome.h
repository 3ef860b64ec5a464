#ifndef SAMPLEHOME_H
#define SAMPLEHOME_H

#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// A small home in the server's wire form, read from the JSON files in
// samplehome/ (compiled in as resources under ":/zintutestserver/samplehome/"):
// four vendors, two plugins, four thing classes (an EV charger, an energy
// meter, a dimmable light and a thermostat, each with param, settings,
// state, event and action types) and one thing of each class, plus one IO
// connection from the thermostat's "windowOpen" to the light's "power".
//
// Thing classes are named "sampleWallbox", "sampleEnergyMeter",
// "sampleDimmableLight" and "sampleThermostat"; the things "Garage wallbox",
// "Grid meter", "Living room light" and "Bathroom thermostat". Every state
// type has an event type with the same id, and every writable state an action
// type with the same id, as the server does it. Ids are braced uuids.
class SampleHome
{
public:
    SampleHome();

    // The lists as they appear under "vendors", "plugins", "thingClasses",
    // "things" and "ioConnections" in the server's replies. Tests may replace
    // them.
    QVariantList vendors;
    QVariantList plugins;
    QVariantList thingClasses;
    QVariantList things;
    QVariantList ioConnections;

    // Lookups by name; null uuid or empty map when there is no such entry.
    QVariantMap thingClass(const QString &name) const;
    QVariantMap thing(const QString &name) const;
    QUuid thingClassId(const QString &name) const;
    QUuid thingId(const QString &name) const;
    QUuid stateTypeId(const QString &thingClassName, const QString &stateName) const;
    QUuid paramTypeId(const QString &thingClassName, const QString &paramName) const;
    QUuid actionTypeId(const QString &thingClassName, const QString &actionName) const;
    QUuid eventTypeId(const QString &thingClassName, const QString &eventName) const;

    // The state type id of a state of a thing, by thing and state names.
    QUuid thingStateTypeId(const QString &thingName, const QString &stateName) const;

    // A thing's state value by thing and state names; invalid when unknown.
    QVariant stateValue(const QString &thingName, const QString &stateName) const;
    // Sets it in "things"; false when thing or state is unknown.
    bool setStateValue(const QString &thingName, const QString &stateName, const QVariant &value);

    // The reply "params" for an "Integrations.Get..." method, or an invalid
    // variant for any other method.
    QVariant replyParams(const QString &method) const;

private:
    QString thingClassNameOf(const QVariantMap &thing) const;
    QUuid typeId(const QString &thingClassName, const QString &listKey, const QString &name) const;
};

#endif // SAMPLEHOME_H
