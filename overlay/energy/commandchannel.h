#ifndef COMMANDCHANNEL_H
#define COMMANDCHANNEL_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;

// The requests of one object over one server session. The object sends
// through the channel and receives each reply in the slot it named, called
// by name with (int commandId, QVariantMap params), as the session does it.
//
// Because the session calls back the channel and not the object, closing the
// channel when the object moves to another session drops every reply still
// to come from the old one, even where the two sessions number their
// requests alike. During a reply slot, replyFailed() tells whether the
// session reported the request as failed: an error reply, or a request lost
// with the link, which still reaches its slot, with empty params.
class CommandChannel : public QObject
{
    Q_OBJECT

public:
    CommandChannel(JsonRpcClient *client, QObject *receiver);
    ~CommandChannel() override;

    JsonRpcClient *client() const;

    // Sends "Namespace.Method" and returns the command id; -1 when the
    // channel is closed or its session is gone.
    int send(const QString &method, const QVariantMap &params, const char *replySlot);

    // Whether the reply being handled reports a failure.
    bool replyFailed() const;

    // Drops all replies still to come and sends nothing more.
    void close();

private slots:
    void replyReceived(int commandId, const QVariantMap &params);
    void onCommandFailed(int commandId, const QString &error);

private:
    void deliver(int commandId, const QVariantMap &params);

    struct Pending
    {
        QByteArray replySlot;
        bool failed = false;
    };

    QPointer<JsonRpcClient> m_client;
    QPointer<QObject> m_receiver;
    QHash<int, Pending> m_pending;
    bool m_replyFailed = false;
};

#endif // COMMANDCHANNEL_H
