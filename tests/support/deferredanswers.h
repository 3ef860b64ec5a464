#ifndef DEFERREDANSWERS_H
#define DEFERREDANSWERS_H

#include "testserver.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The server's side of requests that a client sends one per entry of a
// list: each request of the method is answered once the server has read
// all that came with it, and the most requests waiting at once are counted.
// A request waits here only while the client has it on the wire, so that
// count is a floor of how many the client had sent without their answer.
class DeferredAnswers : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<TestServerReply(const TestServerRequest &request)>;

    DeferredAnswers(TestServer *server, const QString &method, const Answer &answer);

    int mostWaiting() const { return m_mostWaiting; }
    int answered() const { return m_answered; }

    // What is wrong with the requests so far, in words; empty when there
    // were no more than mostAtOnce waiting at once and the requests named,
    // under idKey, each of the ids once, in their order.
    QString askedOnceEach(const QList<QUuid> &ids, const QString &idKey, int mostAtOnce) const;

    // A list as a hostile server sends it, `size` entries long: for each id
    // an entry made by `entry`, and one more naming the id in braces; the
    // rest are empty objects, entries whose idKey is no uuid, and entries
    // with the null uuid.
    static QVariantList hostileList(const QList<QUuid> &ids, int size, const QString &idKey,
                                    const std::function<QVariantMap(const QUuid &id)> &entry);
    // n distinct ids, the same for the same n.
    static QList<QUuid> ids(int n);

private:
    TestServer *m_server;
    Answer m_answer;
    int m_waiting = 0;
    int m_mostWaiting = 0;
    int m_answered = 0;
    QList<QVariantMap> m_params;
};

#endif // DEFERREDANSWERS_H
