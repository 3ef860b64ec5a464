/*
 * Declares an immutable value object that QML can read: each property is CONSTANT and has a getter
 * but no setter. The constructor is the one way in for the values, and the two enums give the mode
 * and the operator fixed numbers.
 */
#ifndef STATEDESCRIPTORTEMPLATE_H
#define STATEDESCRIPTORTEMPLATE_H

#include <QObject>
#include <QString>
#include <QVariant>

// The state comparison of a template's condition: a state of an interface,
// for the slot selectionId, compared with a fixed value.
class StateDescriptorTemplate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString interfaceName READ interfaceName CONSTANT)
    Q_PROPERTY(QString stateName READ stateName CONSTANT)
    Q_PROPERTY(int selectionId READ selectionId CONSTANT)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode CONSTANT)
    Q_PROPERTY(ValueOperator valueOperator READ valueOperator CONSTANT)
    Q_PROPERTY(QVariant value READ value CONSTANT)

public:
    enum SelectionMode : int {
        SelectionModeAny = 0,
        SelectionModeDevice = 1,
        SelectionModeInterface = 2
    };
    Q_ENUM(SelectionMode)

    // The keys and values of ParamDescriptor::ValueOperator.
    enum ValueOperator : int {
        // These numbers have to stay in step with ParamDescriptor::ValueOperator; inserting or
        // reordering a key here alone would make the same number mean two different operators.
        ValueOperatorEquals = 0,
        ValueOperatorNotEquals = 1,
        ValueOperatorLess = 2,
        ValueOperatorGreater = 3,
        ValueOperatorLessOrEqual = 4,
        ValueOperatorGreaterOrEqual = 5
    };
    Q_ENUM(ValueOperator)

    StateDescriptorTemplate(const QString &interfaceName, const QString &stateName, int selectionId,
                            SelectionMode selectionMode, ValueOperator valueOperator, const QVariant &value,
                            QObject *parent = nullptr);

    // The properties behind these getters have no notify signal, so a setter added later would
    // leave QML bindings showing the old value.
    QString interfaceName() const;
    QString stateName() const;
    int selectionId() const;
    SelectionMode selectionMode() const;
    ValueOperator valueOperator() const;
    QVariant value() const;

private:
    QString m_interfaceName;
    QString m_stateName;
    // The constructor overwrites this default and the two below.
    int m_selectionId = 0;
    SelectionMode m_selectionMode = SelectionModeAny;
    ValueOperator m_valueOperator = ValueOperatorEquals;
    QVariant m_value;
};

#endif // STATEDESCRIPTORTEMPLATE_H
