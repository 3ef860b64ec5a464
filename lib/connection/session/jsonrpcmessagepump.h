#ifndef JSONRPCMESSAGEPUMP_H
#define JSONRPCMESSAGEPUMP_H

#include "core/apartintake.h"
#include "core/jsonmessagequeue.h"
#include "connection/session/replycache.h"
#include "core/messageintake.h"
#include "core/replylists.h"
#include "core/wireobject.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class JsonRpcReply;
class ZintuConnection;

// The message layer of a session: frames and writes requests, cuts the
// incoming stream into messages, hands each reply to the slot its caller
// named and each notification to the handlers of its namespace. It keeps the
// requests that wait for their reply, answers cacheable ones from the reply
// cache, and fails what is pending when the link goes or when its reply
// does not come in time. It knows nothing of
// the handshake: what a session needs to see of the traffic it gets through
// the signals and the error-reply handler.
class JsonRpcMessagePump : public QObject
{
    Q_OBJECT

public:
    // A request the server has not answered after this long fails as lost.
    // Normal work is answered within seconds; the slowest requests wait on
    // a device (an action, a discovery, a pairing), which the server gives
    // up on within a minute, and a large reply on a slow remote link takes
    // tens of seconds. Two minutes leave room for all of them.
    static constexpr int DefaultRequestTimeoutMs = 2 * 60 * 1000;
    // Requests whose reply waits for long work on the server: making or
    // restoring a backup, installing updates and packages.
    static constexpr int LongRunningRequestTimeoutMs = 30 * 60 * 1000;
    // Values in one message, each element of an array and each member of an
    // object counted, however deep: three times those of a first fetch of
    // 10 000 things (some 700 000), far beyond anything else the server
    // sends. A message with more is refused unread, as each would cost a
    // variant of its own, a hundred bytes and more for two or three of text
    // ({"a":0}, [], {}): gigabytes for a message of megabytes.
    static constexpr qsizetype MaximumValues = 2 * 1000 * 1000;

    explicit JsonRpcMessagePump(ZintuConnection *connection, QObject *parent = nullptr);
    ~JsonRpcMessagePump() override;

    // The normal path: compact JSON on one line, carrying token (also when it
    // is empty). Answered from the reply cache when the method's reply is
    // cached, never from inside this call. -1 for a method that is not
    // "Namespace.Method".
    int sendCommand(const QString &method, const QVariantMap &params, QObject *caller, const QString &callback,
                    const QByteArray &token);
    // As sendCommand(), and a successful reply whose params are an object
    // reaches objectCallback (int commandId, WireObject params) as the lean
    // parser read it, for replies too large to take apart into variant maps
    // at no cost. All other outcomes (errors, a reply from the cache, a lost
    // request) still reach callback. During objectCallback the current reply
    // holds every key of the message but "params". objectCallback may be
    // empty.
    //
    // A reply too large to be read in a moment is taken in beside the event
    // loop; one whose lists, as lists declares them, are over their budgets
    // is refused before anything of it is built: the log of the lists'
    // category names the list, the request fails as unreadable
    // (replyUnreadable, commandFailed), and replyOverBudget follows.
    int sendCommand(const QString &method, const QVariantMap &params, QObject *caller, const QString &callback,
                    const QString &objectCallback, const QByteArray &token,
                    const ReplyLists &lists = ReplyLists());
    // Called from an object callback that has read all it needs of its
    // reply: the parsed message goes at once, and the object the callback
    // was handed is invalid from then on. A reply that is still to be cached
    // or watched is kept; false then, and outside an object callback.
    bool releaseObjectReply();
    // As sendCommand(), but always sent to the server.
    int sendUncached(const QString &method, const QVariantMap &params, QObject *caller, const QString &callback,
                     const QByteArray &token);
    // The login requests: indented JSON, without any token.
    int sendWithoutToken(const QString &method, const QVariantMap &params, QObject *caller, const QString &callback);

