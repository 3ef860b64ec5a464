#include "logs/logseriesadapter.h"

#include "logs/logentry.h"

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
    m_rowsBeforePage = model ? model->rowCount() : 0;
    m_walkCutShort = false;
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

bool LogSeriesAdapter::walksWindows() const
{
    return false;
}

bool LogSeriesAdapter::takesOlderEntries() const
{
    return true;
}

void LogSeriesAdapter::walkCutShort()
{
}

bool LogSeriesAdapter::walksWindowOf(const LogsModel *model) const
{
    return walksWindows() && model->startTime().isValid() && model->endTime().isValid()
            && !model->viewStartTime().isValid();
}

bool LogSeriesAdapter::windowStartReached(const LogsModel *model) const
{
    // The time filter is in whole seconds: an entry of the start's second
    // may lie before it, and then the walk is there too.
    const LogEntry *oldest = model->get(model->rowCount() - 1);
    return oldest && oldest->msecsSinceEpoch() <= model->startTime().toMSecsSinceEpoch();
}

void LogSeriesAdapter::walkOn(LogsModel *model)
{
    if (m_walkCutShort || !model->canFetchMore(QModelIndex()) || windowStartReached(model) || !takesOlderEntries()) {
        pagingEnded();
        return;
    }
    if (model->rowCount() <= m_rowsBeforePage) {
        m_walkCutShort = true;
        walkCutShort();
        pagingEnded();
        return;
    }
    model->fetchMore(QModelIndex());
    if (!model->busy())
        pagingEnded();
}

void LogSeriesAdapter::modelBusyChanged()
{
    LogsModel *model = m_logsModel;
    if (!model)
        return;
    if (model->busy()) {
        m_rowsBeforePage = model->rowCount();
        return;
    }
    if (walksWindowOf(model)) {
        walkOn(model);
        return;
    }
    // A model with a view start asks for page after page by itself and
    // stays busy until it is there; others are walked by their view, page
    // by page, up to the oldest.
    if (model->viewStartTime().isValid() || !model->canFetchMore(QModelIndex()))
        pagingEnded();
}

void LogSeriesAdapter::logEntryAdded(LogEntry *entry)
{
    if (entry)
        takeEntry(entry);
}
