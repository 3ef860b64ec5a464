/*
 * Answers log requests at once through the subclass's answer(), or queues them while holding is
 * on.
 */
#include "testlogstorebase.h"

#include "testserver.h"

TestLogStoreBase::TestLogStoreBase(QObject *parent)
    : QObject(parent)
{
}

void TestLogStoreBase::install(TestServer *server)
{
    m_server = server;
    server->setHandler(QStringLiteral("Logging.GetLogEntries"), [this](const TestServerRequest &request) {
        if (m_hold) {
            m_held.append(request);
            return TestServerReply::none();
        }
        return TestServerReply::success(answer(request.params));
    });
}

// Turning the hold off does not answer requests already queued; releaseHeldReplies() does.
void TestLogStoreBase::holdReplies(bool hold)
{
    m_hold = hold;
}

void TestLogStoreBase::releaseHeldReplies()
{
    // Working on a copy lets a request that arrives during the replies join the emptied queue
    // undisturbed.
    const QList<TestServerRequest> held = m_held;
    m_held.clear();
    if (!m_server)
        return;
    for (const TestServerRequest &request : held)
        m_server->reply(request, TestServerReply::success(answer(request.params)));
}

void TestLogStoreBase::announce(const QVariantMap &logEntry)
{
    if (m_server)
        m_server->sendNotification(QStringLiteral("Logging.LogEntryAdded"), {{QStringLiteral("logEntry"), logEntry}});
}
