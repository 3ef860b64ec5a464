#ifndef RULEACTIONPARAMTEMPLATE_H
#define RULEACTIONPARAMTEMPLATE_H

#include "types/ruleactionparam.h"

#include <QString>

// A parameter of a template's action: a fixed value, or a reference to a
// parameter of one of the template's events (eventInterface, eventName,
// eventParamName), which the rule editor turns into an event-based param.
class RuleActionParamTemplate : public RuleActionParam
{
    Q_OBJECT
    Q_PROPERTY(QString eventInterface READ eventInterface CONSTANT)
    Q_PROPERTY(QString eventName READ eventName CONSTANT)
    Q_PROPERTY(QString eventParamName READ eventParamName CONSTANT)

public:
    explicit RuleActionParamTemplate(QObject *parent = nullptr);
    RuleActionParamTemplate(const QString &paramName, const QVariant &value, QObject *parent = nullptr);
    RuleActionParamTemplate(const QString &paramName, const QString &eventInterface, const QString &eventName,
                            const QString &eventParamName, QObject *parent = nullptr);

    QString eventInterface() const;
    void setEventInterface(const QString &eventInterface);
    QString eventName() const;
    void setEventName(const QString &eventName);
    QString eventParamName() const;
    void setEventParamName(const QString &eventParamName);

private:
    QString m_eventInterface;
    QString m_eventName;
    QString m_eventParamName;
};

#endif // RULEACTIONPARAMTEMPLATE_H
