#ifndef EVENTTYPE_H
#define EVENTTYPE_H

#include "types/paramtypes.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

// The type of one event of a thing class or interface. A state change event
// carries the id and name of its state.
class EventType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(ParamTypes *paramTypes READ paramTypes CONSTANT)

public:
    explicit EventType(QObject *parent = nullptr);

    QUuid id() const;
    void setId(const QUuid &id);

    QString name() const;
    void setName(const QString &name);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    int index() const;
    void setIndex(int index);

    ParamTypes *paramTypes() const;
    // Takes the list as a child. The previous list is deleted later only when
    // this type owns it: an event and an action may share one list.
    void setParamTypes(ParamTypes *paramTypes);

private:
    QUuid m_id;
    QString m_name;
    QString m_displayName;
    int m_index = 0;
    QPointer<ParamTypes> m_paramTypes;
};

#endif // EVENTTYPE_H
