#include "hosts/configuredhostsmodel.h"

#include "startup/applicationloggingcategories.h"
#include "connection/session/certificatestore.h"
#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/hosts/zintuhost.h"
#include "scripts/scriptautosaver.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

namespace {

const QString settingsGroup = QStringLiteral("ConfiguredHosts");

} // namespace

ConfiguredHostsModel::ConfiguredHostsModel(QObject *parent)
    : ObjectList({
          {RoleUuid, "uuid", [](const ConfiguredHost *host) { return QVariant(host->uuid()); }},
          {RoleName, "name",
           [](const ConfiguredHost *host) {
               return host->name().isEmpty() ? QVariant(host->uuid()) : QVariant(host->name());
           }},
      }, parent)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    // Slots are stored under their position. Read in numeric order: the
    // settings list "10" before "2", which would shuffle eleven or more slots.
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end(), [](const QString &left, const QString &right) {
        return left.toInt() < right.toInt();
    });
    for (const QString &group : qAsConst(groups)) {
        settings.beginGroup(group);
        const QVariant storedUuid = settings.value(QStringLiteral("uuid"));
        const QUuid uuid = storedUuid.userType() == QMetaType::QUuid ? storedUuid.toUuid()
                                                                      : QUuid(storedUuid.toString());
        auto *host = new ConfiguredHost(uuid);
        const QString name = settings.value(QStringLiteral("cachedName")).toString();
        if (!name.isEmpty())
            host->setName(name);
        addHost(host);
        settings.endGroup();
    }
    m_currentIndex = settings.value(QStringLiteral("currentIndex"), 0).toInt();
    settings.endGroup();

    if (rowCount() == 0)
        createHost();
    if (m_currentIndex >= rowCount())
        m_currentIndex = rowCount() - 1;
}

int ConfiguredHostsModel::indexOf(ConfiguredHost *host) const
{
    return rowOf(host);
}

ConfiguredHost *ConfiguredHostsModel::createHost()
{
    auto *host = new ConfiguredHost();
    addHost(host);
    return host;
}

void ConfiguredHostsModel::addHost(ConfiguredHost *host)
{
    JsonRpcClient *client = host->engine()->jsonRpcClient();
    connect(client, &JsonRpcClient::currentHostChanged, this, [this, host]() { followConnection(host); });
    // A host typed in by the user learns its server's uuid only in the
    // handshake; the slot must learn it too, or it could neither find its
    // server again nor forget it.
    connect(client, &JsonRpcClient::handshakeReceived, this, [this, host]() { followConnection(host); });
    // A server that wants a sign-in completes its handshake only after it:
    // the uuid learnt there must be kept as well.
    connect(client, &JsonRpcClient::connectedChanged, this, [this, host](bool connected) {
        if (connected)
            followConnection(host);
    });
    connect(client, &JsonRpcClient::serverNameChanged, this, [this, host]() { followName(host); });
    connect(host, &ConfiguredHost::nameChanged, this, [this, host]() {
        const int row = indexOf(host);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {RoleName});
    });
    connect(host, &ConfiguredHost::uuidChanged, this, &ConfiguredHostsModel::saveToDisk);
    appendItem(host);
}

void ConfiguredHostsModel::followConnection(ConfiguredHost *host)
{
    ZintuHost *current = host->engine()->jsonRpcClient()->currentHost();
    if (current) {
        m_followedHosts.insert(host, current);
        // An address whose server has not said who it is yet (typed in, or
        // the "connect" option) leaves the slot's server as it is until the
        // handshake names one: a run that ends before, for instance while a
        // certificate waits for the user, must not lose the saved server.
        if (current->uuid().isNull())
            return;
        host->setUuid(current->uuid());
        host->setName(host->engine()->jsonRpcClient()->serverName());
    } else if (m_followedHosts.value(host)) {
        // The client let go of a host that still exists: the user left it.
        m_followedHosts.remove(host);
        host->setUuid(QUuid());
        host->setName(QString());
    } else {
        // The host object is gone (the program is closing): the slot keeps
        // its server for the next start.
        m_followedHosts.remove(host);
        return;
    }
    saveToDisk();
}

