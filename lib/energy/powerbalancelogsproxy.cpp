/*
 * Passes the power-balance history through unchanged and adds a count that bindings can follow.
 * Every model signal that may alter the number of rows leads to one check, which emits
 * countChanged only when the number really differs.
 */
#include "energy/powerbalancelogsproxy.h"

#include "energy/powerbalancelogs.h"

PowerBalanceLogsProxy::PowerBalanceLogsProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    auto updateCount = [this]() {
        if (m_count == rowCount())
            return;
        m_count = rowCount();
        emit countChanged();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, updateCount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, updateCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, updateCount);
}

PowerBalanceLogs *PowerBalanceLogsProxy::powerBalanceLogs() const
{
    return m_logs;
}

void PowerBalanceLogsProxy::setPowerBalanceLogs(PowerBalanceLogs *logs)
{
    if (m_logs == logs)
        return;
    // Stored before the source model is switched, because the switch resets the model and may emit
    // countChanged, whose handlers then already see the new logs.
    m_logs = logs;
    setSourceModel(logs);
    emit powerBalanceLogsChanged();
}

int PowerBalanceLogsProxy::count() const
{
    return rowCount();
}
