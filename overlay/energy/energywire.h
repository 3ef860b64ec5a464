#ifndef ENERGYWIRE_H
#define ENERGYWIRE_H

#include <QDateTime>
#include <QMetaEnum>
#include <QString>
#include <QVariant>

// Small readers shared by the energy overlay's wire handling.
namespace EnergyWire {

// A map (a reply or a notification) as indented JSON, for debug logs.
QString indentedJson(const QVariantMap &map);

// Whole seconds since 1970-01-01T00:00:00 UTC as a local date-time; absent
// reads as 0 seconds.
QDateTime dateTimeFromSeconds(const QVariant &seconds);

// The value of an enum key name; -1 for a missing, empty or unknown name.
template<typename Enum>
int enumValue(const QVariant &keyName)
{
    const QByteArray key = keyName.toString().toUtf8();
    if (key.isEmpty())
        return -1;
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(key.constData(), &ok);
    return ok ? value : -1;
}

template<typename Enum>
QString enumKey(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

} // namespace EnergyWire

#endif // ENERGYWIRE_H
