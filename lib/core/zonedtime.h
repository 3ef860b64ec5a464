#ifndef ZONEDTIME_H
#define ZONEDTIME_H

#include <QDateTime>
#include <QString>

// A moment as this device's clock shows it, in the user's locale, with the
// zone named ("1/5/26 8:30 AM (CEST)"): servers and their clients may sit
// in different zones, so a bare time leaves the reader guessing whose it is.
// Empty for an invalid moment.
QString zonedDateTimeText(const QDateTime &moment);

#endif // ZONEDTIME_H
