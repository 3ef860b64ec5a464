#ifndef WIREFIELDS_H
#define WIREFIELDS_H

#include "core/wireobject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// The readers take one object of the server either as a variant map (a
// notification, a small reply) or as the lean parser read it (the large
// replies of the first fetch, which are never turned into maps). Both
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

// A message that the lean parser read (see WireObject). Its objects are
// views: they are valid while the WireObject they came from lives.
struct WireForm
{
    using Element = simdjson::dom::element;

    // An object, or none for an element that is no object, which reads as
    // an empty one.
    struct Map
    {
        Map() = default;
        Map(simdjson::dom::object object) : object(object), valid(true) {}
        simdjson::dom::object object;
        bool valid = false;
    };

    // An array; anything else reads as the variant's list reads it (a
    // text, for one, as a list of its characters), parsed anew from that
    // list's text and kept here.
    struct List
    {
        simdjson::dom::array array;
        bool valid = false;
        std::shared_ptr<simdjson::dom::parser> converted;

        qsizetype count() const { return valid ? qsizetype(array.size()) : 0; }
        qsizetype size() const { return count(); }
        simdjson::dom::array::iterator begin() const { return valid ? array.begin() : simdjson::dom::array::iterator(); }
        simdjson::dom::array::iterator end() const { return valid ? array.end() : simdjson::dom::array::iterator(); }
    };

    static bool field(const Map &map, const QString &key, Element *value)
    {
        return map.valid && WireValues::find(map.object, key, value);
    }
    // An absent key is an invalid variant, as in a map.
    static QVariant value(const Element &element) { return WireValues::toVariant(element); }
    static QVariant value(const Map &map, const QString &key)
    {
        Element element;
        return field(map, key, &element) ? value(element) : QVariant();
    }
    static QString text(const Map &map, const QString &key)
    {
        Element element;
        if (!field(map, key, &element))
            return QString();
        std::string_view text;
        return element.get_string().get(text) == simdjson::SUCCESS ? WireValues::toString(text)
                                                                   : value(element).toString();
    }
    static QUuid uuid(const Element &element)
    {
        std::string_view text;
        if (element.get_string().get(text) == simdjson::SUCCESS)
            return QUuid::fromString(QUtf8StringView(text.data(), qsizetype(text.size())));
        return value(element).toUuid();
    }
    static QUuid uuid(const Map &map, const QString &key)
    {
        Element element;
        return field(map, key, &element) ? uuid(element) : QUuid();
    }
    static List list(const Map &map, const QString &key)
    {
        List result;
        Element element;
        if (!field(map, key, &element) || element.is_null())
            return result;
        if (element.get_array().get(result.array) == simdjson::SUCCESS) {
            result.valid = true;
            return result;
        }
        const QByteArray text = QJsonDocument(QJsonArray::fromVariantList(value(element).toList()))
                                        .toJson(QJsonDocument::Compact);
        result.converted = std::make_shared<simdjson::dom::parser>();
        Element root;
        result.valid = result.converted->parse(text.constData(), size_t(text.size())).get(root) == simdjson::SUCCESS
                && root.get_array().get(result.array) == simdjson::SUCCESS;
        return result;
    }
    static bool contains(const Map &map, const QString &key)
    {
        Element element;
        return field(map, key, &element);
    }
    static Map map(const Element &element)
    {
        simdjson::dom::object object;
        return element.get_object().get(object) == simdjson::SUCCESS ? Map(object) : Map();
    }
    static QVariantList variantList(const Map &map, const QString &key) { return value(map, key).toList(); }
};

} // namespace WireFields

#endif // WIREFIELDS_H
