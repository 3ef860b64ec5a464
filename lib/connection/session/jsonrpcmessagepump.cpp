/*
 * Sends JSON-RPC requests over the connection, brings each reply to the object that asked by
 * invoking its slot by name, and passes notifications to the handlers of their namespace. A
 * request that goes out is built by createReply(), waits in m_pendingRequests under its id, and is
 * taken out by takePendingRequest() when it is answered or fails. Received bytes are cut into
 * messages by the queue, and handleMessage() picks how to read one: through the intake if it is
 * large, as a wire object if a pending caller wants that, otherwise as a variant map. Slots are
 * called directly, so a receiver may send, unregister or close the link in mid-call; the loops
 * here therefore work on copies and look things up again.
 */
#include "connection/session/jsonrpcmessagepump.h"

#include "connection/session/jsonrpcreply.h"
#include "connection/session/requestscopes.h"
#include "connection/session/sessionloggingcategories.h"
#include "connection/transport/zintuconnection.h"
#include "core/buildbudget.h"
#include "core/freedmemory.h"
#include "core/jsonrpcid.h"
#include "core/jsonvariant.h"
#include "core/loggablejson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMetaObject>
#include <QSet>
#include <QThreadPool>

#include <limits>
#include <memory>
#include <utility>

namespace {

// Their replies wait until the work is done.
bool isLongRunning(const QString &method)
{
    // Matched against the full "Namespace.Method" name. A method missing here gets the normal
    // timeout.
    static const QSet<QString> methods{
            QStringLiteral("Configuration.CreateBackup"),
            QStringLiteral("Configuration.CreateAndDownloadBackup"),
            QStringLiteral("Configuration.RestoreBackupFile"),
            QStringLiteral("Configuration.UploadAndRestoreBackup"),
            QStringLiteral("System.CheckForUpdates"),
            QStringLiteral("System.UpdatePackages"),
            QStringLiteral("System.RemovePackages"),
            QStringLiteral("System.EnableRepository"),
            QStringLiteral("System.FactoryReset"),
    };
    return methods.contains(method);
}

// Whether the session's scopes cover the request. The server's
// "unauthorized" to one they do not cover refuses that request, and says
// nothing about the token, which still stands for what they cover. The
// client that owns the pump holds the scopes.
bool scopesCover(const QObject *client, const QString &method)
{
    // Read as a dynamic property, so the pump needs no knowledge of the client's type. Without a
    // client, or without such a property, the variant is invalid and the request counts as
    // covered: the refusal is then put down to the token.
    const QVariant permissions = client ? client->property("permissions") : QVariant();
    return !permissions.isValid() || RequestScopes::covers(permissions.value<UserInfo::PermissionScopes>(), method);
}

} // namespace

JsonRpcMessagePump::JsonRpcMessagePump(ZintuConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_received(dcJsonRpc())
{
    m_received.setMessageHandler([this](QByteArray message) { handleMessage(std::move(message)); });
    // With the connection gone there is nothing to pause, and the answer is true.
    m_received.setReadingControl([this](bool paused) {
        return !m_connection || m_connection->setReadingPaused(paused);
    });
    connect(&m_received, &JsonMessageQueue::garbageDropped, this, [this](int lines) {
        qCWarning(dcJsonRpc()) << "Dropped" << lines << "line(s) of data from the server that are no JSON";
        emit invalidDataReceived();
    });
    connect(&m_received, &JsonMessageQueue::limitExceeded, this, &JsonRpcMessagePump::receiveLimitReached);
    // Deadlines are milliseconds on this clock, so it has to run before the first request is
    // watched.
    m_clock.start();
    // handleObjectReply() starts this timer only while it is idle, so all replies retired during
    // the delay are freed in one go.
    m_retireTimer.setSingleShot(true);
    m_retireTimer.setInterval(RetiredReplyDelayMs);
    connect(&m_retireTimer, &QTimer::timeout, this, [this]() {
        // Freeing a document of a first fetch takes tens of milliseconds: a
        // worker does it, and then hands its pages back, whole by now.
        QThreadPool::globalInstance()->start([replies = std::exchange(m_retiredReplies, {})]() mutable {
            // Cleared by hand, because the captured list would otherwise live until the lambda is
            // destroyed, after release() had already run.
            replies.clear();
            FreedMemory::release();
        });
    });
    // One timer serves all requests. It fires once for the earliest deadline, and expireRequests()
    // starts it again for the next.
    m_timeoutTimer.setSingleShot(true);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &JsonRpcMessagePump::expireRequests);
}

