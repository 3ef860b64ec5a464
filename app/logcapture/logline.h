#ifndef LOGLINE_H
#define LOGLINE_H

#include "logcapture/applogcontroller.h"

#include <optional>

// One line of the application's log file:
// "yyyy-MM-dd hh:mm:ss.zzz:<level letter>:<category>: <message>".
//
// Category and message are written with their line breaks and other control
// characters escaped, so that text from elsewhere (a thing's name from the
// server, say) cannot split one message into several lines, nor forge lines
// that the log view then reads back as messages of their own.
struct LogLine
{
    QDateTime timestamp;
    QString category;
    QString message;
    AppLogController::LogLevel level = AppLogController::LogLevelCritical;

    // The line with its trailing line feed.
    static QString format(const QDateTime &timestamp, const QString &category, const QString &message,
                          AppLogController::LogLevel level);
    // Reads a line written by format(); nothing for lines that are no log line.
    // The message keeps the blank that follows the category's colon.
    static std::optional<LogLine> parse(const QString &line);

    static QString escape(const QString &text);
    static QString unescape(const QString &text);
};

#endif // LOGLINE_H
