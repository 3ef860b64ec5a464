#ifndef STATETYPESPROXY_H
#define STATETYPESPROXY_H

#include "core/objectlistproxy.h"
#include "types/statetypes.h"

#include <QPointer>

// The state types of a list that can take part in IO connections of the
// chosen kinds; with no kind chosen, all of them. The list belongs to a
// thing class, which dies with every reconnection, so it is held guarded.
class StateTypesProxy : public ObjectListProxy<StateType>
{
    Q_OBJECT
    Q_PROPERTY(StateTypes *stateTypes READ stateTypes WRITE setStateTypes NOTIFY stateTypesChanged)
    Q_PROPERTY(bool digitalInputs READ digitalInputs WRITE setDigitalInputs NOTIFY digitalInputsChanged)
    Q_PROPERTY(bool digitalOutputs READ digitalOutputs WRITE setDigitalOutputs NOTIFY digitalOutputsChanged)
    Q_PROPERTY(bool analogInputs READ analogInputs WRITE setAnalogInputs NOTIFY analogInputsChanged)
    Q_PROPERTY(bool analogOutputs READ analogOutputs WRITE setAnalogOutputs NOTIFY analogOutputsChanged)
    // When set, only the states that compare with a value of this type
    // ("double", "bool"...): of the same type, or both numbers.
    Q_PROPERTY(QString comparableWith READ comparableWith WRITE setComparableWith NOTIFY comparableWithChanged)

public:
    explicit StateTypesProxy(QObject *parent = nullptr);

    StateTypes *stateTypes() const;
    void setStateTypes(StateTypes *stateTypes);

    bool digitalInputs() const;
    void setDigitalInputs(bool digitalInputs);

    bool digitalOutputs() const;
    void setDigitalOutputs(bool digitalOutputs);

    bool analogInputs() const;
    void setAnalogInputs(bool analogInputs);

    bool analogOutputs() const;
    void setAnalogOutputs(bool analogOutputs);

    QString comparableWith() const;
    void setComparableWith(const QString &type);
    static bool comparable(const QString &type, const QString &other);

    // The state type shown at that row; null outside the rows shown.
    Q_INVOKABLE StateType *get(int index) const;

signals:
    void stateTypesChanged();
    void digitalInputsChanged();
    void digitalOutputsChanged();
    void analogInputsChanged();
    void analogOutputsChanged();
    void comparableWithChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void setFlag(bool &flag, bool on, void (StateTypesProxy::*changed)());

    QPointer<StateTypes> m_stateTypes;
    bool m_digitalInputs = false;
    bool m_digitalOutputs = false;
    bool m_analogInputs = false;
    bool m_analogOutputs = false;
    QString m_comparableWith;
};

#endif // STATETYPESPROXY_H
