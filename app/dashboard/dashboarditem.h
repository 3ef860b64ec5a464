#ifndef DASHBOARDITEM_H
#define DASHBOARDITEM_H

#include <QObject>
#include <QString>

// One tile of the dashboard. The kinds add fields only; the interface tells
// them apart by type.
class DashboardItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(int columnSpan READ columnSpan WRITE setColumnSpan NOTIFY columnSpanChanged)
    Q_PROPERTY(int rowSpan READ rowSpan WRITE setRowSpan NOTIFY rowSpanChanged)

public:
    DashboardItem(const QString &type, QObject *parent = nullptr);

    QString type() const;

    // A tile covers 1 to DashboardJson::MaxColumnSpan columns and 1 to
    // MaxRowSpan rows: a span set beyond either end takes that end, so that
    // no tile hides itself or makes the grid lay out rows without end.
    int columnSpan() const;
    void setColumnSpan(int columnSpan);
    int rowSpan() const;
    void setRowSpan(int rowSpan);

signals:
    void columnSpanChanged();
    void rowSpanChanged();
    // After any real change of the tile, after the property's own signal.
    void changed();

private:
    QString m_type;
    int m_columnSpan = 1;
    int m_rowSpan = 1;
};

#endif // DASHBOARDITEM_H
