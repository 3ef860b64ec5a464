#ifndef STATEDESCRIPTOR_H
#define STATEDESCRIPTOR_H

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

// One state comparison of a rule's condition. The left side names a thing's
// state (thingId, stateTypeId) or an interface state (interfaceName,
// interfaceState); the right side is the fixed value or another thing's state
// (valueThingId, valueStateTypeId). All pairs are held side by side; whoever
// fills or packs the descriptor decides which one is meant.
class StateDescriptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(QUuid stateTypeId READ stateTypeId WRITE setStateTypeId NOTIFY stateTypeIdChanged)
    Q_PROPERTY(QString interfaceName READ interfaceName WRITE setInterfaceName NOTIFY interfaceNameChanged)
    Q_PROPERTY(QString interfaceState READ interfaceState WRITE setInterfaceState NOTIFY interfaceStateChanged)
    Q_PROPERTY(ValueOperator valueOperator READ valueOperator WRITE setValueOperator NOTIFY valueOperatorChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QUuid valueThingId READ valueThingId WRITE setValueThingId NOTIFY valueThingIdChanged)
    Q_PROPERTY(QUuid valueStateTypeId READ valueStateTypeId WRITE setValueStateTypeId NOTIFY valueStateTypeIdChanged)

public:
    // The same keys and values as ParamDescriptor::ValueOperator.
    enum ValueOperator : int {
        ValueOperatorEquals = 0,
        ValueOperatorNotEquals = 1,
        ValueOperatorLess = 2,
        ValueOperatorGreater = 3,
        ValueOperatorLessOrEqual = 4,
        ValueOperatorGreaterOrEqual = 5
    };
    Q_ENUM(ValueOperator)

    explicit StateDescriptor(QObject *parent = nullptr);
    StateDescriptor(const QUuid &thingId, const QUuid &stateTypeId, ValueOperator valueOperator,
                    const QVariant &value, QObject *parent = nullptr);
    StateDescriptor(const QString &interfaceName, const QString &interfaceState, ValueOperator valueOperator,
                    const QVariant &value, QObject *parent = nullptr);

    QUuid thingId() const;
    void setThingId(const QUuid &thingId);

    QUuid stateTypeId() const;
    void setStateTypeId(const QUuid &stateTypeId);

    QString interfaceName() const;
    void setInterfaceName(const QString &interfaceName);

    QString interfaceState() const;
    void setInterfaceState(const QString &interfaceState);

    ValueOperator valueOperator() const;
    void setValueOperator(ValueOperator valueOperator);

    QVariant value() const;
    void setValue(const QVariant &value);

    QUuid valueThingId() const;
    void setValueThingId(const QUuid &valueThingId);

    QUuid valueStateTypeId() const;
    void setValueStateTypeId(const QUuid &valueStateTypeId);

    // A copy of all eight fields, without parent.
    StateDescriptor *clone() const;
    bool operator==(StateDescriptor *other) const;

signals:
    void thingIdChanged();
    void stateTypeIdChanged();
    void interfaceNameChanged();
    void interfaceStateChanged();
    void valueOperatorChanged();
    void valueChanged();
    void valueThingIdChanged();
    void valueStateTypeIdChanged();

private:
    QUuid m_thingId;
    QUuid m_stateTypeId;
    QString m_interfaceName;
    QString m_interfaceState;
    ValueOperator m_valueOperator = ValueOperatorEquals;
    QVariant m_value;
    QUuid m_valueThingId;
    QUuid m_valueStateTypeId;
};

#endif // STATEDESCRIPTOR_H
