#ifndef TESTAPPDATASTORE_H
#define TESTAPPDATASTORE_H

#include "testserverreply.h"
#include "testserverrequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

class TestServer;

// The server's "AppData" namespace, for the test server: values kept by
// application id, group and key. "AppData.Load" is answered with the stored
// "value" (a success without "value" when nothing is stored) and
// "AppData.Store" keeps the value.
//
// A test can make loads fail with an error reply, hold their replies back
// (answered by releaseHeldLoads() from the values as they are then, or
// refused by failHeldLoads() as a failing load is), or
// close the link as soon as a load comes in, so that it is pending when the
// link goes; and make stores fail with an error reply of its words, keeping
// nothing.
class TestAppDataStore : public QObject
{
    Q_OBJECT

public:
    enum class LoadBehaviour {
        Answer,
        Fail,
        Hold,
        CloseLink,
    };

    explicit TestAppDataStore(QObject *parent = nullptr);

    void install(TestServer *server);

    void setLoadBehaviour(LoadBehaviour behaviour);
    // Stores are refused with that error text (empty: none given); none
    // keeps them again.
    void setStoreRefusal(const std::optional<QString> &errorText);
    int heldLoadCount() const { return int(m_held.count()); }
    void releaseHeldLoads();
    void failHeldLoads();

    static QString appId() { return QStringLiteral("QJ-energy"); }
    QVariant value(const QString &group, const QString &key, const QString &appId = TestAppDataStore::appId()) const;
    bool contains(const QString &group, const QString &key, const QString &appId = TestAppDataStore::appId()) const;
    void setValue(const QString &group, const QString &key, const QVariant &value,
                  const QString &appId = TestAppDataStore::appId());

private:
    static QString storeKey(const QString &appId, const QString &group, const QString &key);
    QVariantMap loadReply(const TestServerRequest &request) const;
    static TestServerReply refusal();
    // The held loads, no longer held.
    QList<TestServerRequest> takeHeld();

    QPointer<TestServer> m_server;
    LoadBehaviour m_loadBehaviour = LoadBehaviour::Answer;
    std::optional<QString> m_storeRefusal;
    QList<TestServerRequest> m_held;
    QHash<QString, QVariant> m_values;
};

#endif // TESTAPPDATASTORE_H
