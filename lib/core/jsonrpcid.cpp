#include "core/jsonrpcid.h"

#include <limits>

namespace JsonRpcId {

namespace {

bool isWhitespace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

qsizetype skipWhitespace(const QByteArray &text, qsizetype i)
{
    while (i < text.size() && isWhitespace(text.at(i)))
        ++i;
    return i;
}

bool inIntRange(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The integer at i, when the JSON number there is one: digits with an
// optional minus sign, ended by whatever may follow a value.
std::optional<int> integerAt(const QByteArray &text, qsizetype i)
{
    const bool negative = i < text.size() && text.at(i) == '-';
    if (negative)
        ++i;
    qint64 value = 0;
    qsizetype digits = 0;
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        value = value * 10 + (text.at(i) - '0');
        if (++digits > 10)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    i = skipWhitespace(text, i);
    if (i < text.size() && text.at(i) != ',' && text.at(i) != '}')
        return std::nullopt;
    if (negative)
        value = -value;
    if (!inIntRange(value))
        return std::nullopt;
    return int(value);
}

} // namespace

std::optional<int> fromValue(const QVariant &value)
{
    // QJsonDocument gives every integral number that fits as qlonglong,
    // other numbers as double.
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const qint64 id = value.toLongLong();
    if (!inIntRange(id))
        return std::nullopt;
    return int(id);
}

std::optional<int> findInText(const QByteArray &text)
{
    qsizetype i = skipWhitespace(text, 0);
    if (i >= text.size() || text.at(i) != '{')
        return std::nullopt;

    // Walks the object: strings are skipped whole, and only a string at the
    // top level that is followed by ':' is a key.
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '"') {
            const qsizetype start = i + 1;
            for (++i; i < text.size() && text.at(i) != '"'; ++i) {
                if (text.at(i) == '\\')
                    ++i;
            }
            if (i >= text.size())
                return std::nullopt;
            if (depth != 1 || text.mid(start, i - start) != "id")
                continue;
            const qsizetype colon = skipWhitespace(text, i + 1);
            if (colon < text.size() && text.at(colon) == ':')
                return integerAt(text, skipWhitespace(text, colon + 1));
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth <= 0)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace JsonRpcId
