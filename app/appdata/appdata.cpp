#include "appdata/appdata.h"

#include "appdata/appdataloggingcategories.h"
#include "core/loggablejson.h"
#include "engine/engine.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <QScopeGuard>

#include <utility>

namespace {
const QString appId = QStringLiteral("QJ-energy");

// A value that another client kept as a JSON object or list has no text of
// its own; as an empty text it would read as nothing kept, and the next
// store would overwrite it. Its JSON text shows the document what is there.
QString valueText(const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return value.toString();
}
} // namespace

AppData::AppData(QObject *parent)
    : QObject(parent),
      m_binding(this, dcAppData(), {QStringLiteral("AppData")}, "notificationReceived"),
      m_storeTimer(this),
      m_workAtQuit(this)
{
    m_storeTimer.setSingleShot(true);
    m_storeTimer.setInterval(500);
    // A coarse timer may fire up to 5 % early.
    m_storeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_storeTimer, &QTimer::timeout, this, &AppData::store);
    connect(&m_workAtQuit, &WorkAtQuit::finishRequested, this, &AppData::finishAtQuit);
}

AppData::~AppData()
{
    if (m_binding.engine() && m_storeTimer.isActive())
        store();
}

Engine *AppData::engine() const
{
    return m_binding.engine();
}

void AppData::setEngine(Engine *engine)
{
    Engine *previous = m_binding.engine();
    if (previous == engine)
        return;
    // What was changed for the previous server goes there, as with a group.
    // A change made without a server is the document's to store again once
    // it has seen what the new one keeps: stored by the timer, it would go
    // over a value that no one here has seen.
    if (m_storeTimer.isActive()) {
        m_storeTimer.stop();
        if (previous)
            store();
    }
    forgetServerState();
    m_binding.setEngine(engine, [this]() {
        forgetServerState();
        emit engineChanged();
    });
    m_binding.registerNotifications();
    emit engineChanged();
    if (m_complete)
        load();
}

QString AppData::group() const
{
    return m_group;
}

void AppData::setGroup(const QString &group)
{
    if (m_group == group)
        return;
    if (m_storeTimer.isActive()) {
        m_storeTimer.stop();
        store();
    }
    m_group = group;
    forgetServerState();
    emit groupChanged();
    // Before completion the document is still setting properties; the load
    // follows once it is complete.
    if (m_complete)
        load();
}

AppData::LoadState AppData::loadState() const
{
    return m_loadState;
}

QString AppData::loadError() const
{
    return m_loadError;
}

bool AppData::loadAgain()
{
    if (!m_binding.engine() || !m_complete)
        return false;
    // The state is of the loads asked for now.
    const LoadState failure = std::exchange(m_failure, Loaded);
    const QString failureText = std::exchange(m_failureText, {});
    load();
    if (!m_pendingLoads.isEmpty())
        return true;
    m_failure = failure;
    m_failureText = failureText;
    updateLoadState();
    return false;
}

void AppData::classBegin()
{
    for (int i = 0; i < metaObject()->propertyCount(); ++i)
        qCDebug(dcAppData) << "ClassBegin property:" << metaObject()->property(i).name();
}

void AppData::componentComplete()
{
    const int slot = metaObject()->indexOfSlot("onPropertyChanged()");
    for (const QMetaProperty &property : persistedProperties()) {
        if (property.hasNotifySignal())
            QMetaObject::connect(this, property.notifySignalIndex(), this, slot, Qt::DirectConnection);
    }
    m_complete = true;
    load();
}

void AppData::load()
{
    if (!m_binding.engine())
        return;
    for (const QMetaProperty &property : persistedProperties()) {
        qCDebug(dcAppData) << "ComponentComplete property:" << property.name() << "user:" << property.isUser()
                           << "type:" << property.typeName() << "scriptable:" << property.isScriptable();
        const QString key = QString::fromUtf8(property.name());
        const int commandId = m_binding.send(QStringLiteral("AppData.Load"), requestParams(key),
                                             &AppData::appDataReceived);
        if (commandId >= 0)
            m_pendingLoads.insert(commandId, key);
    }
    updateLoadState();
}

void AppData::store()
{
    if (!m_binding.engine()) {
        updateWorkAtQuit();
        return;
    }
    for (const QMetaProperty &property : persistedProperties()) {
        const QString key = QString::fromUtf8(property.name());
        if (!m_loaded.contains(key)) {
            qCWarning(dcAppData) << "Not storing app data" << key << "in group" << m_group
                                 << "as it has not been loaded from this server; the change stays local";
            continue;
        }
        QVariantMap params = requestParams(key);
        const QVariant value = property.read(this);
        params.insert(QStringLiteral("value"), value);
        const int commandId = m_binding.send(QStringLiteral("AppData.Store"), params, &AppData::appDataWritten);
        if (commandId >= 0)
            m_pendingStores.insert(commandId, {key, valueText(value)});
    }
    updateWorkAtQuit();
}

