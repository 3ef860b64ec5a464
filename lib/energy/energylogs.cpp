/*
 * Keeps energy samples sorted by time and loads the stretches of the window it does not know yet.
 * fetchLogs() leads to fetch(), which sends one request; ownLogsReply() merges the reply or
 * records a failure, and finishFetch() calls fetch() again until missingSpans() has nothing left.
 * m_answered and m_failed decide what is still asked for and, with the window, the list state.
 * m_fetchingData admits one own request at a time, so it has to be cleared before the next can go
 * out. Live entries join the same rows through appendEntry() and leave both span sets as they are.
 */
#include "energy/energylogs.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "energy/energyexperiencecategories.h"
#include "energy/energytexts.h"
#include "engine/engine.h"

#include <algorithm>

const QString EnergyLogs::samplesKey = QStringLiteral("samples");

// The last argument of the binding repeats the name of the slot notificationReceivedInternal as
// text, which the compiler does not check, so the two must be renamed together.
EnergyLogs::EnergyLogs(QObject *parent)
    : QAbstractListModel(parent),
      m_binding(this, dcEnergyLogs(), {QStringLiteral("Energy")}, "notificationReceivedInternal")
{
    // Whatever moves the window or what is answered of it may turn how its
    // samples stand; each of these follows every such change.
    for (auto changed : {&EnergyLogs::engineChanged, &EnergyLogs::sampleRateChanged, &EnergyLogs::startTimeChanged,
                         &EnergyLogs::endTimeChanged, &EnergyLogs::fetchingDataChanged, &EnergyLogs::failuresChanged,
                         &EnergyLogs::countChanged})
        connect(this, changed, this, &EnergyLogs::updateListState);
}

EnergyLogs::~EnergyLogs() = default;

// Compares character by character: "0.9" falls below "1.0", while "10.0" passes because '0' sorts
// after '.'. An experience that is not listed gives an empty version, which sorts below "1.0".
bool EnergyLogs::experienceAvailable(const Engine *engine)
{
    if (!engine)
        return false;
    const QString version = engine->jsonRpcClient()->experiences().value(QStringLiteral("Energy")).toString();
    return version.compare(QLatin1String("1.0"), Qt::CaseSensitive) >= 0;
}

QString EnergyLogs::sampleRateKey(SampleRate sampleRate)
{
    return WireEnum::toKey(sampleRate);
}

// The enum values are minutes, so SampleRate15Mins gives 900. A month counts as 30 days (2592000
// seconds) and a year as 365, whatever the calendar says.
qint64 EnergyLogs::sampleSeconds(SampleRate sampleRate)
{
    return qint64(sampleRate) * 60;
}

Engine *EnergyLogs::engine() const
{
    return m_binding.engine();
}

void EnergyLogs::setEngine(Engine *engine)
{
    // Read before the binding takes the new engine; afterwards there would be no telling whether
    // rows of a former one may be held.
    Engine *previous = m_binding.engine();
    if (!m_binding.setEngine(engine, [this]() {
            emit engineChanged();
            engineLeft();
        })) {
        return;
    }
    emit engineChanged();
    // The previous server's rows would count as covering the window, and
    // its live entries would join them.
    if (previous)
        engineLeft();
    // Without this, a reconnection of the former engine's client would still make the model forget
    // what the new server has answered.
    QObject::disconnect(m_connectedWatch);
    if (engine) {
        // Samples logged while the link was down were never pushed, and a
        // request lost with it says nothing of the server: after a
        // reconnection the window is asked for again and merged.
        m_connectedWatch = connect(engine->jsonRpcClient(), &JsonRpcClient::connectedChanged, this,
                                   [this](bool connected) {
                                       if (connected)
                                           forgetSpans();
                                   });
    }
    if (experienceAvailable(engine))
        m_binding.registerNotifications();
}

void EnergyLogs::engineLeft()
{
    // Comes first so that no request counts as under way: fetch() sends nothing while
    // m_fetchingData is set, and a flag left from the former engine would hold back the first
    // request to the next.
    dropRequest();
    clear();
}

void EnergyLogs::forgetSpans()
{
    m_answered.clear();
    // With no failure to drop, failuresChanged would be untrue, so the list state is updated
    // directly. Otherwise the signal below does it through the connection made in the constructor.
    if (m_failed.isEmpty()) {
        updateListState();
        return;
    }
    m_failed.clear();
    m_failureReason.clear();
    emit failuresChanged();
}

