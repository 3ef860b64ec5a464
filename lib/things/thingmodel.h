#ifndef THINGMODEL_H
#define THINGMODEL_H

#include "things/thing.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QUuid>

// The state, action and event types of one thing in one list, each id once:
// a writable state, whose set action and change event carry its id, is one
// row. The rows are taken when the thing or a flag changes; the class's type
// lists are not followed afterwards. Things die with every reconnection, so
// the thing is held guarded and the rows empty when it goes.
class ThingModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Thing *thing READ thing WRITE setThing NOTIFY thingChanged)
    Q_PROPERTY(bool showStates READ showStates WRITE setShowStates NOTIFY showStatesChanged)
    Q_PROPERTY(bool showActions READ showActions WRITE setShowActions NOTIFY showActionsChanged)
    Q_PROPERTY(bool showEvents READ showEvents WRITE setShowEvents NOTIFY showEventsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleType,
        RoleName,
        RoleDisplayName,
        RoleWritable
    };
    Q_ENUM(Roles)

    enum Type {
        TypeStateType,
        TypeActionType,
        TypeEventType
    };
    Q_ENUM(Type)

    explicit ThingModel(QObject *parent = nullptr);

    Thing *thing() const;
    void setThing(Thing *thing);

    bool showStates() const;
    void setShowStates(bool showStates);

    bool showActions() const;
    void setShowActions(bool showActions);

    bool showEvents() const;
    void setShowEvents(bool showEvents);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // data() of that row, invalid for a row outside the list.
    Q_INVOKABLE QVariant getData(int index, int role) const;

signals:
    void thingChanged();
    void showStatesChanged();
    void showActionsChanged();
    void showEventsChanged();
    void countChanged();

private:
    void setFlag(bool &flag, bool on, void (ThingModel::*changed)());
    void rebuild();

    QPointer<Thing> m_thing;
    bool m_showStates = true;
    bool m_showActions = true;
    bool m_showEvents = true;
    QList<QUuid> m_ids;
};

#endif // THINGMODEL_H
