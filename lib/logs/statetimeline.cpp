/*
 * Presents a log model's rows as a list of spans for drawing a state over time. A new source,
 * value name, state type or period, like a change in the log's rows, only schedules a rebuild,
 * which runs later from the event loop. The rebuild reads the log afresh, has StateSpans cut it
 * into spans, numbers their shades and then asks the log for older entries if the period's start
 * is not covered. Entries that arrive this way are inserted into the log and so set off the next
 * rebuild.
 */
#include "logs/statetimeline.h"

#include "core/localetexts.h"
#include "logs/logtexts.h"
#include "types/statetype.h"

#include <QMetaObject>

StateTimeline::StateTimeline(QObject *parent)
    : QAbstractListModel(parent)
{
}

QAbstractItemModel *StateTimeline::logs() const
{
    return m_logs;
}

void StateTimeline::setLogs(QAbstractItemModel *logs)
{
    if (m_logs == logs)
        return;
    // Without this, the former model's signals would go on scheduling rebuilds.
    if (m_logs)
        m_logs->disconnect(this);
    m_logs = logs;
    if (m_logs) {
        // Queued: a log model announces its rows before it is ready for
        // the next request.
        connect(m_logs, &QAbstractItemModel::rowsInserted, this, &StateTimeline::scheduleRebuild);
        connect(m_logs, &QAbstractItemModel::rowsRemoved, this, &StateTimeline::scheduleRebuild);
        connect(m_logs, &QAbstractItemModel::modelReset, this, &StateTimeline::scheduleRebuild);
        connect(m_logs, &QAbstractItemModel::dataChanged, this, &StateTimeline::scheduleRebuild);
    }
    emit logsChanged();
    scheduleRebuild();
}

void StateTimeline::setValueName(const QString &valueName)
{
    if (m_valueName == valueName)
        return;
    m_valueName = valueName;
    emit valueNameChanged();
    scheduleRebuild();
}

StateType *StateTimeline::stateType() const
{
    return m_stateType;
}

void StateTimeline::setStateType(StateType *stateType)
{
    if (m_stateType == stateType)
        return;
    m_stateType = stateType;
    emit stateTypeChanged();
    scheduleRebuild();
}

void StateTimeline::setFrom(const QDateTime &from)
{
    if (m_from == from)
        return;
    m_from = from;
    emit periodChanged();
    scheduleRebuild();
}

void StateTimeline::setTo(const QDateTime &to)
{
    if (m_to == to)
        return;
    m_to = to;
    emit periodChanged();
    scheduleRebuild();
}

int StateTimeline::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_spans.size());
}

QVariant StateTimeline::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StateSpans::Span &span = m_spans.at(index.row());
    // The period changes at once but the spans only with the queued rebuild, so old spans can meet
    // a period that is empty or reversed; the fractions are 0 then. In a period of 24 hours, a
    // span from 06:00 to 12:00 has a start fraction of 0.25 and a width fraction of 0.25.
    const double length = double(m_from.msecsTo(m_to));
    switch (role) {
    case RoleStart:
        return span.start;
    case RoleEnd:
        return span.end;
    case RoleLabel:
        return label(span.value);
    case RoleStartFraction:
        return length > 0 ? m_from.msecsTo(span.start) / length : 0.0;
    case RoleWidthFraction:
        return length > 0 ? span.start.msecsTo(span.end) / length : 0.0;
    case RoleShade:
        return m_shades.value(index.row());
    case RoleTimeText:
        return timeText(span.start, span.end);
    }
    return {};
}

QHash<int, QByteArray> StateTimeline::roleNames() const
{
    return {{RoleStart, "start"},
            {RoleEnd, "end"},
            {RoleLabel, "label"},
            {RoleStartFraction, "startFraction"},
            {RoleWidthFraction, "widthFraction"},
            {RoleShade, "shade"},
            {RoleTimeText, "timeText"}};
}

QString StateTimeline::labelAt(int row) const
{
    if (row < 0 || row >= m_spans.size())
        return {};
    return label(m_spans.at(row).value);
}

QString StateTimeline::timeTextAt(int row) const
{
    if (row < 0 || row >= m_spans.size())
        return {};
    return timeText(m_spans.at(row).start, m_spans.at(row).end);
}

