#ifndef RULEMANAGER_H
#define RULEMANAGER_H

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;
class Rules;

// The client of the server's "Rules" namespace.
class RuleManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/rules.h")
    Q_PROPERTY(Rules *rules READ rules CONSTANT)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)

public:
    RuleManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~RuleManager() override;

    Rules *rules() const;
    bool fetchingData() const;

    void clear();
    void init();

signals:
    void fetchingDataChanged();

private slots:
    void handleRulesNotification(const QVariantMap &message);
    void getRulesResponse(int commandId, const QVariantMap &params);

private:
    QPointer<JsonRpcClient> m_client;
    Rules *m_rules = nullptr;
    bool m_fetchingData = false;
};

#endif // RULEMANAGER_H