void ConfiguredHostsModel::followName(ConfiguredHost *host)
{
    const ZintuHost *current = host->engine()->jsonRpcClient()->currentHost();
    if (current && current->uuid().isNull())
        return;
    host->setName(host->engine()->jsonRpcClient()->serverName());
    saveToDisk();
}

void ConfiguredHostsModel::saveToDisk()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.remove(QString());
    settings.setValue(QStringLiteral("currentIndex"), m_currentIndex);
    const QList<ConfiguredHost *> hosts = items();
    for (int i = 0; i < hosts.count(); ++i) {
        settings.beginGroup(QString::number(i));
        settings.setValue(QStringLiteral("uuid"), hosts.at(i)->uuid());
        settings.setValue(QStringLiteral("cachedName"), hosts.at(i)->name());
        settings.endGroup();
    }
    settings.endGroup();
}

void ConfiguredHostsModel::removeHost(int index)
{
    if (index < 0 || index >= rowCount()) {
        qCWarning(dcApplication()) << "Cannot remove connection at index" << index;
        return;
    }
    auto *host = static_cast<ConfiguredHost *>(takeItemAt(index));
    m_followedHosts.remove(host);
    // The engine is going; nothing it says may reach this model any more.
    disconnect(host->engine()->jsonRpcClient(), nullptr, this, nullptr);
    disconnect(host, nullptr, this, nullptr);
    qCDebug(dcApplication()) << "Remove configured host" << host->name() << host->uuid();
    forgetServer(host->uuid());
    host->deleteLater();
    saveToDisk();

    if (rowCount() == 0)
        createHost();
    if (m_currentIndex >= rowCount()) {
        m_currentIndex = rowCount() - 1;
        emit currentIndexChanged();
    }
}

void ConfiguredHostsModel::forgetServer(const QUuid &uuid)
{
    const QString key = uuid.toString(QUuid::WithBraces);
    QSettings settings;

    // Tokens are kept in a store of their own, not in the settings file.
    qCDebug(dcApplication()) << "-> Remove stored token";
    TokenStore().removeToken(key);
    // Earlier versions kept them in the settings; leave nothing behind there.
    settings.remove(QStringLiteral("jsonTokens/") + key);

    qCDebug(dcApplication()) << "-> Remove cached hosts";
    settings.remove(QStringLiteral("HostCache/") + key);

    qCDebug(dcApplication()) << "-> Remove host settings";
    settings.remove(key);

    qCDebug(dcApplication()) << "-> Remove autosaved scripts";
    if (!ScriptAutoSaver::removeServer(uuid))
        qCWarning(dcApplication()) << "Failed to remove the autosaved scripts of" << key;

    qCDebug(dcApplication()) << "-> Remove cached replies";
    if (!ReplyCache::removeServer(uuid))
        qCWarning(dcApplication()) << "Failed to remove the cached replies of" << key;

    const CertificateStore certificates;
    const QString certificatePath = certificates.filePath(uuid);
    QFile certificate(certificatePath);
    if (!certificate.exists()) {
        qCDebug(dcApplication()) << "-> No certificated stored for this host";
    } else if (certificate.remove()) {
        qCDebug(dcApplication()) << "-> Removed successfully host certificate" << certificatePath;
    } else {
        qCWarning(dcApplication()) << "Failed to remove certificate file" << certificatePath << certificate.errorString();
    }
}

void ConfiguredHostsModel::move(int from, int to)
{
    if (!moveItem(from, to))
        return;
    saveToDisk();
}

int ConfiguredHostsModel::currentIndex() const
{
    return m_currentIndex;
}

void ConfiguredHostsModel::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(QStringLiteral("currentIndex"), m_currentIndex);
    settings.endGroup();
}
