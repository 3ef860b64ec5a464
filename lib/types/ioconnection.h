#ifndef IOCONNECTION_H
#define IOCONNECTION_H

#include <QObject>
#include <QUuid>

// A link, kept by the server, from an input state of one thing to an output
// state of another, optionally inverted.
class IOConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUuid inputThingId READ inputThingId CONSTANT)
    Q_PROPERTY(QUuid inputStateTypeId READ inputStateTypeId CONSTANT)
    Q_PROPERTY(QUuid outputThingId READ outputThingId CONSTANT)
    Q_PROPERTY(QUuid outputStateTypeId READ outputStateTypeId CONSTANT)
    Q_PROPERTY(bool inverted READ inverted CONSTANT)

public:
    IOConnection(const QUuid &id, const QUuid &inputThingId, const QUuid &inputStateTypeId,
                 const QUuid &outputThingId, const QUuid &outputStateTypeId, bool inverted,
                 QObject *parent = nullptr);

    QUuid id() const;
    QUuid inputThingId() const;
    QUuid inputStateTypeId() const;
    QUuid outputThingId() const;
    QUuid outputStateTypeId() const;
    bool inverted() const;

private:
    QUuid m_id;
    QUuid m_inputThingId;
    QUuid m_inputStateTypeId;
    QUuid m_outputThingId;
    QUuid m_outputStateTypeId;
    bool m_inverted;
};

#endif // IOCONNECTION_H