EnergyLogs::SampleRate EnergyLogs::sampleRate() const
{
    return m_sampleRate;
}

void EnergyLogs::setSampleRate(SampleRate sampleRate)
{
    if (m_sampleRate == sampleRate)
        return;
    m_sampleRate = sampleRate;
    emit sampleRateChanged();
    // A request under way is not ended here. Its reply still arrives, and ownLogsReply() drops it
    // because m_requestRate no longer matches; finishFetch() then asks at the new rate.
    clear();
}

QDateTime EnergyLogs::startTime() const
{
    return m_startTime;
}

void EnergyLogs::setStartTime(const QDateTime &startTime)
{
    // Validity is compared as well because it decides between two windows: one invalid end makes
    // windowSpanOf() return all of time.
    if (m_startTime == startTime && m_startTime.isValid() == startTime.isValid())
        return;
    m_startTime = startTime;
    emit startTimeChanged();
    // Which failures lie in the window may change.
    if (!m_failed.isEmpty())
        emit failuresChanged();
}

QDateTime EnergyLogs::endTime() const
{
    return m_endTime;
}

void EnergyLogs::setEndTime(const QDateTime &endTime)
{
    if (m_endTime == endTime && m_endTime.isValid() == endTime.isValid())
        return;
    m_endTime = endTime;
    emit endTimeChanged();
    if (!m_failed.isEmpty())
        emit failuresChanged();
}

bool EnergyLogs::live() const
{
    return m_live;
}

void EnergyLogs::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    emit liveChanged();
}

bool EnergyLogs::fetchingData() const
{
    return m_fetchingData;
}

bool EnergyLogs::loadingInhibited() const
{
    return m_loadingInhibited;
}

void EnergyLogs::setLoadingInhibited(bool loadingInhibited)
{
    if (m_loadingInhibited == loadingInhibited)
        return;
    m_loadingInhibited = loadingInhibited;
    emit loadingInhibitedChanged();
}

double EnergyLogs::minValue() const
{
    return m_minValue;
}

double EnergyLogs::maxValue() const
{
    return m_maxValue;
}

QString EnergyLogs::failureText() const
{
    // Failures outside the window are left out of the text, though they stay in m_failed and show
    // once the window moves over them. One reason is held for all stretches, the latest one.
    const SampleSpans::Span window = windowSpan();
    return EnergyTexts::notLoadedText(m_failed.within(window.from, window.to), m_failureReason);
}

QVariantMap EnergyLogs::loadFailures() const
{
    const QString text = failureText();
    return text.isEmpty() ? QVariantMap() : QVariantMap{{samplesKey, text}};
}

QVariantMap EnergyLogs::listStates() const
{
    return {{samplesKey, int(m_listState)}};
}

ListState::State EnergyLogs::listState() const
{
    return m_listState;
}

ListState::State EnergyLogs::currentListState() const
{
    // The order of the checks matters: with no engine or before completion nothing can have been
    // asked, and a server without the experience is told apart from one whose samples are still to
    // come.
    if (!engine() || !m_componentCompleted)
        return ListState::Unasked;
    if (!experienceAvailable(engine()))
        return ListState::NotOffered;
    // A stretch that failed stays failed until it is asked for again,
    // whatever came of the rest: the window is not the server's.
    const SampleSpans::Span window = windowSpan();
    // Has to come before the check for missing stretches: missingSpans() leaves failed ones out,
    // so a window that failed in part would otherwise count as in.
    if (m_failed.intersects(window.from, window.to))
        return ListState::Failed;
    // What is neither answered nor failed is asked for with every fetch.
    if (!missingSpans(window.from, window.to).isEmpty())
        return ListState::OnItsWay;
    return ListState::In;
}

void EnergyLogs::updateListState()
{
    const ListState::State state = currentListState();
    // Many signals lead here, often several for one change, so only a real change of state is
    // announced.
    if (state == m_listState)
        return;
    m_listState = state;
    emit listStatesChanged();
}

const SampleSpans &EnergyLogs::answeredSpans() const
{
    return m_answered;
}

const SampleSpans &EnergyLogs::failedSpans() const
{
    return m_failed;
}

SampleSpans::Span EnergyLogs::windowSpan() const
{
    return windowSpanOf(m_startTime, m_endTime, windowTakesInItsEnd());
}