JsonRpcMessagePump::~JsonRpcMessagePump()
{
    // A message being taken in goes first: its thread stops at once, while
    // the members it could hand on to are all still here.
    m_intake.abandon();
    // Requests still pending end silently here: no commandFailed is emitted and no callback runs.
    qDeleteAll(m_pendingRequests);
    m_pendingRequests.clear();
    m_deadlines.clear();
    m_dueMarks.clear();
    // Qt would drop these connections only in the QObject destructor, when the members that
    // forgetHandler() works on are already destroyed.
    for (const QMetaObject::Connection &watch : qAsConst(m_handlerWatches))
        disconnect(watch);
}

int JsonRpcMessagePump::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                                    const QString &callback, const QByteArray &token)
{
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    // On a hit the reply is only scheduled for deletion, so its id can still be read for the
    // return value.
    if (m_replyCache.isCacheable(method) && answerFromCache(reply))
        return reply->commandId();
    return sendPending(reply, Framing::Compact, token);
}

int JsonRpcMessagePump::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                                    const QString &callback, const QString &objectCallback, const QByteArray &token,
                                    const ReplyLists &lists)
{
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    // A cached answer is a variant map and goes to callback, not to objectCallback, so a caller of
    // a cacheable method must be able to handle both.
    if (m_replyCache.isCacheable(method) && answerFromCache(reply))
        return reply->commandId();
    // The count lets handleMessage() skip the wire parse while nobody waits for an object. It must
    // rise exactly when an object callback is set, since takePendingRequest() lowers it on that
    // same condition.
    if (!objectCallback.isEmpty()) {
        reply->setObjectCallback(objectCallback);
        ++m_pendingObjectReplies;
    }
    reply->setLists(lists);
    // Tells the intake how to read the reply with this id. It is stored before the request is
    // sent, so that it is there when the reply comes.
    if (!objectCallback.isEmpty() || !lists.isEmpty())
        m_expectations.insert(reply->commandId(), {!objectCallback.isEmpty(), lists});
    return sendPending(reply, Framing::Compact, token);
}

int JsonRpcMessagePump::sendUncached(const QString &method, const QVariantMap &params, QObject *caller,
                                     const QString &callback, const QByteArray &token)
{
    // Only the lookup is skipped: a successful reply is still offered to the cache by
    // handleReply().
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    return sendPending(reply, Framing::Compact, token);
}

int JsonRpcMessagePump::sendWithoutToken(const QString &method, const QVariantMap &params, QObject *caller,
                                         const QString &callback)
{
    // The request goes out with no "token" key at all, whereas sendCommand() with an empty token
    // sends the key with an empty value.
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    return sendPending(reply, Framing::Indented);
}

bool JsonRpcMessagePump::answerFromCache(JsonRpcReply *reply)
{
    // Looked up by method, parameters and system locale, the same three that the writes use, so a
    // reply fetched under another locale is not found. On a miss the reply object is left
    // untouched for the caller to send.
    const std::optional<QVariantMap> cached =
            m_replyCache.read(reply->fullMethod(), reply->params(), QLocale::system().name());
    if (!cached)
        return false;

    // Answered through the event loop, so that the caller has its id before
    // the reply arrives, like a reply from the server.
    const int commandId = reply->commandId();
    const QVariantMap result = *cached;
    // The message gets the shape of a server reply, so that a callback reading currentReply()
    // finds id, status and params as usual.
    if (reply->caller() && !reply->callback().isEmpty()) {
        // Only successes are cached.
        const QVariantMap message{{QStringLiteral("id"), commandId},
                                  {QStringLiteral("status"), QStringLiteral("success")},
                                  {QStringLiteral("params"), result}};
        // The caller may be destroyed before the event loop gets here. The QPointer is null then,
        // and invokeCallback() does nothing.
        QMetaObject::invokeMethod(
                this,
                [this, caller = QPointer<QObject>(reply->caller()), callback = reply->callback().toLatin1(),
                 commandId, message]() { invokeCallback(caller, callback, commandId, message); },
                Qt::QueuedConnection);
    }
    // Queued after the callback, which keeps the order of handleReply(): first the caller, then
    // responseReceived. It is emitted without a caller too.
    QMetaObject::invokeMethod(
            this, [this, commandId, result]() { emit responseReceived(commandId, result); }, Qt::QueuedConnection);
    reply->deleteLater();
    return true;
}

