#ifndef SCRIPTMANAGER_H
#define SCRIPTMANAGER_H

#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"
#include "core/buildbudget.h"
#include "core/replylists.h"
#include "core/idhash.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;
class Script;
class Scripts;

// The client of the server's "Scripts" namespace. It mirrors the server's
// scripts (id and name) in `scripts`, which changes only with the fetch of
// init() and with the server's notifications; the requests that add, rename,
// edit, remove and read scripts leave it alone and report through their
// reply signals.
class ScriptManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("scripts/scripts.h")
    Q_PROPERTY(Scripts *scripts READ scripts CONSTANT)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // Why the script list could not be loaded, under "scripts"; empty while
    // nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the few hundred scripts of a large home.
    static constexpr BuildBudget ScriptBudget{"scripts", 20000};

    // The server's key names under "scriptError", letter for letter. A key
    // that is missing or unknown, and a request lost with the link, read as
    // -1, hence the fixed underlying type.
    enum ScriptError : int {
        ScriptErrorNoError = 0,
        ScriptErrorScriptNotFound = 1,
        ScriptErrorInvalidScript = 2,
        ScriptErrorHardwareFailure = 3
    };
    Q_ENUM(ScriptError)

    ScriptManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~ScriptManager() override;

    Scripts *scripts() const;
    // True from init() until the script list has arrived (or its request
    // has failed).
    bool fetchingData() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the script list, when its request failed.
    Q_INVOKABLE void fetchAgain();

    // For the engine, once the things are known: empties the list and
    // fetches it again.
    void init();

public slots:
    // Each returns the command id, or -1 when there is no client to send it.
    int addScript(const QString &name, const QString &content);
    int renameScript(const QUuid &id, const QString &name);
    int editScript(const QUuid &id, const QString &content);
    int removeScript(const QUuid &id);
    int fetchScript(const QUuid &id);

signals:
    void fetchingDataChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void addScriptReply(int id, ScriptManager::ScriptError status, const QUuid &scriptId, const QStringList &errors);
    void renameScriptReply(int id, ScriptManager::ScriptError status);
    void editScriptReply(int id, ScriptManager::ScriptError status, const QStringList &errors);
    void removeScriptReply(int id, ScriptManager::ScriptError status);
    void fetchScriptReply(int id, ScriptManager::ScriptError status, const QString &content);
    // The log output of a running script.
    void scriptMessage(const QUuid &scriptId, const QString &type, const QString &message);

private slots:
    void onNotificationReceived(const QVariantMap &message);
    // Reply slots get every request of theirs back once: as its reply, or
    // as a failure with empty params when the link drops first.
    void onScriptsFetched(int commandId, const QVariantMap &params);
    void onScriptFetched(int commandId, const QVariantMap &params);
    void onScriptAdded(int commandId, const QVariantMap &params);
    void onScriptEdited(int commandId, const QVariantMap &params);
    void onScriptRenamed(int commandId, const QVariantMap &params);
    void onScriptRemoved(int commandId, const QVariantMap &params);

private:
    using ReplySlot = void (ScriptManager::*)(int commandId, const QVariantMap &params);

    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplySlot replySlot,
             const QList<ReplyLists::List> &lists = {});
    // The reply's status; logs the reply of a failed request.
    ScriptError replyStatus(int commandId, const QVariantMap &params) const;
    void setFetchingData(bool fetchingData);
    // Lists a script the server announced, or renames it where it is
    // listed already.
    // Gives a listed script (or one of created) the map's name and returns
    // null, or returns a new script, put in created when given, that the
    // caller lists; null also for a map without an id.
    Script *updateOrCreateScript(const QVariantMap &scriptMap, IdHash<Script *> *created);
    void upsertScript(const QVariantMap &scriptMap);

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    Scripts *m_scripts;
    bool m_fetchingData = false;
    ListFetches m_listFetches{[]() {},
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // SCRIPTMANAGER_H
