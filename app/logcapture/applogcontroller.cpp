/*
 * Carries log messages from Qt's message handler to a rotated file and to the log views.
 * messageHandler() can run on any thread; it gives the cut text to the previous handler, then
 * passes it to append() on the controller's thread, which drops what the category's level forbids
 * and lets RepeatedMessages hold back copies. Accepted messages and the counts of held-back ones
 * all leave through publish(), which writes the file before it emits messageAdded(). The
 * constructor sets the levels and filter rules before it installs the handler. Whether file
 * logging is on is kept in the settings, not in a member.
 */
#include "logcapture/applogcontroller.h"

#include "startup/applicationinfo.h"
#include "logcapture/loggingcategories.h"
#include "logcapture/logline.h"
#include "logcapture/repeatedmessages.h"

#include "core/logtextcut.h"
#include "core/privatefolder.h"
#include "core/zintuloggingcategories.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>

namespace {

const QString enabledKey = QStringLiteral("AppLoggingEnabled");
const QString levelsGroup = QStringLiteral("LoggingLevels");
const QString applicationCategory = QStringLiteral("Application");

AppLogController *s_instance = nullptr;

// What the message handler hands messages to. Set once the controller is
// ready to accept them, so messages logged while it is being built only reach
// the previous handler.
std::atomic<AppLogController *> s_handlerTarget{nullptr};
QtMessageHandler s_previousHandler = nullptr;

// Accepting a message may itself log (a model view reacting to the new row,
// say); such messages reach the platform log but are not captured again.
thread_local bool t_forwarding = false;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &fullMessage)
{
    const QString message = LogTextCut::cut(fullMessage);
    if (s_previousHandler)
        s_previousHandler(type, context, message);

    AppLogController *controller = s_handlerTarget.load();
    if (!controller || t_forwarding)
        return;

    t_forwarding = true;
    const QString category = context.category ? QString::fromUtf8(context.category) : QString();
    // On the controller's thread this calls append() directly; from any other thread it queues the
    // call with copies of the arguments, so m_logFile and m_repeats need no lock.
    QMetaObject::invokeMethod(controller, "append", Qt::AutoConnection,
                              Q_ARG(QString, category), Q_ARG(QString, message),
                              Q_ARG(AppLogController::LogLevel, AppLogController::qtMsgTypeToLogLevel(type)));
    t_forwarding = false;
}

// Gives one line of Qt's rule syntax, such as "Application.info=true".
QString rule(const QString &category, const char *type, bool enabled)
{
    return QStringLiteral("%1.%2=%3").arg(category, QLatin1String(type),
                                          enabled ? QLatin1String("true") : QLatin1String("false"));
}

} // namespace

// s_instance is set only after the constructor has returned, so code run by the constructor must
// use the pointer it is given: calling instance() there would build another controller.
AppLogController *AppLogController::instance()
{
    if (!s_instance)
        s_instance = new AppLogController();
    return s_instance;
}

// Gives every engine the same object. Without CppOwnership an engine would delete the singleton
// when it goes, and s_instance would point to freed memory.
QObject *AppLogController::appLogControllerProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    AppLogController *controller = instance();
    // Outlives every QML engine.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

AppLogController::AppLogController(QObject *parent)
    : QObject(parent)
    , m_repeats(std::make_unique<RepeatedMessages>())
{
    // Queued append() calls carry a LogLevel, so the type is registered before the handler can
    // post one.
    qRegisterMetaType<AppLogController::LogLevel>();

    // Repeat windows are measured on this clock, not the time of day; it has to be started before
    // the first elapsed().
    m_clock.start();
    // An entry made between two ticks is still too young at the next one and waits for the tick
    // after it, so a count can appear up to about two windows after the first copy.
    m_repeatsTimer.setInterval(RepeatedMessages::WindowMs);
    connect(&m_repeatsTimer, &QTimer::timeout, this, [this] { publishHeldBackCounts(m_clock.elapsed()); });

    // In force only until applyFilterRules() below replaces the whole set.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.qml.connections.warning=false\n"));

    m_loggingCategories = new LoggingCategories(this);
    m_levels = storedLogLevels(zintuLoggingCategories());
    applyFilterRules();

    s_previousHandler = qInstallMessageHandler(messageHandler);
    s_handlerTarget.store(this);

    // The handler is in place by now, so what openLogFile() logs passes through it as well.
    if (enabled())
        openLogFile();
}

AppLogController::~AppLogController() = default;

// Qt's message types are not numbered by severity (QtInfoMsg has the highest value), so they are
// mapped one by one. Fatal counts as critical.
AppLogController::LogLevel AppLogController::qtMsgTypeToLogLevel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return LogLevelDebug;
    case QtInfoMsg:
        return LogLevelInfo;
    case QtWarningMsg:
        return LogLevelWarning;
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    }
    return LogLevelCritical;
}

