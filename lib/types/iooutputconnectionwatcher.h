/*
 * Declares a watcher set up by writing a thing id and a state type id, in either order; the
 * inherited ioConnection property then looks up the connection to that output.
 */
#ifndef IOOUTPUTCONNECTIONWATCHER_H
#define IOOUTPUTCONNECTIONWATCHER_H

#include "types/ioconnectionwatcher.h"

#include <QUuid>

// Follows the IO connection whose output is one state of one thing.
class IOOutputConnectionWatcher : public IOConnectionWatcher
{
    Q_OBJECT
    Q_PROPERTY(QUuid outputThingId READ outputThingId WRITE setOutputThingId NOTIFY outputThingIdChanged)
    Q_PROPERTY(QUuid outputStateTypeId READ outputStateTypeId WRITE setOutputStateTypeId NOTIFY outputStateTypeIdChanged)

public:
    explicit IOOutputConnectionWatcher(QObject *parent = nullptr);

    QUuid outputThingId() const;
    void setOutputThingId(const QUuid &outputThingId);

    QUuid outputStateTypeId() const;
    void setOutputStateTypeId(const QUuid &outputStateTypeId);

signals:
    void outputThingIdChanged();
    void outputStateTypeIdChanged();

protected:
    // The result is an item of the list, which deletes it later on removal, so it has to be read
    // again after ioConnectionChanged.
    IOConnection *find(const IOConnections *ioConnections) const override;

private:
    QUuid m_outputThingId;
    QUuid m_outputStateTypeId;
};

#endif // IOOUTPUTCONNECTIONWATCHER_H
