/*
 * Adds the two ids of an input end to the shared watcher, each with its own change signal, and
 * supplies the lookup that the base calls on every read.
 */
#ifndef IOINPUTCONNECTIONWATCHER_H
#define IOINPUTCONNECTIONWATCHER_H

#include "types/ioconnectionwatcher.h"

#include <QUuid>

// Follows the IO connection whose input is one state of one thing.
class IOInputConnectionWatcher : public IOConnectionWatcher
{
    Q_OBJECT
    Q_PROPERTY(QUuid inputThingId READ inputThingId WRITE setInputThingId NOTIFY inputThingIdChanged)
    Q_PROPERTY(QUuid inputStateTypeId READ inputStateTypeId WRITE setInputStateTypeId NOTIFY inputStateTypeIdChanged)

public:
    explicit IOInputConnectionWatcher(QObject *parent = nullptr);

    QUuid inputThingId() const;
    void setInputThingId(const QUuid &inputThingId);

    QUuid inputStateTypeId() const;
    void setInputStateTypeId(const QUuid &inputStateTypeId);

signals:
    void inputThingIdChanged();
    void inputStateTypeIdChanged();

protected:
    IOConnection *find(const IOConnections *ioConnections) const override;

private:
    // Both ids are null until set, and find() passes null ids on like any others.
    QUuid m_inputThingId;
    QUuid m_inputStateTypeId;
};

#endif // IOINPUTCONNECTIONWATCHER_H
