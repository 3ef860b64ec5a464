#ifndef TIMEZONESPROXY_H
#define TIMEZONESPROXY_H

#include "core/textsearchproxy.h"

#include <optional>

class TimeZonesModel;

// The time-zone chooser's list: the zones of a TimeZonesModel whose name,
// city or region contain the search text, or, when the text is an offset
// ("+01:00", "UTC+1", "gmt-3:30", "+0530"), whose offset now or in standard
// time is that offset; sorted by name.
class TimeZonesProxy : public TextSearchProxy
{
    Q_OBJECT
    Q_PROPERTY(QStringList zones READ zones WRITE setZones NOTIFY zonesChanged)

public:
    explicit TimeZonesProxy(QObject *parent = nullptr);

    QStringList zones() const;
    void setZones(const QStringList &zones);

    TimeZonesModel *model() const;

    // The row that shows that zone; -1 when it is filtered out or unknown.
    Q_INVOKABLE int rowOf(const QString &zone) const;
    // The zone's name at that row; empty out of range.
    Q_INVOKABLE QString zoneAt(int row) const;

    // The offset in seconds that a search text names, if it names one.
    static std::optional<int> parseOffset(const QString &text);

signals:
    void zonesChanged();

protected:
    bool rowMatches(int sourceRow, const QString &needle) const override;

private:
    TimeZonesModel *m_model;
};

#endif // TIMEZONESPROXY_H
