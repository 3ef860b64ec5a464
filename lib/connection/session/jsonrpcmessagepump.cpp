#include "connection/session/jsonrpcmessagepump.h"

#include "connection/session/jsonrpcreply.h"
#include "connection/session/sessionloggingcategories.h"
#include "connection/transport/zintuconnection.h"
#include "core/jsonrpcid.h"
#include "core/loggablejson.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaObject>

#include <limits>

namespace {

// A batch of messages ends after this long, so that the event loop (the
// interface, the sockets) gets its turn between batches of a flood.
constexpr qint64 batchTimeMs = 8;

} // namespace

JsonRpcMessagePump::JsonRpcMessagePump(ZintuConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

JsonRpcMessagePump::~JsonRpcMessagePump()
{
    qDeleteAll(m_pendingRequests);
    m_pendingRequests.clear();
    for (const QMetaObject::Connection &watch : qAsConst(m_handlerWatches))
        disconnect(watch);
}

int JsonRpcMessagePump::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                                    const QString &callback, const QByteArray &token)
{
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    if (m_replyCache.isCacheable(method) && answerFromCache(reply))
        return reply->commandId();
    return sendPending(reply, Framing::Compact, token);
}

int JsonRpcMessagePump::sendUncached(const QString &method, const QVariantMap &params, QObject *caller,
                                     const QString &callback, const QByteArray &token)
{
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    return sendPending(reply, Framing::Compact, token);
}

int JsonRpcMessagePump::sendWithoutToken(const QString &method, const QVariantMap &params, QObject *caller,
                                         const QString &callback)
{
    JsonRpcReply *reply = createReply(method, params, caller, callback);
    if (!reply)
        return -1;
    return sendPending(reply, Framing::Indented);
}

bool JsonRpcMessagePump::answerFromCache(JsonRpcReply *reply)
{
    const std::optional<QVariantMap> cached =
            m_replyCache.read(reply->fullMethod(), reply->params(), QLocale::system().name());
    if (!cached)
        return false;

    // Answered through the event loop, so that the caller has its id before
    // the reply arrives, like a reply from the server.
    const int commandId = reply->commandId();
    const QVariantMap result = *cached;
    if (reply->caller() && !reply->callback().isEmpty()) {
        // Only successes are cached.
        const QVariantMap message{{QStringLiteral("id"), commandId},
                                  {QStringLiteral("status"), QStringLiteral("success")},
                                  {QStringLiteral("params"), result}};
        QMetaObject::invokeMethod(
                this,
                [this, caller = QPointer<QObject>(reply->caller()), callback = reply->callback().toLatin1(),
                 commandId, message]() { invokeCallback(caller, callback, commandId, message); },
                Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
            this, [this, commandId, result]() { emit responseReceived(commandId, result); }, Qt::QueuedConnection);
    reply->deleteLater();
    return true;
}

JsonRpcReply *JsonRpcMessagePump::createReply(const QString &method, const QVariantMap &params, QObject *caller,
                                              const QString &callback)
{
    const QStringList parts = method.split(QLatin1Char('.'));
    if (parts.count() != 2) {
        qCWarning(dcJsonRpc()) << "Invalid method. Must be Namespace.Method";
        return nullptr;
    }
    // Ids are never reused, not even across connections: a late reply must
    // never reach the caller of a newer request.
    if (m_commandId == std::numeric_limits<int>::max())
        m_commandId = 0;
    ++m_commandId;
    return new JsonRpcReply(m_commandId, parts.at(0), parts.at(1), params, caller, callback);
}

int JsonRpcMessagePump::sendPending(JsonRpcReply *reply, Framing framing, const QByteArray &token)
{
    const int commandId = reply->commandId();
    m_pendingRequests.insert(commandId, reply);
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
        request.insert(QStringLiteral("token"), QString::fromUtf8(token));
        reply->setCarriedToken(!token.isEmpty());
        data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact) + '\n';
    }
    m_connection->sendData(data);
}

void JsonRpcMessagePump::failPendingRequest(int commandId, const QString &error)
{
    JsonRpcReply *reply = m_pendingRequests.take(commandId);
    if (!reply)
        return;
    qCDebug(dcJsonRpc()) << "Request" << commandId << reply->fullMethod() << "failed:" << error;
    emit commandFailed(commandId, error);
    reply->deleteLater();
}

void JsonRpcMessagePump::failAllPendingRequests(const QString &error)
{
    QList<int> ids = m_pendingRequests.keys();
    std::sort(ids.begin(), ids.end());
    for (int commandId : qAsConst(ids))
        failPendingRequest(commandId, error);
}

