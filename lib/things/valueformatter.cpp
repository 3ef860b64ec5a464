/*
 * Turns raw values, interface names and error numbers of things into translated text for display.
 * stateText() looks for words for a value first, then for a span of time, and hands what is left
 * to format(), which converts the unit and rounds. The summary methods choose a few state types of
 * a thing and run them through stateText(). listedNames() and listedIndex() walk the same allowed
 * values in the same order, so a row from one fits the other. The object keeps no data of its own
 * between calls.
 */
#include "things/valueformatter.h"

#include "things/thing.h"
#include "types/state.h"
#include "types/states.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/types.h"

#include <QJSValue>
#include <QLocale>

#include <cmath>

ValueFormatter::ValueFormatter(QObject *parent)
    : QObject(parent)
{
}

// Flags are settled by the declared type before any unit is looked at; everything else goes
// through the unit conversion and is then written as a number or as plain text.
QString ValueFormatter::format(const QString &type, int unit, const QVariant &value, const QString &name) const
{
    // Must come before the flag branch: toBool() of an invalid variant is false, so an unknown
    // flag would read as "Off" or "No".
    if (!value.isValid() || value.isNull())
        return QStringLiteral("—");
    if (type.compare(QLatin1String("bool"), Qt::CaseInsensitive) == 0) {
        const bool on = value.toBool();
        if (name == QLatin1String("power") || name == QLatin1String("heatingOn"))
            return on ? tr("On") : tr("Off");
        return on ? tr("Yes") : tr("No");
    }
    const auto typedUnit = static_cast<Types::Unit>(unit);
    // Converted before the decimals are chosen, so the rounding follows the number that is shown
    // and not the one that was sent.
    const QVariant uiValue = Types::instance()->toUiValue(value, typedUnit);
    // "m" alone reads as metres.
    const QString unitText = typedUnit == Types::UnitMinutes ? tr("min") : Types::instance()->toUiUnit(typedUnit);
    QString text;
    bool isNumber = false;
    // The type of the converted variant decides here, not the `type` argument: a value that is
    // still text at this point keeps its spelling, even when it consists of digits.
    switch (uiValue.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
        isNumber = true;
        break;
    default:
        break;
    }
    if (isNumber) {
        // In an English locale 5.0 gives "5", 1.234 gives "1.23", 12.34 gives "12.3" and 250.4
        // gives "250". The size is judged before rounding, so 99.97 still takes one decimal and
        // gives "100.0".
        const double number = uiValue.toDouble();
        // Whole numbers without decimals; fewer decimals the larger the value.
        const int digits = std::floor(number) == number ? 0 : std::abs(number) >= 100 ? 0 : std::abs(number) >= 10 ? 1 : 2;
        text = QLocale().toString(number, 'f', digits);
    } else {
        text = uiValue.toString();
    }
    return unitText.isEmpty() ? text : text + QLatin1Char(' ') + unitText;
}

// Matching is exact, including case. The state name matters only for the update status, where
// "idle" gives "Up to date" and not "Idle"; its other values go on to the general table.
QString ValueFormatter::shippedWords(const QString &stateName, const QString &value)
{
    // A device's update status reads as what it means for the user.
    if (stateName == QLatin1String("updateStatus")) {
        if (value == QLatin1String("idle"))
            return tr("Up to date");
        if (value == QLatin1String("available"))
            return tr("Update available");
        if (value == QLatin1String("updating"))
            return tr("Updating");
    }
    // The table holds the untranslated words, marked for the translation tools. tr() runs at each
    // lookup, so the static table does not pin the language of the first call.
    static const struct { const char *value; const char *words; } known[] = {
        {"idle", QT_TR_NOOP("Idle")},           {"available", QT_TR_NOOP("Available")},
        {"charging", QT_TR_NOOP("Charging")},   {"discharging", QT_TR_NOOP("Discharging")},
        {"auto", QT_TR_NOOP("Automatic")},      {"manual", QT_TR_NOOP("Manual")},
        {"open", QT_TR_NOOP("Open")},           {"closed", QT_TR_NOOP("Closed")},
        {"playing", QT_TR_NOOP("Playing")},     {"paused", QT_TR_NOOP("Paused")},
        {"stopped", QT_TR_NOOP("Stopped")},
    };
    for (const auto &entry : known) {
        if (value == QLatin1String(entry.value))
            return tr(entry.words);
    }
    return QString();
}

