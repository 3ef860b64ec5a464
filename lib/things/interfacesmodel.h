#ifndef INTERFACESMODEL_H
#define INTERFACESMODEL_H

#include <QAbstractListModel>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class Engine;
class ThingClass;
class ThingsProxy;

// The interface names that a set of things implements (the things of a
// proxy, or else every known thing class), each under its main name,
// optionally narrowed to shownInterfaces, with "uncategorized" for things
// that match none of them. The rows follow the things by difference:
// names that disappear are removed, new names appended in one insertion, so
// the order is that of first appearance; InterfacesSortModel orders them.
class InterfacesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("things/thingsproxy.h")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ThingsProxy *things READ things WRITE setThings NOTIFY thingsChanged)
    Q_PROPERTY(QStringList shownInterfaces READ shownInterfaces WRITE setShownInterfaces
                       NOTIFY shownInterfacesChanged)
    Q_PROPERTY(bool showUncategorized READ showUncategorized WRITE setShowUncategorized
                       NOTIFY showUncategorizedChanged)
    Q_PROPERTY(bool baseInterfaces READ baseInterfaces WRITE setBaseInterfaces NOTIFY baseInterfacesChanged)

public:
    enum Roles {
        RoleName = Qt::UserRole
    };
    Q_ENUM(Roles)

    explicit InterfacesModel(QObject *parent = nullptr);

    Engine *engine() const;
    // Without an engine the model has no rows.
    void setEngine(Engine *engine);
    ThingsProxy *things() const;
    void setThings(ThingsProxy *things);
    QStringList shownInterfaces() const;
    void setShownInterfaces(const QStringList &shownInterfaces);
    bool showUncategorized() const;
    void setShowUncategorized(bool showUncategorized);
    bool baseInterfaces() const;
    void setBaseInterfaces(bool baseInterfaces);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The name at that row; empty out of range.
    Q_INVOKABLE QString get(int index) const;

signals:
    // Announced after every re-sync, also when nothing changed.
    void countChanged();
    void engineChanged();
    void thingsChanged();
    void shownInterfacesChanged();
    void showUncategorizedChanged();
    void baseInterfacesChanged();

private slots:
    void syncInterfaces();
    // The engine's list of classes changed: a list that only grew adds the
    // names of its new classes, as a sync would, without going through all.
    void takeClasses();

private:
    QStringList collectNames() const;
    // Appends to names, in order, the names of the classes' interfaces that
    // named, which holds those of names, lacks.
    void nameInterfaces(const QList<const ThingClass *> &thingClasses, QStringList &names,
                        QSet<QString> &named) const;
    void updateRows(const QStringList &names);

    QPointer<Engine> m_engine;
    QPointer<ThingsProxy> m_things;
    QStringList m_shownInterfaces;
    bool m_showUncategorized = false;
    bool m_baseInterfaces = false;
    QStringList m_names;
    // The names of the rows, and how many of the engine's classes they stand
    // for while they follow all classes: a first fetch adds classes one by
    // one, each a change of the list.
    QSet<QString> m_named;
    int m_classesTaken = 0;
    QList<QMetaObject::Connection> m_engineConnections;
    QList<QMetaObject::Connection> m_thingsConnections;
};

#endif // INTERFACESMODEL_H
