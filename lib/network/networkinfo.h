#ifndef NETWORKINFO_H
#define NETWORKINFO_H

#include "connection/session/listfetches.h"
#include "engine/enginebinding.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class Engine;
class NetworkInterfaces;

// The client of the server's read-only "Network" namespace: which network
// back-end the server runs, with its features, and the server's network
// interfaces. Whether the server has the namespace at all is learnt from the
// answer to the first question, which starts over at every change of engine
// and of the client's connection. The engine is held weakly.
class NetworkInfo : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("network/networkinterfaces.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the interfaces could not be loaded (the question whether the
    // server has the namespace included), in words, under the key
    // "interfaces"; empty once they are, or the server said it has none.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)
    Q_PROPERTY(QString backend READ backend NOTIFY backendInfoChanged)
    Q_PROPERTY(bool backendAvailable READ backendAvailable NOTIFY backendInfoChanged)
    Q_PROPERTY(QStringList features READ features NOTIFY backendInfoChanged)
    Q_PROPERTY(NetworkInterfaces *interfaces READ interfaces CONSTANT)

public:
    explicit NetworkInfo(QObject *parent = nullptr);
    ~NetworkInfo() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // From a start with a connected client until the interfaces (or the
    // server's refusal) have arrived.
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for what could not be loaded.
    Q_INVOKABLE void fetchAgain();
    // Whether the server answered with back-end information.
    bool supported() const;
    QString backend() const;
    bool backendAvailable() const;
    QStringList features() const;
    NetworkInterfaces *interfaces() const;

signals:
    void engineChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void supportedChanged();
    void backendInfoChanged();

private slots:
    void init();
    void getBackendInfoResponse(int commandId, const QVariantMap &params);
    void getInterfacesResponse(int commandId, const QVariantMap &params);
    void notificationReceived(const QVariantMap &data);

private:
    void readBackendInfo(int commandId, const QVariantMap &params);
    void readInterfaces(int commandId, const QVariantMap &params);
    void askForInterfaces();
    void setLoading(bool loading);
    void setSupported(bool supported);
    void setBackendInfo(const QVariantMap &backendInfo);

    EngineBinding m_binding;
    QMetaObject::Connection m_connectedLink;
    bool m_loading = false;
    bool m_supported = false;
    QString m_backend;
    bool m_backendAvailable = false;
    QStringList m_features;
    NetworkInterfaces *m_interfaces;
    int m_backendRequest = -1;
    int m_interfacesRequest = -1;
    // The two questions, and why one failed; loading above says when the
    // page waits.
    ListFetches m_fetches{[]() {},
                          [this]() { emit loadFailuresChanged(); },
                          [this](const QString &) { emit listStatesChanged(); }};
};

#endif // NETWORKINFO_H
