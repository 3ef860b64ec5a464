/*
 * Works out which stretch of a time window several models lack in common, asks for it in one
 * request and gives the reply back to those models. A fetch runs from fetch() through
 * getLogsResponse() to finishFetch(), which calls fetch() again until nothing is missing. What is
 * held or failed is recorded in the models, so each round is computed afresh from them. A fetch
 * that cannot start because of a running request or for want of models is remembered as pending.
 */
#include "energy/thingpowerlogsloader.h"

#include "core/loggablejson.h"
#include "energy/energyexperiencecategories.h"
#include "energy/energytexts.h"
#include "energy/thingpowerlogs.h"
#include "engine/engine.h"

#include <QTimer>

#include <algorithm>
#include <utility>

ThingPowerLogsLoader::ThingPowerLogsLoader(QObject *parent)
    : QObject(parent),
      m_binding(this, dcEnergyLogs())
{
    // The list state is derived, so it is recomputed on each of these signals. A moved window gets
    // here too, through failuresChanged.
    for (auto changed : {&ThingPowerLogsLoader::engineChanged, &ThingPowerLogsLoader::sampleRateChanged,
                         &ThingPowerLogsLoader::fetchingDataChanged, &ThingPowerLogsLoader::failuresChanged})
        connect(this, changed, this, &ThingPowerLogsLoader::updateListState);
}

ThingPowerLogsLoader::~ThingPowerLogsLoader() = default;

Engine *ThingPowerLogsLoader::engine() const
{
    return m_binding.engine();
}

void ThingPowerLogsLoader::setEngine(Engine *engine)
{
    if (!m_binding.setEngine(engine, [this]() {
            resetCachedRange();
            dropRequest();
            emit engineChanged();
        })) {
        return;
    }
    // What the previous server answered is no answer of the next one.
    resetCachedRange();
    dropRequest();
    emit engineChanged();
}

EnergyLogs::SampleRate ThingPowerLogsLoader::sampleRate() const
{
    return m_sampleRate;
}

void ThingPowerLogsLoader::setSampleRate(EnergyLogs::SampleRate sampleRate)
{
    // A new rate does not start a fetch by itself. A request already out runs to its end, and
    // getLogsResponse() then drops the reply.
    if (m_sampleRate == sampleRate)
        return;
    m_sampleRate = sampleRate;
    emit sampleRateChanged();
}

QDateTime ThingPowerLogsLoader::startTime() const
{
    return m_startTime;
}

void ThingPowerLogsLoader::setStartTime(const QDateTime &startTime)
{
    // Validity is compared as well, so that a step between an invalid and a valid time counts
    // whatever == makes of the two.
    if (m_startTime == startTime && m_startTime.isValid() == startTime.isValid())
        return;
    m_startTime = startTime;
    emit startTimeChanged();
    // The failure text covers only the window, so moving an edge can change it although no request
    // failed.
    emit failuresChanged();
}

QDateTime ThingPowerLogsLoader::endTime() const
{
    return m_endTime;
}

void ThingPowerLogsLoader::setEndTime(const QDateTime &endTime)
{
    if (m_endTime == endTime && m_endTime.isValid() == endTime.isValid())
        return;
    m_endTime = endTime;
    emit endTimeChanged();
    emit failuresChanged();
}

bool ThingPowerLogsLoader::fetchingData() const
{
    return m_fetchingData;
}

QString ThingPowerLogsLoader::failureText() const
{
    const SampleSpans::Span window = windowSpan();
    SampleSpans failed;
    for (const ThingPowerLogs *model : servedModels())
        failed.add(model->failedSpans().within(window.from, window.to));
    return EnergyTexts::notLoadedText(failed, m_failureReason);
}

QVariantMap ThingPowerLogsLoader::loadFailures() const
{
    const QString text = failureText();
    return text.isEmpty() ? QVariantMap() : QVariantMap{{EnergyLogs::samplesKey, text}};
}

QVariantMap ThingPowerLogsLoader::listStates() const
{
    return {{EnergyLogs::samplesKey, int(m_listState)}};
}

