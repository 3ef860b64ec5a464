#include "core/displayablename.h"

namespace {

bool isDirectionMark(char16_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
            || (code >= 0x2066 && code <= 0x2069);
}

// Zero-width spaces and joiners, the word joiner and the invisible
// operators, the byte-order mark, the Mongolian vowel separator and the
// soft hyphen: all take no room on the screen.
bool isInvisible(char16_t code)
{
    return (code >= 0x200B && code <= 0x200D) || (code >= 0x2060 && code <= 0x2064) || code == 0xFEFF
            || code == 0x180E || code == 0x00AD;
}

} // namespace

QString displayableName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || isDirectionMark(code) || isInvisible(code))
            continue;
        shown.append(c);
    }
    return shown;
}
