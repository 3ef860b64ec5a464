/*
 * Drives a kernel backlight through its files, and dims and then darkens the panel when input
 * stops. The constructor takes the first usable backlight, loads the saved settings and filters
 * the events of the application's windows. Two single-shot timers hold the state: the dim timer
 * runs while the panel is lit, the screen-off timer while it is dimmed, and neither once it is
 * dark. Input restarts the cycle, and touch hides the cursor while the mouse brings it back.
 */
#include "platform/screenhelper.h"

#include "platform/platformloggingcategories.h"

#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QSettings>
#include <QWindow>

namespace {

const QString brightnessKey = QStringLiteral("screenBrightness");
const QString timeoutKey = QStringLiteral("screenOffTimeout");
constexpr int defaultBrightness = 80;
constexpr int defaultTimeout = 30000;
constexpr int defaultScreenOffDelay = 5000;

int clampPercent(int percent)
{
    return qBound(0, percent, 100);
}

// Besides input, a window being shown or activated counts, so it restarts the dim timer too.
bool wakesScreen(QEvent::Type type)
{
    switch (type) {
    case QEvent::ActivationChange:
    case QEvent::ApplicationStateChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Show:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

ScreenHelper::ScreenHelper(QObject *parent)
    : ScreenHelper(defaultBacklightRoot(), parent)
{
}

ScreenHelper::ScreenHelper(const QString &backlightRoot, QObject *parent)
    : QObject(parent)
{
    // Single-shot matters beyond firing once: eventFilter() takes two idle timers to mean a dark
    // panel, and a repeating timer would stay active.
    m_screenOffTimer.setSingleShot(true);
    m_screenOffTimer.setInterval(defaultScreenOffDelay);
    connect(&m_screenOffTimer, &QTimer::timeout, this, &ScreenHelper::screenOff);
    m_dimTimer.setSingleShot(true);
    // An interval of 0 stands for no dimming, and is what screenTimeout() reports at first if no
    // backlight is found.
    m_dimTimer.setInterval(0);
    connect(&m_dimTimer, &QTimer::timeout, this, &ScreenHelper::dimScreen);

    const QFileInfoList entries = QDir(backlightRoot).entryInfoList({QStringLiteral("*_backlight")},
                                                                    QDir::Dirs | QDir::NoDotAndDotDot,
                                                                    QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (openBacklight(entry.absoluteFilePath()))
            break;
    }

    if (!active()) {
        qCInfo(dcPlatformIntegration) << "No backlight support on this platform";
        return;
    }

    qCInfo(dcPlatformIntegration) << "Backlight control enabled on" << m_powerFile.fileName();
    const int level = m_brightnessFile.readLine().trimmed().toInt();
    // openBacklight() accepts only a maximum above 0, so this never divides by zero.
    qCInfo(dcPlatformIntegration).nospace() << "Brigness: Absolute: " << level << "/" << m_maxBrightness
                                            << " Percentage:" << level * 100 / m_maxBrightness;

    screenOn();

    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows)
        filterWindow(window);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Windows created later are picked up when they gain focus; the pointer is null when no
        // window has it.
        connect(application, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (window)
                filterWindow(window);
        });
    }

    QSettings settings;
    // Not written to the panel now: it keeps its level until the first dim,
    // switch-off or change.
    m_brightness = clampPercent(settings.value(brightnessKey, defaultBrightness).toInt());
    // A negative stored value counts as 0, which leaves the dim timer stopped.
    m_dimTimer.setInterval(qMax(0, settings.value(timeoutKey, defaultTimeout).toInt()));
    if (m_dimTimer.interval() >= 1)
        m_dimTimer.start();

    hideCursor();
}

// Override cursors form an application-wide stack, so a blank one left behind would outlive this
// object.
ScreenHelper::~ScreenHelper()
{
    if (m_cursorHidden)
        showCursor();
}

QString ScreenHelper::defaultBacklightRoot()
{
    return QStringLiteral("/sys/class/backlight");
}

bool ScreenHelper::active() const
{
    return m_powerFile.isOpen();
}

int ScreenHelper::screenTimeout() const
{
    return m_dimTimer.interval();
}

// Below 1, dimming is off. The interval is held at 0 or more, while the setting keeps the raw
// value and is bounded again when the constructor loads it.
void ScreenHelper::setScreenTimeout(int ms)
{
    qCInfo(dcPlatformIntegration) << "Set screen timeout to" << ms << "ms";
    m_dimTimer.setInterval(qMax(0, ms));
    QSettings().setValue(timeoutKey, ms);
    if (ms < 1) {
        m_dimTimer.stop();
        screenOn();
    } else {
        m_dimTimer.start();
    }
}

int ScreenHelper::screenBrightness() const
{
    return m_brightness;
}

void ScreenHelper::setScreenBrightness(int percent)
{
    m_brightness = clampPercent(percent);
    QSettings().setValue(brightnessKey, m_brightness);
    applyBrightness(m_brightness);
}

int ScreenHelper::screenOffDelay() const
{
    return m_screenOffTimer.interval();
}