JsonRpcReply *JsonRpcMessagePump::createReply(const QString &method, const QVariantMap &params, QObject *caller,
                                              const QString &callback)
{
    // "A.B" gives two parts and passes; "A" gives one and "A.B.C" three, and both are refused
    // before an id is used up.
    const QStringList parts = method.split(QLatin1Char('.'));
    if (parts.count() != 2) {
        qCWarning(dcJsonRpc()) << "Invalid method. Must be Namespace.Method";
        return nullptr;
    }
    // Ids are never reused, not even across connections: a late reply must
    // never reach the caller of a newer request.
    if (m_commandId == std::numeric_limits<int>::max())
        m_commandId = 0;
    // After 2147483647 the count goes on at 1, since overflowing a signed int is undefined.
    ++m_commandId;
    return new JsonRpcReply(m_commandId, parts.at(0), parts.at(1), params, caller, callback);
}

int JsonRpcMessagePump::sendPending(JsonRpcReply *reply, Framing framing, const QByteArray &token)
{
    const int commandId = reply->commandId();
    // Entered before anything is written, so that a reply or a failure finds the request under its
    // id.
    m_pendingRequests.insert(commandId, reply);
    watchTimeout(commandId, reply->fullMethod());
    // The timeout is already being watched at this point; the queued failure removes it together
    // with the request.
    if (!m_connection->connected()) {
        // No link: the request fails, but only after the caller has its id.
        QMetaObject::invokeMethod(
                this, [this, commandId]() { failPendingRequest(commandId, QStringLiteral("Not connected to a server")); },
                Qt::QueuedConnection);
        return commandId;
    }
    write(reply, framing, token);
    return commandId;
}

void JsonRpcMessagePump::write(JsonRpcReply *reply, Framing framing, const QByteArray &token)
{
    QVariantMap request = reply->requestMap();
    QByteArray data;
    if (framing == Framing::Indented) {
        // The multi-line form ends with its own line break.
        data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Indented);
    } else {
        // The token goes into this copy only. The reply object never gets it, so the request that
        // handleReply() logs on an error does not show it.
        request.insert(QStringLiteral("token"), QString::fromUtf8(token));
        // Remembered for an "unauthorized" reply: tokenRejected tells its receivers whether the
        // refused request had a token at all.
        reply->setCarriedToken(!token.isEmpty());
        // Compact JSON has no line break of its own, neither inside nor at the end, so the message
        // is exactly one line.
        data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact) + '\n';
    }
    m_connection->sendData(data);
}

JsonRpcReply *JsonRpcMessagePump::takePendingRequest(int commandId)
{
    // Every table keyed by the id is cleared here, so code that ends a request must come through
    // this method. The result is null for an id that is not pending; otherwise the caller has to
    // delete the reply.
    m_deadlines.remove(commandId);
    m_dueMarks.remove(commandId);
    m_expectations.remove(commandId);
    JsonRpcReply *reply = m_pendingRequests.take(commandId);
    if (reply && !reply->objectCallback().isEmpty())
        --m_pendingObjectReplies;
    return reply;
}

void JsonRpcMessagePump::setRequestTimeouts(int normalMs, int longRunningMs)
{
    // Applies to requests sent from now on; deadlines already set stay as they are.
    m_requestTimeoutMs = normalMs;
    m_longRunningRequestTimeoutMs = longRunningMs;
}

int JsonRpcMessagePump::requestTimeout(const QString &method) const
{
    return isLongRunning(method) ? m_longRunningRequestTimeoutMs : m_requestTimeoutMs;
}

