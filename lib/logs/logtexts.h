#ifndef LOGTEXTS_H
#define LOGTEXTS_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

class Thing;
class Things;

// The words of the log lists for entries of both log formats: the kind of
// an entry, the thing and type it names, its values and the error it
// carries. Every text is meant for a plain-text label.
class LogTexts : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/thing.h")
    Q_MOC_INCLUDE("things/things.h")
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)

public:
    explicit LogTexts(QObject *parent = nullptr);

    Things *things() const;
    void setThings(Things *things);

    // A LogEntry::LoggingSource in words.
    Q_INVOKABLE QString sourceText(int source) const;
    // The name of the state, event or action type of an older-format entry;
    // empty where the thing's class does not know it.
    Q_INVOKABLE QString typeName(Thing *thing, int source, const QUuid &typeId) const;
    // "Bathroom thermostat: Temperature" and the like for an older entry.
    Q_INVOKABLE QString olderTitle(int source, const QUuid &thingId, const QUuid &typeId) const;
    Q_INVOKABLE QString valueText(const QVariant &value) const;
    // The values of a newer entry, "key: value" one after the other.
    Q_INVOKABLE QString valuesText(const QVariantMap &values) const;
    // An entry of the server's own log: its message as it is, without the
    // key it travels under; other values follow it, each named in words
    // ("Level: 2" for the key "level", "Error code" for "errorCode").
    Q_INVOKABLE QString serverLogText(const QVariantMap &values) const;
    // The error key an older entry carries, in words; empty for none.
    Q_INVOKABLE QString errorText(const QString &errorCode) const;
    // A server's text for a place that draws styled text, such as a chart's
    // title: its markup shows as the characters it is made of.
    Q_INVOKABLE QString escaped(const QString &text) const;
    // The value a sample of the newer format carries under that key; the
    // first one (by key) where it has none of that name.
    Q_INVOKABLE QVariant sampleValue(const QVariantMap &values, const QString &valueName) const;

    // Whose clock the times of a log list are on: this device's, its zone
    // named.
    Q_INVOKABLE QString clockNote() const;

    // A key of the server's log as words: "errorCode" and "error_code" both
    // become "Error code".
    static QString keyText(const QString &key);
    // That the log could not be loaded, and why, for the request whose
    // failure is being delivered; never for a server that keeps no log to
    // give, which is no failure (LogsRequest::notOffered).
    static QString notLoaded();

signals:
    void thingsChanged();

private:
    QPointer<Things> m_things;
};

#endif // LOGTEXTS_H
