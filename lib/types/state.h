#ifndef STATE_H
#define STATE_H

#include <QObject>
#include <QUuid>
#include <QVariant>

// The current value of one state of one thing, with the range and possible
// values that the server may change at run time.
class State : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid stateTypeId READ stateTypeId CONSTANT)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QVariant minValue READ minValue NOTIFY minValueChanged)
    Q_PROPERTY(QVariant maxValue READ maxValue NOTIFY maxValueChanged)
    Q_PROPERTY(QVariantList possibleValues READ possibleValues NOTIFY possibleValuesChanged)

public:
    State(const QUuid &thingId, const QUuid &stateTypeId, const QVariant &value, QObject *parent = nullptr);

    QUuid thingId() const;
    QUuid stateTypeId() const;

    QVariant value() const;
    void setValue(const QVariant &value);

    QVariant minValue() const;
    void setMinValue(const QVariant &minValue);

    QVariant maxValue() const;
    void setMaxValue(const QVariant &maxValue);

    QVariantList possibleValues() const;
    void setPossibleValues(const QVariantList &possibleValues);

signals:
    void valueChanged();
    void minValueChanged();
    void maxValueChanged();
    void possibleValuesChanged();

private:
    QUuid m_thingId;
    QUuid m_stateTypeId;
    QVariant m_value;
    QVariant m_minValue;
    QVariant m_maxValue;
    QVariantList m_possibleValues;
};

#endif // STATE_H
