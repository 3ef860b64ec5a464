#ifndef WIREFIELDS_H
#define WIREFIELDS_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The readers take one object of the server either as a variant map (a
// notification, a small reply) or as the parsed JSON object itself (the
// large replies of the first fetch, which are never turned into maps). Both
// forms read alike through these fields: a value is the variant that the
// variant map would hold for it, and every conversion is that variant's, so
// a reader gives the same object from either form. Only the common cases
// (text as text, a uuid as text) skip the variant.
namespace WireFields {

struct VariantForm
{
    using Map = QVariantMap;
    using List = QVariantList;
    using Element = QVariant;

    static QVariant value(const Map &map, const QString &key) { return map.value(key); }
    static QString text(const Map &map, const QString &key) { return map.value(key).toString(); }
    static QUuid uuid(const Map &map, const QString &key) { return map.value(key).toUuid(); }
    static List list(const Map &map, const QString &key) { return map.value(key).toList(); }
    static bool contains(const Map &map, const QString &key) { return map.contains(key); }
    static Map map(const Element &element) { return element.toMap(); }
    static QVariant value(const Element &element) { return element; }
    static QUuid uuid(const Element &element) { return element.toUuid(); }
    static QVariantList variantList(const Map &map, const QString &key) { return list(map, key); }
};

struct JsonForm
{
    using Map = QJsonObject;
    using List = QJsonArray;
    using Element = QJsonValue;

    // An absent key is an invalid variant, as in a map.
    static QVariant value(const Element &element)
    {
        return element.isUndefined() ? QVariant() : element.toVariant();
    }
    static QVariant value(const Map &map, const QString &key) { return value(map.value(key)); }
    static QString text(const Map &map, const QString &key)
    {
        const QJsonValue field = map.value(key);
        return field.isString() ? field.toString() : value(field).toString();
    }
    static QUuid uuid(const Element &element)
    {
        return element.isString() ? QUuid::fromString(element.toString()) : value(element).toUuid();
    }
    static QUuid uuid(const Map &map, const QString &key) { return uuid(map.value(key)); }
    // Anything but an array reads as the variant's list reads it: a text,
    // for one, as a list of its characters.
    static List list(const Map &map, const QString &key)
    {
        const QJsonValue field = map.value(key);
        if (field.isArray() || field.isUndefined() || field.isNull())
            return field.toArray();
        return QJsonArray::fromVariantList(value(field).toList());
    }
    static bool contains(const Map &map, const QString &key) { return map.contains(key); }
    static Map map(const Element &element) { return element.toObject(); }
    static QVariantList variantList(const Map &map, const QString &key) { return value(map, key).toList(); }
};

} // namespace WireFields

#endif // WIREFIELDS_H