// The order of the steps matters: words for a listed value win over the reading as seconds, and
// format() gets only what no earlier step has claimed.
QString ValueFormatter::stateText(StateType *stateType, const QVariant &value) const
{
    if (!stateType)
        return QStringLiteral("—");
    // Listed values read as the words the type gives them, where it gives
    // some for that value: the reader puts the value's own text where the
    // server gave none, which are no words.
    if (value.isValid() && !value.isNull() && !stateType->possibleValuesDisplayNames().isEmpty()) {
        const QString words = stateType->localizedValue(value);
        // Comparing with the value's own text catches the filled-in names: "idle" shown as "idle"
        // is passed over here, so that the shipped words get their chance below.
        if (!words.isEmpty() && words != value.toString())
            return words;
    }
    // A listed value without words is a word of the server's ("idle"): ours
    // where we have some, else it starts with a capital like every other
    // value shown.
    if (value.typeId() == QMetaType::QString && stateType->possibleValues().contains(value)) {
        const QString words = shippedWords(stateType->name(), value.toString());
        if (!words.isEmpty())
            return words;
        // Only the first letter changes, so "fooBar" becomes "FooBar". The check for empty text
        // guards the access to the first character.
        QString text = value.toString();
        if (!text.isEmpty())
            text[0] = text.at(0).toUpper();
        return text;
    }
    // Servers give a thing's uptime in seconds without naming the unit (no
    // unit key reads as no known unit).
    const bool noUnit = stateType->unit() == Types::UnitNone || int(stateType->unit()) < 0;
    const bool seconds = stateType->unit() == Types::UnitSeconds
            || (stateType->name() == QLatin1String("uptime") && noUnit);
    // canConvert() looks at the variant's type only, and a text type passes it whatever the text
    // says. The flag from toLongLong() tells whether this value really was a number; without it
    // "abc" would read as 0 seconds.
    if (seconds && value.canConvert<qlonglong>()) {
        bool isNumber = false;
        const qlonglong count = value.toLongLong(&isNumber);
        // A negative count has no span of time and falls through to format(), which shows it as a
        // number with its unit.
        if (isNumber && count >= 0)
            return durationText(count);
    }
    return format(stateType->type(), stateType->unit(), value, stateType->name());
}

// Expects a count of nought or more, which stateText() checks before calling. 93784 seconds are 1
// day, 2 hours and 3 minutes, shown as the day and the hours.
QString ValueFormatter::durationText(qlonglong seconds)
{
    const int days = int(seconds / 86400);
    const int hours = int(seconds % 86400 / 3600);
    const int minutes = int(seconds % 3600 / 60);
    // The two largest units, the smaller left out when it is nought.
    const auto both = [](const QString &larger, const QString &smaller) {
        // The joining pattern is translatable too, so a language can order or separate the two
        // parts in its own way.
        return tr("%1 %2", "a span of time in two units").arg(larger, smaller);
    };
    // Only the next smaller unit may follow. 86700 seconds, a day and 5 minutes, have nought hours
    // and read as "1 day"; the minutes are not moved up.
    if (days > 0) {
        const QString dayText = tr("%n day(s)", nullptr, days);
        return hours > 0 ? both(dayText, tr("%n hour(s)", nullptr, hours)) : dayText;
    }
    if (hours > 0) {
        const QString hourText = tr("%n hour(s)", nullptr, hours);
        return minutes > 0 ? both(hourText, tr("%n minute(s)", nullptr, minutes)) : hourText;
    }
    if (minutes > 0)
        return tr("%n minute(s)", nullptr, minutes);
    // Reached with less than a minute left, so the count fits an int; nought reads as a count of
    // seconds as well.
    return tr("%n second(s)", nullptr, int(seconds));
}