ListState::State ThingPowerLogsLoader::listState() const
{
    return m_listState;
}

ListState::State ThingPowerLogsLoader::currentListState() const
{
    if (!engine())
        return ListState::Unasked;
    if (!EnergyLogs::experienceAvailable(engine()))
        return ListState::NotOffered;
    // Judged by the loader's window, as it asks for it: a thing that has
    // none yet holds nothing to draw, and is asked for as it joins.
    const SampleSpans::Span window = windowSpan();
    // A failure returns at once while a gap only sets the state, so a failed model wins even when
    // it comes after one that still lacks samples. With no model served the result is In.
    ListState::State state = ListState::In;
    for (const ThingPowerLogs *model : servedModels()) {
        if (model->failedSpans().intersects(window.from, window.to))
            return ListState::Failed;
        if (!model->missingSpans(window.from, window.to).isEmpty())
            state = ListState::OnItsWay;
    }
    return state;
}

void ThingPowerLogsLoader::updateListState()
{
    const ListState::State state = currentListState();
    if (state == m_listState)
        return;
    m_listState = state;
    emit listStatesChanged();
}

SampleSpans::Span ThingPowerLogsLoader::windowSpan() const
{
    // Its requests end a second before the window's end.
    return EnergyLogs::windowSpanOf(m_startTime, m_endTime, false);
}

QList<ThingPowerLogs *> ThingPowerLogsLoader::servedModels() const
{
    QList<ThingPowerLogs *> models;
    for (const QPointer<ThingPowerLogs> &model : m_models) {
        // A model whose rate has not followed the page's yet holds samples
        // of another width; it is served once it has.
        if (model && !model->thingId().isNull() && model->sampleRate() == m_sampleRate)
            models.append(model);
    }
    return models;
}

void ThingPowerLogsLoader::addThingId(const QUuid &thingId)
{
    // Ids are not removed when a model leaves. That does no harm to requests, because fetch()
    // picks from this list only the ids of the models it asks for.
    if (thingId.isNull() || m_thingIds.contains(thingId))
        return;
    m_thingIds.append(thingId);
    if (m_fetchingData)
        m_fetchPending = true;
    else if (m_fetchPending && !m_fetchQueued)
        queueFetch();
}

void ThingPowerLogsLoader::attach(ThingPowerLogs *model)
{
    if (!model)
        return;
    // A model attaches again whenever its thing changes. Connecting it a second time would run
    // each slot twice per signal.
    const bool known = std::any_of(m_models.cbegin(), m_models.cend(),
                                   [model](const QPointer<ThingPowerLogs> &held) { return held == model; });
    if (!known) {
        m_models.removeAll(nullptr);
        m_models.append(model);
        connect(model, &EnergyLogs::failuresChanged, this, &ThingPowerLogsLoader::failuresChanged);
        // Which models are served turns with their things and rates.
        for (auto changed : {&EnergyLogs::listStatesChanged, &EnergyLogs::fetchingDataChanged,
                             &EnergyLogs::sampleRateChanged})
            connect(model, changed, this, &ThingPowerLogsLoader::updateListState);
        connect(model, &ThingPowerLogs::thingIdChanged, this, &ThingPowerLogsLoader::updateListState);
    }
    addThingId(model->thingId());
    // What it lacks is lacking here too.
    updateListState();
    serveLater();
}

void ThingPowerLogsLoader::detach(ThingPowerLogs *model)
{
    // Removed by hand because a model calls this from its destructor, when the QPointer to it is
    // not yet null.
    m_models.removeAll(model);
    disconnect(model, nullptr, this, nullptr);
    emit failuresChanged();
}

void ThingPowerLogsLoader::serveLater()
{
    // While a request is out, noting the wish is enough: finishFetch() starts the next fetch.
    if (m_fetchingData) {
        m_fetchPending = true;
        return;
    }
    // Until the page has asked, joining must not fetch: with no window set yet, the request would
    // be for all of time.
    if (!m_fetchPending && !m_asked)
        return;
    m_fetchPending = true;
    queueFetch();
}

