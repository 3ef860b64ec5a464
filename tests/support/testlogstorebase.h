#ifndef TESTLOGSTOREBASE_H
#define TESTLOGSTOREBASE_H

#include "testserverrequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class TestServer;

// What the test server's log stores share: each answers
// "Logging.GetLogEntries" from its entries and announces the entries it logs
// live, and a test can hold the replies back while it logs entries, to have
// them answered from the entries as they are then.
class TestLogStoreBase : public QObject
{
    Q_OBJECT

public:
    // Makes the server answer "Logging.GetLogEntries" from this store.
    void install(TestServer *server);

    // With hold on, requests are answered only by releaseHeldReplies().
    void holdReplies(bool hold);
    int heldReplyCount() const { return int(m_held.count()); }
    void releaseHeldReplies();

protected:
    explicit TestLogStoreBase(QObject *parent);

    // The reply params for a request with these params.
    virtual QVariantMap answer(const QVariantMap &params) const = 0;
    // Sends a "Logging.LogEntryAdded" notification carrying the entry map.
    void announce(const QVariantMap &logEntry);

private:
    QPointer<TestServer> m_server;
    bool m_hold = false;
    QList<TestServerRequest> m_held;
};

#endif // TESTLOGSTOREBASE_H
