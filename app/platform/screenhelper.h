#ifndef SCREENHELPER_H
#define SCREENHELPER_H

#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWindow;

// Drives the display backlight of a Linux device with its own screen through
// the kernel's backlight class: switches the panel on and off, sets its
// brightness in percent, dims it after an idle time and switches it off five
// seconds later, and wakes it on the next input. Hides the mouse pointer while
// the device is used by touch. Stays inactive where no usable backlight
// folder exists.
class ScreenHelper : public QObject
{
    Q_OBJECT

public:
    explicit ScreenHelper(QObject *parent = nullptr);
    // backlightRoot: the folder holding one folder per backlight device.
    explicit ScreenHelper(const QString &backlightRoot, QObject *parent = nullptr);
    ~ScreenHelper() override;

    static QString defaultBacklightRoot();

    bool active() const;

    // Idle time before dimming, in milliseconds; 0 or less never dims.
    int screenTimeout() const;
    void setScreenTimeout(int ms);

    // In percent.
    int screenBrightness() const;
    void setScreenBrightness(int percent);

    // How long the dimmed panel stays on before it is switched off.
    int screenOffDelay() const;
    void setScreenOffDelay(int ms);

public slots:
    void screenOn();
    void screenOff();
    void dimScreen();
    void applyBrightness(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openBacklight(const QString &path);
    void closeBacklight();
    void filterWindow(QWindow *window);
    void hideCursor();
    void showCursor();
    void writePower(bool on);

    QTimer m_screenOffTimer;
    QTimer m_dimTimer;
    QFile m_powerFile;
    QFile m_brightnessFile;
    QList<QPointer<QWindow>> m_filteredWindows;
    bool m_cursorHidden = false;
    int m_maxBrightness = -1;
    int m_brightness = 255;
};

#endif // SCREENHELPER_H