void ThingPowerLogsLoader::resetCachedRange()
{
    for (ThingPowerLogs *model : servedModels())
        model->forgetSpans();
}

void ThingPowerLogsLoader::queueFetch()
{
    // Calls made in the same turn of the event loop share one timer, and so one request.
    if (m_fetchQueued)
        return;
    m_fetchQueued = true;
    QTimer::singleShot(0, this, [this]() {
        // Reset before fetching, so that a slot reached from there can queue again. The pending
        // flag is checked anew because a direct fetchLogs() may have done the work since.
        m_fetchQueued = false;
        if (m_fetchPending && !m_fetchingData)
            fetchLogs();
    });
}

QList<QUuid> ThingPowerLogsLoader::thingIds() const
{
    return m_thingIds;
}

void ThingPowerLogsLoader::fetchLogs()
{
    m_asked = true;
    fetch();
}

void ThingPowerLogsLoader::retry()
{
    const SampleSpans::Span window = windowSpan();
    // A failed stretch does not count as missing, so it has to be forgotten before fetch() will
    // ask for it.
    for (ThingPowerLogs *model : servedModels())
        model->forgetFailures(window.from, window.to);
    fetchLogs();
}

void ThingPowerLogsLoader::fetchAgain()
{
    retry();
}

// Returns true exactly when it has emitted fetchingDataChanged. The early refusals emit nothing,
// which finishFetch() relies on to announce the end itself.
bool ThingPowerLogsLoader::fetch()
{
    if (!EnergyLogs::experienceAvailable(engine())) {
        qCDebug(dcEnergyLogs()) << "Not fetching logs" << engine();
        return false;
    }
    const QList<ThingPowerLogs *> models = servedModels();
    if (models.isEmpty()) {
        qCDebug(dcEnergyLogs()) << "No thing ids registered yet, delaying fetch";
        // Remembered so that the first model to join with a thing triggers the fetch.
        m_fetchPending = true;
        return false;
    }
    if (m_fetchingData) {
        qCDebug(dcEnergyLogs()) << "Already busy.. queing up call";
        m_fetchPending = true;
        return false;
    }
    m_fetchPending = false;

    // The earliest moment that some model lacks, and up to where exactly
    // the same models lack it: one request for all of them.
    const SampleSpans::Span window = windowSpan();
    QList<QList<SampleSpans::Span>> missing;
    qint64 from = SampleSpans::latest;
    for (const ThingPowerLogs *model : models) {
        missing.append(model->missingSpans(window.from, window.to).spans());
        if (!missing.last().isEmpty())
            from = std::min(from, missing.last().first().from);
    }
    // The start value is untouched, so no model lacks anything. This ends the chain of follow-up
    // fetches; failed stretches stay out of it until retry().
    if (from == SampleSpans::latest) {
        // Everything is held or failed.
        m_fetchingData = false;
        emit fetchingDataChanged();
        return true;
    }
    // With a window of 0 to 900, A lacking all of it and B lacking 300 to 600, the first request
    // is 0 to 300 for A, cut where B joins. The next is 300 to 600 for both, and the last 600 to
    // 900 for A alone.
    qint64 to = window.to;
    QList<Asked> asked;
    for (int i = 0; i < models.count(); ++i) {
        const QList<SampleSpans::Span> &spans = missing.at(i);
        const auto span = std::find_if(spans.cbegin(), spans.cend(),
                                       [from](const SampleSpans::Span &span) { return span.to > from; });
        if (span == spans.cend())
            continue;
        // No missing span starts before from, so this holds just for the models whose gap begins
        // exactly there.
        if (span->from <= from) {
            asked.append({models.at(i), models.at(i)->thingId()});
            to = std::min(to, span->to);
        } else {
            // Where this model would join, the set changes.
            to = std::min(to, span->from);
        }
    }
    QVariantList ids;
    // Going by the registered ids keeps the order of joining and names a thing once even if two
    // models show it.
    for (const QUuid &id : qAsConst(m_thingIds)) {
        const bool wanted = std::any_of(asked.cbegin(), asked.cend(),
                                        [&id](const Asked &entry) { return entry.thingId == id; });
        if (wanted)
            ids.append(id);
    }
    QVariantMap params{{QStringLiteral("thingIds"), ids},
                       {QStringLiteral("includeCurrent"), true},
                       {QStringLiteral("sampleRate"), EnergyLogs::sampleRateKey(m_sampleRate)}};
    if (m_startTime.isValid() && m_endTime.isValid()) {
        params.insert(QStringLiteral("from"), from);
        // Spans exclude their end, while the request names its last second: 0 to 300 is sent as 0
        // and 299, and the next request starts at 300 without overlap.
        params.insert(QStringLiteral("to"), to - 1);
        qCDebug(dcEnergyLogs()) << "Fetching from" << QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate) << "to"
                                << QDateTime::fromSecsSinceEpoch(to).toString(Qt::ISODate) << "with sample rate"
                                << EnergyLogs::sampleRateKey(m_sampleRate);
    }
    // Rate, window and models may all change before the reply comes, so what was asked is kept
    // apart from the current settings.
    m_requestRate = m_sampleRate;
    m_requestSpan = {from, to};
    m_requestModels = asked;
    // Set before the signal and the sending: a slot that calls fetchLogs() now only marks a fetch
    // as pending.
    m_fetchingData = true;
    emit fetchingDataChanged();
    qCDebug(dcEnergyLogs()).noquote() << "Fetching logs" << loggableJson(params);
    m_binding.send(QStringLiteral("Energy.GetThingPowerLogs"), params, &ThingPowerLogsLoader::getLogsResponse,
                   {{EnergyLogs::EntryBudget, {}}});
    return true;
}

