#ifndef WIREENUM_H
#define WIREENUM_H

#include <QHash>
#include <QMetaEnum>
#include <QString>

// Enum values travel on the wire as their key names. Keys are compared
// exactly (case-sensitive, no scope prefix).
namespace WireEnum {

// The value of that key; -1, which no enum of the wire uses, when the text
// is no key of the enum.
template<typename Enum>
Enum fromKey(const QString &key)
{
    // Built once per enum: readers look a key up for every item a reply lists.
    static const QHash<QString, int> values = [] {
        const QMetaEnum metaEnum = QMetaEnum::fromType<Enum>();
        QHash<QString, int> result;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            result.insert(QString::fromLatin1(metaEnum.key(i)), metaEnum.value(i));
        return result;
    }();
    return static_cast<Enum>(values.value(key, -1));
}

// The value of that key, or the enum's first value for any other text.
template<typename Enum>
Enum fromKeyOrFirst(const QString &key)
{
    const Enum value = fromKey<Enum>(key);
    return static_cast<int>(value) == -1 ? static_cast<Enum>(QMetaEnum::fromType<Enum>().value(0)) : value;
}

template<typename Enum>
QString toKey(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

} // namespace WireEnum

#endif // WIREENUM_H
