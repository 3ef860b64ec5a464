#ifndef LOGSMODELNG_H
#define LOGSMODELNG_H

#include "logs/pagedlogentriesmodel.h"
#include "logs/seriesrun.h"

#include <QVariant>

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

class StateType;
class Thing;

// The server's log in the older log format for the state graphs: pages of
// 1000 entries, all of each page, once the declaring document has completed
// the model, and, while live, new entries of known things on top. Besides
// the rows it draws the values of the entries' states into graphSeries,
// newest first after one or two head points a day ahead of now: numbers in
// the user's unit system, bool states (type "bool") as a step curve of 1 and
// 0 whose oldest page ends in a closing point a minute after its last entry.
// minValue and maxValue bound what it drew.
//
// The model keeps the chart in step with the rows: when new type ids or an
// engine change empty the rows, it removes the points it drew and the bounds
// become invalid again. A series handed to it keeps the points it had.
class LogsModelNg : public PagedLogEntriesModel
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QXYSeries>)
    Q_PROPERTY(QXYSeries *graphSeries READ graphSeries WRITE setGraphSeries NOTIFY graphSeriesChanged)
    Q_PROPERTY(QVariant minValue READ minValue NOTIFY minValueChanged)
    Q_PROPERTY(QVariant maxValue READ maxValue NOTIFY maxValueChanged)

public:
    static constexpr int pageSize = 1000;

    explicit LogsModelNg(QObject *parent = nullptr);
    ~LogsModelNg() override;

    QXYSeries *graphSeries() const;
    // The model draws from the next page or live entry on; it neither clears
    // the series given nor removes its points from the one it is taken off.
    void setGraphSeries(QXYSeries *series);
    // Invalid until something was drawn.
    QVariant minValue() const;
    QVariant maxValue() const;

    // Without the error-code role.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void graphSeriesChanged();
    void minValueChanged();
    void maxValueChanged();

protected:
    void handlePage(const QVariantMap &data) override;
    void takeLiveEntry(const QVariantMap &map) override;
    void rowsDropped() override;

private:
    struct PagePlot;

    // The state type of the entry's thing, or null with a warning.
    StateType *stateTypeOf(const LogEntry *entry) const;
    void plotNumber(const LogEntry *entry, const StateType *stateType, PagePlot &plot);
    void plotBool(const LogEntry *entry, PagePlot &plot);
    void plotLive(const LogEntry *entry, const StateType *stateType);
    void setBounds(const QVariant &minValue, const QVariant &maxValue);

    SeriesRun m_run;
    // The run ends in the closing point of the oldest page.
    bool m_closingPoint = false;
    QVariant m_minValue;
    QVariant m_maxValue;
};

#endif // LOGSMODELNG_H
