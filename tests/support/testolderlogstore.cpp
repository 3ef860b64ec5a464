/*
 * Keeps an in-memory log sorted oldest first and answers paged, filtered requests from it, newest
 * first. A request's params become a Filter, query() walks the entries backwards through it, and
 * the matches go out as wire maps. Static builders make entries of each source, and the thermostat
 * fixtures combine them into whole histories. The query remembers where it stopped, so whatever
 * changes the entries must also reset that mark.
 */
#include "testolderlogstore.h"

#include "samplehome.h"
#include "thermostatday.h"

#include <QSet>

#include <algorithm>

namespace {

QSet<QUuid> uuidsOf(const QVariant &list)
{
    QSet<QUuid> uuids;
    for (const QVariant &id : list.toList())
        uuids.insert(QUuid::fromString(id.toString()));
    return uuids;
}

// One time range in whole seconds, with both bounds included and a missing bound left open. With
// end at 100, an entry at 100999 ms still lies in second 100 and matches, while one at 101000 ms
// does not.
struct Window
{
    bool hasStart = false;
    bool hasEnd = false;
    qint64 start = 0;
    qint64 end = 0;

    bool contains(qint64 msecs) const
    {
        // Rounds down to the second before the epoch as well, where plain division would round
        // towards zero. So -1 ms gives -(1000 / 1000) = -1, and -1001 ms gives -(2000 / 1000) =
        // -2.
        const qint64 second = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
        return (!hasStart || second >= start) && (!hasEnd || second <= end);
    }
};

// What one request asks for of the log.
struct Filter
{
    // The flags record whether a key was sent, not whether its list has content. An empty
    // "thingIds" therefore matches nothing, while a missing one puts no limit on the things.
    explicit Filter(const QVariantMap &params)
        : filtersThings(params.contains(QStringLiteral("thingIds")))
        , thingIds(uuidsOf(params.value(QStringLiteral("thingIds"))))
        , filtersTypes(params.contains(QStringLiteral("typeIds")))
        , typeIds(uuidsOf(params.value(QStringLiteral("typeIds"))))
        , filtersSources(params.contains(QStringLiteral("loggingSources")))
    {
        const QStringList sourceList = params.value(QStringLiteral("loggingSources")).toStringList();
        sources = QSet<QString>(sourceList.cbegin(), sourceList.cend());
        for (const QVariant &item : params.value(QStringLiteral("timeFilters")).toList()) {
            const QVariantMap map = item.toMap();
            Window window;
            // Presence is kept apart from the value because 0 is a valid second and could not
            // stand for a missing bound.
            window.hasStart = map.contains(QStringLiteral("startDate"));
            window.hasEnd = map.contains(QStringLiteral("endDate"));
            window.start = map.value(QStringLiteral("startDate")).toLongLong();
            window.end = map.value(QStringLiteral("endDate")).toLongLong();
            windows.append(window);
        }
    }

    // The kinds of filter are joined by "and", the values within one kind by "or".
    bool matches(const TestOlderLogStore::Entry &entry) const
    {
        if (filtersThings && !thingIds.contains(entry.thingId))
            return false;
        if (filtersTypes && !typeIds.contains(entry.typeId))
            return false;
        if (filtersSources && !sources.contains(entry.source))
            return false;
        // Unlike the other lists, an empty "timeFilters" counts the same as a missing one and lets
        // every moment through.
        if (windows.isEmpty())
            return true;
        return std::any_of(windows.cbegin(), windows.cend(),
                           [&entry](const Window &window) { return window.contains(entry.timestamp); });
    }

    bool filtersThings;
    QSet<QUuid> thingIds;
    bool filtersTypes;
    QSet<QUuid> typeIds;
    bool filtersSources;
    QSet<QString> sources;
    QList<Window> windows;
};

} // namespace

QVariantMap TestOlderLogStore::Entry::toMap() const
{
    QVariantMap map{{QStringLiteral("timestamp"), timestamp},
                    {QStringLiteral("source"), source},
                    {QStringLiteral("eventType"), eventType}};
    // Null ids are left out rather than sent as zeros, so entries of the system carry neither key.
    if (!thingId.isNull())
        map.insert(QStringLiteral("thingId"), thingId.toString());
    if (!typeId.isNull())
        map.insert(QStringLiteral("typeId"), typeId.toString());
    // Active changes send their value as a bool under "active". Other entries send "value" just
    // when they have one, which those built by event() and action() do not.
    if (eventType == QLatin1String("LoggingEventTypeActiveChange"))
        map.insert(QStringLiteral("active"), value.toBool());
    else if (value.isValid())
        map.insert(QStringLiteral("value"), value);
    if (!errorCode.isEmpty())
        map.insert(QStringLiteral("errorCode"), errorCode);
    return map;
}

