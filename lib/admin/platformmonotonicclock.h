#ifndef PLATFORMMONOTONICCLOCK_H
#define PLATFORMMONOTONICCLOCK_H

#include "admin/monotonicclock.h"

#include <QElapsedTimer>

// The system's monotonic clock, counted from the object's creation.
class PlatformMonotonicClock : public MonotonicClock
{
    Q_OBJECT

public:
    explicit PlatformMonotonicClock(QObject *parent = nullptr);

    qint64 elapsed() const override;

private:
    QElapsedTimer m_timer;
};

#endif // PLATFORMMONOTONICCLOCK_H
