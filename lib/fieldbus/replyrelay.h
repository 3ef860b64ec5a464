#ifndef REPLYRELAY_H
#define REPLYRELAY_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;

// Sends a manager's requests to one engine's JSON-RPC client and hands each
// reply to the manager's reply method named for it. A manager makes one relay
// per engine and deletes it when it leaves that engine: the client holds the
// relay only weakly, so replies still under way for the old engine are
// dropped instead of reaching a manager that now serves another server.
class ReplyRelay : public QObject
{
    Q_OBJECT

public:
    // The relay is a child of the target.
    explicit ReplyRelay(QObject *target);

    // Sends the request and returns its command id; the reply reaches the
    // target's invokable method replyMethod(int commandId, QVariantMap params).
    int send(JsonRpcClient *client, const QString &method, const QVariantMap &params, const char *replyMethod);
    // Forgets the replies still under way and deletes the relay later, so
    // that it may be retired from within one of its own replies.
    void retire();

private:
    Q_INVOKABLE void relay(int commandId, const QVariantMap &params);

    QPointer<QObject> m_target;
    QHash<int, QByteArray> m_replyMethods;
};

#endif // REPLYRELAY_H