void JsonRpcMessagePump::watchTimeout(int commandId, const QString &method)
{
    const int timeout = requestTimeout(method);
    // Zero or less switches the timeout off: such a request ends only with a reply or when it is
    // failed from elsewhere.
    if (timeout <= 0)
        return;
    const qint64 deadline = m_clock.elapsed() + timeout;
    m_deadlines.insert(commandId, deadline);
    // The timer waits for the earliest deadline; later ones are found when
    // it fires.
    if (!m_timeoutTimer.isActive() || m_timeoutTimer.remainingTime() > timeout)
        m_timeoutTimer.start(timeout);
}

void JsonRpcMessagePump::expireRequests()
{
    // Works in two passes, first collecting and then failing, because the signals of a failure may
    // lead receivers to send or end requests, which changes m_deadlines.
    const qint64 now = m_clock.elapsed();
    QList<int> expired;
    qint64 next = -1;
    for (auto it = m_deadlines.cbegin(); it != m_deadlines.cend(); ++it) {
        if (it.value() > now) {
            // Finds the nearest deadline still ahead. With now at 5000 and deadlines 4900, 5200
            // and 9000, the first is overdue and the timer is started for 200 ms.
            if (next < 0 || it.value() < next)
                next = it.value();
            continue;
        }
        // The reply may be among what was received and not handled yet: it
        // is handled first, batch after batch, but what comes later does
        // not make the request wait any longer.
        const auto due = m_dueMarks.constFind(it.key());
        // The mark is fixed the first time the request is found overdue. If the received mark is
        // 800 and the handled one 500, the request is looked at again 100 ms later; once 800 is
        // handled it expires, even if the received mark has reached 1200 by then.
        const qint64 mark = due != m_dueMarks.cend() ? due.value() : m_received.receivedMark();
        if (m_received.handledMark() < mark) {
            m_dueMarks.insert(it.key(), mark);
            if (next < 0 || now + 100 < next)
                next = now + 100;
            continue;
        }
        expired.append(it.key());
    }
    // Still -1 when no deadline is left to wait for. Otherwise next lies after now, so the
    // interval is positive.
    if (next >= 0)
        m_timeoutTimer.start(int(next - now));
    // Failures are reported by ascending id, whatever order the table has.
    std::sort(expired.begin(), expired.end());
    for (int commandId : qAsConst(expired)) {
        // A receiver of an earlier one may have closed the link, which
        // failed every request.
        const JsonRpcReply *reply = m_pendingRequests.value(commandId);
        if (!reply)
            continue;
        qCWarning(dcJsonRpc()) << "The server did not answer request" << commandId << reply->fullMethod()
                               << "in time";
        // Emitted while the request is still pending. If a receiver ends it, the call below finds
        // nothing and returns.
        emit requestTimedOut(commandId, reply->fullMethod());
        failPendingRequest(commandId, QStringLiteral("The server did not answer in time"));
    }
}

void JsonRpcMessagePump::failPendingRequest(int commandId, const QString &error)
{
    // Taken out before the signal, so each request fails at most once and an id that already ended
    // is ignored, such as one whose queued "Not connected" call comes late. The caller's slot is
    // not invoked; a failure is told through commandFailed alone.
    JsonRpcReply *reply = takePendingRequest(commandId);
    if (!reply)
        return;
    qCDebug(dcJsonRpc()) << "Request" << commandId << reply->fullMethod() << "failed:" << error;
    emit commandFailed(commandId, error);
    reply->deleteLater();
}

void JsonRpcMessagePump::failAllPendingRequests(const QString &error)
{
    // A snapshot of the ids: requests that receivers send during the loop are not failed by it,
    // and those that ended meanwhile are skipped.
    QList<int> ids = m_pendingRequests.keys();
    std::sort(ids.begin(), ids.end());
    for (int commandId : qAsConst(ids))
        failPendingRequest(commandId, error);
}

void JsonRpcMessagePump::setErrorReplyHandler(const ErrorReplyHandler &handler)
{
    m_errorReplyHandler = handler;
}

void JsonRpcMessagePump::setResponsesWatched(const std::function<bool()> &watched)
{
    // Asked for each reply delivered to an object callback. Only if it says yes are the params
    // turned into variants for responseReceived, which would undo the saving of the lean form.
    m_responsesWatched = watched;
}