// The result follows the order of the preferred names, and mainValueText() relies on its first
// entry. The pointers are the class's own state types, not copies, so the caller must not delete
// them.
QList<QObject *> ValueFormatter::summaryStateTypes(Thing *thing) const
{
    QList<QObject *> chosen;
    if (!thing || !thing->thingClass() || !thing->thingClass()->stateTypes())
        return chosen;
    static const char *const preferred[] = {"currentPower", "temperature", "targetTemperature", "brightness",
                                            "power", "charging", "pluggedIn", "batteryLevel"};
    const StateTypes *stateTypes = thing->thingClass()->stateTypes();
    for (const char *name : preferred) {
        // The limit is three here but two in the loop below: a thing with two or three preferred
        // states gets no filler, and one with a single preferred state gets one more.
        if (chosen.size() >= 3)
            break;
        if (StateType *stateType = stateTypes->findByName(QLatin1String(name)))
            chosen.append(stateType);
    }
    // A thing with none of those still shows something about itself.
    for (StateType *other : stateTypes->items()) {
        if (chosen.size() >= 2)
            break;
        // The contains() test keeps a preferred state that was already chosen from being listed
        // twice.
        if (!chosen.contains(other) && other->name() != QLatin1String("connected"))
            chosen.append(other);
    }
    return chosen;
}

// A null thing is harmless here: it has no summary types, so the loop that reads its states never
// runs.
QString ValueFormatter::summaryText(Thing *thing) const
{
    QStringList texts;
    for (QObject *object : summaryStateTypes(thing)) {
        // The cast is unchecked and holds because summaryStateTypes() puts nothing but StateType
        // objects in its list.
        auto *type = static_cast<StateType *>(object);
        // A state that the thing does not have yet gives an invalid variant, which stateText()
        // shows as "—", so the line keeps its place in the summary.
        const State *state = thing->states() ? thing->states()->getState(type->id()) : nullptr;
        texts.append(type->displayName() + QStringLiteral(": ") + stateText(type, state ? state->value() : QVariant()));
    }
    return texts.join(QLatin1Char('\n'));
}

QString ValueFormatter::mainValueText(Thing *thing) const
{
    const QList<QObject *> types = summaryStateTypes(thing);
    if (types.isEmpty())
        return QString();
    auto *type = static_cast<StateType *>(types.first());
    const State *state = thing->states() ? thing->states()->getState(type->id()) : nullptr;
    return stateText(type, state ? state->value() : QVariant());
}

// Goes by the ending of the name, so "temperaturesensor" and a bare "sensor" both count, in the
// order the class lists them.
QStringList ValueFormatter::sensorInterfaces(Thing *thing) const
{
    QStringList result;
    if (!thing || !thing->thingClass())
        return result;
    for (const QString &name : thing->thingClass()->interfaces()) {
        if (name.endsWith(QLatin1String("sensor")))
            result.append(name);
    }
    return result;
}

// Several keys share one heading, as "shutter" and "awning" both give "Covers", so a heading
// cannot be turned back into its interface.
QString ValueFormatter::groupName(const QString &baseInterface) const
{
    static const struct { const char *key; const char *words; } groups[] = {
        {"chargers", QT_TR_NOOP("Chargers")}, {"evcharger", QT_TR_NOOP("Chargers")},
        {"smartmeter", QT_TR_NOOP("Meters")}, {"energymeter", QT_TR_NOOP("Meters")},
        {"light", QT_TR_NOOP("Lights")}, {"thermostat", QT_TR_NOOP("Thermostats")},
        {"heating", QT_TR_NOOP("Heating")}, {"sensor", QT_TR_NOOP("Sensors")},
        {"weather", QT_TR_NOOP("Weather")}, {"electricvehicle", QT_TR_NOOP("Vehicles")},
        {"powersocket", QT_TR_NOOP("Sockets")}, {"shutter", QT_TR_NOOP("Covers")},
        {"blind", QT_TR_NOOP("Covers")}, {"awning", QT_TR_NOOP("Covers")},
        {"garagedoor", QT_TR_NOOP("Covers")}, {"button", QT_TR_NOOP("Buttons")},
        {"media", QT_TR_NOOP("Media")}, {"gateway", QT_TR_NOOP("Gateways")},
        {"irrigation", QT_TR_NOOP("Irrigation")}, {"ventilation", QT_TR_NOOP("Ventilation")},
        {"notifications", QT_TR_NOOP("Notifications")}, {"cleaningrobot", QT_TR_NOOP("Cleaning robots")},
        {"account", QT_TR_NOOP("Accounts")}, {"inputtrigger", QT_TR_NOOP("Triggers")},
        {"outputtrigger", QT_TR_NOOP("Triggers")}, {"barcodescanner", QT_TR_NOOP("Scanners")},
        {"fingerprintreader", QT_TR_NOOP("Fingerprint readers")},
        {"uncategorized", QT_TR_NOOP("Other")}, {"", QT_TR_NOOP("Other")},
    };
    for (const auto &group : groups) {
        if (baseInterface == QLatin1String(group.key))
            return tr(group.words);
    }
    // An interface without an entry is shown under its own name with a capital, untranslated:
    // "doorbell" gives "Doorbell".
    return baseInterface.left(1).toUpper() + baseInterface.mid(1);
}

