#ifndef BACKUPTEXTS_H
#define BACKUPTEXTS_H

#include <QDateTime>
#include <QObject>
#include <QString>

// How the backup pages write an archive's time and size, in the user's
// locale.
class BackupTexts : public QObject
{
    Q_OBJECT

public:
    explicit BackupTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString dateTime(const QDateTime &timestamp) const;
    // Bytes below 1 KiB as a count, larger sizes in KiB, MiB or GiB with one
    // decimal.
    Q_INVOKABLE QString size(qint64 bytes) const;
    // Why the server refused a request about backups, from its error key;
    // empty for no error.
    Q_INVOKABLE QString configurationErrorText(const QString &configurationError) const;
};

#endif // BACKUPTEXTS_H
