#ifndef RULEACTIONPARAM_H
#define RULEACTIONPARAM_H

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

// One parameter of a rule action, named by paramTypeId (a thing's action) or
// paramName (an interface action). Its value is fixed (value), taken from a
// parameter of the triggering event (eventTypeId, eventParamTypeId) or from
// a thing's state (stateThingId, stateTypeId). The source ids are held as
// text, as the server sends them. All forms are held side by side, so more
// than one of the is… flags can be true at once.
//
// paramTypeId and value keep the parameter contract of the thing classes:
// setParamTypeId signals only a change, setValue signals on every call.
class RuleActionParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid paramTypeId READ paramTypeId WRITE setParamTypeId NOTIFY paramTypeIdChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString paramName READ paramName WRITE setParamName NOTIFY paramNameChanged)
    Q_PROPERTY(QString eventTypeId READ eventTypeId WRITE setEventTypeId NOTIFY eventTypeIdChanged)
    Q_PROPERTY(QString eventParamTypeId READ eventParamTypeId WRITE setEventParamTypeId NOTIFY eventParamTypeIdChanged)
    Q_PROPERTY(QString stateThingId READ stateThingId WRITE setStateThingId NOTIFY stateThingIdChanged)
    Q_PROPERTY(QString stateTypeId READ stateTypeId WRITE setStateTypeId NOTIFY stateTypeIdChanged)
    Q_PROPERTY(bool isValueBased READ isValueBased NOTIFY isValueBasedChanged)
    Q_PROPERTY(bool isEventParamBased READ isEventParamBased NOTIFY isEventParamBasedChanged)
    Q_PROPERTY(bool isStateValueBased READ isStateValueBased NOTIFY isStateValueBasedChanged)

public:
    explicit RuleActionParam(QObject *parent = nullptr);
    RuleActionParam(const QString &paramName, const QVariant &value, QObject *parent = nullptr);

    QUuid paramTypeId() const;
    void setParamTypeId(const QUuid &paramTypeId);

    QVariant value() const;
    void setValue(const QVariant &value);

    QString paramName() const;
    void setParamName(const QString &paramName);

    QString eventTypeId() const;
    void setEventTypeId(const QString &eventTypeId);

    QString eventParamTypeId() const;
    void setEventParamTypeId(const QString &eventParamTypeId);

    QString stateThingId() const;
    void setStateThingId(const QString &stateThingId);

    QString stateTypeId() const;
    void setStateTypeId(const QString &stateTypeId);

    bool isValueBased() const;
    bool isEventParamBased() const;
    bool isStateValueBased() const;

    RuleActionParam *clone() const;
    bool operator==(RuleActionParam *other) const;

signals:
    void paramTypeIdChanged();
    void valueChanged();
    void paramNameChanged();
    void eventTypeIdChanged();
    void eventParamTypeIdChanged();
    void stateThingIdChanged();
    void stateTypeIdChanged();
    void isValueBasedChanged();
    void isEventParamBasedChanged();
    void isStateValueBasedChanged();

private:
    QUuid m_paramTypeId;
    QVariant m_value;
    QString m_paramName;
    QString m_eventTypeId;
    QString m_eventParamTypeId;
    QString m_stateThingId;
    QString m_stateTypeId;
};

#endif // RULEACTIONPARAM_H
