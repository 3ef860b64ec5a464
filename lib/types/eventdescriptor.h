#ifndef EVENTDESCRIPTOR_H
#define EVENTDESCRIPTOR_H

#include <QObject>
#include <QString>
#include <QUuid>

#include "types/paramdescriptors.h"

// One event that triggers a rule: a thing's event (thingId, eventTypeId) or
// an interface event (interfaceName, interfaceEvent), with conditions on the
// event's parameters. Both forms are held; users decide which one is meant.
class EventDescriptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(QUuid eventTypeId READ eventTypeId WRITE setEventTypeId NOTIFY eventTypeIdChanged)
    Q_PROPERTY(QString interfaceName READ interfaceName WRITE setInterfaceName NOTIFY interfaceNameChanged)
    Q_PROPERTY(QString interfaceEvent READ interfaceEvent WRITE setInterfaceEvent NOTIFY interfaceEventChanged)
    Q_PROPERTY(ParamDescriptors *paramDescriptors READ paramDescriptors CONSTANT)

public:
    explicit EventDescriptor(QObject *parent = nullptr);

    QUuid thingId() const;
    void setThingId(const QUuid &thingId);

    QUuid eventTypeId() const;
    void setEventTypeId(const QUuid &eventTypeId);

    QString interfaceName() const;
    void setInterfaceName(const QString &interfaceName);

    QString interfaceEvent() const;
    void setInterfaceEvent(const QString &interfaceEvent);

    ParamDescriptors *paramDescriptors() const;

    EventDescriptor *clone() const;
    bool operator==(EventDescriptor *other) const;

signals:
    void thingIdChanged();
    void eventTypeIdChanged();
    void interfaceNameChanged();
    void interfaceEventChanged();

private:
    QUuid m_thingId;
    QUuid m_eventTypeId;
    QString m_interfaceName;
    QString m_interfaceEvent;
    ParamDescriptors *m_paramDescriptors = nullptr;
};

#endif // EVENTDESCRIPTOR_H
