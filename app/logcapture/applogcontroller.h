#ifndef APPLOGCONTROLLER_H
#define APPLOGCONTROLLER_H

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class LoggingCategories;
class RepeatedMessages;
Q_MOC_INCLUDE("logcapture/loggingcategories.h")
class QQmlEngine;
class QJSEngine;

// Captures the application's own log: one level per logging category, turned
// into Qt's filter rules; every message that passes goes on to the handler
// that was installed before (the platform log), to the in-app log views
// through messageAdded() and, while file logging is enabled, to a rotated log
// file in the cache location.
//
// Whatever reaches the log, a peer can make it repeat: the first few copies
// of one message pass, the rest are counted and logged as one line (see
// RepeatedMessages), every message is cut to a few kilobytes (LogTextCut),
// and a line that would take a log file past MaximumLogFileSize starts a
// new one, the full file rotated like one of an earlier start, so the logs
// never take more than six times that.
//
// One controller per process, created by instance() and never destroyed. Its
// message handler may be called on any thread; everything else runs on the
// controller's (the GUI) thread.
class AppLogController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(LoggingCategories *loggingCategories READ loggingCategories CONSTANT)

public:
    // A higher value lets more through.
    enum LogLevel {
        LogLevelCritical = 0,
        LogLevelWarning = 1,
        LogLevelInfo = 2,
        LogLevelDebug = 3
    };
    Q_ENUM(LogLevel)

    static constexpr qint64 MaximumLogFileSize = 4 * 1024 * 1024;

    ~AppLogController() override;

    static AppLogController *instance();
    static QObject *appLogControllerProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    static LogLevel qtMsgTypeToLogLevel(QtMsgType type);
    static QtMsgType logLevelToQtMsgType(LogLevel level);

    // The levels stored in the settings for the given category names; names
    // without a stored level get LogLevelWarning, and "Application" gets
    // LogLevelInfo while the user has never set it.
    static QMap<QString, LogLevel> storedLogLevels(const QStringList &categories);
    // Qt's filter rules for the given categories at the given levels.
    static QString filterRules(const QStringList &categories, const QMap<QString, LogLevel> &levels);

    bool enabled() const;
    void setEnabled(bool enabled);

    LoggingCategories *loggingCategories() const;

    LogLevel logLevel(const QString &category) const;
    Q_INVOKABLE void setLogLevel(const QString &category, AppLogController::LogLevel logLevel);

    Q_INVOKABLE QString logPath() const;
    Q_INVOKABLE QString currentLogFile() const;
    Q_INVOKABLE QStringList logFiles() const;
    // Writes all log files into one text file for sharing; returns its path,
    // or an empty string when it cannot be written.
    Q_INVOKABLE QString exportLogs();

signals:
    void enabledChanged();
    void categoryChanged(const QString &category, AppLogController::LogLevel level);
    void messageAdded(const QDateTime &timestamp, const QString &category, const QString &message,
                      AppLogController::LogLevel level);

private:
    explicit AppLogController(QObject *parent = nullptr);

    // Reached only through the message handler.
    Q_INVOKABLE void append(const QString &category, const QString &message,
                            AppLogController::LogLevel level);

    void publish(const QString &category, const QString &message, LogLevel level);
    void publishHeldBackCounts(qint64 nowMs);
    void applyFilterRules();
    void openLogFile();
    void rotateLogFiles();
    bool openCurrentLogFile();
    QString exportFile() const;

    QMap<QString, LogLevel> m_levels;
    QFile m_logFile;
    LoggingCategories *m_loggingCategories = nullptr;
    std::unique_ptr<RepeatedMessages> m_repeats;
    QElapsedTimer m_clock;
    QTimer m_repeatsTimer;
};

#endif // APPLOGCONTROLLER_H
