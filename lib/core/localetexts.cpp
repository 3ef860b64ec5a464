#include "core/localetexts.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Some locales' short formats carry seconds (the C locale's do).
QString withoutSeconds(QString format)
{
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    return format.remove(seconds);
}

} // namespace

QString shortTimeFormat()
{
    return withoutSeconds(QLocale().timeFormat(QLocale::ShortFormat));
}

QString dayMonthFormat()
{
    // The year stands first ("yy. M. d.") or last ("dd.MM.yy", "M/d/yy"):
    // it goes with the separators between it and the rest.
    static const QRegularExpression leadingYear(QStringLiteral("^y+[^dM]*"));
    static const QRegularExpression trailingYear(QStringLiteral("[^dM]*y+$"));
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.remove(leadingYear).remove(trailingYear);
    return format;
}

QString shortTimeText(const QTime &time)
{
    return time.isValid() ? QLocale().toString(time, shortTimeFormat()) : QString();
}

QString dayMonthText(const QDate &date)
{
    return date.isValid() ? QLocale().toString(date, dayMonthFormat()) : QString();
}

QString shortDateTimeText(const QDateTime &moment)
{
    return moment.isValid()
            ? QLocale().toString(moment, withoutSeconds(QLocale().dateTimeFormat(QLocale::ShortFormat)))
            : QString();
}
