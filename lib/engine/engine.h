#ifndef ENGINE_H
#define ENGINE_H

#include <QObject>

class Interfaces;
class JsonRpcClient;
class LogManager;
class RuleManager;
class ScopedFetches;
class ScriptManager;
class SystemController;
class TagsManager;
class ThingManager;
class TransfersManager;
class ZintuConfiguration;

// The root of one server session. Everything that belongs to one server
// connection is a child of the engine and dies with it; the engine starts the
// first fetch once the session is connected, and the other managers once the
// things have arrived.
class Engine : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("admin/systemcontroller.h")
    Q_MOC_INCLUDE("admin/transfersmanager.h")
    Q_MOC_INCLUDE("admin/zintuconfiguration.h")
    Q_MOC_INCLUDE("connection/session/jsonrpcclient.h")
    Q_MOC_INCLUDE("rules/rulemanager.h")
    Q_MOC_INCLUDE("scripts/scriptmanager.h")
    Q_MOC_INCLUDE("things/tagsmanager.h")
    Q_MOC_INCLUDE("things/thingmanager.h")
    Q_MOC_INCLUDE("types/interfaces.h")
    Q_PROPERTY(ThingManager *thingManager READ thingManager CONSTANT)
    Q_PROPERTY(RuleManager *ruleManager READ ruleManager CONSTANT)
    Q_PROPERTY(ScriptManager *scriptManager READ scriptManager CONSTANT)
    Q_PROPERTY(TagsManager *tagsManager READ tagsManager CONSTANT)
    Q_PROPERTY(JsonRpcClient *jsonRpcClient READ jsonRpcClient CONSTANT)
    Q_PROPERTY(Interfaces *interfaces READ interfaces CONSTANT)
    Q_PROPERTY(ZintuConfiguration *zintuConfiguration READ zintuConfiguration CONSTANT)
    Q_PROPERTY(SystemController *systemController READ systemController CONSTANT)
    Q_PROPERTY(TransfersManager *transfersManager READ transfersManager CONSTANT)
    Q_PROPERTY(RefusedList refusedList READ refusedList NOTIFY refusedListChanged)

public:
    // Which list ended the session: an answer of the first fetch that could
    // not be read, or a list that held more than the program holds. Kept until a session
    // comes up again, so that the wait for it can say what went wrong.
    enum RefusedList {
        RefusedListNone,
        // The things or what they are made of (classes, vendors, plugins).
        RefusedListThings,
        // The rules: the things were read.
        RefusedListRules,
        // Another list the server sent (its networks, scripts, tags, …)
        // held more than the program holds; the log names it.
        RefusedListOther,
    };
    Q_ENUM(RefusedList)

    explicit Engine(QObject *parent = nullptr);
    ~Engine() override;

    ThingManager *thingManager() const;
    RuleManager *ruleManager() const;
    ScriptManager *scriptManager() const;
    TagsManager *tagsManager() const;
    JsonRpcClient *jsonRpcClient() const;
    Interfaces *interfaces() const;
    ZintuConfiguration *zintuConfiguration() const;
    SystemController *systemController() const;
    TransfersManager *transfersManager() const;
    LogManager *logManager() const;
    RefusedList refusedList() const;

signals:
    void refusedListChanged();

private slots:
    void onConnectedChanged();
    void onThingManagerFetchingChanged();
    void onFirstFetchProgress();

private:
    void setRefusedList(RefusedList refusedList);

    // In the order of construction, which is the order the managers
    // register their notification namespaces in.
    JsonRpcClient *m_jsonRpcClient = nullptr;
    Interfaces *m_interfaces = nullptr;
    ThingManager *m_thingManager = nullptr;
    RuleManager *m_ruleManager = nullptr;
    ScriptManager *m_scriptManager = nullptr;
    LogManager *m_logManager = nullptr;
    TagsManager *m_tagsManager = nullptr;
    ZintuConfiguration *m_zintuConfiguration = nullptr;
    SystemController *m_systemController = nullptr;
    TransfersManager *m_transfersManager = nullptr;
    ScopedFetches *m_scopedFetches = nullptr;
    // Whether the thing manager's fetch of this session has come to its end.
    bool m_thingListsFetched = false;
    RefusedList m_refusedList = RefusedListNone;
};

#endif // ENGINE_H
