#ifndef MONOTONICCLOCK_H
#define MONOTONICCLOCK_H

#include <QObject>

// A clock that only ever runs forward, whatever happens to the wall clock of
// this device: the server's clock is kept as its last reading plus the time
// this clock has run since. The real one is PlatformMonotonicClock; tests
// give one they move by hand.
class MonotonicClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Milliseconds since a moment of the clock's own choosing.
    virtual qint64 elapsed() const = 0;
};

#endif // MONOTONICCLOCK_H
