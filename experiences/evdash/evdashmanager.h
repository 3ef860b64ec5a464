#ifndef EVDASHMANAGER_H
#define EVDASHMANAGER_H

#include "connection/session/listfetches.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class Engine;
class EvDashUsers;

// The client of the server's "EvDash" experience: the switch of the EV
// dashboard that the server offers on its local network, and the accounts
// that may log in to it.
//
// The interface creates it on the settings page and hands it an engine; it
// fetches both once per engine. Another engine starts from a dashboard that
// is off and has no accounts, and replies still to come from the previous
// one are dropped. A request returns its command id, or -1 without an
// engine; its reply signal carries that id, also for a request lost with
// the link. The switch and the accounts change only with what the server
// reports, never because of a request's reply.
class EvDashManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("experiences/evdash/evdashusers.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // Writing it asks the server; the value follows the server's answer.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(EvDashUsers *users READ users CONSTANT)
    // From the request for the accounts until they are taken in, or the
    // request failed or was lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the accounts could not be loaded, in words, under the key "users",
    // and whether the dashboard is on, under "enabled"; empty once they are.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // The server sends the key name under "evDashError". A fixed underlying
    // type, because a missing or unknown name, and a request lost with the
    // link, are passed on as -1.
    enum EvDashError : int {
        EvDashErrorNoError = 0,
        EvDashErrorBackendError = 1,
        EvDashErrorDuplicateUser = 2,
        EvDashErrorUserNotFound = 3,
        EvDashErrorBadPassword = 4
    };
    Q_ENUM(EvDashError)

    explicit EvDashManager(QObject *parent = nullptr);
    ~EvDashManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    bool enabled() const;
    Q_INVOKABLE int setEnabled(bool enabled);

    EvDashUsers *users() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for every list whose request failed, and for the switch.
    Q_INVOKABLE void fetchAgain();

    // The name and password go as typed.
    Q_INVOKABLE int addUser(const QString &username, const QString &password);
    Q_INVOKABLE int removeUser(const QString &username);

signals:
    void engineChanged();
    void enabledChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void setEnabledReply(int commandId, EvDashManager::EvDashError error);
    void addUserReply(int commandId, EvDashManager::EvDashError error);
    void removeUserReply(int commandId, EvDashManager::EvDashError error);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    void getEnabledResponse(int commandId, const QVariantMap &params);
    void setEnabledResponse(int commandId, const QVariantMap &params);
    void getUsersResponse(int commandId, const QVariantMap &params);
    void addUserResponse(int commandId, const QVariantMap &params);
    void removeUserResponse(int commandId, const QVariantMap &params);

    // The reply's "evDashError"; -1 for a failed request that names no error
    // of its own, and for a missing or unknown key.
    EvDashError errorOf(const QVariantMap &params) const;
    // Whether a reply to a question about the server's state holds its
    // answer: neither failed nor carrying an error.
    bool answered(const QVariantMap &params) const;
    void storeEnabled(bool enabled);

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // Whether the dashboard is on: "enabled", known only once the server
    // said so. Apart from the accounts, whose loading the pages follow.
    ListFetches m_switchFetches{[]() {},
                                [this]() { emit loadFailuresChanged(); },
                                [this](const QString &) { emit listStatesChanged(); }};
    bool m_enabled = false;
    EvDashUsers *m_users = nullptr;
};

#endif // EVDASHMANAGER_H