// The number is compared with the Thing error values; one without words of its own still shows up
// as a number, so that it can be reported.
QString ValueFormatter::thingErrorText(int thingError, const QString &displayMessage) const
{
    if (!displayMessage.isEmpty())
        return displayMessage;
    switch (thingError) {
    case Thing::ThingErrorThingNotFound: return tr("The thing no longer exists.");
    case Thing::ThingErrorActionTypeNotFound: return tr("The thing does not know this action.");
    case Thing::ThingErrorMissingParameter: return tr("A value is missing.");
    case Thing::ThingErrorInvalidParameter: return tr("A value is not valid.");
    case Thing::ThingErrorHardwareNotAvailable: return tr("The device is not reachable.");
    case Thing::ThingErrorHardwareFailure: return tr("The device reported a failure.");
    case Thing::ThingErrorAuthenticationFailure: return tr("The device refused the login.");
    case Thing::ThingErrorTimeout: return tr("The device did not answer in time.");
    default: break;
    }
    // A reply that names no error has no words here: the request tracker
    // gives the server's own reason instead.
    if (thingError < 0)
        return QString();
    return tr("The action failed (error %1).").arg(thingError);
}

namespace {

// Reads one property from any of the three forms a value type may arrive in: an object, a script
// value or a map. A name that is missing gives an invalid variant, which the callers' conversions
// turn into an empty list or text.
QVariant valueTypeProperty(const QVariant &valueType, const char *name)
{
    if (QObject *object = valueType.value<QObject *>())
        return object->property(name);
    if (valueType.metaType() == QMetaType::fromType<QJSValue>())
        return valueType.value<QJSValue>().property(QLatin1String(name)).toVariant();
    return valueType.toMap().value(QLatin1String(name));
}

} // namespace

// Gives exactly one text per allowed value, so the row of a text is the row of its value. Unlike
// stateText(), a value without words stays as it is, with no capital added.
QStringList ValueFormatter::listedNames(const QVariant &valueType) const
{
    QStringList result;
    const QVariantList values = valueTypeProperty(valueType, "allowedValues").toList();
    const QStringList names = valueTypeProperty(valueType, "possibleValuesDisplayNames").toStringList();
    const QString name = valueTypeProperty(valueType, "name").toString();
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The display names may be fewer than the values, hence the bound check; an empty name, or
        // one that repeats the value, counts as none.
        if (i < names.size() && !names.at(i).isEmpty() && names.at(i) != values.at(i).toString()) {
            result.append(names.at(i));
            continue;
        }
        const QString words = shippedWords(name, values.at(i).toString());
        result.append(words.isEmpty() ? values.at(i).toString() : words);
    }
    return result;
}

// Returns the first match if a value is listed twice, and -1 for an unknown value as well as for
// one that is not listed.
int ValueFormatter::listedIndex(const QVariant &valueType, const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return -1;
    const QVariantList values = valueTypeProperty(valueType, "allowedValues").toList();
    // Compared as text: the server may send 1 where the list holds "1".
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values.at(i).toString() == value.toString())
            return int(i);
    }
    return -1;
}
