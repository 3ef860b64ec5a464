/*
 * Turns the server's maps into balance entries, by two paths. A reply's whole list goes through
 * unpackEntries(), which sorts it and widens the value range; a single new sample comes through
 * notificationReceived(), which filters it and hands it to appendEntry(). Both use unpack() and
 * the same two helpers for the range.
 */
#include "energy/powerbalancelogs.h"

#include "core/wireenum.h"
#include "energy/powerbalancelogentry.h"

#include <QMap>

#include <algorithm>

namespace {

// The running totals stay out, since they would dwarf the powers on a shared axis.
double lowestPower(const PowerBalanceLogEntry *entry)
{
    return std::min({entry->consumption(), entry->production(), entry->acquisition(), entry->storage()});
}

double highestPower(const PowerBalanceLogEntry *entry)
{
    return std::max({entry->consumption(), entry->production(), entry->acquisition(), entry->storage()});
}

} // namespace

PowerBalanceLogs::PowerBalanceLogs(QObject *parent)
    : EnergyLogs(parent)
{
}

QString PowerBalanceLogs::logsName() const
{
    return QStringLiteral("PowerBalanceLogs");
}

// min and max are only ever widened, so the caller must set them beforehand; an empty list leaves
// them as they were.
QList<EnergyLogEntry *> PowerBalanceLogs::unpackEntries(const QVariantMap &params, double *min, double *max)
{
    // Ordered by time; of two objects of one moment the later one counts.
    QMap<qint64, QVariantMap> objects;
    const QVariantList list = params.value(QStringLiteral("powerBalanceLogEntries")).toList();
    for (const QVariant &item : list) {
        const QVariantMap object = item.toMap();
        // The raw timestamp serves as the key, so the map sorts and drops duplicates before any
        // entry is created.
        objects.insert(object.value(QStringLiteral("timestamp")).toLongLong(), object);
    }
    QList<EnergyLogEntry *> entries;
    entries.reserve(objects.count());
    for (const QVariantMap &object : qAsConst(objects)) {
        PowerBalanceLogEntry *entry = unpack(object);
        *min = std::min(*min, lowestPower(entry));
        *max = std::max(*max, highestPower(entry));
        entries.append(entry);
    }
    return entries;
}

void PowerBalanceLogs::notificationReceived(const QVariantMap &data)
{
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    const auto rate = WireEnum::fromKey<SampleRate>(params.value(QStringLiteral("sampleRate")).toString());
    // Samples of another rate would not fit this history's spacing. The check comes before
    // unpack(), so an ignored notification creates no object.
    if (rate != sampleRate() || data.value(QStringLiteral("notification")).toString() != QLatin1String("Energy.PowerBalanceLogEntryAdded"))
        return;
    PowerBalanceLogEntry *entry = unpack(params.value(QStringLiteral("powerBalanceLogEntry")).toMap());
    appendEntry(entry, lowestPower(entry), highestPower(entry));
}

// The new entry is a child of this object, which deletes it at the latest on its own destruction.
// A missing or unreadable number becomes 0.
PowerBalanceLogEntry *PowerBalanceLogs::unpack(const QVariantMap &object)
{
    auto number = [&object](const char *key) { return object.value(QLatin1String(key)).toDouble(); };
    return new PowerBalanceLogEntry(EnergyLogEntry::timestampFromWire(object.value(QStringLiteral("timestamp"))),
                                    number("consumption"), number("production"), number("acquisition"),
                                    number("storage"), number("totalConsumption"), number("totalProduction"),
                                    number("totalAcquisition"), number("totalReturn"), this);
}
