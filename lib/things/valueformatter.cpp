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

QString ValueFormatter::format(const QString &type, int unit, const QVariant &value, const QString &name) const
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("—");
    if (type.compare(QLatin1String("bool"), Qt::CaseInsensitive) == 0) {
        const bool on = value.toBool();
        if (name == QLatin1String("power") || name == QLatin1String("heatingOn"))
            return on ? tr("On") : tr("Off");
        return on ? tr("Yes") : tr("No");
    }
    const auto typedUnit = static_cast<Types::Unit>(unit);
    const QVariant uiValue = Types::instance()->toUiValue(value, typedUnit);
    // "m" alone reads as metres.
    const QString unitText = typedUnit == Types::UnitMinutes ? tr("min") : Types::instance()->toUiUnit(typedUnit);
    QString text;
    bool isNumber = false;
    switch (uiValue.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
        isNumber = true;
        break;
    default:
        break;
    }
    if (isNumber) {
        const double number = uiValue.toDouble();
        // Whole numbers without decimals; fewer decimals the larger the value.
        const int digits = std::floor(number) == number ? 0 : std::abs(number) >= 100 ? 0 : std::abs(number) >= 10 ? 1 : 2;
        text = QLocale().toString(number, 'f', digits);
    } else {
        text = uiValue.toString();
    }
    return unitText.isEmpty() ? text : text + QLatin1Char(' ') + unitText;
}

QString ValueFormatter::stateText(StateType *stateType, const QVariant &value) const
{
    if (!stateType)
        return QStringLiteral("—");
    // Listed values read as the words the type gives them, where it gives
    // some for that value.
    if (value.isValid() && !value.isNull() && !stateType->possibleValuesDisplayNames().isEmpty()) {
        const QString words = stateType->localizedValue(value);
        if (!words.isEmpty())
            return words;
    }
    // A listed value without words is a word of the server's ("idle"): it
    // starts with a capital like every other value shown.
    if (value.typeId() == QMetaType::QString && stateType->possibleValues().contains(value)) {
        QString text = value.toString();
        if (!text.isEmpty())
            text[0] = text.at(0).toUpper();
        return text;
    }
    // Servers give a thing's uptime in seconds without naming the unit.
    if (stateType->name() == QLatin1String("uptime") && stateType->unit() == Types::UnitNone
            && value.canConvert<qlonglong>()) {
        bool isNumber = false;
        const qlonglong seconds = value.toLongLong(&isNumber);
        if (isNumber && seconds >= 0)
            return durationText(seconds);
    }
    return format(stateType->type(), stateType->unit(), value, stateType->name());
}

QString ValueFormatter::durationText(qlonglong seconds)
{
    const qlonglong days = seconds / 86400;
    const qlonglong hours = seconds % 86400 / 3600;
    const qlonglong minutes = seconds % 3600 / 60;
    if (days > 0)
        return hours > 0 ? tr("%1 d %2 h").arg(days).arg(hours) : tr("%1 d").arg(days);
    if (hours > 0)
        return minutes > 0 ? tr("%1 h %2 min").arg(hours).arg(minutes) : tr("%1 h").arg(hours);
    if (minutes > 0)
        return tr("%1 min").arg(minutes);
    return tr("%1 s").arg(seconds);
}

QList<QObject *> ValueFormatter::summaryStateTypes(Thing *thing) const
{
    QList<QObject *> chosen;
    if (!thing || !thing->thingClass() || !thing->thingClass()->stateTypes())
        return chosen;
    static const char *const preferred[] = {"currentPower", "temperature", "targetTemperature", "brightness",
                                            "power", "charging", "pluggedIn", "batteryLevel"};
    const StateTypes *stateTypes = thing->thingClass()->stateTypes();
    for (const char *name : preferred) {
        if (chosen.size() >= 3)
            break;
        if (StateType *stateType = stateTypes->findByName(QLatin1String(name)))
            chosen.append(stateType);
    }
    // A thing with none of those still shows something about itself.
    for (StateType *other : stateTypes->items()) {
        if (chosen.size() >= 2)
            break;
        if (!chosen.contains(other) && other->name() != QLatin1String("connected"))
            chosen.append(other);
    }
    return chosen;
}

QString ValueFormatter::summaryText(Thing *thing) const
{
    QStringList texts;
    for (QObject *object : summaryStateTypes(thing)) {
        auto *type = static_cast<StateType *>(object);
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
        {"uncategorized", QT_TR_NOOP("Other")}, {"", QT_TR_NOOP("Other")},
    };
    for (const auto &group : groups) {
        if (baseInterface == QLatin1String(group.key))
            return tr(group.words);
    }
    return baseInterface.left(1).toUpper() + baseInterface.mid(1);
}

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

QVariant valueTypeProperty(const QVariant &valueType, const char *name)
{
    if (QObject *object = valueType.value<QObject *>())
        return object->property(name);
    if (valueType.metaType() == QMetaType::fromType<QJSValue>())
        return valueType.value<QJSValue>().property(QLatin1String(name)).toVariant();
    return valueType.toMap().value(QLatin1String(name));
}

} // namespace

QStringList ValueFormatter::listedNames(const QVariant &valueType) const
{
    QStringList result;
    const QVariantList values = valueTypeProperty(valueType, "allowedValues").toList();
    const QStringList names = valueTypeProperty(valueType, "possibleValuesDisplayNames").toStringList();
    for (qsizetype i = 0; i < values.size(); ++i)
        result.append(i < names.size() && !names.at(i).isEmpty() ? names.at(i) : values.at(i).toString());
    return result;
}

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