void ThingPowerLogsLoader::getLogsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcEnergyLogs()) << "Logs loader response!";
    // Taken out first, because finishFetch() may start a request that fills the list anew.
    const QList<Asked> asked = std::exchange(m_requestModels, {});
    // Only the models still showing the thing they were asked for, at the
    // rate asked for.
    QList<ThingPowerLogs *> models;
    for (const Asked &entry : asked) {
        if (entry.model && entry.model->thingId() == entry.thingId && entry.model->sampleRate() == m_requestRate)
            models.append(entry.model);
    }
    // Checked before success or failure, so that a failed request of the former rate leaves no
    // failed stretch in models that now show another.
    if (m_requestRate != m_sampleRate) {
        qCDebug(dcEnergyLogs()) << "Dropping thing power logs of the former sample rate"
                                << EnergyLogs::sampleRateKey(m_requestRate);
    } else if (!m_binding.admits(EnergyLogs::EntryBudget, EnergyLogs::listedEntries(params))
               || m_binding.replyFailed()) {
        qCDebug(dcEnergyLogs()) << "Thing power logs request" << commandId << "failed";
        m_failureReason = EnergyTexts::failureReason(m_binding.reply());
        for (ThingPowerLogs *model : qAsConst(models))
            model->takeFailure(m_requestSpan.from, m_requestSpan.to, m_failureReason);
    } else {
        emit fetched(commandId, params);
        // Each model gets the whole reply and picks out the rows of its own thing. The span goes
        // along so that a stretch without samples can count as answered too.
        for (ThingPowerLogs *model : qAsConst(models))
            model->takeAnswer(commandId, params, m_requestSpan.from, m_requestSpan.to);
    }
    finishFetch();
}

void ThingPowerLogsLoader::finishFetch()
{
    // Cleared first, or fetch() would take the finished request for one still running and refuse.
    m_fetchingData = false;
    // The next stretch still missing follows, or what joined meanwhile.
    if (fetch())
        return;
    emit fetchingDataChanged();
}

void ThingPowerLogsLoader::dropRequest()
{
    // A pending wish goes too. After a change of engine, fetching starts with the next fetchLogs()
    // or, once the page has asked, with a model that joins.
    m_fetchPending = false;
    m_requestModels.clear();
    if (!m_fetchingData)
        return;
    // If this stayed set with no reply to come, each later fetch() would only mark itself pending.
    m_fetchingData = false;
    emit fetchingDataChanged();
}
