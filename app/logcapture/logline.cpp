/*
 * Turns log messages into single lines of text and back. format() escapes category and message
 * before joining the fields with colons; parse() splits at the colons and undoes the escaping, so
 * unescape() has to know every sequence that escape() writes.
 */
#include "logcapture/logline.h"

namespace {

// Contains two colons, so a timestamp takes up three of the parts that parse() splits.
const QString timestampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

QChar levelLetter(AppLogController::LogLevel level)
{
    switch (level) {
    case AppLogController::LogLevelWarning:
        return QLatin1Char('W');
    case AppLogController::LogLevelInfo:
        return QLatin1Char('I');
    case AppLogController::LogLevelDebug:
        return QLatin1Char('D');
    case AppLogController::LogLevelCritical:
        break;
    }
    return QLatin1Char('C');
}

AppLogController::LogLevel levelFromLetter(const QString &letter)
{
    if (letter == QLatin1String("W"))
        return AppLogController::LogLevelWarning;
    if (letter == QLatin1String("I"))
        return AppLogController::LogLevelInfo;
    if (letter == QLatin1String("D"))
        return AppLogController::LogLevelDebug;
    // Any other letter reads as critical, the counterpart of the fallback in levelLetter().
    return AppLogController::LogLevelCritical;
}

bool needsHexEscape(QChar c)
{
    // The two separators are not in Qt's control category, so they are named one by one.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
}

} // namespace

QString LogLine::format(const QDateTime &timestamp, const QString &category, const QString &message,
                        AppLogController::LogLevel level)
{
    // One arg() call fills in all four values, so a "%1" inside a message is not taken for a
    // placeholder.
    return QStringLiteral("%1:%2:%3: %4\n")
            .arg(timestamp.toString(timestampFormat), levelLetter(level), escape(category), escape(message));
}

std::optional<LogLine> LogLine::parse(const QString &line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char(':'));
    if (parts.count() < 6)
        return std::nullopt;

    LogLine result;
    // "2024-01-02 10:11:12.345:W:Net: a:b" splits into "2024-01-02 10", "11", "12.345", "W",
    // "Net", " a" and "b". The first three are joined again as the time, and all from the sixth on
    // as the message " a:b".
    result.timestamp = QDateTime::fromString(parts.mid(0, 3).join(QLatin1Char(':')), timestampFormat);
    result.level = levelFromLetter(parts.at(3));
    result.category = unescape(parts.at(4));
    result.message = unescape(parts.mid(5).join(QLatin1Char(':')));
    return result;
}

QString LogLine::escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // Doubling the backslash keeps the text reversible: a typed backslash and "n" become two
        // backslashes and "n", which unescape() does not mistake for a line feed.
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (needsHexEscape(c))
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString LogLine::unescape(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            plain += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('\\')) {
            plain += QLatin1Char('\\');
            ++i;
        } else if (next == QLatin1Char('n')) {
            plain += QLatin1Char('\n');
            ++i;
        } else if (next == QLatin1Char('r')) {
            plain += QLatin1Char('\r');
            ++i;
        } else if (next == QLatin1Char('t')) {
            plain += QLatin1Char('\t');
            ++i;
        } else if (next == QLatin1Char('u') && i + 6 <= text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                plain += QChar(code);
                // Five here and one from the loop step over all six characters.
                i += 5;
            } else {
                plain += c;
            }
        } else {
            // Not written by escape(): keep the text as it stands.
            plain += c;
        }
    }
    return plain;
}
