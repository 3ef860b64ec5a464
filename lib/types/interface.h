#ifndef INTERFACE_H
#define INTERFACE_H

#include "types/actiontypes.h"
#include "types/eventtypes.h"
#include "types/statetypes.h"

#include <QObject>

class ThingClass;

// One interface of the built-in catalogue: a name that thing classes declare,
// with the state, event and action types that every implementing thing
// offers. Only the catalogue fills it; a rebuild of the catalogue deletes it.
class Interface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(EventTypes *eventTypes READ eventTypes CONSTANT)
    Q_PROPERTY(StateTypes *stateTypes READ stateTypes CONSTANT)
    Q_PROPERTY(ActionTypes *actionTypes READ actionTypes CONSTANT)

public:
    Interface(const QString &name, const QString &displayName, QObject *parent = nullptr);

    QString name() const;
    QString displayName() const;
    EventTypes *eventTypes() const;
    StateTypes *stateTypes() const;
    ActionTypes *actionTypes() const;

    // A new class without parent, owned by the caller, describing a virtual
    // thing of this interface. Its type lists are copies owned by the class,
    // so that it outlives the next rebuild of the catalogue; the copies keep
    // the ids of this build, so match them with the catalogue by name.
    ThingClass *createThingClass() const;

private:
    QString m_name;
    QString m_displayName;
    EventTypes *m_eventTypes;
    StateTypes *m_stateTypes;
    ActionTypes *m_actionTypes;
};

#endif // INTERFACE_H
