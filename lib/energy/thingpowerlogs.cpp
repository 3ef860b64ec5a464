/*
 * Keeps the sample rows and the newest current values of one thing. Replies and notifications are
 * both filtered by thing id here, so a loader can hand one reply about many things to each of its
 * models unsplit. With a loader set, fetching is passed on to it. The current values are replaced
 * as a whole object, through setLiveEntry(), and never altered in place.
 */
#include "energy/thingpowerlogs.h"

#include "core/wireenum.h"
#include "energy/energyexperiencecategories.h"
#include "energy/thingpowerlogentry.h"
#include "energy/thingpowerlogsloader.h"

#include <QMap>

#include <algorithm>
#include <limits>

ThingPowerLogs::ThingPowerLogs(QObject *parent)
    : EnergyLogs(parent)
{
    // The current values were another server's, or of a session that
    // ended: the next one says its own.
    connect(this, &EnergyLogs::engineChanged, this, [this]() { setLiveEntry(nullptr); });
}

ThingPowerLogs::~ThingPowerLogs()
{
    // The loader may have been destroyed first, in which case the QPointer is null. Otherwise the
    // model must leave its list now, before the slots that detach() triggers walk over the models.
    if (m_loader)
        m_loader->detach(this);
}

QUuid ThingPowerLogs::thingId() const
{
    return m_thingId;
}

void ThingPowerLogs::setThingId(const QUuid &thingId)
{
    if (m_thingId == thingId)
        return;
    // Going from no thing to the first one clears nothing, as there is no earlier thing whose rows
    // could be left.
    const bool hadThing = !m_thingId.isNull();
    m_thingId = thingId;
    // Slots of this signal still find the old rows. The attach() below runs after the clearing and
    // has the loader judge its state again.
    emit thingIdChanged();
    if (hadThing) {
        // The rows and current values of the previous thing mean nothing now.
        clear();
        setLiveEntry(nullptr);
    }
    // The chart of the new thing is served too.
    if (m_loader)
        m_loader->attach(this);
}

ThingPowerLogsLoader *ThingPowerLogs::loader() const
{
    return m_loader;
}

void ThingPowerLogs::setLoader(ThingPowerLogsLoader *loader)
{
    if (m_loader == loader)
        return;
    // Leave the old loader before joining the new one, or both would go on serving this model.
    if (m_loader)
        m_loader->detach(this);
    m_loader = loader;
    emit loaderChanged();
    if (loader)
        loader->attach(this);
}

bool ThingPowerLogs::fetchElsewhere()
{
    if (!m_loader)
        return false;
    m_loader->fetchLogs();
    return true;
}

bool ThingPowerLogs::windowTakesInItsEnd() const
{
    // The loader asks up to the second before the end.
    return !m_loader;
}

ThingPowerLogEntry *ThingPowerLogs::liveEntry() const
{
    return m_liveEntry;
}

void ThingPowerLogs::addEntries(const QList<ThingPowerLogEntry *> &entries)
{
    // A list of derived pointers does not convert to a list of base pointers, so it is copied
    // element by element.
    appendEntries(QList<EnergyLogEntry *>(entries.cbegin(), entries.cend()));
}

ThingPowerLogEntry *ThingPowerLogs::unpack(const QVariantMap &object)
{
    // A key that is absent reads as 0 or as a null id. The entry is a child of this model, which
    // deletes it at the latest.
    return new ThingPowerLogEntry(EnergyLogEntry::timestampFromWire(object.value(QStringLiteral("timestamp"))),
                                  object.value(QStringLiteral("thingId")).toUuid(),
                                  object.value(QStringLiteral("currentPower")).toDouble(),
                                  object.value(QStringLiteral("totalConsumption")).toDouble(),
                                  object.value(QStringLiteral("totalProduction")).toDouble(), this);
}

QString ThingPowerLogs::logsName() const
{
    return QStringLiteral("ThingPowerLogs");
}

QVariantMap ThingPowerLogs::fetchParams() const
{
    return {{QStringLiteral("thingIds"), QVariantList{m_thingId}}, {QStringLiteral("includeCurrent"), true}};
}

QList<EnergyLogEntry *> ThingPowerLogs::unpackEntries(const QVariantMap &params, double *min, double *max)
{
    // Starts at the lowest value so that the first match is taken. Of equal timestamps the later
    // item wins: with 100, 90, 100 the 90 is skipped and the second 100 ends up as the live entry.
    qint64 newest = std::numeric_limits<qint64>::min();
    const QVariantList currentEntries = params.value(QStringLiteral("currentEntries")).toList();
    for (const QVariant &item : currentEntries) {
        const QVariantMap object = item.toMap();
        if (object.value(QStringLiteral("thingId")).toUuid() != m_thingId)
            continue;
        const qint64 timestamp = object.value(QStringLiteral("timestamp")).toLongLong();
        if (timestamp < newest)
            continue;
        newest = timestamp;
        setLiveEntry(unpack(object));
    }

    // The map sorts by timestamp and keeps the last object of a duplicate: samples at 300, 100,
    // 100 give two rows, 100 and then 300.
    QMap<qint64, QVariantMap> objects;
    const QVariantList samples = params.value(QStringLiteral("thingPowerLogEntries")).toList();
    for (const QVariant &item : samples) {
        const QVariantMap object = item.toMap();
        if (object.value(QStringLiteral("thingId")).toUuid() == m_thingId)
            objects.insert(object.value(QStringLiteral("timestamp")).toLongLong(), object);
    }
    QList<EnergyLogEntry *> entries;
    entries.reserve(objects.count());
    for (const QVariantMap &object : qAsConst(objects)) {
        ThingPowerLogEntry *entry = unpack(object);
        *min = std::min(*min, entry->currentPower());
        *max = std::max(*max, entry->currentPower());
        entries.append(entry);
    }
    return entries;
}

void ThingPowerLogs::notificationReceived(const QVariantMap &data)
{
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    const auto rate = WireEnum::fromKey<SampleRate>(params.value(QStringLiteral("sampleRate")).toString());
    const QVariantMap object = params.value(QStringLiteral("thingPowerLogEntry")).toMap();
    if (object.value(QStringLiteral("thingId")).toUuid() != m_thingId || rate != sampleRate())
        return;
    // The live entry follows notifications only in a model that is itself at this rate, since
    // other rates have returned above.
    if (rate == SampleRate1Min)
        setLiveEntry(unpack(object));
    if (data.value(QStringLiteral("notification")).toString() == QLatin1String("Energy.ThingPowerLogEntryAdded")) {
        // A second object is needed: the live one is deleted when the next replaces it, while the
        // row has to stay.
        ThingPowerLogEntry *entry = unpack(object);
        appendEntry(entry, entry->currentPower(), entry->currentPower());
    }
}

void ThingPowerLogs::setLiveEntry(ThingPowerLogEntry *entry)
{
    if (!entry && !m_liveEntry)
        return;
    // Deferred, as a slot further up the call stack may still be using the old entry.
    if (m_liveEntry)
        m_liveEntry->deleteLater();
    m_liveEntry = entry;
    emit liveEntryChanged(entry);
}
