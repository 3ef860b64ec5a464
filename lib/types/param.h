#ifndef PARAM_H
#define PARAM_H

#include <QObject>
#include <QUuid>
#include <QVariant>

// One parameter value, by its parameter type id. The interface may create
// params itself; the rule classes derive from it.
class Param : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid paramTypeId READ paramTypeId WRITE setParamTypeId NOTIFY paramTypeIdChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    Param(const QUuid &paramTypeId = QUuid(), const QVariant &value = QVariant(), QObject *parent = nullptr);
    explicit Param(QObject *parent);

    QUuid paramTypeId() const;
    void setParamTypeId(const QUuid &paramTypeId);

    QVariant value() const;
    // Announces every call, also an unchanged value.
    void setValue(const QVariant &value);

signals:
    void paramTypeIdChanged();
    void valueChanged();

private:
    QUuid m_paramTypeId;
    QVariant m_value;
};

#endif // PARAM_H
