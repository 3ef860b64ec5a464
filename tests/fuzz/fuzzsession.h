// A session to a server that the fuzz harness plays: links that are up at
// once and hand what the client writes to the harness, and a handshake
// answered the way a server completes it. Every link the client opens (the
// session's, a transfer link) is one of these.
#ifndef FUZZSESSION_H
#define FUZZSESSION_H

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

class FuzzTransport : public ZintuTransportInterface
{
public:
    using ZintuTransportInterface::ZintuTransportInterface;

    bool connect(const QUrl &url) override
    {
        m_url = url;
        QMetaObject::invokeMethod(
                this,
                [this]() {
                    m_state = ConnectionStateConnected;
                    emit connected();
                },
                Qt::QueuedConnection);
        return true;
    }
    QUrl url() const override { return m_url; }
    void disconnect() override
    {
        if (m_state == ConnectionStateDisconnected)
            return;
        m_state = ConnectionStateDisconnected;
        emit disconnected();
    }
    ConnectionState connectionState() const override { return m_state; }
    void sendData(const QByteArray &data) override { written.append(data); }

    void receive(const QByteArray &data) { emit dataReady(data); }

    QByteArrayList written;

private:
    QUrl m_url;
    ConnectionState m_state = ConnectionStateDisconnected;
};

// The links of the running input, oldest first.
inline QList<QPointer<FuzzTransport>> &transports()
{
    static QList<QPointer<FuzzTransport>> list;
    return list;
}

class FuzzTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    ZintuTransportInterface *createTransport(QObject *parent) const override
    {
        auto *transport = new FuzzTransport(parent);
        transports().append(transport);
        return transport;
    }
    QStringList supportedSchemes() const override { return {QStringLiteral("fuzz")}; }
};

inline const QUuid serverUuid()
{
    return QUuid(QStringLiteral("{6a2b3c4d-1111-4222-8333-944455556666}"));
}

inline void processEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

inline QByteArray compact(const QVariantMap &message)
{
    return QJsonDocument::fromVariant(message).toJson(QJsonDocument::Compact) + '\n';
}

// Answers a request of the client with success and params.
inline void answer(FuzzTransport *transport, const QVariantMap &request, const QVariantMap &params)
{
    transport->receive(compact({{QStringLiteral("id"), request.value(QStringLiteral("id"))},
                                {QStringLiteral("status"), QStringLiteral("success")},
                                {QStringLiteral("params"), params}}));
    processEvents();
}

inline QVariantMap takeOldestRequest(FuzzTransport *transport)
{
    if (!transport || transport->written.isEmpty())
        return QVariantMap();
    return QJsonDocument::fromJson(transport->written.takeFirst()).toVariant().toMap();
}

inline void initialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // The code logs every dropped message; keep the fuzzer's output readable.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
}

// One client, connected through a completed handshake, for one input.
class Session
{
public:
    Session()
    {
        transports().clear();
        client.connection()->registerTransport(new FuzzTransportFactory());
        host = hosts.createLanHost(QStringLiteral("Fuzz"), QUrl(QStringLiteral("fuzz://127.0.0.1:1")));
        host->setUuid(serverUuid());
    }
    ~Session()
    {
        client.disconnectFromHost();
        processEvents();
        transports().clear();
        // processEvents() leaves deferred deletions alone; run them so that
        // one input's objects do not pile up over a long run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Connects and completes the handshake; aborts when the harness itself
    // is broken.
    void connect()
    {
        client.connectToHost(host);
        processEvents();
        const QVariantMap hello{{QStringLiteral("uuid"), serverUuid().toString()},
                                {QStringLiteral("name"), QStringLiteral("Fuzz")},
                                {QStringLiteral("protocol version"), QStringLiteral("8.4")}};
        if (!answerLatest(hello) || !answerLatest(QVariantMap()) || !client.connected())
            std::abort();
    }

    FuzzTransport *link() const { return transports().isEmpty() ? nullptr : transports().first().data(); }

    bool answerLatest(const QVariantMap &params)
    {
        FuzzTransport *transport = link();
        if (!transport || transport->written.isEmpty())
            return false;
        const QVariantMap request = QJsonDocument::fromJson(transport->written.takeLast()).toVariant().toMap();
        answer(transport, request, params);
        return true;
    }

    ZintuHosts hosts;
    JsonRpcClient client;
    ZintuHost *host = nullptr;
};

// Feeds a byte stream to a link in pieces whose sizes come from a small
// generator seeded with seed, handling events after each piece.
inline void feedInPieces(FuzzTransport *transport, uint8_t seed, const QByteArray &stream)
{
    uint32_t state = seed * 2654435761u + 1;
    QPointer<FuzzTransport> link = transport;
    int offset = 0;
    while (offset < stream.size() && link) {
        state = state * 1103515245u + 12345u;
        const int piece = 1 + int((state >> 16) % 64);
        link->receive(stream.mid(offset, piece));
        offset += piece;
        processEvents();
    }
}

// Plays the server of a manager's requests from a script: a JSON array whose
// objects, in turn, either go out as they are (those with "notification") or
// are the params of the answer to the oldest request whose method starts
// with prefix. Requests of other areas are answered empty.
inline void playScript(Session &session, const uint8_t *data, size_t size, const QString &prefix)
{
    const QJsonDocument script = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!script.isArray())
        return;
    const QVariantList steps = script.array().toVariantList();
    for (const QVariant &step : steps) {
        QPointer<FuzzTransport> transport = session.link();
        if (!transport)
            return;
        const QVariantMap map = step.toMap();
        if (map.contains(QStringLiteral("notification"))) {
            transport->receive(compact(map));
            processEvents();
            continue;
        }
        QVariantMap request;
        while (transport && !transport->written.isEmpty()) {
            request = takeOldestRequest(transport);
            if (request.value(QStringLiteral("method")).toString().startsWith(prefix))
                break;
            answer(transport, request, QVariantMap());
            request.clear();
        }
        if (!transport || request.isEmpty())
            continue;
        answer(transport, request, map);
    }
}

} // namespace fuzz

#endif // FUZZSESSION_H
