#ifndef OLDERLOGSFIXTURE_H
#define OLDERLOGSFIXTURE_H

#include "logs/logsmodel.h"
#include "logs/logsmodelng.h"

#include "enginefixture.h"
#include "testolderlogstore.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using OlderEntry = TestOlderLogStore::Entry;

namespace OlderLogs {

inline const QString method = QStringLiteral("Logging.GetLogEntries");
inline constexpr qint64 minute = 60 * 1000;

// A whole minute a week ago: the entries of a test lie around it.
// Fixed once per test program: the data tables and the test functions that
// read them run seconds apart, and must agree on the moment.
inline qint64 aWeekAgo()
{
    static const qint64 moment = [] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return (now - 7 * 24 * 60 * minute) / minute * minute;
    }();
    return moment;
}

inline QList<qint64> rowTimestamps(const PagedLogEntriesModel &model)
{
    QList<qint64> timestamps;
    for (int row = 0; row < model.rowCount(); ++row)
        timestamps.append(model.get(row)->timestamp().toMSecsSinceEpoch());
    return timestamps;
}

// The store's entries newest first, as the rows should list them.
inline QList<qint64> newestFirst(const QList<OlderEntry> &entries)
{
    QList<qint64> timestamps;
    for (const OlderEntry &entry : entries)
        timestamps.prepend(entry.timestamp);
    return timestamps;
}

// Both models, made by name, for cases that hold for each of them.
inline std::unique_ptr<PagedLogEntriesModel> makeModel(const QString &kind)
{
    if (kind == QLatin1String("LogsModel"))
        return std::make_unique<LogsModel>();
    return std::make_unique<LogsModelNg>();
}

// A log model on an engine connected to a server with an older-format log
// store, declared as a document declares it: the
// test sets its properties, and complete() asks for the first page. The
// model tester watches it; it asks for more after every insertion, as a
// view would, only when asked to.
struct Fixture
{
    explicit Fixture(const QString &kind, bool testerFetchesMore = false)
        : model(makeModel(kind))
        , tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        tester.setUseFetchMore(testerFetchesMore);
    }

    // LogsModel is set to pages of five, LogsModelNg's are fixed.
    int pageSize() const { return logsModel() ? 5 : LogsModelNg::pageSize; }
    LogsModel *logsModel() const { return qobject_cast<LogsModel *>(model.get()); }
    LogsModelNg *graphModel() const { return qobject_cast<LogsModelNg *>(model.get()); }

    // LogsModelNg draws entries of the things it knows; LogsModel needs
    // none of them.
    bool start()
    {
        store.install(&session.server);
        if (!(graphModel() ? session.connectAndFetch() : session.connect()))
            return false;
        model->classBegin();
        model->setEngine(session.engine);
        if (LogsModel *logs = logsModel())
            logs->setFetchBlockSize(pageSize());
        return true;
    }

    // Starts with that many temperatures in the log, a minute apart from a
    // week ago on, and the first page of them.
    bool startPaging(int entries)
    {
        if (!start())
            return false;
        store.addEntries(temperatures(entries, aWeekAgo()));
        return complete();
    }

    // Ends the declaration and waits until the first page was handled.
    bool complete()
    {
        const int before = requestCount();
        model->componentComplete();
        return session.server.waitForRequests(method, before + 1) && waitUntilIdle();
    }

    // Asks for the next page and waits until it was handled.
    bool fetch()
    {
        const int before = requestCount();
        model->fetchMore(QModelIndex());
        return session.server.waitForRequests(method, before + 1) && waitUntilIdle();
    }

    // Asks for pages until the server has no more; false when that takes
    // more than a few.
    bool fetchAll()
    {
        for (int page = 0; page < 10; ++page) {
            if (!model->canFetchMore(QModelIndex()))
                return true;
            if (!fetch())
                return false;
        }
        return false;
    }

    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this]() { return !model->busy(); }, 10000);
    }

    // Logs the entries live and returns once the client has handled them.
    bool log(const QList<OlderEntry> &entries)
    {
        for (const OlderEntry &entry : entries)
            store.logEntry(entry);
        return session.sync();
    }

    int requestCount() const { return session.server.requestCount(method); }
    QVariantMap lastParams() const { return session.server.lastRequest(method).params; }
    qint64 lastOffset() const { return lastParams().value(QStringLiteral("offset")).toLongLong(); }

    // count temperatures of the thermostat, a minute apart from first on.
    QList<OlderEntry> temperatures(int count, qint64 first) const
    {
        QList<OlderEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.append(TestOlderLogStore::stateChange(thermostat.thingId, thermostat.temperature,
                                                          first + i * minute, 15.0 + (i % 20) * 0.5));
        return entries;
    }

    EngineFixture session;
    TestOlderLogStore store;
    TestOlderLogStore::Thermostat thermostat{session.server.home()};
    std::unique_ptr<PagedLogEntriesModel> model;
    QAbstractItemModelTester tester;
};

} // namespace OlderLogs

#endif // OLDERLOGSFIXTURE_H
