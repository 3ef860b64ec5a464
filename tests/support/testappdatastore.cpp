/*
 * Answers loads and stores of application data from a hash in memory, with failures and delays a
 * test can switch on. install() puts both handlers on a server and remembers it for replies sent
 * later. A load goes by the behaviour set at the moment it arrives: answered, refused, queued in
 * m_held, or left open while its link is closed. Held loads are answered through takeHeld(), which
 * empties the queue first.
 */
#include "testappdatastore.h"

#include "testserver.h"

#include <QTimer>

TestAppDataStore::TestAppDataStore(QObject *parent)
    : QObject(parent)
{
}

// The handlers keep this object's pointer, so it must outlive their use by the server. The server
// itself may go first: m_server then turns null, and the late paths check for that.
void TestAppDataStore::install(TestServer *server)
{
    m_server = server;
    server->setHandler(QStringLiteral("AppData.Load"), [this](const TestServerRequest &request) {
        switch (m_loadBehaviour) {
        case LoadBehaviour::Answer:
            break;
        case LoadBehaviour::Fail:
            return refusal();
        case LoadBehaviour::Hold:
            // The request is copied into the queue, since reply() needs it after the handler has
            // returned.
            m_held.append(request);
            return TestServerReply::none();
        case LoadBehaviour::CloseLink: {
            // Closed after the handler returns, with the load unanswered.
            const int connectionId = request.connectionId;
            // Only the connection's number is captured, as the request is a reference that ends
            // with the handler. With this object as context, the timer does nothing once the store
            // is destroyed.
            QTimer::singleShot(0, this, [this, connectionId]() {
                if (m_server)
                    m_server->closeConnections(connectionId);
            });
            return TestServerReply::none();
        }
        }
        return TestServerReply::success(loadReply(request));
    });
    server->setHandler(QStringLiteral("AppData.Store"), [this](const TestServerRequest &request) {
        // Tests whether a refusal is set, not whether its text is empty; returning here leaves the
        // stored value as it was.
        if (m_storeRefusal)
            return TestServerReply::error(*m_storeRefusal);
        const QVariantMap &params = request.params;
        setValue(params.value(QStringLiteral("group")).toString(), params.value(QStringLiteral("key")).toString(),
                 params.value(QStringLiteral("value")), params.value(QStringLiteral("appId")).toString());
        return TestServerReply::success();
    });
}

// Concerns loads that come in from now on. Those already held stay held until they are released or
// failed.
void TestAppDataStore::setLoadBehaviour(LoadBehaviour behaviour)
{
    m_loadBehaviour = behaviour;
}

void TestAppDataStore::setStoreRefusal(const std::optional<QString> &errorText)
{
    m_storeRefusal = errorText;
}

void TestAppDataStore::releaseHeldLoads()
{
    // Each reply is built now, so a value stored while the load was held is the one sent.
    for (const TestServerRequest &request : takeHeld())
        m_server->reply(request, TestServerReply::success(loadReply(request)));
}

void TestAppDataStore::failHeldLoads()
{
    for (const TestServerRequest &request : takeHeld())
        m_server->reply(request, refusal());
}

QList<TestServerRequest> TestAppDataStore::takeHeld()
{
    // The queue is cleared even when the server is gone; those loads are then dropped, as nobody
    // is left to answer.
    const QList<TestServerRequest> held = m_held;
    m_held.clear();
    return m_server ? held : QList<TestServerRequest>();
}

TestServerReply TestAppDataStore::refusal()
{
    return TestServerReply::error(QStringLiteral("AppData backend unavailable"));
}

// Gives an invalid value when nothing is stored; contains() tells that apart from an invalid value
// that was stored.
QVariant TestAppDataStore::value(const QString &group, const QString &key, const QString &appId) const
{
    return m_values.value(storeKey(appId, group, key));
}

bool TestAppDataStore::contains(const QString &group, const QString &key, const QString &appId) const
{
    return m_values.contains(storeKey(appId, group, key));
}

void TestAppDataStore::setValue(const QString &group, const QString &key, const QVariant &value, const QString &appId)
{
    m_values.insert(storeKey(appId, group, key), value);
}

// The line break keeps the parts apart: group "ab" with key "c" and group "a" with key "bc" would
// otherwise share one entry. This holds as long as the parts contain no line break themselves.
QString TestAppDataStore::storeKey(const QString &appId, const QString &group, const QString &key)
{
    return appId + QLatin1Char('\n') + group + QLatin1Char('\n') + key;
}

QVariantMap TestAppDataStore::loadReply(const TestServerRequest &request) const
{
    const QVariantMap &params = request.params;
    const QString key = storeKey(params.value(QStringLiteral("appId")).toString(),
                                 params.value(QStringLiteral("group")).toString(),
                                 params.value(QStringLiteral("key")).toString());
    // Asks for the key rather than looking at the value, so a stored null is still sent as
    // "value".
    if (!m_values.contains(key))
        return {};
    return {{QStringLiteral("value"), m_values.value(key)}};
}
