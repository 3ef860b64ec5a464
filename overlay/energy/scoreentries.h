#ifndef SCOREENTRIES_H
#define SCOREENTRIES_H

#include "overlay/energy/scoreentry.h"
#include "types/objectlist.h"

// The spot-market periods in the order they arrived, at most one per start.
class ScoreEntries : public ObjectList<ScoreEntry>
{
    Q_OBJECT

public:
    explicit ScoreEntries(QObject *parent = nullptr);

    // The entry at that row; null out of range.
    Q_INVOKABLE ScoreEntry *get(int index) const;
    // The entry starting at that instant; null when none does.
    Q_INVOKABLE ScoreEntry *getByStart(const QDateTime &startDateTime) const;

    QList<ScoreEntry *> entries() const;
    // The entry with the earliest start (latest end); on a tie the first in
    // the list. Null when empty.
    ScoreEntry *getEarliest() const;
    ScoreEntry *getLatest() const;

    void addScoreEntry(ScoreEntry *entry);
    void removeScoreEntry(ScoreEntry *entry);
    // Removes, in one pass, every entry that ended before that instant,
    // deleting them later.
    void removeEndedBefore(const QDateTime &instant);
    void clear();

    // Ranks the entries by weighting, highest first: rank i of n gets the
    // linear weighting 1 - i/n. The order of the rows stays.
    void updateLinearWeighting();

private:
    // Every period of a reply is looked up by its start before it is taken in.
    ObjectIndex<ScoreEntry, QDateTime> m_byStart{this, [](const ScoreEntry *e) { return e->startDateTime(); }};
};

#endif // SCOREENTRIES_H