QVariantMap JsonRpcMessagePump::currentReply() const
{
    // Holds a message only while a callback runs. For an object callback it is the reply without
    // its params.
    return m_currentReply;
}

void JsonRpcMessagePump::invokeCallback(QObject *caller, const QByteArray &callback, int commandId,
                                        const QVariantMap &message)
{
    if (!caller)
        return;
    // Callbacks can nest, for example when one runs an event loop of its own. Restoring the outer
    // message keeps currentReply() right for the rest of the outer callback.
    const QVariantMap outer = m_currentReply;
    m_currentReply = message;
    // The slot is found by name and must take an int and a QVariantMap. A reply without params
    // arrives as an empty map, so a callback that needs the status has to ask currentReply().
    QMetaObject::invokeMethod(caller, callback.constData(), Qt::DirectConnection,
                              Q_ARG(int, commandId),
                              Q_ARG(QVariantMap, message.value(QStringLiteral("params")).toMap()));
    m_currentReply = outer;
}

void JsonRpcMessagePump::setCacheHashes(const QHash<QString, QString> &hashes)
{
    m_replyCache.setHashes(hashes);
}

void JsonRpcMessagePump::setCacheServer(const QUuid &serverUuid)
{
    m_replyCache.setServer(serverUuid);
}

void JsonRpcMessagePump::setSecretParams(const std::function<bool(const QUuid &)> &isSecretParam)
{
    m_isSecretParam = isSecretParam;
}

QByteArray JsonRpcMessagePump::loggable(const QVariant &data) const
{
    // Without a predicate the default form of loggableJson() applies.
    return m_isSecretParam ? loggableJson(data, m_isSecretParam) : loggableJson(data);
}

void JsonRpcMessagePump::setMaximumSize(qint64 size)
{
    m_received.setMaximumSize(size);
}

qint64 JsonRpcMessagePump::maximumSize() const
{
    return m_received.maximumSize();
}

qint64 JsonRpcMessagePump::heldBytes() const
{
    return m_received.heldBytes();
}

qint64 JsonRpcMessagePump::peakHeldBytes() const
{
    return m_received.peakHeldBytes();
}

bool JsonRpcMessagePump::registerNotificationHandler(QObject *handler, const QString &nameSpace,
                                                     const QString &method)
{
    if (!handler)
        return false;
    // Only the pair of handler and namespace must be new: a handler may serve several namespaces,
    // and a namespace may have several handlers.
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler == handler && registration.nameSpace == nameSpace) {
            qWarning() << "Notification handler" << handler << " already registered for namespace" << nameSpace;
            return false;
        }
    }
    m_registrations.append({nameSpace, handler});
    // Kept per handler and not per namespace: a later registration replaces the method used for
    // all namespaces of that handler.
    m_handlerSlots.insert(handler, method);
    // One watch is enough however many namespaces the handler has, since forgetHandler() removes
    // them all.
    if (!m_handlerWatches.contains(handler)) {
        // A handler destroyed without unregistering is forgotten, never called.
        m_handlerWatches.insert(handler, connect(handler, &QObject::destroyed, this,
                                                 [this, handler]() { forgetHandler(handler); }));
    }
    return true;
}

void JsonRpcMessagePump::unregisterNotificationHandler(QObject *handler)
{
    forgetHandler(handler);
}

void JsonRpcMessagePump::forgetHandler(QObject *handler)
{
    // The pointer serves only as a key and is never dereferenced, because this also runs from the
    // handler's destroyed signal.
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [handler](const Registration &registration) {
                                             // By the time destroyed is emitted the QPointer is
                                             // already null and no longer equals the handler, so
                                             // null entries are removed as well.
                                             return registration.handler.isNull() || registration.handler == handler;
                                         }),
                          m_registrations.end());
    m_handlerSlots.remove(handler);
    // For a handler that was never registered this is an empty connection, which tests false.
    const QMetaObject::Connection watch = m_handlerWatches.take(handler);
    if (watch)
        disconnect(watch);
}

QStringList JsonRpcMessagePump::registeredNamespaces() const
{
    // In order of registration. A namespace with two live handlers is listed twice.
    QStringList namespaces;
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler)
            namespaces.append(registration.nameSpace);
    }
    return namespaces;
}

