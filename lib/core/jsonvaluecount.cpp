#include "core/jsonvaluecount.h"

#include <cstring>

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
