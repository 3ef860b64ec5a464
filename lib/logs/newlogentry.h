#ifndef NEWLOGENTRY_H
#define NEWLOGENTRY_H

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
    QDateTime timestamp() const;
    QVariantMap values() const;

    // The timestamp as milliseconds since the epoch, kept apart because the
    // models compare and search by it.
    qint64 msecsSinceEpoch() const;

private:
    QString m_source;
    QDateTime m_timestamp;
    QVariantMap m_values;
    qint64 m_msecsSinceEpoch;
};

#endif // NEWLOGENTRY_H
