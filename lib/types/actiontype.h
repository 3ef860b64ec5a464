#ifndef ACTIONTYPE_H
#define ACTIONTYPE_H

#include "types/paramtypes.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

// The type of one action of a thing class or interface. A writable state has
// an action of the same id and name that sets it.
class ActionType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(ParamTypes *paramTypes READ paramTypes NOTIFY paramTypesChanged)

public:
    explicit ActionType(QObject *parent = nullptr);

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

signals:
    void paramTypesChanged();

private:
    QUuid m_id;
    QString m_name;
    QString m_displayName;
    int m_index = 0;
    QPointer<ParamTypes> m_paramTypes;
};

#endif // ACTIONTYPE_H
