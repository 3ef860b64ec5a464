/*
 * Passes the entries that watched models announce on to a chart as pairs of time and value,
 * picking the value by the name set at that moment.
 */
#include "logs/logvaluefeed.h"

#include "logs/logtexts.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"

LogValueFeed::LogValueFeed(QObject *parent)
    : QObject(parent)
{
}

QString LogValueFeed::valueName() const
{
    return m_valueName;
}

void LogValueFeed::setValueName(const QString &valueName)
{
    if (m_valueName == valueName)
        return;
    m_valueName = valueName;
    emit valueNameChanged();
}

void LogValueFeed::watch(NewLogsModel *model)
{
    if (!model)
        return;
    // Watch a model once: a second call adds a second connection, and its entries are then handed
    // on twice.
    connect(model, &NewLogsModel::entriesAdded, this,
            [this](int, const QList<NewLogEntry *> &entries) { announce(entries); });
}

void LogValueFeed::announce(const QList<NewLogEntry *> &entries)
{
    const LogTexts texts;
    for (const NewLogEntry *entry : entries) {
        // QML numbers are doubles, which hold present-day milliseconds exactly.
        if (entry)
            emit added(double(entry->msecsSinceEpoch()), texts.sampleValue(entry->values(), m_valueName));
    }
}
