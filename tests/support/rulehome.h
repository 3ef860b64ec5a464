#ifndef RULEHOME_H
#define RULEHOME_H

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class SampleHome;

// A home for the rule pages and the template matching, in place of the
// sample home's things or beside them:
//   - "Hall button" (class "ruleButton": "button", event "pressed");
//   - "Kitchen light" ("ruleLight": "light", state and action "power");
//   - "Desk light" ("ruleDimmableLight": "dimmablelight" and "light",
//     "power" and "brightness");
//   - "Hall presence" ("rulePresenceSensor": "presencesensor", "isPresent");
//   - "Roof producer" ("ruleProducer": "extendedsmartmeterproducer",
//     "currentPower");
//   - "Carport charger" ("ruleAcCharger": only "evchargerac", action "power");
//   - "Doorbell sound" ("ruleSound": no interface, an event "doorbellPressed"
//     that belongs to no doorbell);
//   - "Front door" ("ruleDoorbell": "doorbell", without that event);
//   - "Hall siren" ("ruleSiren": "alert", action "alert");
//   - "Garden weather" ("ruleWeather": "weather", which no template uses).
// Every state has an event of the same name and, where writable, an action.
class RuleHome
{
public:
    // Replaces the home's thing classes and things with these.
    static void replaceThings(SampleHome &home);
    // Adds them beside the home's own.
    static void addTo(SampleHome &home);

    // Rules in the server's wire form over these things:
    //   "Bell rings light" (event of the button, action on the kitchen light,
    //   executable), "Desk off at night" (exit action on the desk light),
    //   "Presence nested" (the presence sensor in a nested child condition),
    //   "Value only" (the kitchen light only as valueThingId of a comparison,
    //   executable), "alarm scene" (executable, interface actions only) and
    //   "Odd operator" (a condition with an operator this client does not
    //   know).
    static QList<QVariantMap> rules(const SampleHome &home);
    static QUuid ruleId(const QString &name);
};

#endif // RULEHOME_H
