#ifndef WIREOBJECT_H
#define WIREOBJECT_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

#include <simdjson.h>

#include <memory>
#include <string_view>

class WorkStop;

// The top-level object of a message as the lean JSON parser reads it, for
// the large replies of a first fetch, which are read once into objects. It
// parses them many times faster than QJsonDocument, into a tape of the
// values instead of a container per object, and touches less than half the
// memory (each page of which costs a first touch). It shares the parsed
// message: copies are cheap, and the values read through it stay valid
// while any copy lives.
class WireObject
{
public:
    WireObject() = default;

    // Invalid when the text is no JSON object, or one that the lean parser
    // refuses where QJsonDocument might not (a number beyond 64 bits, say):
    // the caller then reads it the usual way.
    static WireObject parse(const QByteArray &text);

    bool isValid() const { return m_document != nullptr; }
    simdjson::dom::object object() const { return m_object; }
    // The same message with the object at that element as its top; invalid
    // when the element is no object.
    WireObject at(simdjson::dom::element element) const;

    QVariantMap toVariantMap() const;
    // Compact JSON text.
    QByteArray toJson() const;

private:
    // Only the document: the parser's own buffers, as large as the text's
    // structure, go as soon as it is read.
    std::shared_ptr<simdjson::dom::document> m_document;
    simdjson::dom::object m_object;
};

Q_DECLARE_METATYPE(WireObject)

// Reading values of a message that the lean parser read, to the same result
// as reading them from a QJsonDocument of the same text.
namespace WireValues {

// As QJsonValue::toVariant(): whole numbers that fit 64 bits signed as
// qlonglong (also when written with a fraction or an exponent), every other
// number as double, null as nullptr, arrays and objects as variant lists and
// maps.
QVariant toVariant(simdjson::dom::element element);
QVariantMap toMap(simdjson::dom::object object);
// The same, ended early with part of the map once stop says so: the caller
// asks stop whether the map is whole.
QVariantMap toMap(simdjson::dom::object object, WorkStop &stop);
QString toString(std::string_view text);
// The value of the key in the object; of a key given twice the last, as a
// QJsonObject keeps it. False when the key is absent.
bool find(simdjson::dom::object object, QStringView key, simdjson::dom::element *value);

} // namespace WireValues

#endif // WIREOBJECT_H
