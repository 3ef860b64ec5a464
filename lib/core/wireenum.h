#ifndef WIREENUM_H
#define WIREENUM_H

#include <QHash>
#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <type_traits>

// Enum values travel on the wire as their key names. Keys are compared
// exactly (case-sensitive, no scope prefix).
namespace WireEnum {

namespace detail {

// Built once per enum: readers look a key up for every item a reply lists.
template<typename Enum>
const QHash<QString, int> &valuesByKey()
{
    static const QHash<QString, int> values = [] {
        const QMetaEnum metaEnum = QMetaEnum::fromType<Enum>();
        QHash<QString, int> result;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            result.insert(QString::fromLatin1(metaEnum.key(i)), metaEnum.value(i));
        return result;
    }();
    return values;
}

} // namespace detail

// The value of that key; -1, which no enum of the wire uses, when the text
// is no key of the enum. -1 must be a value of the enum: it has a fixed
// signed underlying type ("enum X : int") or a negative value of its own.
template<typename Enum>
Enum fromKey(const QString &key)
{
    static_assert(std::is_signed_v<std::underlying_type_t<Enum>>,
                  "WireEnum::fromKey needs an enum that can hold -1: declare it as enum X : int");
    return static_cast<Enum>(detail::valuesByKey<Enum>().value(key, -1));
}

// The value of that key, or the enum's first value for any other text.
template<typename Enum>
Enum fromKeyOrFirst(const QString &key)
{
    const Enum value = fromKey<Enum>(key);
    return static_cast<int>(value) == -1 ? static_cast<Enum>(QMetaEnum::fromType<Enum>().value(0)) : value;
}

// Empty for a value that has no key.
template<typename Enum>
QString toKey(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

// Flags travel as the list of their keys, in the enum's order. A key whose
// value spans several bits is listed only when all of them are set, and a
// key of value 0 only for the empty set.
template<typename Flags>
QStringList toKeys(Flags flags)
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<Flags>();
    const int value = static_cast<int>(flags.toInt());
    QStringList keys;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const int keyValue = metaEnum.value(i);
        if (keyValue == 0 ? value == 0 : (value & keyValue) == keyValue)
            keys.append(QString::fromLatin1(metaEnum.key(i)));
    }
    return keys;
}

// The union of the listed keys. Texts that are no key are skipped, and so
// are "A|B" combinations, which QMetaEnum::keysToValue() would take.
template<typename Flags>
Flags fromKeys(const QStringList &keys)
{
    const QHash<QString, int> &values = detail::valuesByKey<Flags>();
    typename Flags::Int value = 0;
    for (const QString &key : keys)
        value |= static_cast<typename Flags::Int>(values.value(key, 0));
    return Flags::fromInt(value);
}

} // namespace WireEnum

#endif // WIREENUM_H
