#ifndef PARAMDESCRIPTOR_H
#define PARAMDESCRIPTOR_H

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

// A condition on one parameter of a rule's triggering event: the parameter,
// named by paramTypeId (a thing's event) or paramName (an interface event),
// compared by operatorType with value.
//
// paramTypeId and value keep the parameter contract of the thing classes:
// setParamTypeId signals only a change, setValue signals on every call.
class ParamDescriptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid paramTypeId READ paramTypeId WRITE setParamTypeId NOTIFY paramTypeIdChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString paramName READ paramName WRITE setParamName NOTIFY paramNameChanged)
    Q_PROPERTY(ValueOperator operatorType READ operatorType WRITE setOperatorType NOTIFY operatorTypeChanged)

public:
    // The same keys and values as StateDescriptor::ValueOperator and
    // ParamDescriptors::ValueOperator; values pass between them unchanged.
    enum ValueOperator : int {
        ValueOperatorEquals = 0,
        ValueOperatorNotEquals = 1,
        ValueOperatorLess = 2,
        ValueOperatorGreater = 3,
        ValueOperatorLessOrEqual = 4,
        ValueOperatorGreaterOrEqual = 5
    };
    Q_ENUM(ValueOperator)

    explicit ParamDescriptor(QObject *parent = nullptr);

    QUuid paramTypeId() const;
    void setParamTypeId(const QUuid &paramTypeId);

    QVariant value() const;
    void setValue(const QVariant &value);

    QString paramName() const;
    void setParamName(const QString &paramName);

    ValueOperator operatorType() const;
    void setOperatorType(ValueOperator operatorType);

    ParamDescriptor *clone() const;
    bool operator==(ParamDescriptor *other) const;

signals:
    void paramTypeIdChanged();
    void valueChanged();
    void paramNameChanged();
    void operatorTypeChanged();

private:
    QUuid m_paramTypeId;
    QVariant m_value;
    QString m_paramName;
    ValueOperator m_operatorType = ValueOperatorEquals;
};

#endif // PARAMDESCRIPTOR_H
