#ifndef NGWMANAGER_H
#define NGWMANAGER_H

#include "experiences/ngw/unconfirmedlanconfigurations.h"

#include "connection/session/listfetches.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Engine;

// The client of the server's "Ngw" experience, the gateway LAN: a separate
// local network that the server runs on one of its interfaces, with its
// own subnet and DHCP range, optional access from it to the server's
// services, and optional sharing of the server's internet connection. The
// manager mirrors the LAN configuration and changes it with one request.
//
// The interface creates it on the LAN page and hands it an engine. It reads
// the configuration once per engine and is loading until that read ends,
// also when it fails; another engine starts from the initial configuration,
// loading again, and replies still to come from the previous one are
// dropped. The configuration changes with the server's notification and
// reads, never because of a request.
class NgwManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the configuration could not be loaded, in words, under the key
    // "configuration"; empty once it is. Until then the configuration shown
    // is not the server's.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY configurationChanged)
    Q_PROPERTY(GatewayServicesAccess gatewayServicesAccess READ gatewayServicesAccess NOTIFY configurationChanged)
    Q_PROPERTY(bool internetSharing READ internetSharing NOTIFY configurationChanged)
    Q_PROPERTY(QString lanInterface READ lanInterface NOTIFY configurationChanged)
    Q_PROPERTY(QString wanInterface READ wanInterface NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList configuredGatewayPorts READ configuredGatewayPorts NOTIFY configurationChanged)
    Q_PROPERTY(QString lanCidr READ lanCidr NOTIFY configurationChanged)
    Q_PROPERTY(QString lanAddress READ lanAddress NOTIFY configurationChanged)
    Q_PROPERTY(QString dhcpStart READ dhcpStart NOTIFY configurationChanged)
    Q_PROPERTY(QString dhcpEnd READ dhcpEnd NOTIFY configurationChanged)
    // The settings the next change builds on: those of the latest request
    // the server has not confirmed yet, else the current ones. The page's
    // controls show them, so that a change on its way stays in view.
    Q_PROPERTY(bool requestedEnabled READ requestedEnabled NOTIFY requestedSettingsChanged)
    Q_PROPERTY(GatewayServicesAccess requestedGatewayServicesAccess READ requestedGatewayServicesAccess
                       NOTIFY requestedSettingsChanged)
    Q_PROPERTY(bool requestedInternetSharing READ requestedInternetSharing NOTIFY requestedSettingsChanged)

public:
    // Which of the server's services the LAN reaches; travels as its key
    // name. A fixed underlying type: the interface may pass any number.
    enum GatewayServicesAccess : int {
        GatewayServicesAccessDisabled = 0,
        GatewayServicesAccessConfiguredPorts = 1,
        GatewayServicesAccessAllPorts = 2
    };
    Q_ENUM(GatewayServicesAccess)

    // Any other outcome, and a request lost with the link, is -1 with the
    // server's message; hence the fixed underlying type.
    enum NgwError : int { NgwErrorNoError = 0 };
    Q_ENUM(NgwError)

    explicit NgwManager(QObject *parent = nullptr);
    ~NgwManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // True from construction, and from each new engine, until its read ends.
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Reads the configuration again, should its read have failed.
    Q_INVOKABLE void fetchAgain();
    bool enabled() const;
    GatewayServicesAccess gatewayServicesAccess() const;
    bool internetSharing() const;
    QString lanInterface() const;
    QString wanInterface() const;
    QVariantList configuredGatewayPorts() const;
    // The LAN's subnet, and the server's address in it.
    QString lanCidr() const;
    QString lanAddress() const;
    QString dhcpStart() const;
    QString dhcpEnd() const;

    bool requestedEnabled() const;
    GatewayServicesAccess requestedGatewayServicesAccess() const;
    bool requestedInternetSharing() const;

    // Sends all three settings; -1 without an engine.
    Q_INVOKABLE int setLanConfiguration(bool enabled, NgwManager::GatewayServicesAccess gatewayServicesAccess,
                                        bool internetSharing);
    // Each changes one setting and sends it with the two others: those of
    // the latest request the server has not confirmed yet, else the current
    // ones, so that a change made quickly after another carries both.
    Q_INVOKABLE int changeEnabled(bool enabled);
    Q_INVOKABLE int changeGatewayServicesAccess(NgwManager::GatewayServicesAccess gatewayServicesAccess);
    Q_INVOKABLE int changeInternetSharing(bool internetSharing);

    // Reads a whole configuration: a key it lacks resets its value.
    // configurationChanged once, also when nothing changed.
    void unpackConfiguration(const QVariantMap &configuration);

signals:
    void engineChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void configurationChanged();
    void requestedSettingsChanged();
    // message is the server's text; the interface shows it on an error.
    void setLanConfigurationReply(int commandId, NgwManager::NgwError error, const QString &message);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    void getLanConfigurationResponse(int commandId, const QVariantMap &params);
    void readLanConfiguration(int commandId, const QVariantMap &params);
    void setLanConfigurationResponse(int commandId, const QVariantMap &params);

    UnconfirmedLanConfigurations::Settings settingsToBuildOn() const;
    int sendSettings(const UnconfirmedLanConfigurations::Settings &settings);
    void setLoading(bool loading);
    // Announces the settings to build on when they differ from those
    // announced last.
    void updateRequestedSettings();
    // Back to the configuration of a fresh manager, loading.
    void reset();

    EngineBinding m_binding;
    UnconfirmedLanConfigurations m_unconfirmed;
    UnconfirmedLanConfigurations::Settings m_requested;
    bool m_loading = true;
    // The read of the configuration, and why it failed; loading above
    // says more (a fresh manager waits for its engine).
    ListFetches m_fetches{[]() {},
                          [this]() { emit loadFailuresChanged(); },
                          [this](const QString &) { emit listStatesChanged(); }};
    bool m_enabled = false;
    GatewayServicesAccess m_gatewayServicesAccess = GatewayServicesAccessDisabled;
    bool m_internetSharing = false;
    QString m_lanInterface;
    QString m_wanInterface;
    QVariantList m_configuredGatewayPorts;
    QString m_lanCidr;
    QString m_lanAddress;
    QString m_dhcpStart;
    QString m_dhcpEnd;
};

#endif // NGWMANAGER_H
