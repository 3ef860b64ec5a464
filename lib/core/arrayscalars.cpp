/*
 * Walks the text once with a stack of open brackets and adds one at the first character of each
 * scalar whose innermost bracket is an array. That character marks the element as begun and a
 * comma clears the mark, so the rest of the scalar adds nothing.
 */
#include "core/arrayscalars.h"

#include <vector>

namespace {

struct Frame
{
    bool isArray = false;
    // An element has begun since the array opened or since its last comma.
    bool inElement = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

qsizetype ArrayScalars::count(const QByteArray &json, qsizetype limit)
{
    std::vector<Frame> frames;
    qsizetype scalars = 0;
    const char *const end = json.constData() + json.size();
    for (const char *p = json.constData(); p < end && scalars <= limit; ++p) {
        const char c = *p;
        if (isBlank(c))
            continue;
        Frame *top = frames.empty() ? nullptr : &frames.back();
        switch (c) {
        case '[':
        case '{':
            // A nested container fills its place uncounted: [1,[2,3],{"a":4}] gives 3, as 4 stands
            // in an object.
            if (top)
                top->inElement = true;
            frames.push_back(Frame{c == '[', false});
            continue;
        case ']':
        case '}':
            if (top)
                frames.pop_back();
            continue;
        case ',':
            if (top)
                top->inElement = false;
            continue;
        case ':':
            continue;
        default:
            break;
        }
        // The first character of a scalar, or one within it.
        if (top && top->isArray && !top->inElement)
            ++scalars;
        if (top)
            top->inElement = true;
        if (c == '"') {
            // Brackets and commas inside a string must not touch the frames; an escaped quote does
            // not end it.
            for (++p; p < end && *p != '"'; ++p) {
                if (*p == '\\')
                    ++p;
            }
        }
    }
    return scalars;
}
