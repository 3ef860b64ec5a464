#ifndef THINGDESCRIPTOR_H
#define THINGDESCRIPTOR_H

#include <QObject>
#include <QString>
#include <QUuid>

class Params;

// One device that a discovery found. Its id names it for adding, pairing or
// reconfiguring a thing from it; its params prefill the thing's params.
class ThingDescriptor : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/params.h")
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUuid thingClassId READ thingClassId CONSTANT)
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(Params *params READ params CONSTANT)

public:
    ThingDescriptor(const QUuid &id, const QUuid &thingClassId, const QUuid &thingId, const QString &name,
                    const QString &description, QObject *parent = nullptr);

    QUuid id() const;
    QUuid thingClassId() const;
    // The thing that this device is already; null for a new device.
    QUuid thingId() const;
    QString name() const;
    QString description() const;
    Params *params() const;

private:
    QUuid m_id;
    QUuid m_thingClassId;
    QUuid m_thingId;
    QString m_name;
    QString m_description;
    Params *m_params;
};

#endif // THINGDESCRIPTOR_H
