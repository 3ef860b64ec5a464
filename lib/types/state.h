#ifndef STATE_H
#define STATE_H

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>

#include <memory>

class StateType;

// The current value of one state of one thing, with the range and possible
// values that the server may change at run time. A home holds tens of
// thousands of states: the range and possible values are read from the
// state type until the server gives the thing values of its own.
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
    State(const QUuid &stateTypeId, const QVariant &value, QObject *parent = nullptr);
    ~State() override;

    // The type whose range and possible values the state has until its own
    // are set; not owned. Without one they are invalid and empty.
    void setStateType(const StateType *stateType);

    // The id of the thing that holds it in its list of states (or, a
    // group's, itself); null for a state of no thing.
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
    struct OwnValues;
    OwnValues &ownValues();

    QUuid m_stateTypeId;
    QVariant m_value;
    QPointer<const StateType> m_stateType;
    // Only those that differ from the type's.
    std::unique_ptr<OwnValues> m_own;
};

#endif // STATE_H