void JsonRpcMessagePump::setErrorReplyHandler(const ErrorReplyHandler &handler)
{
    m_errorReplyHandler = handler;
}

QVariantMap JsonRpcMessagePump::currentReply() const
{
    return m_currentReply;
}

void JsonRpcMessagePump::invokeCallback(QObject *caller, const QByteArray &callback, int commandId,
                                        const QVariantMap &message)
{
    if (!caller)
        return;
    const QVariantMap outer = m_currentReply;
    m_currentReply = message;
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
    return m_isSecretParam ? loggableJson(data, m_isSecretParam) : loggableJson(data);
}

void JsonRpcMessagePump::setMaximumSize(qint64 size)
{
    m_splitter.setMaximumSize(size);
}

qint64 JsonRpcMessagePump::maximumSize() const
{
    return m_splitter.maximumSize();
}

qint64 JsonRpcMessagePump::heldBytes() const
{
    return m_chunkBytes + m_messageBytes + m_splitter.bufferedSize();
}

qint64 JsonRpcMessagePump::peakHeldBytes() const
{
    return m_peakHeldBytes;
}

bool JsonRpcMessagePump::registerNotificationHandler(QObject *handler, const QString &nameSpace,
                                                     const QString &method)
{
    if (!handler)
        return false;
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler == handler && registration.nameSpace == nameSpace) {
            qWarning() << "Notification handler" << handler << " already registered for namespace" << nameSpace;
            return false;
        }
    }
    m_registrations.append({nameSpace, handler});
    m_handlerSlots.insert(handler, method);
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
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [handler](const Registration &registration) {
                                             return registration.handler.isNull() || registration.handler == handler;
                                         }),
                          m_registrations.end());
    m_handlerSlots.remove(handler);
    const QMetaObject::Connection watch = m_handlerWatches.take(handler);
    if (watch)
        disconnect(watch);
}

QStringList JsonRpcMessagePump::registeredNamespaces() const
{
    QStringList namespaces;
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler)
            namespaces.append(registration.nameSpace);
    }
    return namespaces;
}

void JsonRpcMessagePump::receive(const QByteArray &data)
{
    // Kept as it came and cut into messages only when its turn comes: a
    // queue of small messages would cost several times its bytes.
    m_chunks.enqueue(data);
    m_chunkBytes += data.size();
    m_peakHeldBytes = std::max(m_peakHeldBytes, heldBytes());
    updateReading();
    // Once reading pauses, what was already on its way still comes (at most
    // twice the limit is taken for that). A transport that cannot pause
    // goes on delivering: the limit then holds as it is.
    if (heldBytes() > (m_pauseUnsupported ? maximumSize() : 2 * maximumSize())) {
        receiveLimitReached();
        return;
    }
    if (!m_processingScheduled && !m_processing)
        processMessages();
}

void JsonRpcMessagePump::receiveLimitReached()
{
    qCWarning(dcJsonRpc()) << "The server sent more than" << maximumSize()
                           << "bytes without completing a message, or without waiting for them to be handled."
                              " Closing the connection.";
    clearReceived();
    emit receiveLimitExceeded();
}

void JsonRpcMessagePump::clearReceived()
{
    m_splitter.clear();
    m_chunks.clear();
    m_chunkBytes = 0;
    m_messages.clear();
    m_messageBytes = 0;
    m_peakHeldBytes = 0;
    updateReading();
}

qint64 JsonRpcMessagePump::parsedMessageCount() const
{
    return m_parsedMessages;
}

void JsonRpcMessagePump::updateReading()
{
    // Reading stops when the limit is reached, and goes on only once what
    // was received has been handled: the server is held back by the link's
    // flow control instead of by this program's memory.
    bool paused = m_readingPaused;
    if (heldBytes() >= maximumSize())
        paused = true;
    else if (m_chunks.isEmpty() && m_messages.isEmpty())
        paused = false;
    if (paused == m_readingPaused)
        return;
    m_readingPaused = paused;
    qCDebug(dcJsonRpc()) << (paused ? "Pausing" : "Resuming") << "reading from the server;" << heldBytes()
                         << "bytes held";
    const bool holdsBack = !m_connection || m_connection->setReadingPaused(paused);
    m_pauseUnsupported = paused && !holdsBack;
}

void JsonRpcMessagePump::scheduleProcessing()
{
    if (m_processingScheduled)
        return;
    m_processingScheduled = true;
    QMetaObject::invokeMethod(this, &JsonRpcMessagePump::processMessages, Qt::QueuedConnection);
}

