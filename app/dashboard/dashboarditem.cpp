/*
 * Holds what dashboard tiles share: a fixed type string and a size in grid cells, whose setters
 * emit both a specific signal and the general changed.
 */
#include "dashboard/dashboarditem.h"

#include "dashboard/dashboardjson.h"

#include <QtGlobal>

DashboardItem::DashboardItem(const QString &type, QObject *parent)
    : QObject(parent),
      m_type(type)
{
}

QString DashboardItem::type() const
{
    return m_type;
}

int DashboardItem::columnSpan() const
{
    return m_columnSpan;
}

void DashboardItem::setColumnSpan(int columnSpan)
{
    // Limited before the comparison, so asking for 0 when the span is already 1 emits nothing.
    columnSpan = qBound(1, columnSpan, DashboardJson::MaxColumnSpan);
    if (m_columnSpan == columnSpan)
        return;
    m_columnSpan = columnSpan;
    emit columnSpanChanged();
    emit changed();
}

int DashboardItem::rowSpan() const
{
    return m_rowSpan;
}

void DashboardItem::setRowSpan(int rowSpan)
{
    rowSpan = qBound(1, rowSpan, DashboardJson::MaxRowSpan);
    if (m_rowSpan == rowSpan)
        return;
    m_rowSpan = rowSpan;
    emit rowSpanChanged();
    emit changed();
}
