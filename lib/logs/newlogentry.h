#ifndef NEWLOGENTRY_H
#define NEWLOGENTRY_H

#include "logs/entrymoment.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

// One entry of the server's newer log format: a named log source, a moment
// and the logged values. Immutable; owned by the model that made it.
class NewLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QVariantMap values READ values CONSTANT)

public:
    NewLogEntry(const QString &source, const QDateTime &timestamp, const QVariantMap &values,
                QObject *parent = nullptr);

    // The entry of a wire map with "source", "timestamp" (milliseconds since
    // the epoch) and "values"; a missing key gives empty text, the epoch or
    // an empty map.
    static NewLogEntry *fromMap(const QVariantMap &map, QObject *parent);

    QString source() const;
    // The moment, on the local clock for an entry read from a map.
    QDateTime timestamp() const;
    QVariantMap values() const;

    // The timestamp as milliseconds since the epoch, which the models
    // compare and search by (entrymoment.h).
    qint64 msecsSinceEpoch() const;

private:
    NewLogEntry(const QString &source, const EntryMoment &moment, const QVariantMap &values, QObject *parent);

    QString m_source;
    EntryMoment m_moment;
    QVariantMap m_values;
};

#endif // NEWLOGENTRY_H
