/*
 * Replies to requests one turn of the event loop late and keeps their parameters, so that a test
 * can judge afterwards how a client paced them. The handler records a request and counts it as
 * waiting; a zero timer then counts it down and replies. The static functions build test data and
 * touch none of this state.
 */
#include "deferredanswers.h"

#include <QTimer>

DeferredAnswers::DeferredAnswers(TestServer *server, const QString &method, const Answer &answer)
    : QObject(server),
      m_server(server),
      m_answer(answer)
{
    m_server->setHandler(method, [this](const TestServerRequest &request) {
        m_params.append(request.params);
        // Three requests read in one go raise this to 3 before the first timer runs.
        m_mostWaiting = qMax(m_mostWaiting, ++m_waiting);
        // After the rest of what the server read at once.
        QTimer::singleShot(0, this, [this, request]() {
            --m_waiting;
            ++m_answered;
            m_server->reply(request, m_answer(request));
        });
        return TestServerReply::none();
    });
}

QString DeferredAnswers::askedOnceEach(const QList<QUuid> &ids, const QString &idKey, int mostAtOnce) const
{
    if (m_mostWaiting > mostAtOnce)
        return QStringLiteral("%1 requests waited at once, more than %2").arg(m_mostWaiting).arg(mostAtOnce);
    // Checked before the loop, which indexes m_params by the positions of ids.
    if (m_params.size() != ids.size())
        return QStringLiteral("%1 requests for %2 ids").arg(m_params.size()).arg(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QVariant asked = m_params.at(i).value(idKey);
        if (asked.toUuid() != ids.at(i))
            return QStringLiteral("request %1 named %2, not %3").arg(i).arg(asked.toString(), ids.at(i).toString());
    }
    return QString();
}

QVariantList DeferredAnswers::hostileList(const QList<QUuid> &ids, int size, const QString &idKey,
                                          const std::function<QVariantMap(const QUuid &id)> &entry)
{
    QVariantList list;
    list.reserve(qMax<qsizetype>(size, 2 * ids.size()));
    for (const QUuid &id : ids) {
        list.append(entry(id));
        QVariantMap again = entry(id);
        again.insert(idKey, id.toString(QUuid::WithBraces));
        list.append(again);
    }
    const QList<QVariant> noIds{QVariant(), QStringLiteral("no uuid"), 42, QUuid().toString()};
    // With 2 ids and a size of 7, 4 entries exist already and the fillers are an empty object, "no
    // uuid" and 42. A size below twice the number of ids adds no filler and cuts nothing off.
    for (int i = 0; list.size() < size; ++i) {
        const QVariant &noId = noIds.at(i % noIds.size());
        list.append(noId.isValid() ? QVariantMap{{idKey, noId}} : QVariantMap());
    }
    return list;
}

QList<QUuid> DeferredAnswers::ids(int n)
{
    QList<QUuid> result;
    result.reserve(n);
    for (int i = 1; i <= n; ++i)
        result.append(QUuid(QStringLiteral("{5e1f0000-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0'))));
    return result;
}
