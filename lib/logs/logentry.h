#ifndef LOGENTRY_H
#define LOGENTRY_H

#include "logs/entrymoment.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

// One record of the server's log in the older log format. Immutable: the
// model that creates an entry owns it and releases it as a whole.
class LogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QVariant value READ value CONSTANT)
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid typeId READ typeId CONSTANT)
    Q_PROPERTY(LoggingSource source READ source CONSTANT)
    Q_PROPERTY(LoggingEventType loggingEventType READ loggingEventType CONSTANT)
    Q_PROPERTY(QString errorCode READ errorCode CONSTANT)
    Q_PROPERTY(QString timeString READ timeString CONSTANT)
    Q_PROPERTY(QString dayString READ dayString CONSTANT)
    Q_PROPERTY(QString dateString READ dateString CONSTANT)

public:
    // The key names travel on the wire.
    enum LoggingSource : int {
        LoggingSourceSystem = 1,
        LoggingSourceEvents = 2,
        LoggingSourceActions = 4,
        LoggingSourceStates = 8,
        LoggingSourceRules = 16
    };
    Q_ENUM(LoggingSource)

    enum LoggingEventType : int {
        LoggingEventTypeTrigger,
        LoggingEventTypeActiveChange,
        LoggingEventTypeEnabledChange,
        LoggingEventTypeActionsExecuted,
        LoggingEventTypeExitActionsExecuted
    };
    Q_ENUM(LoggingEventType)

    LogEntry(const QDateTime &timestamp, const QVariant &value, const QUuid &thingId, const QUuid &typeId,
             LoggingSource source, LoggingEventType loggingEventType, const QString &errorCode,
             QObject *parent = nullptr);

    // The entry that a log-entry map of the server describes ("timestamp" in
    // milliseconds since the epoch, "thingId", "typeId", "source" and
    // "eventType" as key names, "active" or "value", "errorCode"). Unknown
    // key names give -1, absent ids the null uuid, an absent timestamp the
    // epoch.
    static LogEntry *fromMap(const QVariantMap &map, QObject *parent);

    // The moment, on the local clock for an entry read from a map.
    QDateTime timestamp() const;
    // The same moment in milliseconds since the epoch, 0 for an entry
    // without a valid one (entrymoment.h).
    qint64 msecsSinceEpoch() const { return m_moment.msecsSinceEpoch(); }
    bool hasValidTimestamp() const { return m_moment.isValid(); }
    QVariant value() const;
    QUuid thingId() const;
    QUuid typeId() const;
    LoggingSource source() const;
    LoggingEventType loggingEventType() const;
    QString errorCode() const;

    // "hh:mm" of the local time.
    QString timeString() const;
    // "Mo" to "Su" for the local date; "--" without a valid date. Fixed
    // texts, not translated.
    QString dayString() const;
    // "dd.MM." of the local date.
    QString dateString() const;

private:
    LogEntry(const EntryMoment &moment, const QVariant &value, const QUuid &thingId, const QUuid &typeId,
             LoggingSource source, LoggingEventType loggingEventType, const QString &errorCode, QObject *parent);

    EntryMoment m_moment;
    QVariant m_value;
    QUuid m_thingId;
    QUuid m_typeId;
    LoggingSource m_source;
    LoggingEventType m_loggingEventType;
    QString m_errorCode;
};

#endif // LOGENTRY_H
