/*
 * Holds log entries sorted by timestamp and answers log requests from them, either as the matching
 * entries themselves or as evenly spaced samples. A request arrives through answer(), which wraps
 * the result of query(); query() hands over to resampled() when a known sample rate and both
 * bounds are given. The methods that add entries keep the list oldest first, and resampled()
 * depends on that order because it walks the list once. The static builders turn the thermostat
 * fixtures into entries that can be passed to addEntries().
 */
#include "testlogstore.h"

#include "thermostatday.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QVariantMap TestLogStore::Entry::toMap() const
{
    return {{QStringLiteral("source"), source}, {QStringLiteral("timestamp"), timestamp},
            {QStringLiteral("values"), values}};
}

TestLogStore::TestLogStore(QObject *parent)
    : TestLogStoreBase(parent)
{
}

QString TestLogStore::stateSource(const QUuid &thingId, const QString &stateName)
{
    return QStringLiteral("state-%1-%2").arg(thingId.toString(QUuid::WithoutBraces), stateName);
}

QString TestLogStore::eventSource(const QUuid &thingId, const QString &eventName)
{
    return QStringLiteral("event-%1-%2").arg(thingId.toString(QUuid::WithoutBraces), eventName);
}

QString TestLogStore::actionSource(const QUuid &thingId, const QString &actionName)
{
    return QStringLiteral("action-%1-%2").arg(thingId.toString(QUuid::WithoutBraces), actionName);
}

// The leading :: selects the free function from thermostatday.h; without it the name would resolve
// to this static method.
QList<TestLogStore::Entry> TestLogStore::thermostatModes(const QUuid &thingId, qint64 end)
{
    QList<Entry> entries;
    const QString mode = QStringLiteral("mode");
    for (const ThermostatModeEntry &entry : ::thermostatModes(end))
        entries.append(Entry{stateSource(thingId, mode), entry.timestamp, {{mode, entry.mode}}});
    return entries;
}

