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
    connect(model, &LogsModel::busyChanged, this, &LogSeriesAdapter::modelBusyChanged);
    connect(model, &QObject::destroyed, this, [this]() {
        // The guarded pointer is null already.
        emit logsModelChanged();
        logsModelReplaced();
    });
}

void LogSeriesAdapter::logsModelReplaced()
{
}

void LogSeriesAdapter::pagingEnded()
{
}

void LogSeriesAdapter::modelBusyChanged()
{
    // A model with a view start asks for page after page by itself and
    // stays busy until it is there; others are walked by their view, page
    // by page, up to the oldest.
    if (m_logsModel && !m_logsModel->busy()
        && (m_logsModel->viewStartTime().isValid() || !m_logsModel->canFetchMore(QModelIndex())))
        pagingEnded();
}

void LogSeriesAdapter::logEntryAdded(LogEntry *entry)
{
    if (entry)
        takeEntry(entry);
}
