/*
 * Supplies the process-wide helper and the fallback behaviour that platform helpers inherit.
 * Construction registers the first helper, and instance() makes a generic one on demand, so a
 * platform's own helper has to be constructed before anything asks for one. Device facts come from
 * QSysInfo, while panel colours and splash state are held here and announced only on change.
 * Notification actions follow their own path: they are parsed, given an id, and kept pending until
 * that id is reported as handled.
 */
#include "platform/platformhelper.h"

#include "platform/platformhelpergeneric.h"
#include "platform/platformloggingcategories.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSysInfo>
#include <QUrlQuery>

namespace {
PlatformHelper *s_instance = nullptr;
}

PlatformHelper::PlatformHelper(QObject *parent)
    : QObject(parent)
{
    if (!s_instance)
        s_instance = this;
}

// Only the registered helper clears the pointer, so a second helper can come and go without
// effect. Another helper still alive is not promoted; the next instance(true) makes a new one.
PlatformHelper::~PlatformHelper()
{
    if (s_instance == this)
        s_instance = nullptr;
}

PlatformHelper *PlatformHelper::instance(bool create)
{
    // The result of new is not needed, as the base constructor stores the object in s_instance. It
    // has no parent, so nothing here deletes it.
    if (!s_instance && create)
        new PlatformHelperGeneric();
    return s_instance;
}

QObject *PlatformHelper::platformHelperProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    PlatformHelper *helper = instance(true);
    // Outlives every QML engine.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

QString PlatformHelper::platform() const
{
    return QSysInfo::productType();
}

QString PlatformHelper::machineHostname() const
{
    return QSysInfo::machineHostName();
}

QString PlatformHelper::device() const
{
    return QSysInfo::prettyProductName();
}

QString PlatformHelper::deviceSerial() const
{
    return QString::fromUtf8(QSysInfo::machineUniqueId());
}

QString PlatformHelper::deviceModel() const
{
    return QSysInfo::prettyProductName();
}

QString PlatformHelper::deviceManufacturer() const
{
    return QSysInfo::productType();
}

bool PlatformHelper::canControlScreen() const
{
    return false;
}

int PlatformHelper::screenTimeout() const
{
    return 0;
}

void PlatformHelper::setScreenTimeout(int ms)
{
    Q_UNUSED(ms)
}

int PlatformHelper::screenBrightness() const
{
    return 0;
}

void PlatformHelper::setScreenBrightness(int percent)
{
    Q_UNUSED(percent)
}

QColor PlatformHelper::topPanelColor() const
{
    return m_topPanelColor;
}

void PlatformHelper::setTopPanelColor(const QColor &color)
{
    if (m_topPanelColor == color)
        return;
    m_topPanelColor = color;
    emit topPanelColorChanged();
}

QColor PlatformHelper::bottomPanelColor() const
{
    return m_bottomPanelColor;
}

void PlatformHelper::setBottomPanelColor(const QColor &color)
{
    if (m_bottomPanelColor == color)
        return;
    m_bottomPanelColor = color;
    emit bottomPanelColorChanged();
}

bool PlatformHelper::darkModeEnabled() const
{
    return false;
}

bool PlatformHelper::splashVisible() const
{
    return m_splashVisible;
}

void PlatformHelper::setSplashVisible(bool splashVisible)
{
    if (m_splashVisible == splashVisible)
        return;
    m_splashVisible = splashVisible;
    emit splashVisibleChanged();
}

void PlatformHelper::hideSplashScreen()
{
    setSplashVisible(false);
}

void PlatformHelper::vibrate(HapticsFeedback feedbackType)
{
    Q_UNUSED(feedbackType)
}

void PlatformHelper::toClipBoard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString PlatformHelper::fromClipBoard()
{
    return QGuiApplication::clipboard()->text();
}

bool PlatformHelper::usesTemporaryExportFile() const
{
    return false;
}

QUrl PlatformHelper::prepareTemporaryExportFile(const QString &fileName) const
{
    Q_UNUSED(fileName)
    return QUrl();
}

void PlatformHelper::exportTemporaryFile(const QUrl &fileUrl)
{
    Q_UNUSED(fileUrl)
}

void PlatformHelper::shareFile(const QString &fileName)
{
    const QUrl url(fileName, QUrl::TolerantMode);
    QDesktopServices::openUrl(url.isLocalFile() ? url : QUrl::fromLocalFile(fileName));
}

void PlatformHelper::shareTemporaryFile(const QString &fileName)
{
    shareFile(fileName);
}

// Non-local URLs, directories and missing files are ignored, and a failed removal is not reported.
void PlatformHelper::removeFile(const QUrl &fileUrl)
{
    if (!fileUrl.isLocalFile())
        return;
    const QFileInfo file(fileUrl.toLocalFile());
    if (file.exists() && file.isFile())
        QFile::remove(file.absoluteFilePath());
}

QString PlatformHelper::fileNameForUrl(const QUrl &fileUrl) const
{
    if (fileUrl.isLocalFile())
        return QFileInfo(fileUrl.toLocalFile()).fileName();
    // Percent-encoding is undone, so a remote "my%20file.txt" gives "my file.txt".
    return fileUrl.fileName(QUrl::FullyDecoded);
}

bool PlatformHelper::usesNativeFilePicker() const
{
    return false;
}

void PlatformHelper::pickFile()
{
}

bool PlatformHelper::locationServicesEnabled() const
{
    return true;
}

void PlatformHelper::notificationActionReceived(const QString &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    // Only text that is not JSON is dropped. Valid JSON other than an object, such as an array, is
    // still queued, with just the id and an empty dataMap.
    if (error.error != QJsonParseError::NoError) {
        qCWarning(dcPlatformIntegration) << "Received a notification action but cannot parse it:"
                                         << error.errorString() << data;
        return;
    }
    qCDebug(dcPlatformIntegration) << "Received notification action data" << data;

    // The payload's keys belong to the sender; they are kept as they come.
    QVariantMap action = document.isObject() ? document.object().toVariantMap() : QVariantMap();
    const QUuid id = QUuid::createUuid();
    // Written after the sender's keys, so an "id" of theirs is replaced;
    // notificationActionHandled() depends on this one matching the key of the pending entry.
    action.insert(QStringLiteral("id"), id);

    // Unpacks the query string under "data": "a=1&b=2" becomes a=1 and b=2. A repeated key keeps
    // its last value, and a missing "data" leaves the map empty.
    QVariantMap dataMap;
    const QUrlQuery query(action.value(QStringLiteral("data")).toString());
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        dataMap.insert(item.first, item.second);
    action.insert(QStringLiteral("dataMap"), dataMap);

    m_pendingNotificationActions.insert(id, action);
    emit pendingNotificationActionsChanged();
}

// The change signal goes out even when the id is unknown.
void PlatformHelper::notificationActionHandled(const QUuid &id)
{
    m_pendingNotificationActions.remove(id);
    emit pendingNotificationActionsChanged();
}

QVariantList PlatformHelper::pendingNotificationActions() const
{
    return m_pendingNotificationActions.values();
}
