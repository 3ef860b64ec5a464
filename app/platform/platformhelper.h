/*
 * Declares the interface between QML and the operating system, as properties, invokable calls and
 * change signals on one object. Bindings read through virtual getters for the system's values, so
 * an override changes what QML sees without touching the property list. Values that can change
 * need their NOTIFY signal from whoever changes them; the ones marked CONSTANT are expected to
 * stay the same for the helper's lifetime. Notification handling is not virtual, so platform
 * helpers share one way of queuing and clearing actions.
 */
#ifndef PLATFORMHELPER_H
#define PLATFORMHELPER_H

#include "core/idhash.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QUrl>
#include <QUuid>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

// What the interface asks of the operating system: device facts, screen
// control, the splash screen, the clipboard, sharing and removing files, panel
// colours, haptics, and the notification actions handed over at launch.
//
// The operations are virtual with working default answers; a platform's own
// helper overrides what it does differently. The first helper constructed is
// the process-wide one that instance() returns.
class PlatformHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString platform READ platform CONSTANT)
    Q_PROPERTY(QString deviceSerial READ deviceSerial CONSTANT)
    Q_PROPERTY(QString device READ device CONSTANT)
    Q_PROPERTY(QString deviceModel READ deviceModel CONSTANT)
    Q_PROPERTY(QString deviceManufacturer READ deviceManufacturer CONSTANT)
    Q_PROPERTY(QString machineHostname READ machineHostname CONSTANT)
    Q_PROPERTY(bool splashVisible READ splashVisible WRITE setSplashVisible NOTIFY splashVisibleChanged)
    Q_PROPERTY(bool canControlScreen READ canControlScreen CONSTANT)
    Q_PROPERTY(int screenTimeout READ screenTimeout WRITE setScreenTimeout NOTIFY screenTimeoutChanged)
    Q_PROPERTY(int screenBrightness READ screenBrightness WRITE setScreenBrightness NOTIFY screenBrightnessChanged)
    Q_PROPERTY(QColor topPanelColor READ topPanelColor WRITE setTopPanelColor NOTIFY topPanelColorChanged)
    Q_PROPERTY(QColor bottomPanelColor READ bottomPanelColor WRITE setBottomPanelColor NOTIFY bottomPanelColorChanged)
    Q_PROPERTY(bool darkModeEnabled READ darkModeEnabled NOTIFY darkModeEnabledChanged)
    Q_PROPERTY(QVariantList pendingNotificationActions READ pendingNotificationActions
               NOTIFY pendingNotificationActionsChanged)
    Q_PROPERTY(bool locationServicesEnabled READ locationServicesEnabled NOTIFY locationServicesEnabledChanged)

public:
    enum HapticsFeedback {
        HapticsFeedbackSelection = 0,
        HapticsFeedbackImpact = 1,
        HapticsFeedbackNotification = 2
    };
    Q_ENUM(HapticsFeedback)

    ~PlatformHelper() override;

    // With create, makes the generic helper when there is none yet.
    static PlatformHelper *instance(bool create = true);
    // Singleton provider for QML. It creates the helper if needed and keeps ownership in C++,
    // since an engine could otherwise delete the object it was given.
    static QObject *platformHelperProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    virtual QString platform() const;
    virtual QString machineHostname() const;
    virtual QString device() const;
    virtual QString deviceSerial() const;
    virtual QString deviceModel() const;
    virtual QString deviceManufacturer() const;

    // The property is CONSTANT, so an override has to know the answer before the first binding
    // reads it.
    virtual bool canControlScreen() const;
    // In milliseconds; the base reports 0 and ignores writes, in line with canControlScreen()
    // being false.
    virtual int screenTimeout() const;
    virtual void setScreenTimeout(int ms);
    virtual int screenBrightness() const;
    virtual void setScreenBrightness(int percent);

    virtual QColor topPanelColor() const;
    virtual void setTopPanelColor(const QColor &color);
    virtual QColor bottomPanelColor() const;
    virtual void setBottomPanelColor(const QColor &color);

    // The base answer is fixed and the base class does not emit the signal; an override that
    // follows the system theme has to emit darkModeEnabledChanged() itself.
    virtual bool darkModeEnabled() const;

    virtual bool splashVisible() const;
    virtual void setSplashVisible(bool splashVisible);
    // Goes through setSplashVisible(), so an override of the setter covers both.
    Q_INVOKABLE virtual void hideSplashScreen();

    Q_INVOKABLE virtual void vibrate(PlatformHelper::HapticsFeedback feedbackType);

    Q_INVOKABLE virtual void toClipBoard(const QString &text);
    Q_INVOKABLE virtual QString fromClipBoard();

    // The base declines the temporary-file route: false here, an empty URL from
    // prepareTemporaryExportFile() and no action in exportTemporaryFile().
    Q_INVOKABLE virtual bool usesTemporaryExportFile() const;
    Q_INVOKABLE virtual QUrl prepareTemporaryExportFile(const QString &fileName) const;
    Q_INVOKABLE virtual void exportTemporaryFile(const QUrl &fileUrl);
    Q_INVOKABLE virtual void shareFile(const QString &fileName);
    // Falls back to shareFile(), which is virtual, so overriding that one alone changes both.
    Q_INVOKABLE virtual void shareTemporaryFile(const QString &fileName);
    Q_INVOKABLE virtual void removeFile(const QUrl &fileUrl);
    Q_INVOKABLE virtual QString fileNameForUrl(const QUrl &fileUrl) const;
    Q_INVOKABLE virtual bool usesNativeFilePicker() const;
    // Does nothing in the base, matching usesNativeFilePicker() returning false; neither
    // filePicked() nor the cancel and error signals follow.
    Q_INVOKABLE virtual void pickFile();

    virtual bool locationServicesEnabled() const;

    // data: the JSON text of the launch URL's "zintuData" item.
    void notificationActionReceived(const QString &data);
    Q_INVOKABLE void notificationActionHandled(const QUuid &id);
    QVariantList pendingNotificationActions() const;

signals:
    void splashVisibleChanged();
    void screenTimeoutChanged();
    void screenBrightnessChanged();
    void topPanelColorChanged();
    void bottomPanelColorChanged();
    void darkModeEnabledChanged();
    void pendingNotificationActionsChanged();
    void locationServicesEnabledChanged();
    void filePicked(const QUrl &fileUrl, const QString &fileName);
    void filePickCanceled();
    void filePickError(const QString &errorString);

protected:
    explicit PlatformHelper(QObject *parent = nullptr);

private:
    QColor m_topPanelColor = QColor(QStringLiteral("black"));
    QColor m_bottomPanelColor = QColor(QStringLiteral("black"));
    // Starts true, so the splash counts as visible until hideSplashScreen() or the setter clears
    // it.
    bool m_splashVisible = true;
    // Keyed by the generated id that each action also carries inside.
    IdHash<QVariant> m_pendingNotificationActions;
};

#endif // PLATFORMHELPER_H
