#include "things/interfacesmodel.h"

#include "engine/engine.h"
#include "things/thingclasses.h"
#include "things/thingmanager.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"

namespace {

const QString uncategorized = QStringLiteral("uncategorized");

void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : qAsConst(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace

InterfacesModel::InterfacesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

Engine *InterfacesModel::engine() const { return m_engine; }
ThingsProxy *InterfacesModel::things() const { return m_things; }
QStringList InterfacesModel::shownInterfaces() const { return m_shownInterfaces; }
bool InterfacesModel::showUncategorized() const { return m_showUncategorized; }
bool InterfacesModel::baseInterfaces() const { return m_baseInterfaces; }

void InterfacesModel::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    disconnectAll(m_engineConnections);
    m_engine = engine;
    emit engineChanged();
    if (engine) {
        m_engineConnections = {
            connect(engine->thingManager()->thingClasses(), &ThingClasses::countChanged, this,
                    &InterfacesModel::syncInterfaces),
            // The charger family's main name comes with the handshake.
            connect(engine->interfaces(), &Interfaces::interfacesChanged, this, &InterfacesModel::syncInterfaces),
            connect(engine, &QObject::destroyed, this, &InterfacesModel::syncInterfaces),
            // The engine takes its managers down before itself: what their
            // lists announce then must not reach back into a manager half gone.
            connect(engine->thingManager(), &QObject::destroyed, this, [this]() { setEngine(nullptr); }),
        };
    }
    syncInterfaces();
}

void InterfacesModel::setThings(ThingsProxy *things)
{
    if (m_things == things)
        return;
    disconnectAll(m_thingsConnections);
    m_things = things;
    emit thingsChanged();
    if (things) {
        m_thingsConnections = {
            connect(things, &ThingsProxy::countChanged, this, &InterfacesModel::syncInterfaces),
            connect(things, &QObject::destroyed, this, &InterfacesModel::syncInterfaces),
        };
    }
    syncInterfaces();
}

void InterfacesModel::setShownInterfaces(const QStringList &shownInterfaces)
{
    if (m_shownInterfaces == shownInterfaces)
        return;
    m_shownInterfaces = shownInterfaces;
    emit shownInterfacesChanged();
    syncInterfaces();
}

void InterfacesModel::setShowUncategorized(bool showUncategorized)
{
    if (m_showUncategorized == showUncategorized)
        return;
    m_showUncategorized = showUncategorized;
    emit showUncategorizedChanged();
    syncInterfaces();
}

void InterfacesModel::setBaseInterfaces(bool baseInterfaces)
{
    if (m_baseInterfaces == baseInterfaces)
        return;
    m_baseInterfaces = baseInterfaces;
    emit baseInterfacesChanged();
    syncInterfaces();
}

int InterfacesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.count());
}

QVariant InterfacesModel::data(const QModelIndex &index, int role) const
{
    if (role != RoleName || index.row() < 0 || index.row() >= m_names.count())
        return QVariant();
    return m_names.at(index.row());
}

QHash<int, QByteArray> InterfacesModel::roleNames() const
{
    return {{RoleName, "name"}};
}

QString InterfacesModel::get(int index) const
{
    return index >= 0 && index < m_names.count() ? m_names.at(index) : QString();
}

void InterfacesModel::syncInterfaces()
{
    updateRows(m_engine ? collectNames() : QStringList());
    emit countChanged();
}

QStringList InterfacesModel::collectNames() const
{
    const ThingClasses *thingClasses = m_engine->thingManager()->thingClasses();
    QList<const ThingClass *> collected;
    if (m_things) {
        for (int row = 0; row < m_things->rowCount(); ++row) {
            const Thing *thing = m_things->get(row);
            // A thing whose class is not (or no longer) known names nothing.
            if (const ThingClass *thingClass = thing ? thingClasses->getThingClass(thing->thingClassId()) : nullptr)
                collected.append(thingClass);
        }
    } else {
        for (const ThingClass *thingClass : thingClasses->items())
            collected.append(thingClass);
    }

    const Interfaces *interfaces = m_engine->interfaces();
    QStringList names;
    for (const ThingClass *thingClass : qAsConst(collected)) {
        QStringList classNames;
        if (m_baseInterfaces) {
            // A class of no kind is one that matches none.
            const QString baseInterface = thingClass->baseInterface();
            if (baseInterface != uncategorized)
                classNames.append(baseInterface);
        } else {
            classNames = thingClass->interfaces();
            for (const QString &provided : thingClass->providedInterfaces()) {
                if (!classNames.contains(provided))
                    classNames.append(provided);
            }
        }
        bool matched = false;
        for (const QString &name : qAsConst(classNames)) {
            // A base kind is a name of the grouping, not of the catalogue:
            // it is taken as it is.
            const bool shown = m_shownInterfaces.isEmpty()
                    || (m_baseInterfaces ? m_shownInterfaces.contains(name)
                                         : interfaces->interfaceListContains(m_shownInterfaces, name));
            if (!shown)
                continue;
            const QString mainName = m_baseInterfaces ? name : interfaces->mainInterfaceName(name);
            if (!names.contains(mainName))
                names.append(mainName);
            matched = true;
        }
        if (m_showUncategorized && !matched && !names.contains(uncategorized))
            names.append(uncategorized);
    }
    return names;
}

void InterfacesModel::updateRows(const QStringList &names)
{
    for (int row = int(m_names.count()) - 1; row >= 0; --row) {
        if (names.contains(m_names.at(row)))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_names.removeAt(row);
        endRemoveRows();
    }
    QStringList added;
    for (const QString &name : names) {
        if (!m_names.contains(name))
            added.append(name);
    }
    if (added.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_names.count()), int(m_names.count() + added.count()) - 1);
    m_names.append(added);
    endInsertRows();
}
