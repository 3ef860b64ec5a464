#ifndef LOGVALUEFEED_H
#define LOGVALUEFEED_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class NewLogEntry;
class NewLogsModel;

// Hands a chart the values of newer-format log entries one at a time, as
// the logs models it watches take them in: the moment and the value named
// valueName (the first value where an entry has none of that name).
class LogValueFeed : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("logs/newlogsmodel.h")
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)

public:
    explicit LogValueFeed(QObject *parent = nullptr);

    QString valueName() const;
    void setValueName(const QString &valueName);

    // Every entry the model takes in from now on is handed on.
    Q_INVOKABLE void watch(NewLogsModel *model);
    // Hands on each entry, oldest first as given.
    void announce(const QList<NewLogEntry *> &entries);

signals:
    void valueNameChanged();
    void added(double msecs, const QVariant &value);

private:
    QString m_valueName;
};

#endif // LOGVALUEFEED_H
