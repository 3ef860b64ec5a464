#include "energy/energytexts.h"

#include "connection/session/listfetches.h"
#include "connection/session/replyoutcome.h"
#include "core/localetexts.h"
#include "energy/energymanager.h"

#include <QDateTime>
#include <QStringList>

EnergyTexts::EnergyTexts(QObject *parent)
    : QObject(parent)
{
}

QString EnergyTexts::energyErrorText(int energyError)
{
    switch (energyError) {
    case EnergyManager::EnergyErrorNoError:
        return QString();
    case EnergyManager::EnergyErrorMissingParameter:
        return tr("a value is missing.");
    case EnergyManager::EnergyErrorInvalidParameter:
        return tr("a value is not valid.");
    }
    // No words for an error the namespace does not name: the request
    // tracker gives the server's own reason instead.
    return QString();
}

QString EnergyTexts::failureReason(const ReplyOutcome &reply)
{
    // In the words every list of the program fails in.
    return ListFetches::reasonOf(reply);
}

QString EnergyTexts::spanText(const SampleSpans::Span &span)
{
    if (span.from == SampleSpans::earliest || span.to == SampleSpans::latest)
        return tr("the whole history");
    const QDateTime first = QDateTime::fromSecsSinceEpoch(span.from).toLocalTime();
    // The end is the first moment after the stretch: its day is the day of
    // the second before, its time reads as the stretch's end.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(span.to).toLocalTime();
    const QDate lastDay = end.addSecs(-1).date();
    // Whole days read as their dates.
    if (first.time() == QTime(0, 0) && end.time() == QTime(0, 0) && first.date() == lastDay)
        return dayMonthText(first.date());
    if (first.date() == lastDay)
        return tr("%1, %2–%3").arg(dayMonthText(first.date()), shortTimeText(first.time()), shortTimeText(end.time()));
    return tr("%1–%2").arg(dayMonthText(first.date()), dayMonthText(lastDay));
}

QString EnergyTexts::notLoadedText(const SampleSpans &spans, const QString &reason)
{
    if (spans.isEmpty())
        return QString();
    // A few stretches by name; a page of failures says little more.
    constexpr int named = 3;
    const QList<SampleSpans::Span> failed = spans.spans();
    QStringList texts;
    for (int i = 0; i < failed.count() && i < named; ++i)
        texts.append(spanText(failed.at(i)));
    if (failed.count() > named)
        texts.append(tr("%n more", nullptr, int(failed.count() - named)));
    return tr("Energy of %1 could not be loaded. %2").arg(texts.join(QStringLiteral(", ")), reason);
}
