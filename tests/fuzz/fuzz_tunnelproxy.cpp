// Feeds arbitrary bytes, cut into arbitrary pieces, into the tunnel-proxy
// client's protocol conversation as the proxy server's answers: the Hello,
// the client registration, notifications, and the server's stream that may
// follow the registration in the same read.
//
// The protocol client runs over a proxy connection of the harness (the
// ProxyConnection interface the socket and web-socket links implement) and
// is driven the way the tunnel connection drives it: the registration is
// sent once Hello is answered with success, and once it is answered the
// bytes left behind it are taken as the server's.
//
// Input layout: byte 0 chooses how the rest is cut; the rest is what the
// proxy sends. The SLIP reader of the server role reads the same bytes.

#include "fuzzsession.h"

#include "connection/transport/remoteproxy/jsonreply.h"
#include "connection/transport/remoteproxy/jsonrpcclient.h"
#include "connection/transport/remoteproxy/proxyconnection.h"
#include "connection/transport/remoteproxy/slipdataprocessor.h"

namespace {

using remoteproxyclient::JsonReply;

class FuzzProxyConnection : public remoteproxyclient::ProxyConnection
{
public:
    using remoteproxyclient::ProxyConnection::ProxyConnection;

    void sendData(const QByteArray &data) override { written += data.size(); }
    void ignoreSslErrors() override {}
    void ignoreSslErrors(const QList<QSslError> &) override {}
    void connectServer(const QUrl &serverUrl) override
    {
        setServerUrl(serverUrl);
        setConnected(true);
    }
    void disconnectServer() override
    {
        closed = true;
        setConnected(false);
    }

    qsizetype written = 0;
    bool closed = false;
};

struct Conversation
{
    FuzzProxyConnection connection;
    remoteproxyclient::JsonRpcClient client{&connection};
    bool tunnel = false;
    QByteArray stream;

    void start()
    {
        connection.connectServer(QUrl(QStringLiteral("tcp://127.0.0.1:1")));
        JsonReply *hello = client.callHello();
        QObject::connect(hello, &JsonReply::finished, hello, [this, hello]() { helloFinished(hello); });
    }

    void helloFinished(JsonReply *hello)
    {
        hello->deleteLater();
        if (hello->response().value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            connection.disconnectServer();
            return;
        }
        JsonReply *registration = client.callRegisterClient(QUuid::createUuid(), QStringLiteral("fuzz"),
                                                            fuzz::serverUuid());
        QObject::connect(registration, &JsonReply::finished, registration,
                         [this, registration]() { registrationFinished(registration); });
    }

    void registrationFinished(JsonReply *registration)
    {
        registration->deleteLater();
        const QVariantMap response = registration->response();
        const QVariantMap params = response.value(QStringLiteral("params")).toMap();
        if (response.value(QStringLiteral("status")).toString() != QLatin1String("success")
            || params.value(QStringLiteral("tunnelProxyError")).toString() != QLatin1String("TunnelProxyErrorNoError")) {
            connection.disconnectServer();
            return;
        }
        tunnel = true;
        stream += client.takeBufferedData();
    }

    void receive(const QByteArray &data)
    {
        if (connection.closed)
            return;
        if (tunnel)
            stream += data;
        else
            client.processData(data);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    {
        Conversation conversation;
        conversation.start();
        uint32_t state = data[0] * 2654435761u + 1;
        int offset = 0;
        while (offset < bytes.size()) {
            state = state * 1103515245u + 12345u;
            const int piece = 1 + int((state >> 16) % 64);
            conversation.receive(bytes.mid(offset, piece));
            offset += piece;
        }
        fuzz::processEvents();
    }
    const SlipDataProcessor::Frame frame = SlipDataProcessor::parseFrame(SlipDataProcessor::deserializeData(bytes));
    if (SlipDataProcessor::parseFrame(SlipDataProcessor::buildFrame(frame)).data != frame.data)
        std::abort(); // a frame read back differs from the one written
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
