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
//
// A model of a time window without a view start pages back by itself no
// further than its first page, and no view asks it for more; an adapter
// that walks windows asks for the next page as each one is taken in, back
// to the window's start. The walk ends there, when the server has nothing
// older, when the adapter takes no older entries, or when a page brings no
// rows (refused, lost, or empty though the server spoke of more): asking
// again would only bring the same.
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
    // start, back to its window's start, or to the oldest entry when it has
    // neither.
    virtual void pagingEnded();
    // Whether the adapter walks a model's window back to its start. False
    // by default: the model keeps what its first page brought.
    virtual bool walksWindows() const;
    // While walking a window: whether older entries would still be taken.
    virtual bool takesOlderEntries() const;
    // A page of the window walked brought no rows: the walk ended short of
    // the window's start, and what lies between is not known.
    virtual void walkCutShort();

private slots:
    void logEntryAdded(LogEntry *entry);
    void modelBusyChanged();

private:
    bool walksWindowOf(const LogsModel *model) const;
    bool windowStartReached(const LogsModel *model) const;
    // After a page of a window walked: asks for the next one, or ends the
    // walk.
    void walkOn(LogsModel *model);

    QPointer<LogsModel> m_logsModel;
    // The model's rows when it last turned busy: the page it asked for
    // then must add to them.
    int m_rowsBeforePage = 0;
    bool m_walkCutShort = false;
};

#endif // LOGSERIESADAPTER_H
