#ifndef IOCONNECTIONWATCHER_H
#define IOCONNECTIONWATCHER_H

#include "types/ioconnections.h"

#include <QObject>
#include <QPointer>

// What the input and the output connection watcher share: the watched list
// and the announcement that the watched connection may have changed (list
// replaced or gone, an id changed, the list's count changed, a row
// replaced). The list belongs to the thing manager and dies with every
// reconnection, so it is held guarded.
class IOConnectionWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(IOConnections *ioConnections READ ioConnections WRITE setIOConnections NOTIFY ioConnectionsChanged)
    Q_PROPERTY(IOConnection *ioConnection READ ioConnection NOTIFY ioConnectionChanged)

public:
    IOConnections *ioConnections() const;
    void setIOConnections(IOConnections *ioConnections);

    // Looked up anew on every read; null without a list.
    IOConnection *ioConnection() const;

signals:
    void ioConnectionsChanged();
    void ioConnectionChanged();

protected:
    explicit IOConnectionWatcher(QObject *parent);

    // The connection at the watched end, looked up in a list.
    virtual IOConnection *find(const IOConnections *ioConnections) const = 0;

private:
    QPointer<IOConnections> m_ioConnections;
};

#endif // IOCONNECTIONWATCHER_H