void AppData::onPropertyChanged()
{
    if (m_applying)
        return;
    m_storeTimer.start();
    updateWorkAtQuit();
}

void AppData::notificationReceived(const QVariantMap &notification)
{
    qCDebug(dcAppData) << "AppData notification" << loggableJson(notification);
}

void AppData::appDataReceived(int commandId, const QVariantMap &params)
{
    if (!m_pendingLoads.contains(commandId))
        return;
    const QString key = m_pendingLoads.take(commandId);
    // Whatever comes of this reply, the state follows it once it is handled.
    const auto settled = qScopeGuard([this]() { updateLoadState(); });
    if (m_binding.replyFailed()) {
        // The property keeps what it holds and is not stored, so that the
        // server's value survives a failed load.
        qCWarning(dcAppData) << "Loading app data" << key << "in group" << m_group << "failed";
        const ReplyOutcome &reply = m_binding.reply();
        m_failure = reply.isLost() ? LoadLost
                : reply.kind() == ReplyOutcome::Kind::Malformed ? LoadUnreadable
                                                                 : LoadRefused;
        m_failureText = m_failure == LoadRefused ? reply.errorText() : QString();
        return;
    }
    const QList<QMetaProperty> properties = persistedProperties();
    const auto property = std::find_if(properties.cbegin(), properties.cend(), [&key](const QMetaProperty &candidate) {
        return QLatin1String(candidate.name()) == key;
    });
    if (property == properties.cend()) {
        qCWarning(dcAppData) << "Retrieved app data property does not exist" << key;
        return;
    }
    m_loaded.insert(key);
    // A server with nothing saved yet answers without a value: the property
    // keeps its default, and may be stored from now on.
    const bool kept = params.contains(QStringLiteral("value"));
    const QString text = kept ? valueText(params.value(QStringLiteral("value"))) : QString();
    if (kept) {
        m_applying = true;
        property->write(this, text);
        m_applying = false;
    }
    // The document hears of the value once the state says it is loaded.
    updateLoadState();
    emit valueLoaded(key, text);
}

void AppData::appDataWritten(int commandId, const QVariantMap &params)
{
    // Empty for a reply to no store of this engine and group.
    const PendingStore written = m_pendingStores.take(commandId);
    // Once the reply is handled: what it confirms reaches the document
    // before a quit goes on.
    const auto settled = qScopeGuard([this]() { updateWorkAtQuit(); });
    if (m_binding.replyFailed()) {
        const ReplyOutcome &reply = m_binding.reply();
        qCWarning(dcAppData) << "Storing app data" << written.key << "in group" << m_group
                             << "failed:" << reply.errorText();
        if (!written.key.isEmpty() && reply.kind() == ReplyOutcome::Kind::Refused)
            emit storeRefused(written.key, reply.errorText());
        return;
    }
    qCDebug(dcAppData) << "App data written:" << commandId << loggableJson(params);
    if (!written.key.isEmpty())
        emit valueStored(written.key, written.text);
}

QList<QMetaProperty> AppData::persistedProperties() const
{
    QList<QMetaProperty> properties;
    const QMetaObject *type = metaObject();
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        if (type == &AppData::staticMetaObject)
            break;
        properties.append(type->property(i));
    }
    return properties;
}

QVariantMap AppData::requestParams(const QString &key) const
{
    QVariantMap params{{QStringLiteral("appId"), appId}, {QStringLiteral("key"), key}};
    if (!m_group.isEmpty())
        params.insert(QStringLiteral("group"), m_group);
    return params;
}

void AppData::forgetServerState()
{
    m_pendingLoads.clear();
    m_pendingStores.clear();
    m_loaded.clear();
    m_failure = Loaded;
    m_failureText.clear();
    updateLoadState();
    updateWorkAtQuit();
}

void AppData::finishAtQuit()
{
    if (m_storeTimer.isActive()) {
        m_storeTimer.stop();
        store();
    }
    updateWorkAtQuit();
}

void AppData::updateWorkAtQuit()
{
    // A pause without a server ends in no store; stores sent wait for
    // their confirmation.
    m_workAtQuit.setOutstanding((m_storeTimer.isActive() && m_binding.engine()) || !m_pendingStores.isEmpty());
}

void AppData::updateLoadState()
{
    LoadState state = NotLoaded;
    if (!m_pendingLoads.isEmpty())
        state = Loading;
    else if (m_failure != Loaded)
        state = m_failure;
    else if (!m_loaded.isEmpty())
        state = Loaded;
    const QString error = state == LoadRefused ? m_failureText : QString();
    if (state == m_loadState && error == m_loadError)
        return;
    m_loadState = state;
    m_loadError = error;
    emit loadStateChanged();
}
