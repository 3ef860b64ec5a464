/*
 * Declares a pass-through model that offers its source and its row count as properties.
 */
#ifndef POWERBALANCELOGSPROXY_H
#define POWERBALANCELOGSPROXY_H

#include <QPointer>
#include <QSortFilterProxyModel>

class PowerBalanceLogs;

// A plain proxy over the power-balance history, for views that want one.
class PowerBalanceLogsProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(PowerBalanceLogs *powerBalanceLogs READ powerBalanceLogs WRITE setPowerBalanceLogs NOTIFY powerBalanceLogsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit PowerBalanceLogsProxy(QObject *parent = nullptr);

    PowerBalanceLogs *powerBalanceLogs() const;
    void setPowerBalanceLogs(PowerBalanceLogs *logs);
    int count() const;

signals:
    void powerBalanceLogsChanged();
    void countChanged();

private:
    // Not owned: the pointer becomes null by itself when the logs are destroyed.
    QPointer<PowerBalanceLogs> m_logs;
    // The count last announced, kept only for comparison; count() asks the model itself.
    int m_count = 0;
};

#endif // POWERBALANCELOGSPROXY_H