SampleSpans::Span EnergyLogs::windowSpanOf(const QDateTime &start, const QDateTime &end, bool takesInEnd)
{
    if (!start.isValid() || !end.isValid())
        return {SampleSpans::earliest, SampleSpans::latest};
    // Spans are half open, so an included end adds one second: a window from 1000 to 1900 becomes
    // [1000, 1901), and without the end [1000, 1900).
    return {start.toSecsSinceEpoch(), end.toSecsSinceEpoch() + (takesInEnd ? 1 : 0)};
}

bool EnergyLogs::windowTakesInItsEnd() const
{
    // The request names its end, so the sample there belongs to it.
    return true;
}

SampleSpans EnergyLogs::missingSpans(qint64 from, qint64 to) const
{
    // Works on a copy, so the failed stretches never enter m_answered. They count as known here
    // because finishFetch() fetches until nothing is missing; a refused stretch would otherwise be
    // requested over and over.
    SampleSpans known = m_answered;
    known.add(m_failed);
    return known.missingFrom(from, to);
}

int EnergyLogs::count() const
{
    return int(m_entries.count());
}

int EnergyLogs::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_entries.count());
}

QVariant EnergyLogs::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

void EnergyLogs::classBegin()
{
}

// Opens the gate in fetch() and currentListState(). It does not fetch by itself; a call of
// fetchLogs() made earlier has sent nothing and has to be made again.
void EnergyLogs::componentComplete()
{
    m_componentCompleted = true;
    updateListState();
}

EnergyLogEntry *EnergyLogs::get(int index) const
{
    // find() relies on this: the -1 of indexOf() for a moment outside the rows becomes a null
    // pointer.
    if (index < 0 || index >= m_entries.count())
        return nullptr;
    return m_entries.at(index);
}

int EnergyLogs::rowAtOrAfter(qint64 msecs, int from) const
{
    // A binary search, valid only while the rows are sorted by time. The result is the row count
    // when every entry from there on is earlier. A caller with ascending moments passes its last
    // result as from, so the search skips rows already passed.
    const auto row = std::lower_bound(m_entries.cbegin() + from, m_entries.cend(), msecs,
                                      [](const EnergyLogEntry *entry, qint64 value) {
                                          return entry->msecsSinceEpoch() < value;
                                      });
    return int(row - m_entries.cbegin());
}

int EnergyLogs::indexOf(const QDateTime &timestamp) const
{
    if (m_entries.isEmpty() || !timestamp.isValid())
        return -1;
    const qint64 target = timestamp.toMSecsSinceEpoch();
    auto msecsAt = [this](int index) { return m_entries.at(index)->msecsSinceEpoch(); };
    // Besides refusing moments outside the held span, this makes the last line of the method
    // valid: a moment not found lies strictly between two rows, so low and low - 1 both exist.
    if (target < msecsAt(0) || target > msecsAt(int(m_entries.count()) - 1))
        return -1;
    int low = 0;
    int high = int(m_entries.count()) - 1;
    // With rows at 0, 900 and 1800 and a target of 1000, the loop ends with low at 2. The
    // distances are 800 and 100, so row 1 is returned. For 1350 both are 450, and the strict
    // comparison picks the earlier row.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const qint64 msecs = msecsAt(middle);
        if (msecs < target)
            low = middle + 1;
        else if (msecs == target)
            return middle;
        else
            high = middle - 1;
    }
    // low is the first later entry, low - 1 the last earlier one.
    return msecsAt(low) - target < target - msecsAt(low - 1) ? low : low - 1;
}

EnergyLogEntry *EnergyLogs::find(const QDateTime &timestamp) const
{
    return get(indexOf(timestamp));
}

QList<EnergyLogEntry *> EnergyLogs::entries() const
{
    return m_entries;
}

void EnergyLogs::clear()
{
    // Taken before the rows go, since entriesRemoved is emitted when the list is already empty.
    const int oldCount = int(m_entries.count());
    beginResetModel();
    // Deletion waits for the event loop, so an entry still in use by a handler running now does
    // not vanish under it.
    for (EnergyLogEntry *entry : qAsConst(m_entries))
        entry->deleteLater();
    m_entries.clear();
    endResetModel();
    // What was answered is no longer held.
    forgetSpans();
    emit countChanged();
    emit entriesRemoved(0, oldCount);
    m_minValue = 0;
    emit minValueChanged();
    m_maxValue = 0;
    emit maxValueChanged();
}

QVariantMap EnergyLogs::fetchParams() const
{
    return {};
}

bool EnergyLogs::fetchElsewhere()
{
    return false;
}

