/*
 * Keeps the price periods as rows, finds them by their start and ranks them by weighting.
 * addScoreEntry() lists an entry and ties its change signals to its row; updateLinearWeighting()
 * later writes ranks into the entries, whose setters announce them through those ties. Ranking
 * does not run by itself: it has to be called again after entries were added, removed or given
 * another weighting.
 */
#include "overlay/energy/scoreentries.h"

#include "overlay/energy/chargingschedules.h"

#include <algorithm>

namespace {

// The roles of the list's table and of its change announcements; the
// interface documents read them by name.
enum Role {
    RoleStart = Qt::UserRole,
    RoleEnd,
    RoleValue,
    RoleWeighting,
    RoleLinearWeighting,
    RoleRanking
};

} // namespace

ScoreEntries::ScoreEntries(QObject *parent)
    : ObjectList({
          {RoleStart, "start", [](const ScoreEntry *e) { return QVariant(e->startDateTime()); }},
          {RoleEnd, "end", [](const ScoreEntry *e) { return QVariant(e->endDateTime()); }},
          {RoleValue, "value", [](const ScoreEntry *e) { return QVariant(e->value()); }},
          {RoleWeighting, "weighting", [](const ScoreEntry *e) { return QVariant(e->weighting()); }},
          {RoleLinearWeighting, "linearWeighting", [](const ScoreEntry *e) { return QVariant(e->linearWeighting()); }},
          {RoleRanking, "ranking", [](const ScoreEntry *e) { return QVariant(e->ranking()); }},
      }, parent)
{
}

ScoreEntry *ScoreEntries::get(int index) const
{
    return ObjectList::get(index);
}

ScoreEntry *ScoreEntries::getByStart(const QDateTime &startDateTime) const
{
    return m_byStart.value(startDateTime);
}

QList<ScoreEntry *> ScoreEntries::entries() const
{
    return items();
}

ScoreEntry *ScoreEntries::getEarliest() const
{
    ScoreEntry *earliest = nullptr;
    for (ScoreEntry *entry : items()) {
        if (!earliest || ChargingSchedules::isEarlier(entry->startDateTime(), earliest->startDateTime()))
            earliest = entry;
    }
    return earliest;
}

ScoreEntry *ScoreEntries::getLatest() const
{
    ScoreEntry *latest = nullptr;
    for (ScoreEntry *entry : items()) {
        // Compares ends, not starts, with the arguments the other way round than in getEarliest():
        // an entry takes over only if the latest so far ends earlier.
        if (!latest || ChargingSchedules::isEarlier(latest->endDateTime(), entry->endDateTime()))
            latest = entry;
    }
    return latest;
}

// Does not look for an entry with the same start; a caller keeps starts unique by asking
// getByStart() first.
void ScoreEntries::addScoreEntry(ScoreEntry *entry)
{
    appendItem(entry);
    // Only the role that changed is announced. Start and end need no connection, as they are fixed
    // for an entry's life.
    const auto announce = [this, entry](int role) { announceItemChange(entry, {role}); };
    connect(entry, &ScoreEntry::valueChanged, this, [announce]() { announce(RoleValue); });
    connect(entry, &ScoreEntry::weightingChanged, this, [announce]() { announce(RoleWeighting); });
    connect(entry, &ScoreEntry::linearWeightingChanged, this, [announce]() { announce(RoleLinearWeighting); });
    connect(entry, &ScoreEntry::rankingChanged, this, [announce]() { announce(RoleRanking); });
}

void ScoreEntries::removeScoreEntry(ScoreEntry *entry)
{
    removeItemAt(rowOf(entry));
}

void ScoreEntries::removeEndedBefore(const QDateTime &instant)
{
    // An entry ending exactly at the instant stays: for 12:00, the period 11:00 to 12:00 is kept
    // and 10:45 to 11:45 goes.
    removeAll([&instant](const ScoreEntry *e) { return e->endDateTime() < instant; });
}

void ScoreEntries::clear()
{
    clearItems(Disposal::DeleteLater);
}

void ScoreEntries::updateLinearWeighting()
{
    QList<ScoreEntry *> sorted = items();
    // Sorts a copy, so the rows do not move. Being stable, it ranks equal weightings in row order,
    // and a repeated call gives the same ranks.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScoreEntry *a, const ScoreEntry *b) { return a->weighting() > b->weighting(); });
    const int count = int(sorted.count());
    // Weightings 0.2, 0.9 and 0.5 get the ranks 3, 1 and 2 and the linear weightings 0, 2/3 and
    // 1/3. A single entry gets rank 1 and 0. With no entries the loop does not run, so nothing is
    // divided by zero.
    for (int i = 1; i <= count; ++i) {
        ScoreEntry *entry = sorted.at(i - 1);
        entry->setLinearWeighting(1.0 - double(i) / double(count));
        entry->setRanking(uint(i));
    }
}