void JsonRpcMessagePump::receive(const QByteArray &data)
{
    m_received.receive(data);
}

void JsonRpcMessagePump::receiveLimitReached()
{
    qCWarning(dcJsonRpc()) << "The server sent more than" << maximumSize()
                           << "bytes without completing a message, or without waiting for them to be handled."
                              " Closing the connection.";
    // The pump does not close the link itself; that is left to the receiver of this signal.
    emit receiveLimitExceeded();
}

void JsonRpcMessagePump::clearReceived()
{
    // Both places that can hold data are emptied: the message the intake is reading and what still
    // waits in the queue.
    m_intake.abandon();
    m_received.clear();
}

qint64 JsonRpcMessagePump::parsedMessageCount() const
{
    return m_parsedMessages;
}

bool JsonRpcMessagePump::releaseObjectReply()
{
    // Meant to be called from within an object callback. It refuses outside of one, when the
    // params are still needed afterwards for the cache or a watcher, and when they were already
    // released.
    if (!m_objectInHand || m_objectInHand->kept || !m_objectInHand->params.isValid())
        return false;
    // The invalid object is also the sign by which handleObjectReply() sees that nothing is left
    // to cache or retire.
    m_objectInHand->params = WireObject();
    // Its pages go back at once, before the reader builds more: a
    // millisecond or two for the largest first fetch.
    FreedMemory::release();
    return true;
}

void JsonRpcMessagePump::handleMessage(QByteArray message)
{
    if (message.size() >= FreedMemory::LargeTextBytes) {
        // Reading it and making it into variants takes seconds for tens of
        // megabytes, and more on a slow device: the event loop (the
        // interface, a termination signal) goes on meanwhile, and the
        // messages after it wait for it.
        m_received.hold();
        // From its start to its end, whether it is handled or abandoned.
        const auto giveBack = std::make_shared<FreedMemory::AfterMessage>(message.size());
        m_intake.start(std::move(message), m_expectations, MaximumValues, [this, giveBack](TakenMessage taken) {
            // Handled before the queue goes on, so that the next message cannot overtake this one.
            take(std::move(taken));
            m_received.resume();
        });
        return;
    }
    if (m_pendingObjectReplies > 0) {
        // Whatever is no reply for an object callback, and whatever the lean
        // parser refuses, is read the usual way below.
        WireObject wireObject = WireObject::parse(message);
        // The text is emptied only once the object is certain to be delivered, so after a false
        // the usual parse below still has all of it.
        if (wireObject.isValid() && handleObjectReply(wireObject, &message)) {
            // Counted here because parseMessage(), which counts the others, is not reached.
            ++m_parsedMessages;
            return;
        }
    }
    std::optional<QJsonObject> object = parseMessage(std::move(message));
    if (!object)
        return;
    const QVariantMap map = JsonVariant::takeMap(std::move(*object));
    object.reset();
    // The key alone decides: a message that has it is a notification even if it carries an id too.
    if (map.contains(QStringLiteral("notification")))
        handleNotification(map);
    else
        handleReply(map);
}

void JsonRpcMessagePump::take(TakenMessage message)
{
    ++m_parsedMessages;
    switch (message.form) {
    case TakenMessage::Form::Map:
        if (message.map.contains(QStringLiteral("notification")))
            handleNotification(message.map);
        else
            handleReply(message.map);
        break;
    case TakenMessage::Form::Object: {
        if (handleObjectReply(message.object))
            break;
        // Its caller is gone: the reply still ends its request as any other.
        const std::optional<int> id = MessageIntake::replyId(message.object.object());
        // Checked before the conversion, so that a large reply nobody waits for is not turned into
        // variants.
        if (id && m_pendingRequests.contains(*id))
            handleReply(message.object.toVariantMap());
        break;
    }
    case TakenMessage::Form::Unreadable:
        dropUnreadable(message.textSize, message.id, message.reason);
        break;
    case TakenMessage::Form::ListRefused:
        refuseList(*message.id, message.list, message.listed);
        break;
    case TakenMessage::Form::Abandoned:
        break;
    }
}