bool JsonRpcMessagePump::splitNextChunk()
{
    if (m_chunks.isEmpty())
        return false;
    const QByteArray chunk = m_chunks.dequeue();
    m_chunkBytes -= chunk.size();
    const QList<QByteArray> messages = m_splitter.append(chunk);
    for (const QByteArray &message : messages) {
        m_messageBytes += message.size();
        m_messages.enqueue(message);
    }
    if (const int garbage = m_splitter.takeDroppedGarbageCount()) {
        qCWarning(dcJsonRpc()) << "Dropped" << garbage << "line(s) of data from the server that are no JSON";
        emit invalidDataReceived();
    }
    if (m_splitter.overflowed()) {
        receiveLimitReached();
        return false;
    }
    return true;
}

void JsonRpcMessagePump::processMessages()
{
    m_processingScheduled = false;
    if (m_processing)
        return;
    m_processing = true;
    // One message after the other, each handled to its end before the next
    // starts: a handler may send, connect or disconnect (which empties the
    // queue). The batch is bounded in time, so that a flood cannot keep the
    // event loop from everything else.
    QElapsedTimer batch;
    batch.start();
    while (!m_messages.isEmpty() || splitNextChunk()) {
        if (m_messages.isEmpty())
            continue;
        if (batch.elapsed() >= batchTimeMs) {
            scheduleProcessing();
            break;
        }
        QByteArray message = m_messages.dequeue();
        m_messageBytes -= message.size();
        handleMessage(std::move(message));
    }
    m_processing = false;
    updateReading();
}

void JsonRpcMessagePump::handleMessage(QByteArray message)
{
    const std::optional<QVariantMap> map = parseMessage(std::move(message));
    if (!map)
        return;
    if (map->contains(QStringLiteral("notification")))
        handleNotification(*map);
    else
        handleReply(*map);
}

std::optional<QVariantMap> JsonRpcMessagePump::parseMessage(QByteArray message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    ++m_parsedMessages;
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(dcJsonRpc()) << "Dropping a message of" << message.size()
                               << "bytes from the server that is no JSON object:" << error.errorString();
        // A reply that cannot be read (a number out of range, say) still
        // ends its request: the caller hears of it and can go on.
        const std::optional<int> commandId = JsonRpcId::findInText(message);
        if (commandId && m_pendingRequests.contains(*commandId)) {
            emit replyUnreadable(*commandId);
            failPendingRequest(*commandId, QStringLiteral("The server's reply could not be parsed: %1")
                                                   .arg(error.errorString()));
        } else {
            emit invalidDataReceived();
        }
        return std::nullopt;
    }
    // The text goes first and the parsed document with this call, before the
    // map is handled: a large reply's memory is then given back while little
    // else has been freed, which keeps the allocator from sweeping all the
    // small blocks freed since (measured on the first fetch).
    message = QByteArray();
    return document.toVariant().toMap();
}

void JsonRpcMessagePump::handleNotification(const QVariantMap &message)
{
    emit notificationArrived(message);

    const QString nameSpace = message.value(QStringLiteral("notification")).toString().section(QLatin1Char('.'), 0, 0);
    // Newest registration first. A copy, since a handler may register or
    // unregister while it is called.
    QList<QPointer<QObject>> handlers;
    for (auto it = m_registrations.crbegin(); it != m_registrations.crend(); ++it) {
        if (it->nameSpace == nameSpace)
            handlers.append(it->handler);
    }
    for (const QPointer<QObject> &handler : qAsConst(handlers)) {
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
    JsonRpcReply *reply = m_pendingRequests.take(commandId);
    if (!reply)
        return;
    reply->deleteLater();

    const QString status = message.value(QStringLiteral("status")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (status == QLatin1String("unauthorized")) {
        qCWarning(dcJsonRpc()) << "Something's off with the token";
        emit tokenRejected(reply->carriedToken());
    }

    if (status == QLatin1String("error")) {
        const QString error = message.value(QStringLiteral("error")).toString();
        qCWarning(dcJsonRpc()) << "An error happened in the JSONRPC layer:" << error;
        qCWarning(dcJsonRpc()).noquote() << "Request was:" << loggable(reply->requestMap());
        emit commandFailed(commandId, error);
        if (m_errorReplyHandler && m_errorReplyHandler(*reply))
            return;
    }

    if (reply->caller() && !reply->callback().isEmpty())
        invokeCallback(reply->caller(), reply->callback().toLatin1(), commandId, message);

    emit responseReceived(commandId, params);

    if (status == QLatin1String("success"))
        m_replyCache.write(reply->fullMethod(), reply->params(), QLocale::system().name(), params);
}
