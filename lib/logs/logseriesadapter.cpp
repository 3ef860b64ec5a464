#include "logs/logseriesadapter.h"

LogSeriesAdapter::LogSeriesAdapter(QObject *parent)
    : QObject(parent)
{
}

LogsModel *LogSeriesAdapter::logsModel() const
{
    return m_logsModel;
}

void LogSeriesAdapter::setLogsModel(LogsModel *model)
{
    if (m_logsModel == model)
        return;
    if (m_logsModel)
        disconnect(m_logsModel, nullptr, this, nullptr);
    m_logsModel = model;
    emit logsModelChanged();
    logsModelReplaced();
    if (!model)
        return;
    connect(model, &LogsModel::logEntryAdded, this, &LogSeriesAdapter::logEntryAdded);
    connect(model, &QObject::destroyed, this, [this]() {
        // The guarded pointer is null already.
        emit logsModelChanged();
        logsModelReplaced();
    });
}

void LogSeriesAdapter::logsModelReplaced()
{
}

void LogSeriesAdapter::logEntryAdded(LogEntry *entry)
{
    if (entry)
        takeEntry(entry);
}
