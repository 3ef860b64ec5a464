#ifndef BACKUPFILE_H
#define BACKUPFILE_H

#include <QDateTime>
#include <QObject>
#include <QString>

// One backup archive in the server's backup folder: its name, the server
// version that wrote it, when, and its size in bytes.
class BackupFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString serverVersion READ serverVersion NOTIFY serverVersionChanged)
    Q_PROPERTY(QDateTime timestamp READ timestamp NOTIFY timestampChanged)
    Q_PROPERTY(double size READ size NOTIFY sizeChanged)

public:
    explicit BackupFile(QObject *parent = nullptr);
    BackupFile(const QString &fileName, const QString &serverVersion, const QDateTime &timestamp, double size,
               QObject *parent = nullptr);

    QString fileName() const;
    void setFileName(const QString &fileName);
    QString serverVersion() const;
    void setServerVersion(const QString &serverVersion);
    QDateTime timestamp() const;
    void setTimestamp(const QDateTime &timestamp);
    // A double, as archives may outgrow an int; sizes that qFuzzyCompare
    // finds equal are one size.
    double size() const;
    void setSize(double size);

signals:
    void fileNameChanged();
    void serverVersionChanged();
    void timestampChanged();
    void sizeChanged();

private:
    QString m_fileName;
    QString m_serverVersion;
    QDateTime m_timestamp;
    double m_size = 0;
};

#endif // BACKUPFILE_H