QList<TestLogStore::Entry> TestLogStore::thermostatDay(const QUuid &thingId, qint64 end)
{
    // The state's name serves twice, in the source and as the key of the value: "temperature"
    // gives the source "state-<thing id>-temperature" and the values {"temperature": value}.
    auto state = [&thingId](const QString &name, qint64 timestamp, const QVariant &value) {
        return Entry{stateSource(thingId, name), timestamp, {{name, value}}};
    };
    QList<Entry> entries;
    for (const ThermostatDayEntry &entry : ::thermostatDay(end)) {
        switch (entry.kind) {
        case ThermostatDayEntry::Temperature:
            entries.append(state(QStringLiteral("temperature"), entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::HeatingOn:
            entries.append(state(QStringLiteral("heatingOn"), entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::Connected:
            entries.append(state(QStringLiteral("connected"), entry.timestamp, entry.value));
            break;
        case ThermostatDayEntry::ButtonPressed:
            entries.append(Entry{eventSource(thingId, QStringLiteral("buttonPressed")), entry.timestamp, {}});
            break;
        case ThermostatDayEntry::Boost:
            // The status is fixed here, and entry.value is not used for an action.
            entries.append(Entry{actionSource(thingId, QStringLiteral("boost")), entry.timestamp,
                                 {{QStringLiteral("status"), QStringLiteral("ThingErrorNoError")}}});
            break;
        }
    }
    return entries;
}

QVariantMap TestLogStore::answer(const QVariantMap &params) const
{
    return {{QStringLiteral("logEntries"), query(params)}};
}

// The search finds the first entry that is strictly later. With timestamps 10, 20, 30 a new 20
// lands at index 2, before the 30.
void TestLogStore::addEntry(const Entry &entry)
{
    // Kept oldest first; an entry of the same moment goes after the others.
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry.timestamp,
                                        [](qint64 timestamp, const Entry &other) { return timestamp < other.timestamp; });
    m_entries.insert(place, entry);
}

void TestLogStore::addEntries(const QList<Entry> &entries)
{
    // Appending before a stable sort puts new entries behind stored ones of the same timestamp, in
    // the order given, which matches calling addEntry() for them one by one.
    m_entries.append(entries);
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.timestamp < b.timestamp; });
}

void TestLogStore::logEntry(const Entry &entry)
{
    // Stored before it is announced, so a request made in response to the notification already
    // finds the entry.
    addEntry(entry);
    announce(entry.toMap());
}

QVariantList TestLogStore::query(const QVariantMap &params) const
{
    const QStringList sourceList = params.value(QStringLiteral("sources")).toStringList();
    const QSet<QString> sources(sourceList.cbegin(), sourceList.cend());
    // Presence is checked apart from the value, because a missing bound converts to 0, which is
    // also a valid timestamp.
    const bool hasStart = params.contains(QStringLiteral("startTime"));
    const bool hasEnd = params.contains(QStringLiteral("endTime"));
    const qint64 startTime = params.value(QStringLiteral("startTime")).toLongLong();
    const qint64 endTime = params.value(QStringLiteral("endTime")).toLongLong();
    const bool descending = params.value(QStringLiteral("sortOrder")).toString() == QLatin1String("DescendingOrder");

    // An absent or unknown rate gives 0 and falls through to the plain list below, as does a rate
    // without both bounds. Samples are returned whole: "limit" and "offset" do not apply to them.
    const int minutes = sampleMinutes(params.value(QStringLiteral("sampleRate")).toString());
    if (minutes > 0 && hasStart && hasEnd) {
        QVariantList samples = resampled(sources, startTime, endTime, minutes);
        if (descending)
            std::reverse(samples.begin(), samples.end());
        return samples;
    }

    // Pointers into m_entries avoid copying entries that paging drops; they stay valid because
    // nothing changes the list before the maps are built.
    QList<const Entry *> selected;
    for (const Entry &entry : m_entries) {
        if (!sources.isEmpty() && !sources.contains(entry.source))
            continue;
        if ((hasStart && entry.timestamp < startTime) || (hasEnd && entry.timestamp > endTime))
            continue;
        selected.append(&entry);
    }
    if (descending)
        std::reverse(selected.begin(), selected.end());
    // Paging follows the reversal, so offsets count from the newest entry in descending order: of
    // entries 1 to 5, offset 1 and limit 2 give 4 and 3.
    if (params.contains(QStringLiteral("limit"))) {
        const int offset = qMax(0, params.value(QStringLiteral("offset")).toInt());
        // A negative limit becomes 0 and gives an empty page; passed on to mid() it would mean
        // everything up to the end.
        const int limit = qMax(0, params.value(QStringLiteral("limit")).toInt());
        selected = selected.mid(offset, limit);
    }

    QVariantList result;
    result.reserve(selected.count());
    for (const Entry *entry : qAsConst(selected))
        result.append(entry->toMap());
    return result;
}

QVariantList TestLogStore::resampled(const QSet<QString> &sources, qint64 startTime, qint64 endTime,
                                     int minutes) const
{
    // Widened before multiplying: a year of 525600 minutes is 31536000000 ms, more than a 32-bit
    // int holds.
    const qint64 length = qint64(minutes) * 60 * 1000;
    // The latest entry of each source up to the end of the sample; entries
    // from before the window carry into it.
    QHash<QString, const Entry *> latest;
    // Never moves back, so an entry is read once however many samples there are.
    int next = 0;
    QVariantList result;
    // The length must be above 0 or the loop would not advance; query() sees to that. A sample
    // starting exactly at endTime is included: from 0 to 120000 with one minute, samples start at
    // 0, 60000 and 120000.
    for (qint64 sampleStart = startTime; sampleStart <= endTime; sampleStart += length) {
        const qint64 sampleEnd = sampleStart + length;
        // The sample's end is exclusive, so an entry at exactly 60000 belongs to the sample that
        // starts there.
        for (; next < m_entries.count() && m_entries.at(next).timestamp < sampleEnd; ++next) {
            const Entry &entry = m_entries.at(next);
            if (sources.isEmpty() || sources.contains(entry.source))
                latest.insert(entry.source, &entry);
        }
        // QHash has no defined order; sorting the names makes the order within a sample
        // repeatable.
        QStringList names = latest.keys();
        names.sort();
        for (const QString &name : qAsConst(names)) {
            // A copy, so that the new timestamp does not touch the stored entry, which may serve
            // later samples too.
            Entry sample = *latest.value(name);
            sample.timestamp = sampleStart;
            result.append(sample.toMap());
        }
    }
    return result;
}

int TestLogStore::sampleMinutes(const QString &sampleRate)
{
    // Months count as 30 days (43200 minutes) and years as 365 (525600), not by the calendar.
    static const QHash<QString, int> minutes = {
        {QStringLiteral("SampleRate1Min"), 1},       {QStringLiteral("SampleRate15Mins"), 15},
        {QStringLiteral("SampleRate1Hour"), 60},     {QStringLiteral("SampleRate3Hours"), 180},
        {QStringLiteral("SampleRate1Day"), 1440},    {QStringLiteral("SampleRate1Week"), 10080},
        {QStringLiteral("SampleRate1Month"), 43200}, {QStringLiteral("SampleRate1Year"), 525600},
    };
    return minutes.value(sampleRate);
}
