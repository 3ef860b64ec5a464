#include "core/jsonvaluecount.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The closing quote of the string whose opening quote is at open; the last
// byte of the text when it has none.
const char *closingQuote(const char *open, const char *end)
{
    const char *p = open + 1;
    while (p < end) {
        const char *quote = static_cast<const char *>(memchr(p, '"', size_t(end - p)));
        if (!quote)
            return end - 1;
        // Escaped when an odd number of backslashes stand before it; the
        // opening quote stops the look back.
        const char *escapes = quote;
        while (escapes[-1] == '\\')
            --escapes;
        if ((quote - escapes) % 2 == 0)
            return quote;
        p = quote + 1;
    }
    return end - 1;
}

} // namespace

qsizetype JsonValueCount::count(const QByteArray &json, qsizetype limit)
{
    // Each value is counted where it begins: the first of an array or
    // object right after its opening bracket, each further one at the comma
    // before it (a member with its name, so that the value after the colon
    // counts no more). The text itself begins like the first value of a
    // container.
    qsizetype values = 0;
    bool first = true;
    const char *const end = json.constData() + json.size();
    for (const char *p = json.constData(); p < end && values <= limit; ++p) {
        switch (*p) {
        case ' ':
        case '\n':
        case '\r':
        case '\t':
            continue;
        case ',':
            ++values;
            continue;
        case ']':
        case '}':
            first = false;
            continue;
        case '[':
        case '{':
            if (first)
                ++values;
            first = true;
            continue;
        case '"':
            p = closingQuote(p, end);
            break;
        default:
            break;
        }
        if (first) {
            ++values;
            first = false;
        }
    }
    return values;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A name as the parser reads it, the escapes of its text undone, as far as
// the names asked for, which are ASCII, can be written with them: any other
// character stands as a byte that no such name has.
std::string unescaped(std::string_view raw)
{
    constexpr char notAscii = '\x80';
    std::string name;
    name.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            name += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        static constexpr std::string_view from = "\"\\/bfnrt";
        static constexpr std::string_view to = "\"\\/\b\f\n\r\t";
        if (const size_t at = from.find(escaped); at != std::string_view::npos) {
            name += to[at];
            continue;
        }
        int code = escaped == 'u' && i + 4 < raw.size() ? 0 : -1;
        for (size_t digit = 1; digit <= 4 && code >= 0; ++digit)
            code = hexDigit(raw[i + digit]) < 0 ? -1 : code * 16 + hexDigit(raw[i + digit]);
        name += code >= 0 && code < 0x80 ? char(code) : notAscii;
        if (code >= 0)
            i += 4;
    }
    return name;
}

// Walks a JSON text without checking it, the way count() reads it.
class Walk
{
public:
    explicit Walk(const QByteArray &json)
        : m_p(json.constData())
        , m_end(json.constData() + json.size())
    {
    }

    // Whether c comes next, after any blanks; steps over it when it does.
    bool take(char c)
    {
        if (!comes(c))
            return false;
        ++m_p;
        return true;
    }

    bool comes(char c)
    {
        while (m_p < m_end && isBlank(*m_p))
            ++m_p;
        return m_p < m_end && *m_p == c;
    }

    // The name of a member, its colon read too.
    bool name(std::string *name)
    {
        if (!comes('"'))
            return false;
        const char *open = m_p;
        m_p = closingQuote(open, m_end) + 1;
        const std::string_view raw(open + 1, size_t(std::max<qsizetype>(0, m_p - open - 2)));
        *name = raw.find('\\') == std::string_view::npos ? std::string(raw) : unescaped(raw);
        return take(':');
    }

    // Steps over a value; the entries of an array are counted into entries,
    // anything else has none.
    bool value(qsizetype *entries)
    {
        *entries = 0;
        if (comes('"')) {
            m_p = closingQuote(m_p, m_end) + 1;
            return true;
        }
        if (m_p >= m_end)
            return false;
        const char opening = *m_p;
        if (opening != '[' && opening != '{') {
            // A number, true, false or null.
            while (m_p < m_end && !isBlank(*m_p) && *m_p != ',' && *m_p != '}' && *m_p != ']')
                ++m_p;
            return true;
        }
        int depth = 0;
        qsizetype commas = 0;
        bool empty = true;
        for (; m_p < m_end; ++m_p) {
            switch (*m_p) {
            case '"':
                m_p = closingQuote(m_p, m_end);
                empty = false;
                break;
            case '[':
            case '{':
                empty = empty && depth == 0;
                ++depth;
                break;
            case ']':
            case '}':
                if (--depth > 0)
                    break;
                ++m_p;
                if (opening == '[' && !empty)
                    *entries = commas + 1;
                return true;
            case ',':
                commas += depth == 1 ? 1 : 0;
                break;
            default:
                empty = empty && isBlank(*m_p);
                break;
            }
        }
        return false;
    }

private:
    const char *m_p;
    const char *const m_end;
};

} // namespace

qsizetype JsonValueCount::paramsListLength(const QByteArray &json, const QList<const char *> &keys)
{
    // Of each key the length of its last array; without keys, the sum of
    // every array's.
    QList<qsizetype> lengths(std::max<qsizetype>(keys.size(), 1), 0);
    bool notification = false;
    Walk walk(json);
    if (!walk.take('{') || walk.take('}'))
        return 0;
    do {
        std::string name;
        qsizetype entries = 0;
        if (!walk.name(&name))
            return 0;
        notification = notification || name == "notification";
        if (name == "params")
            lengths.fill(0);
        if (name != "params" || !walk.take('{')) {
            if (!walk.value(&entries))
                return 0;
            continue;
        }
        if (walk.take('}'))
            continue;
        do {
            if (!walk.name(&name) || !walk.value(&entries))
                return 0;
            if (keys.isEmpty())
                lengths[0] += entries;
            for (qsizetype i = 0; i < keys.size(); ++i) {
                if (name == keys.at(i))
                    lengths[i] = entries;
            }
        } while (walk.take(','));
        if (!walk.take('}'))
            return 0;
    } while (walk.take(','));
    if (notification)
        return 0;
    qsizetype listed = 0;
    for (const qsizetype length : qAsConst(lengths))
        listed += length;
    return listed;
}
