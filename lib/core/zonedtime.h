#ifndef ZONEDTIME_H
#define ZONEDTIME_H

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

// A moment as this device's clock shows it, in the user's locale, with the
// zone named ("1/5/26 8:30 AM (CEST)"): servers and their clients may sit
// in different zones, so a bare time leaves the reader guessing whose it is.
// Empty for an invalid moment.
QString zonedDateTimeText(const QDateTime &moment);
// A time of day on the clock of that zone, named as of today ("7:30 AM
// (EST)"): the abbreviation follows summer time. Empty for an invalid time.
QString zonedTimeOfDayText(const QTime &time, const QTimeZone &zone);
// The zone's name at that moment as the texts above name it: its
// abbreviation, else its offset.
QString zoneNameAt(const QDateTime &moment);

#endif // ZONEDTIME_H
