/*
 * Reads a JSON message with simdjson and converts its values to Qt types. parse() and at() hand
 * out objects that share one parsed document, and the simdjson elements are mere views into it, so
 * they depend on that shared ownership. The conversions to variants all run through one pair of
 * functions that call each other and count their values on a WorkStop.
 */
#include "core/wireobject.h"

#include "core/workstop.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <string>

using simdjson::dom::element_type;

WireObject WireObject::parse(const QByteArray &text)
{
    auto document = std::make_shared<simdjson::dom::document>();
    simdjson::dom::element root;
    // The parser reads a little past the end: a text with that much room
    // left in its block is read where it is, any other is copied first.
    const bool padded = text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    {
        simdjson::dom::parser parser;
        if (parser.parse_into_document(*document, reinterpret_cast<const uint8_t *>(text.constData()),
                                       size_t(text.size()), !padded)
                    .get(root)
            != simdjson::SUCCESS)
            return WireObject();
    }
    WireObject object;
    // Valid JSON with an array or a plain value at the top ends here as an invalid object.
    if (root.get_object().get(object.m_object) != simdjson::SUCCESS)
        return WireObject();
    // m_object points into the document. Moving the shared pointer leaves the document at its
    // address, so the view stays valid. The document holds its own copy of the strings, so text
    // need not outlive this call.
    object.m_document = std::move(document);
    return object;
}

// The element must come from this object's document, because that is the one the result keeps
// alive.
WireObject WireObject::at(simdjson::dom::element element) const
{
    WireObject object;
    if (!isValid() || element.get_object().get(object.m_object) != simdjson::SUCCESS)
        return WireObject();
    object.m_document = m_document;
    return object;
}

QVariantMap WireObject::toVariantMap() const
{
    return isValid() ? WireValues::toMap(m_object) : QVariantMap();
}

QByteArray WireObject::toJson() const
{
    // An invalid object still gives text that parses as a JSON object.
    if (!isValid())
        return QByteArrayLiteral("{}");
    const std::string text = simdjson::to_string(m_object);
    return QByteArray(text.data(), qsizetype(text.size()));
}

namespace {

QVariant toVariant(simdjson::dom::element element, WorkStop &stop);

QVariantMap toMap(simdjson::dom::object object, WorkStop &stop)
{
    QVariantMap map;
    for (const simdjson::dom::key_value_pair field : object) {
        // Once stop has said so it keeps saying so, which makes the enclosing levels end at their
        // next entry as well. What was gathered so far is returned.
        if (stop.next())
            break;
        // insert() replaces an earlier value, so the last of two equal keys wins, as in find().
        map.insert(WireValues::toString(field.key), toVariant(field.value, stop));
    }
    return map;
}

QVariant toVariant(simdjson::dom::element element, WorkStop &stop)
{
    switch (element.type()) {
    case element_type::OBJECT:
        return toMap(simdjson::dom::object(element), stop);
    case element_type::ARRAY: {
        const simdjson::dom::array array(element);
        QVariantList list;
        list.reserve(qsizetype(array.size()));
        for (const simdjson::dom::element entry : array) {
            if (stop.next())
                break;
            list.append(toVariant(entry, stop));
        }
        return list;
    }
    case element_type::STRING:
        return WireValues::toString(std::string_view(element));
    case element_type::INT64:
        return qlonglong(int64_t(element));
    case element_type::UINT64:
        // Beyond the signed range QJsonDocument keeps a double.
        return double(uint64_t(element));
    case element_type::DOUBLE: {
        // QJsonDocument keeps a whole number as an integer however it was
        // written ("20.0", "1e3"), when it fits.
        const double value = double(element);
        // The upper bound is exclusive: 2^63 exists as a double but not as a qlonglong, and
        // casting it would be undefined. The lower bound, -2^63, still fits.
        if (std::trunc(value) == value && value >= -9223372036854775808.0 && value < 9223372036854775808.0)
            return qlonglong(value);
        return value;
    }
    case element_type::BOOL:
        return bool(element);
    case element_type::NULL_VALUE:
        // A valid variant that holds a null pointer, so a JSON null can be told from the invalid
        // QVariant of an absent map entry.
        return QVariant::fromValue(nullptr);
    }
    return QVariant();
}

} // namespace

QVariant WireValues::toVariant(simdjson::dom::element element)
{
    // Without a flag next() never returns true, so the result is whole.
    WorkStop never;
    return ::toVariant(element, never);
}

QVariantMap WireValues::toMap(simdjson::dom::object object)
{
    WorkStop never;
    return ::toMap(object, never);
}

QVariantMap WireValues::toMap(simdjson::dom::object object, WorkStop &stop)
{
    // The leading :: is needed: a bare toMap would find this very function and call itself without
    // end.
    return ::toMap(object, stop);
}

QString WireValues::toString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

namespace {

// Whether the field's UTF-8 bytes spell the ASCII key.
bool sameAsciiKey(std::string_view field, QStringView key)
{
    if (field.size() != size_t(key.size()))
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        // Going through uchar keeps bytes from 0x80 up from being sign-extended where char is
        // signed. They then match no ASCII character.
        if (char16_t(uchar(field[size_t(i)])) != key.at(i).unicode())
            return false;
    }
    return true;
}

} // namespace

bool WireValues::find(simdjson::dom::object object, QStringView key, simdjson::dom::element *value)
{
    // The keys asked for are ASCII names, which UTF-8 keeps byte for byte;
    // any other key is compared as text.
    const bool ascii = std::all_of(key.begin(), key.end(), [](QChar character) { return character.unicode() < 0x80; });
    bool found = false;
    // The loop goes on after a match so that a later duplicate overwrites *value. When the key is
    // absent, *value is left untouched.
    for (auto field = object.begin(); field != object.end(); ++field) {
        if (ascii ? sameAsciiKey(field.key(), key) : toString(field.key()) == key) {
            *value = field.value();
            found = true;
        }
    }
    return found;
}