void EnergyLogs::fetchLogs()
{
    if (!fetchElsewhere())
        fetch();
}

void EnergyLogs::forgetFailures(qint64 from, qint64 to)
{
    // Signals only when something in the range had failed, so a retry without failures causes no
    // update of the failure text.
    if (!m_failed.intersects(from, to))
        return;
    m_failed.remove(from, to);
    emit failuresChanged();
}

void EnergyLogs::retry()
{
    const SampleSpans::Span window = windowSpan();
    // Comes before the fetch, since fetch() skips failed stretches; letting them go makes
    // missingSpans() return them again.
    forgetFailures(window.from, window.to);
    fetchLogs();
}

void EnergyLogs::fetchAgain()
{
    retry();
}

void EnergyLogs::fetch()
{
    // A call turned away here is not remembered. After the engine is set, the document completed
    // or the inhibition lifted, fetchLogs() has to be called again.
    if (m_loadingInhibited || !m_componentCompleted || !engine())
        return;
    if (!experienceAvailable(engine()))
        return;
    if (m_fetchingData) {
        qCDebug(dcEnergyLogs()) << "Already busy.. queing up call";
        m_fetchPending = true;
        return;
    }

    QVariantMap params = fetchParams();
    params.insert(QStringLiteral("sampleRate"), sampleRateKey(m_sampleRate));
    const SampleSpans::Span window = windowSpan();
    // The earliest stretch of the window that is neither answered nor
    // failed; without a window, all of time.
    const SampleSpans missing = missingSpans(window.from, window.to);
    // The whole window is answered or failed. This is where the chain of fetches started by
    // finishFetch() ends.
    if (missing.isEmpty())
        return;
    const SampleSpans::Span asked = missing.spans().first();
    if (m_startTime.isValid() && m_endTime.isValid()) {
        qCDebug(dcEnergyLogs()) << "request timeframe: " << m_startTime.toString(Qt::ISODate) << " - "
                                << m_endTime.toString(Qt::ISODate);
        if (!m_entries.isEmpty())
            qCDebug(dcEnergyLogs()) << "existing timeframe:" << m_entries.first()->timestamp().toString(Qt::ISODate)
                                    << " - " << m_entries.last()->timestamp().toString(Qt::ISODate);
        // The wire names an inclusive end, hence the minus one. For the window [1000, 1901) with
        // [1000, 1300) answered, the request goes from 1300 to 1900. Without a valid window
        // neither key is sent.
        params.insert(QStringLiteral("from"), asked.from);
        params.insert(QStringLiteral("to"), asked.to - 1);
        qCDebug(dcEnergyLogs()) << "Fetching from" << QDateTime::fromSecsSinceEpoch(asked.from).toString(Qt::ISODate)
                                << "to" << QDateTime::fromSecsSinceEpoch(asked.to - 1).toString(Qt::ISODate)
                                << "with sample rate" << sampleRateKey(m_sampleRate);
    }

    qCDebug(dcEnergyLogs()).noquote() << "Fetching energy logs:" << loggableJson(params);
    // Kept from the moment of asking, because rate and window may change before the reply comes;
    // ownLogsReply() judges the reply by these and not by the current settings.
    m_requestRate = m_sampleRate;
    m_requestSpan = asked;
    m_fetchingData = true;
    emit fetchingDataChanged();
    // Every list the reply carries is entries.
    m_binding.send(QStringLiteral("Energy.Get") + logsName(), params, &EnergyLogs::ownLogsReply, {{EntryBudget, {}}});
}

qsizetype EnergyLogs::listedEntries(const QVariantMap &params)
{
    // Adds up the sizes of the lists at the top level only, without building an entry, so the
    // budget is checked before any object is made.
    qsizetype entries = 0;
    for (const QVariant &value : params) {
        if (value.typeId() == QMetaType::QVariantList)
            entries += value.toList().size();
    }
    return entries;
}

void EnergyLogs::ownLogsReply(int commandId, const QVariantMap &params)
{
    if (m_requestRate != m_sampleRate) {
        // Its stretch says nothing of the rows at the new rate.
        qCDebug(dcEnergyLogs()) << "Dropping energy logs of the former sample rate" << sampleRateKey(m_requestRate);
    } else if (!m_binding.admits(EntryBudget, listedEntries(params)) || m_binding.replyFailed()) {
        qCDebug(dcEnergyLogs()) << "Energy logs request" << commandId << "failed";
        // m_fetchingData is still set here, so takeFailure() leaves the fetchingDataChanged signal
        // to finishFetch().
        takeFailure(m_requestSpan.from, m_requestSpan.to, EnergyTexts::failureReason(m_binding.reply()));
    } else {
        qCDebug(dcEnergyLogs()).noquote() << "Logs response:" << loggableJson(params);
        mergeReply(params);
        // Adding a span signals nothing. The list state follows when finishFetch() emits
        // fetchingDataChanged; the countChanged of the merge comes too early, with the stretch
        // still missing.
        m_answered.add(m_requestSpan.from, m_requestSpan.to);
    }
    finishFetch();
}

