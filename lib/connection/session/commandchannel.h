#ifndef COMMANDCHANNEL_H
#define COMMANDCHANNEL_H

#include "connection/session/replyoutcome.h"
#include "core/replylists.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <type_traits>

class JsonRpcClient;
class QLoggingCategory;
class WireObject;
struct BuildBudget;
Q_MOC_INCLUDE("core/wireobject.h")

// The requests of one object over one engine's JSON-RPC client. The object
// sends through the channel and receives each reply in the invokable method
// it named, called with (int commandId, QVariantMap params), as the client
// does it.
//
// Because the client calls back the channel and not the object, retiring the
// channel when the object leaves the engine drops every reply still to come
// from it, even where two clients number their requests alike. An object
// makes one channel per engine and retires it when it moves on.
//
// During a reply method, reply() tells what became of the request (see
// ReplyOutcome): an answer, the server's refusal with its text, a request
// lost with the link (which then reaches its method with empty params), or a
// reply that could not be read. replyFailed() and replyLost() are short for
// the two questions most replies ask of it.
class CommandChannel : public QObject
{
    Q_OBJECT

public:
    // What becomes of a request the client gives up on without a reply (the
    // link dropped, or there was none).
    enum class LostRequests {
        Dropped,            // its reply method is never called
        DeliveredAsFailed,  // its reply method is called with empty params
    };

    // The channel is a child of the receiver.
    CommandChannel(JsonRpcClient *client, QObject *receiver,
                   LostRequests lostRequests = LostRequests::DeliveredAsFailed);
    ~CommandChannel() override;

    JsonRpcClient *client() const;

    // Sends "Namespace.Method" and returns the command id; -1 when the
    // channel is retired or its client is gone. lists declares the lists
    // that the reply fills (see JsonRpcClient::sendCommand): one over its
    // budget reaches the reply method as unreadable, where admits() then
    // refuses every list.
    int send(const QString &method, const QVariantMap &params, const char *replyMethod,
             const ReplyLists &lists = ReplyLists());
    // The same with the reply method as a member of the receiver's class, so
    // that the compiler checks it.
    template<typename Receiver>
    int send(const QString &method, const QVariantMap &params,
             void (Receiver::*replyMethod)(int, const QVariantMap &), const ReplyLists &lists = ReplyLists())
    {
        static_assert(std::is_base_of_v<QObject, Receiver>, "the receiver is a QObject");
        Q_ASSERT(qobject_cast<Receiver *>(m_receiver.data()));
        return send(
                method, params,
                [replyMethod](QObject *receiver, int commandId, const QVariantMap &params) {
                    (static_cast<Receiver *>(receiver)->*replyMethod)(commandId, params);
                },
                ObjectReplyFunction(), lists);
    }

    // The same, and a successful reply comes as parsed to objectReplyMethod
    // instead (see JsonRpcClient::sendCommand); replyMethod still receives
    // every other outcome.
    template<typename Receiver>
    int send(const QString &method, const QVariantMap &params,
             void (Receiver::*replyMethod)(int, const QVariantMap &),
             void (Receiver::*objectReplyMethod)(int, const WireObject &), const ReplyLists &lists = ReplyLists())
    {
        static_assert(std::is_base_of_v<QObject, Receiver>, "the receiver is a QObject");
        Q_ASSERT(qobject_cast<Receiver *>(m_receiver.data()));
        return send(
                method, params,
                [replyMethod](QObject *receiver, int commandId, const QVariantMap &params) {
                    (static_cast<Receiver *>(receiver)->*replyMethod)(commandId, params);
                },
                [objectReplyMethod](QObject *receiver, int commandId, const WireObject &params) {
                    (static_cast<Receiver *>(receiver)->*objectReplyMethod)(commandId, params);
                },
                lists);
    }

    // What became of the request whose reply is being handled; an empty
    // success outside a reply method.
    const ReplyOutcome &reply() const;
    // Whether the reply being handled reports a failure: a refusal
    // ("error" or "unauthorized"), a lost request or an unreadable reply.
    bool replyFailed() const;
    // Whether the reply being handled stands for a request lost with the
    // link: a failure that the server never answered.
    bool replyLost() const;

    // Whether a list of count entries in the reply being handled fits its
    // budget. One that does not is refused as an answer that cannot be read:
    // the log names the list, the reply reads as unreadable from here on
    // (so its method takes the path of a failure), what the session parsed
    // of it is given back, and the session is closed to be tried again, with
    // the words the interface shows for an unreadable answer. A reply that
    // the session refused already for a declared list admits none: its
    // method takes the same path.
    bool admits(const BuildBudget &budget, qsizetype count, const QLoggingCategory &category);

    // Drops all replies still to come, sends nothing more and deletes the
    // channel later, so that it may be retired from within one of its own
    // replies.
    void retire();

private slots:
    void replyReceived(int commandId, const QVariantMap &params);
    void objectReplyReceived(int commandId, const WireObject &params);
    void onCommandFailed(int commandId, const QString &error);
    void onRequestTimedOut(int commandId);
    void onReplyUnreadable(int commandId);
    void onReplyOverBudget(int commandId);

private:
    using ReplyFunction = std::function<void(QObject *receiver, int commandId, const QVariantMap &params)>;
    using ObjectReplyFunction = std::function<void(QObject *receiver, int commandId, const WireObject &params)>;
    int send(const QString &method, const QVariantMap &params, ReplyFunction replyFunction,
             ObjectReplyFunction objectReplyFunction, const ReplyLists &lists);
    void deliver(int commandId, const QVariantMap &params, const ReplyOutcome &outcome);
    void deliverObject(int commandId, const WireObject &params, const ReplyOutcome &outcome);

    struct Pending
    {
        ReplyFunction reply;
        ObjectReplyFunction objectReply;
        bool failed = false;
        bool unreadable = false;
        bool overBudget = false;
        bool timedOut = false;
        QString error;
    };
    void deliverWith(int commandId, const ReplyOutcome &outcome, const std::function<void(const Pending &)> &call);

    QPointer<JsonRpcClient> m_client;
    QPointer<QObject> m_receiver;
    LostRequests m_lostRequests;
    QHash<int, Pending> m_pending;
    ReplyOutcome m_reply;
    // Whether the reply being handled was refused for a declared list.
    bool m_replyOverBudget = false;
};

#endif // COMMANDCHANNEL_H