bool JsonRpcMessagePump::handleObjectReply(WireObject &message, QByteArray *text)
{
    // Returns false with nothing changed unless this is a success reply to a pending request whose
    // caller is alive and gave an object callback. After a true the message is used up and the
    // request has ended.
    ObjectInHand inHand{MessageIntake::successParams(message), false};
    if (!inHand.params.isValid())
        return false;
    const std::optional<int> id = MessageIntake::replyId(message.object());
    if (!id)
        return false;
    JsonRpcReply *pending = m_pendingRequests.value(*id);
    if (!pending || pending->objectCallback().isEmpty() || !pending->caller())
        return false;

    // The document holds its own copy of every value: the text would only
    // sit beside it, and beside all that the caller makes of it.
    if (text)
        *text = QByteArray();

    const int commandId = *id;
    JsonRpcReply *reply = takePendingRequest(commandId);
    reply->deleteLater();
    // Lets currentReply() offer the status and the other keys without building the params as
    // variants.
    QVariantMap header;
    for (const simdjson::dom::key_value_pair entry : message.object()) {
        const QString key = WireValues::toString(entry.key);
        if (key != QLatin1String("params"))
            header.insert(key, WireValues::toVariant(entry.value));
    }
    // From here the params hold the message: the reader may let go of them.
    message = WireObject();
    // Settled before the callback, since releaseObjectReply() must not drop params that are needed
    // once it returns.
    inHand.kept = (m_responsesWatched && m_responsesWatched()) || m_replyCache.isCacheable(reply->fullMethod());
    const QVariantMap outer = m_currentReply;
    m_currentReply = header;
    // Points to a local variable, so the previous value has to be put back before this method
    // returns. Saving the outer one also allows nested object callbacks.
    ObjectInHand *outerInHand = std::exchange(m_objectInHand, &inHand);
    QMetaObject::invokeMethod(reply->caller(), reply->objectCallback().toLatin1().constData(), Qt::DirectConnection,
                              Q_ARG(int, commandId), Q_ARG(WireObject, inHand.params));
    m_objectInHand = outerInHand;
    m_currentReply = outer;

    // The callback released the params through releaseObjectReply().
    if (!inHand.params.isValid())
        return true;
    // Asked anew, because the callback may have changed whether anyone is watching.
    if (m_responsesWatched && m_responsesWatched())
        emit responseReceived(commandId, inHand.params.toVariantMap());
    m_replyCache.write(reply->fullMethod(), reply->params(), QLocale::system().name(), inHand.params);
    // Freeing a parsed reply of many megabytes is work the interface would
    // wait for: it showing what the reply brought comes first.
    m_retiredReplies.append(std::move(inHand.params));
    // A running timer is not restarted; a steady flow of replies would otherwise keep putting off
    // the freeing.
    if (!m_retireTimer.isActive())
        m_retireTimer.start();
    return true;
}

std::optional<QJsonObject> JsonRpcMessagePump::parseMessage(QByteArray message)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(message, &error);
    // Unreadable messages count too.
    ++m_parsedMessages;
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON that is no object, such as an array, ends up here as well. The id is searched
        // in the raw text, as there is no object to take it from.
        dropUnreadable(message.size(), JsonRpcId::findInText(message),
                       QStringLiteral("it is no JSON object: %1").arg(error.errorString()));
        return std::nullopt;
    }
    // The text goes first; the object is the document's only owner after.
    message = QByteArray();
    QJsonObject object = document.object();
    document = QJsonDocument();
    return object;
}

void JsonRpcMessagePump::dropUnreadable(qsizetype size, std::optional<int> commandId, const QString &reason)
{
    qCWarning(dcJsonRpc()).noquote() << "Dropping a message of" << size << "bytes from the server:" << reason;
    // A reply that cannot be read (a number out of range, say) still ends
    // its request: the caller hears of it and can go on.
    if (commandId && m_pendingRequests.contains(*commandId)) {
        // Comes before the failure, so receivers learn why while the request is still pending. A
        // message that belongs to no pending request is reported as invalid data instead.
        emit replyUnreadable(*commandId);
        failPendingRequest(*commandId, QStringLiteral("The server's reply could not be parsed: %1").arg(reason));
    } else {
        emit invalidDataReceived();
    }
}

