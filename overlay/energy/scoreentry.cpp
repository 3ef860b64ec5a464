/*
 * Holds one period's fixed times and price beside three figures that can be set later. Those
 * setters signal only when assignChanged() returns true, which keeps a repeated ranking by
 * ScoreEntries from announcing unchanged figures.
 */
#include "overlay/energy/scoreentry.h"

#include "core/assignchanged.h"

// Until the list holding it is ranked, a new entry reads as rank 1 with linear weighting 0.
ScoreEntry::ScoreEntry(const QDateTime &startDateTime, const QDateTime &endDateTime, double value,
                       double weighting, QObject *parent)
    : QObject(parent),
      m_startDateTime(startDateTime),
      m_endDateTime(endDateTime),
      m_value(value),
      m_weighting(weighting)
{
}

QDateTime ScoreEntry::startDateTime() const
{
    return m_startDateTime;
}

QDateTime ScoreEntry::endDateTime() const
{
    return m_endDateTime;
}

double ScoreEntry::value() const
{
    return m_value;
}

double ScoreEntry::weighting() const
{
    return m_weighting;
}

void ScoreEntry::setWeighting(double weighting)
{
    if (assignChanged(m_weighting, weighting))
        emit weightingChanged(m_weighting);
}

double ScoreEntry::linearWeighting() const
{
    return m_linearWeighting;
}

void ScoreEntry::setLinearWeighting(double linearWeighting)
{
    if (assignChanged(m_linearWeighting, linearWeighting))
        emit linearWeightingChanged(m_linearWeighting);
}

uint ScoreEntry::ranking() const
{
    return m_ranking;
}

void ScoreEntry::setRanking(uint ranking)
{
    if (assignChanged(m_ranking, ranking))
        emit rankingChanged(m_ranking);
}
