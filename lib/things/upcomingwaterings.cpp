/*
 * Narrows a list of tags to the waterings that aren't over yet. A tag's rule id leads through the
 * rules to an end time, which is compared with a time set from outside. New rules, a change in
 * them or a new time run the filter again; nothing here advances the time by itself.
 */
#include "things/upcomingwaterings.h"

#include "things/oneshotwatering.h"
#include "things/tagsproxymodel.h"
#include "types/rules.h"

UpcomingWaterings::UpcomingWaterings(QObject *parent)
    : ObjectListProxy(parent)
{
}

TagsProxyModel *UpcomingWaterings::waterings() const
{
    return m_waterings;
}

void UpcomingWaterings::setWaterings(TagsProxyModel *waterings)
{
    if (m_waterings == waterings)
        return;
    // The filter looks up source rows through this pointer, so it must already name the new source
    // when that one's rows are filtered.
    m_waterings = waterings;
    setSourceList(waterings);
    emit wateringsChanged();
}

Rules *UpcomingWaterings::rules() const
{
    return m_rules;
}

void UpcomingWaterings::setRules(Rules *rules)
{
    if (m_rules == rules)
        return;
    // Keeps a replaced list from triggering the filter any longer.
    if (m_rules)
        m_rules->disconnect(this);
    m_rules = rules;
    if (rules) {
        // A rule that arrives after its tag, or that changes its time.
        connect(rules, &Rules::countChanged, this, &UpcomingWaterings::refilter);
        connect(rules, &Rules::dataChanged, this, &UpcomingWaterings::refilter);
    }
    emit rulesChanged();
    refilter();
}

QDateTime UpcomingWaterings::now() const
{
    return m_now;
}

void UpcomingWaterings::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
    refilter();
}

Tag *UpcomingWaterings::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool UpcomingWaterings::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Tag *tag = m_waterings ? m_waterings->get(sourceRow) : nullptr;
    if (!tag)
        return false;
    Rule *rule = m_rules ? m_rules->getRule(tag->ruleId()) : nullptr;
    // Without a rule the end is unknown, and the tag stays listed; the same goes for an invalid
    // end below.
    if (!rule)
        return true;
    const QDateTime end = OneShotWatering::wateringEnd(rule);
    // An end equal to now counts as over: at 10:00, an end of 10:00 hides the row and 10:01 shows
    // it.
    return !end.isValid() || end > m_now;
}