void JsonRpcMessagePump::refuseList(int commandId, int list, qsizetype listed)
{
    // Its request may have ended meanwhile (its time ran out).
    const JsonRpcReply *reply = m_pendingRequests.value(commandId);
    if (!reply)
        return;
    // A copy, so the budget does not depend on the reply, which is given up below.
    const ReplyLists lists = reply->lists();
    const BuildBudget budget = lists.lists().at(list).budget;
    // The result is not used, as the list has already been refused. The call gets the logging
    // category set with the lists, or the pump's own if there is none.
    budget.admits(listed, lists.category() ? *lists.category() : dcJsonRpc());
    emit replyUnreadable(commandId);
    failPendingRequest(commandId, budget.refusal());
    // Last of three signals: replyUnreadable, then commandFailed with the budget's text, then this
    // one.
    emit replyOverBudget(commandId);
}

void JsonRpcMessagePump::handleNotification(const QVariantMap &message)
{
    emit notificationArrived(message);

    // The part before the first dot: "A.B" goes to the handlers of "A".
    const QString nameSpace = message.value(QStringLiteral("notification")).toString().section(QLatin1Char('.'), 0, 0);
    // Newest registration first. A copy, since a handler may register or
    // unregister while it is called.
    QList<QPointer<QObject>> handlers;
    for (auto it = m_registrations.crbegin(); it != m_registrations.crend(); ++it) {
        if (it->nameSpace == nameSpace)
            handlers.append(it->handler);
    }
    for (const QPointer<QObject> &handler : qAsConst(handlers)) {
        // A handler called earlier in this loop may have destroyed or unregistered this one.
        if (!handler || !m_handlerSlots.contains(handler.data()))
            continue;
        const QByteArray slot = m_handlerSlots.value(handler.data()).toLatin1();
        QMetaObject::invokeMethod(handler.data(), slot.constData(), Qt::DirectConnection, Q_ARG(QVariantMap, message));
    }
}

void JsonRpcMessagePump::handleReply(const QVariantMap &message)
{
    const std::optional<int> id = JsonRpcId::fromValue(message.value(QStringLiteral("id")));
    if (!id) {
        qCWarning(dcJsonRpc()) << "Dropping a message from the server without a valid id:"
                               << message.value(QStringLiteral("id"));
        emit invalidDataReceived();
        return;
    }
    const int commandId = *id;
    JsonRpcReply *reply = takePendingRequest(commandId);
    // A reply to a request that already ended, by its timeout for instance, is dropped without a
    // signal.
    if (!reply)
        return;
    reply->deleteLater();

    const QString status = message.value(QStringLiteral("status")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (status == QLatin1String("unauthorized")) {
        qCWarning(dcJsonRpc()) << "Something's off with the token";
        // The parent is the client that holds the scopes. Either way the reply goes on to its
        // callback below, so the caller learns of the refusal too.
        if (scopesCover(parent(), reply->fullMethod()))
            emit tokenRejected(reply->carriedToken());
        else
            qCInfo(dcJsonRpc()) << "The server refused" << reply->fullMethod() << "beyond this session's permissions";
    }

    if (status == QLatin1String("error")) {
        const QString error = message.value(QStringLiteral("error")).toString();
        qCWarning(dcJsonRpc()) << "An error happened in the JSONRPC layer:" << error;
        qCWarning(dcJsonRpc()).noquote() << "Request was:" << loggable(reply->requestMap());
        emit commandFailed(commandId, error);
        // A handler that returns true has taken the error over: neither the callback nor
        // responseReceived follows. Otherwise the caller gets the error reply like any other.
        if (m_errorReplyHandler && m_errorReplyHandler(*reply))
            return;
    }

    if (reply->caller() && !reply->callback().isEmpty())
        invokeCallback(reply->caller(), reply->callback().toLatin1(), commandId, message);

    // Emitted whatever the status is, so receivers cannot take it as a sign of success.
    emit responseReceived(commandId, params);

    // answerFromCache() reports "success" for whatever it finds, so nothing else may be stored.
    if (status == QLatin1String("success"))
        m_replyCache.write(reply->fullMethod(), reply->params(), QLocale::system().name(), params);
}