QString StateTimeline::timeText(const QDateTime &start, const QDateTime &end)
{
    const QDateTime from = start.toLocalTime();
    const QDateTime to = end.toLocalTime();
    // "%1 %2" is a day without its year and a time of that day.
    const auto dayAndTime = [](const QDateTime &moment) {
        // Both texts go in with one arg() call, so that a percent sign in the first is not taken
        // for a place marker.
        return tr("%1 %2").arg(dayMonthText(moment.date()), shortTimeText(moment.time()));
    };
    return tr("%1 – %2").arg(dayAndTime(from), from.date() == to.date() ? shortTimeText(to.time()) : dayAndTime(to));
}

QString StateTimeline::label(const QVariant &value) const
{
    if (m_stateType)
        return m_stateType->localizedValue(value);
    return value.toString();
}

// Folds a burst of changes into one rebuild: setting both ends of the period in a row, or several
// row insertions, costs a single pass once control is back in the event loop.
void StateTimeline::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(this, &StateTimeline::rebuild, Qt::QueuedConnection);
}

QList<StateSpans::Change> StateTimeline::changes() const
{
    QList<StateSpans::Change> changes;
    if (!m_logs)
        return changes;
    // Roles are looked up by name, since their numbers are each model's own. A model with neither
    // a timestamp nor one of the two value roles yields no changes, and where both value roles
    // exist, "value" is the one read.
    const QHash<int, QByteArray> roles = m_logs->roleNames();
    const int timestampRole = roles.key("timestamp", -1);
    const int valueRole = roles.key("value", -1);
    const int valuesRole = roles.key("values", -1);
    if (timestampRole < 0 || (valueRole < 0 && valuesRole < 0))
        return changes;
    const LogTexts texts;
    const int rows = m_logs->rowCount();
    changes.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_logs->index(row, 0);
        const QVariant value = valueRole >= 0 ? m_logs->data(index, valueRole)
                                              : texts.sampleValue(m_logs->data(index, valuesRole).toMap(), m_valueName);
        changes.append({m_logs->data(index, timestampRole).toDateTime(), value});
    }
    return changes;
}

void StateTimeline::rebuild()
{
    // Cleared before any work, so that a change during the rebuild, such as rows that fetchMore()
    // inserts at once, can queue another one.
    m_rebuildPending = false;
    const QList<StateSpans::Change> logged = changes();
    const int before = int(m_spans.size());
    beginResetModel();
    m_spans = StateSpans::build(logged, m_from, m_to);
    m_shades.clear();
    QVariantList seen;
    const QVariantList possible = m_stateType ? m_stateType->possibleValues() : QVariantList();
    // Exactly one shade is added per span, as data() looks shades up by the span's row. Without
    // possible values, spans of a, b and a get the shades 0, 1 and 0.
    for (const StateSpans::Span &span : std::as_const(m_spans)) {
        int shade = int(possible.indexOf(span.value));
        if (shade < 0) {
            shade = int(seen.indexOf(span.value));
            if (shade < 0) {
                shade = int(seen.size());
                seen.append(span.value);
            }
        }
        m_shades.append(shade);
    }
    endResetModel();
    // Announced after the reset has ended, so that whoever reads the count in response finds the
    // new rows in place.
    if (before != m_spans.size())
        emit countChanged();
    askForOlderEntries(logged);
}

// Asks for one more batch at a time. The repetition comes from the rebuild that the new rows
// schedule, and it ends when an entry reaches back to the start or the log has nothing more to
// fetch.
void StateTimeline::askForOlderEntries(const QList<StateSpans::Change> &changes)
{
    if (!m_logs || !m_from.isValid() || !m_logs->canFetchMore(QModelIndex()))
        return;
    // An entry exactly at the start is enough, as it tells the value in force there. The whole
    // list is searched, so the order of the log's rows does not matter, and entries without a
    // valid moment do not count.
    for (const StateSpans::Change &change : changes) {
        if (change.moment.isValid() && change.moment <= m_from)
            return;
    }
    m_logs->fetchMore(QModelIndex());
}
