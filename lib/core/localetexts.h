#ifndef LOCALETEXTS_H
#define LOCALETEXTS_H

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Times and dates as the user's locale writes them, in the short forms the
// pages need and QLocale has no format for: a clock time without seconds
// (12- or 24-hour as the locale has it) and a day without its year. Empty
// for an invalid value.
QString shortTimeText(const QTime &time);
QString dayMonthText(const QDate &date);
// The locale's short date and time, without seconds.
QString shortDateTimeText(const QDateTime &moment);
// The locale's short time format without seconds, for callers that format
// many times at once.
QString shortTimeFormat();
QString dayMonthFormat();

#endif // LOCALETEXTS_H