// Looks the ids up by name in the sample home, so that the log entries refer to the same thing and
// types as the home does.
TestOlderLogStore::Thermostat::Thermostat(const SampleHome &home)
{
    const QString thingClass = QStringLiteral("sampleThermostat");
    thingId = home.thingId(QStringLiteral("Bathroom thermostat"));
    temperature = home.stateTypeId(thingClass, QStringLiteral("temperature"));
    heatingOn = home.stateTypeId(thingClass, QStringLiteral("heatingOn"));
    connected = home.stateTypeId(thingClass, QStringLiteral("connected"));
    mode = home.stateTypeId(thingClass, QStringLiteral("mode"));
    buttonPressed = home.eventTypeId(thingClass, QStringLiteral("buttonPressed"));
    boost = home.actionTypeId(thingClass, QStringLiteral("boost"));
}

TestOlderLogStore::Entry TestOlderLogStore::entryOf(const QString &source, qint64 timestamp, const QUuid &thingId,
                                                    const QUuid &typeId)
{
    Entry entry;
    entry.timestamp = timestamp;
    entry.thingId = thingId;
    entry.typeId = typeId;
    entry.source = source;
    return entry;
}

TestOlderLogStore::Entry TestOlderLogStore::stateChange(const QUuid &thingId, const QUuid &stateTypeId,
                                                        qint64 timestamp, const QVariant &value)
{
    Entry entry = entryOf(QStringLiteral("LoggingSourceStates"), timestamp, thingId, stateTypeId);
    entry.value = value;
    return entry;
}

TestOlderLogStore::Entry TestOlderLogStore::event(const QUuid &thingId, const QUuid &eventTypeId, qint64 timestamp)
{
    return entryOf(QStringLiteral("LoggingSourceEvents"), timestamp, thingId, eventTypeId);
}

TestOlderLogStore::Entry TestOlderLogStore::action(const QUuid &thingId, const QUuid &actionTypeId, qint64 timestamp,
                                                   const QString &errorCode)
{
    Entry entry = entryOf(QStringLiteral("LoggingSourceActions"), timestamp, thingId, actionTypeId);
    entry.errorCode = errorCode;
    return entry;
}

TestOlderLogStore::Entry TestOlderLogStore::ruleActiveChange(const QUuid &ruleId, qint64 timestamp, bool active)
{
    // The rule's id goes into typeId and the thing stays null, so a request finds a rule's entries
    // through "typeIds".
    Entry entry = entryOf(QStringLiteral("LoggingSourceRules"), timestamp, QUuid(), ruleId);
    entry.eventType = QStringLiteral("LoggingEventTypeActiveChange");
    entry.value = active;
    return entry;
}

TestOlderLogStore::Entry TestOlderLogStore::systemActiveChange(qint64 timestamp, bool active)
{
    // Without a thing or a type, the entry drops out as soon as a request filters by real thing or
    // type ids.
    Entry entry = entryOf(QStringLiteral("LoggingSourceSystem"), timestamp, QUuid(), QUuid());
    entry.eventType = QStringLiteral("LoggingEventTypeActiveChange");
    entry.value = active;
    return entry;
}

QList<TestOlderLogStore::Entry> TestOlderLogStore::thermostatHistory(const Thermostat &thermostat, qint64 first,
                                                                     qint64 step, int count)
{
    QList<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const qint64 timestamp = first + i * step;
        switch (i % 5) {
        case 0:
            // Here i is a multiple of 5, so i % 7 varies the value: entries 0, 5 and 10 give 18.0,
            // 20.5 and 19.5 degrees. The values stay between 18.0 and 21.0 and repeat after 35
            // entries.
            entries.append(stateChange(thermostat.thingId, thermostat.temperature, timestamp, 18.0 + (i % 7) * 0.5));
            break;
        case 1:
            // Entries 1, 6, 11 and so on are odd and even by turns, so the heating goes on, off,
            // on.
            entries.append(stateChange(thermostat.thingId, thermostat.heatingOn, timestamp, i % 2 == 1));
            break;
        case 2:
            entries.append(event(thermostat.thingId, thermostat.buttonPressed, timestamp));
            break;
        case 3:
            entries.append(action(thermostat.thingId, thermostat.boost, timestamp));
            break;
        default:
            // Entries 4, 9, 14, 19 and 24 give true, false, true, true, false: one in three is a
            // disconnect.
            entries.append(stateChange(thermostat.thingId, thermostat.connected, timestamp, i % 3 != 0));
            break;
        }
    }
    return entries;
}