void EnergyLogs::getLogsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcEnergyLogs()).noquote() << "Logs response:" << loggableJson(params);
    mergeReply(params);
    finishFetch();
}

void EnergyLogs::takeAnswer(int commandId, const QVariantMap &params, qint64 from, qint64 to)
{
    Q_UNUSED(commandId)
    mergeReply(params);
    // Done before the signal below, which also makes updateListState() look at the answered spans.
    m_answered.add(from, to);
    // Pages redraw a chart when a fetch ends, also one made for them.
    emit fetchingDataChanged();
}

void EnergyLogs::takeFailure(qint64 from, qint64 to, const QString &reason)
{
    // Span and reason are both stored before failuresChanged, since its listeners read
    // failureText() at once.
    m_failed.add(from, to);
    m_failureReason = reason;
    emit failuresChanged();
    if (!m_fetchingData)
        emit fetchingDataChanged();
}

void EnergyLogs::mergeReply(const QVariantMap &params)
{
    // Both start at 0, so an unpackEntries() that only lowers the one and raises the other returns
    // a range that holds 0: samples of 200 to 500 give 0 to 500.
    double min = 0;
    double max = 0;
    const QList<EnergyLogEntry *> entries = unpackEntries(params, &min, &max);
    qCDebug(dcEnergyLogs()) << "Energy logs received" << entries.count();
    if (entries.isEmpty())
        qCDebug(dcEnergyLogs()) << "Received empty log entries set.";
    else
        mergeEntries(entries, min, max);
}

void EnergyLogs::mergeEntries(const QList<EnergyLogEntry *> &entries, double min, double max)
{
    if (m_entries.isEmpty()) {
        insertEntries(0, entries);
        m_minValue = min;
        emit minValueChanged();
        m_maxValue = max;
        emit maxValueChanged();
        return;
    }
    // The new entries, oldest first, either take the place of a row of
    // their moment or go in runs between the rows.
    struct Run
    {
        // Counted in the rows as they were before the merge; equal to their count for entries
        // later than the last row.
        int before;
        QList<EnergyLogEntry *> entries;
    };
    // With rows at 10, 20 and 30, a reply of 15, 20, 25 and 27 gives the runs {1, [15]} and {2,
    // [25, 27]} and one replacement of row 1. This needs the reply sorted by time, as each search
    // starts at the row found before.
    QList<Run> runs;
    QList<QPair<int, EnergyLogEntry *>> replacements;
    int row = 0;
    for (EnergyLogEntry *entry : entries) {
        row = rowAtOrAfter(entry->msecsSinceEpoch(), row);
        if (row < m_entries.count() && m_entries.at(row)->msecsSinceEpoch() == entry->msecsSinceEpoch())
            replacements.append({row, entry});
        else if (!runs.isEmpty() && runs.last().before == row)
            runs.last().entries.append(entry);
        else
            runs.append({row, {entry}});
    }
    // Replacements go first, while the row numbers collected above still hold; any insertion would
    // shift them.
    for (const auto &replacement : qAsConst(replacements))
        replaceEntry(replacement.first, replacement.second);
    // A reply that threads through many rows is taken in at once: each
    // insertion moves every row after it.
    constexpr int mostRuns = 8;
    if (runs.count() > mostRuns) {
        QList<EnergyLogEntry *> merged;
        merged.reserve(m_entries.count() + entries.count() - replacements.count());
        int held = 0;
        for (const Run &run : qAsConst(runs)) {
            // Copies the held rows between the previous run and this one, so each held row lands
            // in the merged list once and in order.
            merged.append(m_entries.mid(held, run.before - held));
            merged.append(run.entries);
            held = run.before;
        }
        merged.append(m_entries.mid(held));
        resetEntries(merged);
    } else {
        // Earlier runs push later rows down, so their sizes are added to the old row number. In
        // the example above, [15] goes in at 1 and [25, 27] at 2 + 1 = 3.
        int inserted = 0;
        for (const Run &run : qAsConst(runs)) {
            insertEntries(run.before + inserted, run.entries);
            inserted += int(run.entries.count());
        }
    }
    widen(min, max);
}