QtMsgType AppLogController::logLevelToQtMsgType(LogLevel level)
{
    switch (level) {
    case LogLevelWarning:
        return QtWarningMsg;
    case LogLevelInfo:
        return QtInfoMsg;
    case LogLevelDebug:
        return QtDebugMsg;
    case LogLevelCritical:
        break;
    }
    return QtCriticalMsg;
}

QMap<QString, AppLogController::LogLevel> AppLogController::storedLogLevels(const QStringList &categories)
{
    QSettings settings;
    settings.beginGroup(levelsGroup);
    QMap<QString, LogLevel> levels;
    for (const QString &category : categories)
        levels.insert(category, static_cast<LogLevel>(settings.value(category, LogLevelWarning).toInt()));
    // Inserted even when the given categories do not contain this name.
    if (!settings.contains(applicationCategory))
        levels.insert(applicationCategory, LogLevelInfo);
    return levels;
}

QString AppLogController::filterRules(const QStringList &categories, const QMap<QString, LogLevel> &levels)
{
    // Where several rules match, Qt takes the last one, so the general rules come first and the
    // categories' own override them. A category not listed here keeps only its critical messages.
    QStringList rules = {
        QStringLiteral("*.warning=false"),
        QStringLiteral("*.info=false"),
        QStringLiteral("*.debug=false"),
    };
    for (const QString &category : categories) {
        const LogLevel level = levels.value(category, LogLevelWarning);
        // At LogLevelInfo this gives debug=false, info=true, warning=true; at LogLevelCritical all
        // three are false.
        rules << rule(category, "debug", level == LogLevelDebug)
              << rule(category, "info", level == LogLevelInfo || level == LogLevelDebug)
              << rule(category, "warning", level != LogLevelCritical);
    }
    rules << QStringLiteral("qt.qml.connections.warning=false");
    return rules.join(QLatin1Char('\n'));
}

bool AppLogController::enabled() const
{
    return QSettings().value(enabledKey, false).toBool();
}

void AppLogController::setEnabled(bool enabled)
{
    // Keeps a repeated "on" from rotating the files and starting an empty log.
    if (enabled == this->enabled())
        return;

    if (enabled) {
        openLogFile();
    } else {
        // What was held back still belongs in the file being closed.
        publishHeldBackCounts(-1);
        m_logFile.close();
    }

    // Stored before the signal, because receivers that read enabled() get the value from the
    // settings.
    QSettings().setValue(enabledKey, enabled);
    emit enabledChanged();
}

LoggingCategories *AppLogController::loggingCategories() const
{
    return m_loggingCategories;
}

// A category without an entry answers LogLevelCritical, so append() drops its warnings, infos and
// debug messages.
AppLogController::LogLevel AppLogController::logLevel(const QString &category) const
{
    return m_levels.value(category, LogLevelCritical);
}

void AppLogController::setLogLevel(const QString &category, LogLevel logLevel)
{
    // Must come before categoryChanged(): LoggingCategories answers the views by calling
    // logLevel(), which reads this map.
    m_levels.insert(category, logLevel);
    QSettings settings;
    settings.beginGroup(levelsGroup);
    settings.setValue(category, static_cast<int>(logLevel));
    emit categoryChanged(category, logLevel);
    applyFilterRules();
}

QString AppLogController::logPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/logs/");
}

QString AppLogController::currentLogFile() const
{
    return logPath() + ApplicationInfo::name() + QStringLiteral(".log");
}

QStringList AppLogController::logFiles() const
{
    const QDir folder(logPath());
    // Matches the current log and its numbered older ones, but not the export file, whose name
    // goes on with "-logs.txt". Sorted by name, the current log comes first, then ".1", the newest
    // of the older ones.
    const QStringList names = folder.entryList({ApplicationInfo::name() + QStringLiteral(".log*")}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString &name : names)
        paths << folder.absoluteFilePath(name);
    return paths;
}

