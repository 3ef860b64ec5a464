/*
 * Declares a read-only description of an event in a rule template, whose properties are CONSTANT
 * because no setter can change them later.
 */
#ifndef EVENTDESCRIPTORTEMPLATE_H
#define EVENTDESCRIPTORTEMPLATE_H

#include <QObject>
#include <QString>

class ParamDescriptors;

// The event part of a rule template: an event of an interface, for the thing
// that fills the slot selectionId. Read-only for the interface documents.
class EventDescriptorTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/paramdescriptors.h")
    Q_PROPERTY(QString interfaceName READ interfaceName CONSTANT)
    Q_PROPERTY(QString eventName READ eventName CONSTANT)
    Q_PROPERTY(int selectionId READ selectionId CONSTANT)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode CONSTANT)
    Q_PROPERTY(ParamDescriptors *paramDescriptors READ paramDescriptors CONSTANT)

public:
    // The numbers are not interchangeable with those of RuleActionTemplate::SelectionMode: 2 means
    // the interface here but several devices there, where the interface is 3. Convert by name, not
    // by casting the int.
    enum SelectionMode : int {
        SelectionModeAny = 0,
        SelectionModeDevice = 1,
        SelectionModeInterface = 2
    };
    Q_ENUM(SelectionMode)

    EventDescriptorTemplate(const QString &interfaceName, const QString &eventName, int selectionId,
                            SelectionMode selectionMode, QObject *parent = nullptr);

    QString interfaceName() const;
    QString eventName() const;
    int selectionId() const;
    SelectionMode selectionMode() const;
    ParamDescriptors *paramDescriptors() const;

private:
    QString m_interfaceName;
    QString m_eventName;
    int m_selectionId = 0;
    SelectionMode m_selectionMode = SelectionModeDevice;
    // Created in the constructor as a child of this object and not replaced afterwards; only the
    // list's content can change.
    ParamDescriptors *m_paramDescriptors = nullptr;
};

#endif // EVENTDESCRIPTORTEMPLATE_H
