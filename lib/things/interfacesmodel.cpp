/*
 * Keeps a flat list of distinct interface names for an engine's things or thing classes. Property
 * writes and change signals end in syncInterfaces(), which collects all names afresh and has
 * updateRows() apply the difference to the rows. While no things proxy is set, a growing class
 * list takes the shorter way through takeClasses(), which looks at the new classes only. Both ways
 * share nameInterfaces(), which decides the names a class contributes. m_names and m_named hold
 * the same names and have to change together.
 */
#include "things/interfacesmodel.h"

#include "engine/engine.h"
#include "things/thingclasses.h"
#include "things/thingmanager.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"

namespace {

// Serves both as the name of the extra row and as the base kind that is treated as no kind.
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
    // Goes by the stored handles, so the connections to the things proxy stay in place.
    disconnectAll(m_engineConnections);
    m_engine = engine;
    emit engineChanged();
    if (engine) {
        m_engineConnections = {
            connect(engine->thingManager()->thingClasses(), &ThingClasses::countChanged, this,
                    &InterfacesModel::takeClasses),
            // The charger family's main name comes with the handshake.
            connect(engine->interfaces(), &Interfaces::interfacesChanged, this, &InterfacesModel::syncInterfaces),
            connect(engine, &QObject::destroyed, this, &InterfacesModel::syncInterfaces),
            // The engine takes its managers down before itself: what their
            // lists announce then must not reach back into a manager half gone.
            connect(engine->thingManager(), &QObject::destroyed, this, [this]() { setEngine(nullptr); }),
        };
    }
    // Runs for null too, which empties the rows.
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
        // A QPointer is already null when destroyed is emitted, so after the proxy's end this sync
        // falls back to all known classes.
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
    // An invalid index has row -1 and gets an empty value here.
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
    // Zero while a proxy is set, because the rows then stand for its things and not for a stretch
    // of the class list.
    m_classesTaken = m_engine && !m_things ? m_engine->thingManager()->thingClasses()->rowCount() : 0;
    emit countChanged();
}

void InterfacesModel::takeClasses()
{
    // With a proxy set, a new class may belong to a thing that named nothing until now, so
    // everything is collected again. A list shorter than what was taken has been cleared: after 40
    // classes taken, a count of 0 leads to a full sync, while 41 reads only row 40.
    const ThingClasses *thingClasses = m_engine ? m_engine->thingManager()->thingClasses() : nullptr;
    // Between its clearings the list only appends classes.
    if (!thingClasses || m_things || thingClasses->rowCount() < m_classesTaken) {
        syncInterfaces();
        return;
    }
    QList<const ThingClass *> added;
    for (int row = m_classesTaken; row < thingClasses->rowCount(); ++row)
        added.append(thingClasses->get(row));
    m_classesTaken = thingClasses->rowCount();
    QStringList names;
    // m_named is passed as the set to fill: names that already have a row are skipped, and each
    // new one is recorded before its row is inserted.
    nameInterfaces(added, names, m_named);
    if (!names.isEmpty()) {
        // The range is inclusive and must not be empty: 5 rows and 2 new names give rows 5 to 6.
        beginInsertRows(QModelIndex(), int(m_names.count()), int(m_names.count() + names.count()) - 1);
        m_names.append(names);
        endInsertRows();
    }
    emit countChanged();
}

// Needs an engine; syncInterfaces() checks for it.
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

    QStringList names;
    // A fresh set and not m_named: the result has to repeat the names that already have rows,
    // since updateRows() removes those it does not find.
    QSet<QString> named;
    nameInterfaces(collected, names, named);
    return names;
}

void InterfacesModel::nameInterfaces(const QList<const ThingClass *> &thingClasses, QStringList &names,
                                     QSet<QString> &named) const
{
    // Takes the classes in order, so a name's place is that of the first class that brings it.
    // Needs an engine.
    const Interfaces *interfaces = m_engine->interfaces();
    const auto addName = [&names, &named](const QString &name) {
        if (!named.contains(name)) {
            named.insert(name);
            names.append(name);
        }
    };
    for (const ThingClass *thingClass : thingClasses) {
        QStringList classNames;
        if (m_baseInterfaces) {
            // A class of no kind is one that matches none.
            const QString baseInterface = thingClass->baseInterface();
            // Left out here, so that matched stays false and the row depends on showUncategorized
            // alone.
            if (baseInterface != uncategorized)
                classNames.append(baseInterface);
        } else {
            // Joins the class's own and its provided interfaces, each name once.
            classNames = thingClass->interfaces();
            for (const QString &provided : thingClass->providedInterfaces()) {
                if (!classNames.contains(provided))
                    classNames.append(provided);
            }
        }
        // Kept per class and set even when addName() drops a duplicate, so a class whose names are
        // all listed already does not count as uncategorized.
        bool matched = false;
        for (const QString &name : qAsConst(classNames)) {
            // A base kind is a name of the grouping, not of the catalogue:
            // it is taken as it is.
            const bool shown = m_shownInterfaces.isEmpty()
                    || (m_baseInterfaces ? m_shownInterfaces.contains(name)
                                         : interfaces->interfaceListContains(m_shownInterfaces, name));
            if (!shown)
                continue;
            // The shownInterfaces test above sees the name as the class gives it; the main name is
            // taken only for the row. Interfaces with the same main name share one row.
            addName(m_baseInterfaces ? name : interfaces->mainInterfaceName(name));
            matched = true;
        }
        // With shownInterfaces set, this also covers classes that have interfaces, but none of the
        // shown ones.
        if (m_showUncategorized && !matched)
            addName(uncategorized);
    }
}

// Removes first, then appends, and never moves a row: rows a, b, c with names c, d, a become a, c,
// d.
void InterfacesModel::updateRows(const QStringList &names)
{
    const QSet<QString> kept(names.cbegin(), names.cend());
    // Backwards, so that a removal shifts only rows that were already checked.
    for (int row = int(m_names.count()) - 1; row >= 0; --row) {
        if (kept.contains(m_names.at(row)))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // Takes the name out of the list and the set in one step, between the begin and end calls
        // that views rely on.
        m_named.remove(m_names.takeAt(row));
        endRemoveRows();
    }
    QStringList added;
    for (const QString &name : names) {
        // Checking against m_named skips names that kept their row and would also drop a duplicate
        // within names.
        if (!m_named.contains(name)) {
            m_named.insert(name);
            added.append(name);
        }
    }
    if (added.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_names.count()), int(m_names.count() + added.count()) - 1);
    m_names.append(added);
    endInsertRows();
}