void ScreenHelper::setScreenOffDelay(int ms)
{
    m_screenOffTimer.setInterval(ms);
}

// Restores power only; screenOff() has already put the brightness back.
void ScreenHelper::screenOn()
{
    qCInfo(dcPlatformIntegration) << "Turning screen on";
    writePower(true);
}

void ScreenHelper::screenOff()
{
    qCInfo(dcPlatformIntegration) << "Turning screen off";
    writePower(false);
    // Behind the dark panel, so that it comes back at the user's level.
    applyBrightness(m_brightness);
}

// Shows half the user's level without touching m_brightness, which is needed to restore it: 75
// gives 37.5, rounded to 38. The screen-off timer then runs for its delay, 5000 ms by default.
void ScreenHelper::dimScreen()
{
    applyBrightness(qRound(m_brightness / 2.0));
    m_screenOffTimer.start();
}

void ScreenHelper::applyBrightness(int percent)
{
    if (!m_brightnessFile.isOpen())
        return;
    percent = clampPercent(percent);
    // Integer arithmetic rounds down: with a maximum of 255, 80 percent is 20400 / 100 = 204 and
    // 38 percent is 9690 / 100 = 96.
    const int level = m_maxBrightness * percent / 100;
    qCDebug(dcPlatformIntegration).noquote() << "Setting screen brightness to" << level
                                             << QStringLiteral("(%1%)").arg(percent);
    m_brightnessFile.write(QByteArray::number(level) + '\n');
    // QFile buffers writes; without the flush the level would reach the kernel late.
    m_brightnessFile.flush();
}

// Restarts the dim timer on input and swallows the event only if the panel was dark. Events that
// wakesScreen() does not list, and all events while the timeout is 0, pass through without effect.
bool ScreenHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dimTimer.interval() == 0 || !wakesScreen(event->type()))
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (!m_cursorHidden)
            hideCursor();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (m_cursorHidden)
            showCursor();
        break;
    default:
        break;
    }

    // One running timer means the panel is still on. If it is already dimmed, the switch-off is
    // cancelled and the user's level restored; the event itself goes on to the window.
    if (m_dimTimer.isActive() || m_screenOffTimer.isActive()) {
        if (m_screenOffTimer.isActive()) {
            m_screenOffTimer.stop();
            applyBrightness(m_brightness);
        }
        m_dimTimer.start();
        return QObject::eventFilter(watched, event);
    }

    // The panel is dark: the input that wakes it does nothing else.
    screenOn();
    m_dimTimer.start();
    return true;
}

// On success both files stay open for later writes and m_maxBrightness is positive. On failure
// everything is closed again, so that active() stays false and the next directory can be tried.
bool ScreenHelper::openBacklight(const QString &path)
{
    qCDebug(dcPlatformIntegration) << "Checking backlight directory:" << path;

    m_powerFile.setFileName(path + QStringLiteral("/bl_power"));
    m_brightnessFile.setFileName(path + QStringLiteral("/brightness"));
    for (QFile *file : {&m_powerFile, &m_brightnessFile}) {
        if (!file->open(QIODevice::ReadWrite | QIODevice::Text)) {
            qCDebug(dcPlatformIntegration) << "Cannot open" << file->fileName() << "for writing";
            closeBacklight();
            return false;
        }
    }

    QFile maxBrightnessFile(path + QStringLiteral("/max_brightness"));
    if (!maxBrightnessFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(dcPlatformIntegration) << "Cannot open" << maxBrightnessFile.fileName() << "for reading";
        closeBacklight();
        return false;
    }

    bool ok = false;
    const int maximum = maxBrightnessFile.readLine().trimmed().toInt(&ok);
    // Brightness is scaled by the maximum; a backlight without a usable one
    // cannot be driven.
    if (!ok || maximum <= 0) {
        qCDebug(dcPlatformIntegration) << "Error reading max brightness value from" << maxBrightnessFile.fileName();
        closeBacklight();
        return false;
    }
    m_maxBrightness = maximum;
    return true;
}

void ScreenHelper::closeBacklight()
{
    m_powerFile.close();
    m_brightnessFile.close();
    m_maxBrightness = -1;
}

void ScreenHelper::filterWindow(QWindow *window)
{
    if (m_filteredWindows.contains(window))
        return;
    window->installEventFilter(this);
    m_filteredWindows.append(window);
}

// Must not run twice in a row: each call pushes another override cursor, and showCursor() pops
// just one.
void ScreenHelper::hideCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    m_cursorHidden = true;
}

void ScreenHelper::showCursor()
{
    QGuiApplication::restoreOverrideCursor();
    m_cursorHidden = false;
}

void ScreenHelper::writePower(bool on)
{
    if (!m_powerFile.isOpen())
        return;
    // The kernel's bl_power: 0 is on, 1 is off.
    const bool written = m_powerFile.write(on ? "0\n" : "1\n") >= 0 && m_powerFile.flush();
    if (!written)
        qCWarning(dcPlatformIntegration) << (on ? "Failed to power on screen" : "Failed to power off screen");
}