QString AppLogController::exportLogs()
{
    if (m_logFile.isOpen())
        m_logFile.flush();

    QFile exported(exportFile());
    if (!exported.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();

    // A log that cannot be opened is left out and the rest are still exported.
    for (const QString &path : logFiles()) {
        QFile logFile(path);
        if (!logFile.open(QIODevice::ReadOnly))
            continue;
        exported.write("\n******** App start ********\n");
        exported.write(path.toUtf8() + '\n');
        exported.write(logFile.readAll());
    }
    exported.close();
    return QFileInfo(exported).absoluteFilePath();
}

void AppLogController::append(const QString &category, const QString &message, LogLevel level)
{
    // With the category at LogLevelWarning (1), an info message (2) stops here and a critical one
    // (0) goes on. This also catches messages that were queued before the level was lowered.
    if (logLevel(category) < level)
        return;

    QList<RepeatedMessages::Summary> due;
    // A summary in due closes a window that has ended, so it is published before the copy that
    // opens the next one.
    const bool accepted = m_repeats->accept(category, message, level, m_clock.elapsed(), &due);
    for (const RepeatedMessages::Summary &summary : qAsConst(due))
        publish(summary.category, summary.text(), summary.level);
    if (accepted)
        publish(category, message, level);
    // Without the timer, the count of a burst that has stopped would wait until the same message
    // came again.
    if (!m_repeats->isEmpty() && !m_repeatsTimer.isActive())
        m_repeatsTimer.start();
}

void AppLogController::publish(const QString &category, const QString &message, LogLevel level)
{
    const QDateTime timestamp = QDateTime::currentDateTime();
    if (m_logFile.isOpen()) {
        // Measured in UTF-8 bytes, as pos() is. With 4194200 bytes in the file, a line of 200
        // would make 4194400, above the limit of 4194304, and goes into a new file. An empty file
        // takes its first line whatever its length.
        const QByteArray line = LogLine::format(timestamp, category, message, level).toUtf8();
        // Before the line, so that no file grows past its size.
        if (m_logFile.pos() > 0 && m_logFile.pos() + line.size() > MaximumLogFileSize) {
            m_logFile.close();
            rotateLogFiles();
            openCurrentLogFile();
        }
        m_logFile.write(line);
        // Passes each line to the system at once, so it is not lost in the buffer if the process
        // crashes.
        m_logFile.flush();
    }
    emit messageAdded(timestamp, category, message, level);
}

// A negative time takes every entry, even those whose window is still open. takeDue() removes the
// entries before the loop starts, so messages logged while publishing can be tracked anew.
void AppLogController::publishHeldBackCounts(qint64 nowMs)
{
    const QList<RepeatedMessages::Summary> due = m_repeats->takeDue(nowMs);
    for (const RepeatedMessages::Summary &summary : due)
        publish(summary.category, summary.text(), summary.level);
    if (m_repeats->isEmpty())
        m_repeatsTimer.stop();
}

void AppLogController::applyFilterRules()
{
    QLoggingCategory::setFilterRules(filterRules(zintuLoggingCategories(), m_levels));
}

// Each call starts an empty file and moves the earlier ones on by one number, also when logging is
// switched off and on within one run. The cache folder is ensured first because the log folder
// lies inside it.
void AppLogController::openLogFile()
{
    // The log may hold what no one else should read: the folder and the
    // file are the user's alone.
    if (!PrivateFolder::ensure(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        || !PrivateFolder::ensure(logPath()))
        qWarning() << "Cannot create cache location. Logging will not work.";

    m_logFile.close();
    rotateLogFiles();
    if (openCurrentLogFile())
        qDebug() << "App log opened at" << currentLogFile();
    else
        qWarning() << "Cannot open logfile for writing.";
}

// Needs m_logFile closed, as both callers see to.
void AppLogController::rotateLogFiles()
{
    // Keeps the current log and five older ones: ".1" is the previous start,
    // or the previous part of this run's log once it reached its size.
    const QString current = currentLogFile();
    // Counts down so that each name is vacated before the next file takes it: ".4" becomes ".5",
    // then ".3" becomes ".4", until ".1" becomes ".2" and the current log can become ".1".
    for (int n = 4; n >= 1; --n) {
        const QString older = current + QLatin1Char('.') + QString::number(n);
        if (QFile::exists(older)) {
            const QString oldest = current + QLatin1Char('.') + QString::number(n + 1);
            // QFile::rename() does not overwrite an existing file, so the target has to go first.
            QFile::remove(oldest);
            QFile::rename(older, oldest);
        }
    }
    if (QFile::exists(current))
        QFile::rename(current, current + QStringLiteral(".1"));
}

bool AppLogController::openCurrentLogFile()
{
    // Says nothing itself: it also runs while a message is being written.
    m_logFile.setFileName(currentLogFile());
    // open() applies these to a file it creates; setPermissions() covers one that already exists,
    // for instance after a failed rename.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return m_logFile.open(QIODevice::ReadWrite | QIODevice::Truncate, ownerOnly) && m_logFile.setPermissions(ownerOnly);
}

QString AppLogController::exportFile() const
{
    return logPath() + ApplicationInfo::name() + QStringLiteral("-logs.txt");
}
