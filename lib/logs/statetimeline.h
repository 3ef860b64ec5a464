#ifndef STATETIMELINE_H
#define STATETIMELINE_H

#include "logs/statespans.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QString>

class StateType;

// A text state's history as labelled spans over a period, built from a log
// model of either format: the older one's "value" role, or the value named
// valueName in the newer one's "values". Each span is labelled with the
// value as the state's class shows it (its display text of a possible
// value), for a plain-text label. While the log model's oldest entry lies
// after the period's start, the timeline asks it for more, so that the
// first span can start with the period.
class StateTimeline : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/statetype.h")
    Q_PROPERTY(QAbstractItemModel *logs READ logs WRITE setLogs NOTIFY logsChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(StateType *stateType READ stateType WRITE setStateType NOTIFY stateTypeChanged)
    Q_PROPERTY(QDateTime from READ from WRITE setFrom NOTIFY periodChanged)
    Q_PROPERTY(QDateTime to READ to WRITE setTo NOTIFY periodChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        RoleStart = Qt::UserRole,
        RoleEnd,
        RoleLabel,
        RoleStartFraction,
        RoleWidthFraction,
        RoleShade,
        RoleTimeText
    };
    Q_ENUM(Role)

    explicit StateTimeline(QObject *parent = nullptr);

    QAbstractItemModel *logs() const;
    void setLogs(QAbstractItemModel *logs);
    QString valueName() const { return m_valueName; }
    void setValueName(const QString &valueName);
    StateType *stateType() const;
    void setStateType(StateType *stateType);
    QDateTime from() const { return m_from; }
    void setFrom(const QDateTime &from);
    QDateTime to() const { return m_to; }
    void setTo(const QDateTime &to);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The label of the span at that row; empty outside the list.
    Q_INVOKABLE QString labelAt(int row) const;
    // When a span lasted, in local time: "12.12. 13:05 – 14:20", with the
    // second date only where it differs.
    static QString timeText(const QDateTime &start, const QDateTime &end);
    // That of the span at that row; empty outside the list.
    Q_INVOKABLE QString timeTextAt(int row) const;

signals:
    void logsChanged();
    void valueNameChanged();
    void stateTypeChanged();
    void periodChanged();
    void countChanged();

private:
    void rebuild();
    void scheduleRebuild();
    QList<StateSpans::Change> changes() const;
    void askForOlderEntries(const QList<StateSpans::Change> &changes);
    QString label(const QVariant &value) const;

    QPointer<QAbstractItemModel> m_logs;
    QString m_valueName;
    QPointer<StateType> m_stateType;
    QDateTime m_from;
    QDateTime m_to;
    QList<StateSpans::Span> m_spans;
    // One per span: a possible value's place in its class, else the place
    // of the value among those shown, so that a value keeps its colour.
    QList<int> m_shades;
    bool m_rebuildPending = false;
};

#endif // STATETIMELINE_H
