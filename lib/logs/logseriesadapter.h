#ifndef LOGSERIESADAPTER_H
#define LOGSERIESADAPTER_H

#include "logs/logsmodel.h"

#include <QObject>
#include <QPointer>

class LogEntry;

// The base of the chart adapters: it follows one LogsModel and hands each
// entry the model announces afterwards to the adapter. A replaced model is
// let go of at once, so that its entries are not counted twice. Adapters
// keep values taken from the entries, never the entries themselves, which
// the model releases when it resets.
class LogSeriesAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogsModel *logsModel READ logsModel WRITE setLogsModel NOTIFY logsModelChanged)

public:
    LogsModel *logsModel() const;
    void setLogsModel(LogsModel *model);

signals:
    void logsModelChanged();

protected:
    explicit LogSeriesAdapter(QObject *parent);

    // After the new model is stored and announced, before its entries are
    // followed.
    virtual void logsModelReplaced();
    // An entry that entered the model's rows.
    virtual void takeEntry(const LogEntry *entry) = 0;
    // The model has paged in all that its walk asked for: back to its view
    // start, or to the oldest entry when it has none.
    virtual void pagingEnded();

private slots:
    void logEntryAdded(LogEntry *entry);
    void modelBusyChanged();

private:
    QPointer<LogsModel> m_logsModel;
};

#endif // LOGSERIESADAPTER_H
