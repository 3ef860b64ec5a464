/*
 * Keeps the client's things twice over: as rows of a model and in a hash from id to thing, so that
 * a lookup by id needs no scan. Adding, removing and clearing change both together, and make or
 * cut the connections to each thing and its states list along with them. What a thing reports
 * comes back through three slots, which turn the sender into a data change of its row. The sorted
 * places are a cache shared by whoever asks for an order: filled on the first request, dropped
 * when membership or a name changes.
 */
#include "things/things.h"

#include <QCollator>
#include <QDebug>

#include <algorithm>
#include <vector>

namespace {

// Empty when the class is unknown or lists no interface, so the role built on it needs no check of
// its own.
QString firstInterface(const Thing *thing)
{
    const ThingClass *thingClass = thing->thingClass();
    return thingClass && !thingClass->interfaces().isEmpty() ? thingClass->interfaces().constFirst() : QString();
}

} // namespace

// Each entry ties a role to its name and to the function that reads it from a thing. Ids leave as
// text with braces, the form QUuid::toString gives, and the set-up status as a plain int.
Things::Things(QObject *parent)
    : ObjectList({
          {RoleName, "name", [](const Thing *t) { return QVariant(t->name()); }},
          {RoleId, "id", [](const Thing *t) { return QVariant(t->id().toString()); }},
          {RoleParentId, "parentId", [](const Thing *t) { return QVariant(t->parentId().toString()); }},
          {RoleThingClass, "thingClassId", [](const Thing *t) { return QVariant(t->thingClassId().toString()); }},
          {RoleSetupStatus, "setupStatus", [](const Thing *t) { return QVariant(int(t->setupStatus())); }},
          {RoleSetupDisplayMessage, "setupDisplayMessage",
           [](const Thing *t) { return QVariant(t->setupDisplayMessage()); }},
          {RoleInterfaces, "interfaces", [](const Thing *t) {
               return QVariant(t->thingClass() ? t->thingClass()->interfaces() : QStringList());
           }},
          {RoleBaseInterface, "baseInterface", [](const Thing *t) {
               return QVariant(t->thingClass() ? t->thingClass()->baseInterface() : QString());
           }},
          {RoleMainInterface, "mainInterface", [](const Thing *t) { return QVariant(firstInterface(t)); }},
          {RoleStates, "states", [](const Thing *t) { return QVariant::fromValue(t->states()); }},
      }, parent)
{
}

Thing *Things::get(int index) const
{
    return ObjectList::get(index);
}

// Answers from the index and not from the rows, so every path that adds or removes rows has to
// update m_byId too.
Thing *Things::getThing(const QUuid &thingId) const
{
    return m_byId.value(thingId);
}

int Things::indexOf(Thing *thing) const
{
    return rowOf(thing);
}

QList<Thing *> Things::devices() const
{
    return items();
}

// A list of one, so that a single thing takes the same ordered steps as a batch.
void Things::addThing(Thing *thing)
{
    addThings({thing});
}

// Each thing must be non-null and not listed yet; neither is checked here.
void Things::addThings(const QList<Thing *> &things)
{
    if (things.isEmpty())
        return;
    QList<QObject *> rows;
    rows.reserve(things.count());
    // A first fetch of thousands would otherwise grow the index step by step.
    m_byId.reserve(m_byId.size() + things.count());
    // Indexed before the rows appear, so that whoever reacts to the insertion can already find the
    // thing by id.
    for (Thing *thing : things) {
        rows.append(thing);
        m_byId.insert(thing->id(), thing);
        connect(thing, &Thing::nameChanged, this, &Things::announceNameChange);
        connect(thing, &Thing::setupStatusChanged, this, &Things::announceSetupStatusChange);
        if (thing->states())
            connect(thing->states(), &States::dataChanged, this, &Things::announceStatesChange);
    }
    // Must come before the insertion: proxies sort the new rows while it is announced, and a table
    // made earlier would give -1 for every new thing.
    forgetPlaces();
    appendItems(rows);
    // Only now: a receiver that looks the thing up finds its row.
    for (Thing *thing : things)
        emit thingAdded(thing);
}