QList<TestOlderLogStore::Entry> TestOlderLogStore::thermostatModes(const Thermostat &thermostat, qint64 end)
{
    QList<Entry> entries;
    // The leading :: is needed, since the member function of the same name hides the free one that
    // supplies the data.
    for (const ThermostatModeEntry &entry : ::thermostatModes(end))
        entries.append(stateChange(thermostat.thingId, thermostat.mode, entry.timestamp, entry.mode));
    return entries;
}

QList<TestOlderLogStore::Entry> TestOlderLogStore::thermostatDay(const Thermostat &thermostat, qint64 end)
{
    QList<Entry> entries;
    for (const ThermostatDayEntry &entry : ::thermostatDay(end)) {
        switch (entry.kind) {
        case ThermostatDayEntry::Temperature:
            entries.append(stateChange(thermostat.thingId, thermostat.temperature, entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::HeatingOn:
            entries.append(stateChange(thermostat.thingId, thermostat.heatingOn, entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::Connected:
            entries.append(stateChange(thermostat.thingId, thermostat.connected, entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::ButtonPressed:
            entries.append(event(thermostat.thingId, thermostat.buttonPressed, entry.timestamp));
            break;
        case ThermostatDayEntry::Boost:
            entries.append(action(thermostat.thingId, thermostat.boost, entry.timestamp));
            break;
        }
    }
    return entries;
}

TestOlderLogStore::TestOlderLogStore(QObject *parent)
    : TestLogStoreBase(parent)
{
}

// Replies are exactly what query() returns, so a test can work out the expected reply with the
// same params.
QVariantMap TestOlderLogStore::answer(const QVariantMap &params) const
{
    return query(params);
}

void TestOlderLogStore::addEntry(const Entry &entry)
{
    // Kept oldest first; an entry of the same moment goes after the others,
    // so that it is the newer one.
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry.timestamp,
                                        [](qint64 timestamp, const Entry &other) { return timestamp < other.timestamp; });
    m_entries.insert(place, entry);
    // The mark counts entries from the newest end. A new entry can shift that count, so the next
    // query has to start afresh.
    m_resume = {};
}

// Sorts once after appending instead of searching a place for each entry. The stable sort keeps
// entries of the same moment in order, old ones before added ones, which is the order repeated
// addEntry() calls would give.
void TestOlderLogStore::addEntries(const QList<Entry> &entries)
{
    m_entries.append(entries);
    m_resume = {};
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.timestamp < b.timestamp; });
}

void TestOlderLogStore::logEntry(const Entry &entry)
{
    // Stored first, so that a request made in answer to the notification already finds the entry.
    addEntry(entry);
    announce(entry.toMap());
}

QVariantMap TestOlderLogStore::query(const QVariantMap &params) const
{
    const Filter filter(params);
    // Negative offsets and limits count as 0. A limit of 0 gives an empty page, while a missing
    // limit gives all that is left.
    const qint64 offset = qMax<qint64>(0, params.value(QStringLiteral("offset")).toLongLong());
    const bool limited = params.contains(QStringLiteral("limit"));
    const qint64 limit = qMax<qint64>(0, params.value(QStringLiteral("limit")).toLongLong());
    // Without its paging keys the request is the same for each page of a walk, which is how the
    // next page recognises the mark.
    QVariantMap filterParams = params;
    filterParams.remove(QStringLiteral("offset"));
    filterParams.remove(QStringLiteral("limit"));

    qsizetype examined = 0;
    qint64 matching = 0;
    // The mark serves if the filter is the same and it does not lie past the wanted offset; going
    // back starts again from the newest entry. A reset mark has an empty filter, equal to that of
    // an unfiltered request, so its matched of -1 is what rules it out.
    if (m_resume.filter == filterParams && m_resume.matched >= 0 && m_resume.matched <= offset) {
        examined = m_resume.examined;
        matching = m_resume.matched;
    }
    QVariantList page;
    for (auto entry = m_entries.crbegin() + examined; entry != m_entries.crend(); ++entry, ++examined) {
        // Checked before the entry is counted, so the mark points at the first entry not yet
        // looked at. If all match, a page of 2 from offset 0 leaves matched and examined at 2, and
        // the request with offset 2 goes on at the third newest.
        if (limited && page.count() >= limit)
            break;
        if (!filter.matches(*entry))
            continue;
        // Compares the number of matches before this one, so the first offset matches are counted
        // but not put on the page.
        if (matching++ >= offset)
            page.append(entry->toMap());
    }
    m_resume = {filterParams, matching, examined};
    return {{QStringLiteral("offset"), offset},
            {QStringLiteral("count"), int(page.count())},
            {QStringLiteral("logEntries"), page}};
}