    // Every request still pending fails with error, oldest first.
    void failAllPendingRequests(const QString &error);

    // The time-outs of requests sent from now on, for normal and for
    // long-running requests; 0 for none.
    void setRequestTimeouts(int normalMs, int longRunningMs);
    // How long a request of method may wait; 0 for ever.
    int requestTimeout(const QString &method) const;

    // Sees each "error" reply after commandFailed. Returning true claims it:
    // the reply then reaches neither its callback nor responseReceived.
    using ErrorReplyHandler = std::function<bool(const JsonRpcReply &request)>;
    void setErrorReplyHandler(const ErrorReplyHandler &handler);

    // Whether responseReceived is heard by anyone; a reply taken as an
    // object is only turned into a map for it when it is.
    void setResponsesWatched(const std::function<bool()> &watched);

    // The whole reply message whose callback is running ("status" is
    // "success" for one answered from the cache); empty outside one.
    QVariantMap currentReply() const;

    // Method ("Namespace.Method") to hash text, as the server announced them.
    void setCacheHashes(const QHash<QString, QString> &hashes);
    // The server whose replies are cached from now on; none for the null uuid.
    void setCacheServer(const QUuid &serverUuid);

    // Which parameter values never reach a log line: those of password
    // input and of types not known. Without it no parameter value is shown.
    void setSecretParams(const std::function<bool(const QUuid &paramTypeId)> &isSecretParam);
    // A request or reply as it may be logged.
    QByteArray loggable(const QVariant &data) const;

    // The most bytes held for the server at once: the message being received
    // and the complete ones waiting to be handled. A message above it closes
    // the link; a queue that reaches it pauses reading until it has drained.
    void setMaximumSize(qint64 size);
    qint64 maximumSize() const;
    // Bytes held now, counted as above; and the most held since the last
    // clearReceived().
    qint64 heldBytes() const;
    qint64 peakHeldBytes() const;

    // False when handler is null or already registered for nameSpace.
    bool registerNotificationHandler(QObject *handler, const QString &nameSpace, const QString &method);
    void unregisterNotificationHandler(QObject *handler);
    // One entry per registration, in registration order, duplicates kept.
    QStringList registeredNamespaces() const;

    // Bytes from the server. Complete messages are handled in order, in
    // batches of bounded time, the rest in later passes of the event loop.
    // A large message is taken in on a thread of its own meanwhile, and
    // handled once it is; the messages after it wait for it.
    void receive(const QByteArray &data);
    // Forgets the bytes and messages received but not handled yet, and
    // abandons a message being taken in.
    void clearReceived();
    qint64 parsedMessageCount() const;

signals:
    void commandFailed(int commandId, const QString &error);
    // A request waited longer than its time-out. It fails as lost right
    // after this signal, unless a receiver has failed it already.
    void requestTimedOut(int commandId, const QString &method);
    // A reply came for the request but was no JSON object; commandFailed
    // follows for it.
    void replyUnreadable(int commandId);
    // After replyUnreadable and commandFailed: the reply was refused unread
    // because a list it fills is over the budget its request declared (the
    // log named it). The session cannot go on without it: it is to be
    // closed and tried again.
    void replyOverBudget(int commandId);
    void responseReceived(int commandId, const QVariantMap &response);
    // An "unauthorized" reply, before its callback runs.
    void tokenRejected(bool requestCarriedToken);
    // Each notification, before its namespace's handlers get it.
    void notificationArrived(const QVariantMap &message);
    // Data that is no JSON-RPC message: garbage lines, or messages that are
    // no JSON object.
    void invalidDataReceived();
    // The server sent more than the maximum size without completing a
    // message, or more than twice that while it should have paused. What
    // was received is forgotten; the link must be closed.
    void receiveLimitExceeded();

private:
    enum class Framing { Compact, Indented };

