// Feeds arbitrary bytes, cut into arbitrary pieces, into the JSON-RPC
// client's receive path after a completed handshake.
//
// Input layout: the first byte chooses how the rest is cut (piece sizes are
// taken from a small generator seeded with it); the rest is the byte stream
// that the server would send.

#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

#include <cstdint>
#include <cstdlib>

namespace {

// A link that is up at once and hands the client's writes to the harness.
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

FuzzTransport *currentTransport = nullptr;

class FuzzTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    ZintuTransportInterface *createTransport(QObject *parent) const override
    {
        currentTransport = new FuzzTransport(parent);
        return currentTransport;
    }
    QStringList supportedSchemes() const override { return {QStringLiteral("fuzz")}; }
};

const QUuid serverUuid(QStringLiteral("{6a2b3c4d-1111-4222-8333-944455556666}"));

void processEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Answers the client's latest request the way a server completing the
// handshake does.
bool answerLatestRequest(const QVariantMap &params)
{
    if (!currentTransport || currentTransport->written.isEmpty())
        return false;
    const QVariantMap request = QJsonDocument::fromJson(currentTransport->written.takeLast()).toVariant().toMap();
    QVariantMap reply{{QStringLiteral("id"), request.value(QStringLiteral("id"))},
                      {QStringLiteral("status"), QStringLiteral("success")},
                      {QStringLiteral("params"), params}};
    currentTransport->receive(QJsonDocument::fromVariant(reply).toJson(QJsonDocument::Compact) + '\n');
    processEvents();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // The client logs every dropped message; keep the fuzzer's output readable.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;

    ZintuHosts hosts;
    JsonRpcClient client;
    client.connection()->registerTransport(new FuzzTransportFactory());
    ZintuHost *host = hosts.createLanHost(QStringLiteral("Fuzz"), QUrl(QStringLiteral("fuzz://127.0.0.1:1")));
    host->setUuid(serverUuid);
    client.connectToHost(host);
    processEvents();

    const QVariantMap hello{{QStringLiteral("uuid"), serverUuid.toString()},
                            {QStringLiteral("name"), QStringLiteral("Fuzz")},
                            {QStringLiteral("protocol version"), QStringLiteral("8.4")}};
    if (!answerLatestRequest(hello) || !answerLatestRequest(QVariantMap()) || !client.connected())
        std::abort(); // the harness itself is broken

    // Split the stream at sizes drawn from a generator seeded by the first byte.
    uint32_t state = data[0] * 2654435761u + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    int offset = 0;
    while (offset < stream.size() && currentTransport) {
        state = state * 1103515245u + 12345u;
        const int piece = 1 + int((state >> 16) % 64);
        currentTransport->receive(stream.mid(offset, piece));
        offset += piece;
        processEvents();
    }
    client.disconnectFromHost();
    processEvents();
    currentTransport = nullptr;
    // processEvents() leaves deferred deletions alone; run them so that one
    // input's objects do not pile up over a long run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