void EnergyLogs::insertEntries(int index, const QList<EnergyLogEntry *> &entries)
{
    // The last row is inclusive: two entries at 3 are announced as rows 3 to 4. An empty list
    // would give a range that ends before it starts; mergeReply() turns empty replies away, and a
    // run holds at least one entry.
    beginInsertRows(QModelIndex(), index, index + int(entries.count()) - 1);
    for (int i = 0; i < entries.count(); ++i)
        m_entries.insert(index + i, entries.at(i));
    endInsertRows();
    emit countChanged();
    announceAdded(index, entries);
}

void EnergyLogs::replaceEntry(int row, EnergyLogEntry *entry)
{
    // Emits dataChanged but neither countChanged nor entriesAdded, as the number of rows stays the
    // same.
    m_entries.at(row)->deleteLater();
    m_entries[row] = entry;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void EnergyLogs::resetEntries(const QList<EnergyLogEntry *> &entries)
{
    const int oldCount = int(m_entries.count());
    beginResetModel();
    // Deletes nothing: the held entries are in the new list too, and replaced ones were already
    // let go by replaceEntry().
    m_entries = entries;
    endResetModel();
    emit countChanged();
    // Listeners that mirror the rows first drop all the old ones and then receive the full list,
    // so both signals are needed and in this order.
    emit entriesRemoved(0, oldCount);
    announceAdded(0, m_entries);
}

// The range only grows. Replacing the sample that set an extreme does not narrow it; clear() puts
// it back to 0.
void EnergyLogs::widen(double min, double max)
{
    if (min < m_minValue) {
        m_minValue = min;
        emit minValueChanged();
    }
    if (max > m_maxValue) {
        m_maxValue = max;
        emit maxValueChanged();
    }
}

void EnergyLogs::finishFetch()
{
    // Has to come before fetch(), which would otherwise take the model for busy and send nothing.
    m_fetchingData = false;
    if (m_fetchPending)
        qCDebug(dcEnergyLogs()) << "Fetching again...";
    m_fetchPending = false;
    // The rest of the window follows, a stretch at a time: each one ends
    // answered or failed, so this ends once the window is.
    fetch();
    // If fetch() sent another request, it has already emitted the signal with the flag set, so
    // this speaks up only when loading has come to an end.
    if (!m_fetchingData)
        emit fetchingDataChanged();
}

void EnergyLogs::dropRequest()
{
    m_fetchPending = false;
    if (!m_fetchingData)
        return;
    m_fetchingData = false;
    emit fetchingDataChanged();
}

void EnergyLogs::appendEntry(EnergyLogEntry *entry, double min, double max)
{
    entry->setParent(this);
    // Searched for, not assumed to be the end: an entry may arrive late or repeat a moment already
    // held.
    const int row = rowAtOrAfter(entry->msecsSinceEpoch());
    if (row < m_entries.count() && m_entries.at(row)->msecsSinceEpoch() == entry->msecsSinceEpoch()) {
        // The server's latest word on that moment.
        replaceEntry(row, entry);
    } else {
        beginInsertRows(QModelIndex(), row, row);
        m_entries.insert(row, entry);
        endInsertRows();
        emit countChanged();
        emit entryAdded(row, entry);
        announceAdded(row, {entry});
    }
    widen(min, max);
}

void EnergyLogs::appendEntries(const QList<EnergyLogEntry *> &entries)
{
    // Passing the current range makes widen() do nothing, so these entries leave minValue and
    // maxValue as they are.
    for (EnergyLogEntry *entry : entries)
        appendEntry(entry, m_minValue, m_maxValue);
}

void EnergyLogs::announceAdded(int index, const QList<EnergyLogEntry *> &entries)
{
    // Views that count rows rely on the second right after the first, also
    // when they listen to both.
    emit entriesAdded(index, entries);
    emit entriesAddedIdx(index, int(entries.count()));
}

void EnergyLogs::notificationReceivedInternal(const QVariantMap &data)
{
    // Notifications that come while the model is not live are dropped, not kept for later, and the
    // spans take no note of them.
    if (!m_live)
        return;
    if (data.value(QStringLiteral("notification")).toString().contains(QLatin1String("Log")))
        notificationReceived(data);
}