    struct Registration {
        QString nameSpace;
        QPointer<QObject> handler;
    };

    JsonRpcReply *createReply(const QString &method, const QVariantMap &params, QObject *caller,
                              const QString &callback);
    // Delivers the cached reply, if there is one, and releases the request.
    bool answerFromCache(JsonRpcReply *reply);
    int sendPending(JsonRpcReply *reply, Framing framing, const QByteArray &token = QByteArray());
    void write(JsonRpcReply *reply, Framing framing, const QByteArray &token);
    void failPendingRequest(int commandId, const QString &error);
    JsonRpcReply *takePendingRequest(int commandId);
    void watchTimeout(int commandId, const QString &method);
    void expireRequests();
    void receiveLimitReached();
    void handleMessage(QByteArray message);
    // Hands on what was made of a large message, once it was taken in.
    void take(TakenMessage message);
    // The message as a map; nothing, with a warning, when it is no JSON object.
    std::optional<QJsonObject> parseMessage(QByteArray message);
    // Hands a successful reply to its request's object callback, after
    // letting go of the message and of its text (when given); false, with
    // nothing done, when it is no such reply.
    bool handleObjectReply(WireObject &message, QByteArray *text = nullptr);
    // Fails the reply that the message's text named, if any.
    void dropUnreadable(qsizetype size, std::optional<int> commandId, const QString &reason);
    // Fails the reply whose declared list of that index listed that many.
    void refuseList(int commandId, int list, qsizetype listed);
    void handleNotification(const QVariantMap &message);
    void handleReply(const QVariantMap &message);
    // Calls back with the message's id and params, the message being the
    // current reply meanwhile.
    void invokeCallback(QObject *caller, const QByteArray &callback, int commandId, const QVariantMap &message);
    void forgetHandler(QObject *handler);

    QPointer<ZintuConnection> m_connection;
    ReplyCache m_replyCache;
    JsonMessageQueue m_received;
    qint64 m_parsedMessages = 0;
    std::function<bool(const QUuid &)> m_isSecretParam;

    int m_commandId = 0;
    QHash<int, JsonRpcReply *> m_pendingRequests;
    // Of the pending requests that have a time-out: when it ends, on
    // m_clock. The timer is set to the earliest of them.
    QHash<int, qint64> m_deadlines;
    // Of the requests past their deadline while received messages waited:
    // the receive queue's mark at that moment. Each waits for what had come
    // by then to be handled, not for a queue that a server keeps busy.
    QHash<int, qint64> m_dueMarks;
    QElapsedTimer m_clock;
    QTimer m_timeoutTimer;
    // Replies handed over as objects, freed by a worker once the interface
    // has had a few frames to show them.
    static constexpr int RetiredReplyDelayMs = 250;
    QList<WireObject> m_retiredReplies;
    // The params of the object reply being handed over, while its callback
    // runs; kept when they are still to be cached or watched after it.
    struct ObjectInHand
    {
        WireObject params;
        bool kept;
    };
    ObjectInHand *m_objectInHand = nullptr;
    QTimer m_retireTimer;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    int m_longRunningRequestTimeoutMs = LongRunningRequestTimeoutMs;
    ErrorReplyHandler m_errorReplyHandler;
    std::function<bool()> m_responsesWatched;
    // Pending requests with an object callback.
    int m_pendingObjectReplies = 0;
    // What pending requests said of their replies, where they said anything.
    ReplyExpectations m_expectations;
    QVariantMap m_currentReply;

    // In registration order; a handler may be listed under several
    // namespaces but has one slot.
    QList<Registration> m_registrations;
    QHash<QObject *, QString> m_handlerSlots;
    QHash<QObject *, QMetaObject::Connection> m_handlerWatches;
    // Last, so that it goes first: its threads end before anything they
    // might hand on to is gone.
    ApartIntake m_intake;
};

#endif // JSONRPCMESSAGEPUMP_H