// A thing that is not listed is ignored without a signal. Otherwise thingRemoved comes last, when
// neither an id nor a row leads to the thing any more.
void Things::removeThing(Thing *thing)
{
    const int row = rowOf(thing);
    if (row < 0)
        return;
    qDebug() << "Removed thing" << thing->name();
    // The entry goes only if it holds this very thing; another one filed under the same id stays
    // reachable.
    const auto it = m_byId.constFind(thing->id());
    if (it != m_byId.constEnd() && it.value() == thing)
        m_byId.erase(it);
    disconnect(thing, nullptr, this, nullptr);
    if (thing->states())
        disconnect(thing->states(), nullptr, this, nullptr);
    // Places are keyed by pointer, so an entry left behind could answer for a later thing at the
    // same address.
    forgetPlaces();
    removeItemAt(row);
    emit thingRemoved(thing);
}

// Emits no thingRemoved for the things it drops. They are deleted later, so they outlive this call
// for a while, and their connections are cut first to keep late changes from reaching the slots.
void Things::clearModel()
{
    m_byId.clear();
    for (Thing *thing : items()) {
        disconnect(thing, nullptr, this, nullptr);
        if (thing->states())
            disconnect(thing->states(), nullptr, this, nullptr);
    }
    forgetPlaces();
    clearItems(Disposal::DeleteLater);
}

// A new name can move the thing in both orders, since names also rank the things inside a group.
// The places go first, because proxies sort again on the announcement.
void Things::announceNameChange()
{
    forgetPlaces();
    announceItemChange(sender(), {RoleName});
}

// The message has no signal of its own here, so it is announced along with the status.
void Things::announceSetupStatusChange()
{
    announceItemChange(sender(), {RoleSetupStatus, RoleSetupDisplayMessage});
}

void Things::announceStatesChange()
{
    // The states list is the thing's child.
    if (QObject *states = sender())
        announceItemChange(states->parent(), {RoleStates});
}

int Things::placeByName(const Thing *thing) const
{
    return placesOf(thing).byName;
}

int Things::placeByGroup(const Thing *thing) const
{
    return placesOf(thing).byGroup;
}

void Things::forgetPlaces()
{
    m_places.clear();
}

// Works out the table for all things when it is empty or was made for another locale, then looks
// up the one asked for; an unlisted thing gets -1 twice. Example: Ada and Zoe in group "light",
// Bob in group "blind". By name the places are Ada 0, Bob 1, Zoe 2; by group they are Bob 0, Ada
// 1, Zoe 2.
Things::Places Things::placesOf(const Thing *thing) const
{
    if (!m_places.isEmpty() && QLocale() == m_placesLocale)
        return m_places.value(thing);

    // Texts are ordered as QString::localeAwareCompare orders them.
    m_places.clear();
    m_placesLocale = QLocale();
    // Sort keys are made once per name, which spares the sort from collating two strings at every
    // comparison.
    const QCollator collator(m_placesLocale);
    struct Entry
    {
        const Thing *thing;
        QCollatorSortKey group;
        QCollatorSortKey name;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(count()));
    QHash<QString, QCollatorSortKey> groupKeys;
    for (const Thing *listed : items()) {
        // Things without a known class share the group with the empty name.
        const QString group = listed->thingClass() ? listed->thingClass()->baseInterface() : QString();
        auto groupKey = groupKeys.constFind(group);
        if (groupKey == groupKeys.cend())
            groupKey = groupKeys.insert(group, collator.sortKey(group));
        entries.push_back({listed, *groupKey, collator.sortKey(listed->name())});
    }
    // Equal names fall back to the id, which is unique in the list. Without that, std::sort, which
    // is not stable, could order namesakes either way.
    std::sort(entries.begin(), entries.end(), [](const Entry &left, const Entry &right) {
        const int byName = left.name.compare(right.name);
        if (byName != 0)
            return byName < 0;
        return QString::localeAwareCompare(left.thing->id().toString(), right.thing->id().toString()) < 0;
    });
    m_places.reserve(qsizetype(entries.size()));
    // The group place stays -1 until the second sort has run.
    for (size_t at = 0; at < entries.size(); ++at)
        m_places.insert(entries[at].thing, {int(at), -1});
    // Has to be stable: it compares groups alone, and the order by name within a group is what the
    // first sort left.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &left, const Entry &right) {
        return left.group.compare(right.group) < 0;
    });
    for (size_t at = 0; at < entries.size(); ++at)
        m_places[entries[at].thing].byGroup = int(at);
    return m_places.value(thing);
}
