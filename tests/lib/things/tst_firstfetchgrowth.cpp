// The first fetch takes in its thing classes and its things, a slice at a
// time, in processor time that grows with their number and not with its
// square: the whole intake, from the classes' reply to the fetch's end, is
// timed for a home at the budget of things and for one of a twentieth of
// it, in the same run. A walk through the entries taken so far for each new
// one costs little at a few thousand entries, where each entry's own
// reading costs most, but it is twenty times as much per entry at twenty
// times the entries.
// The entries are bare (an id, a class, a name), so that such a walk is
// most of the large intake and stands out of the noise of a busy machine.

#include "engine/engine.h"
#include "things/thing.h"
#include "things/thingclasses.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include "enginefixture.h"
#include "growthratio.h"
#include "testbounds.h"

#include <QAbstractItemModelTester>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The most a thing of the large home may cost, in processor time, over one
// of the home of a twentieth of it (after what any fetch costs whatever its
// size). A linear intake comes out at about one, and up to about two where
// the larger tables outgrow the caches beside other busy processes.
constexpr double MostGrowth = 3;
// A fetch of the large home, idle; each wait allows the shared room beside
// other work.
constexpr int LargeFetchIdleMs = 10000;

QUuid numbered(ushort kind, int position)
{
    return QUuid(uint(position), kind, 0x4000, 0x80, 0, 0, 0, uchar(kind), uchar(position >> 16),
                 uchar(position >> 8), uchar(position));
}

constexpr ushort ClassKind = 1;
constexpr ushort ThingKind = 2;
constexpr ushort VendorKind = 3;

// The home of a fetch: things things of classes classes, the thing i of
// the class i % classes.
struct Home
{
    int classes = 0;
    int things = 0;
};

QByteArray classesText(int classes)
{
    QVariantList list;
    list.reserve(classes);
    for (int i = 0; i < classes; ++i) {
        QVariantMap thingClass{{"id", numbered(ClassKind, i).toString()},
                               {"name", QStringLiteral("class%1").arg(i)},
                               {"displayName", QStringLiteral("Class %1").arg(i)},
                               {"vendorId", numbered(VendorKind, 0).toString()},
                               {"interfaces", QStringList()},
                               {"createMethods", QStringList{"CreateMethodUser"}},
                               {"setupMethod", "SetupMethodJustAdd"}};
        for (const char *types : {"paramTypes", "settingsTypes", "stateTypes", "eventTypes", "actionTypes"})
            thingClass.insert(types, QVariantList());
        list.append(thingClass);
    }
    return QJsonDocument::fromVariant(QVariantMap{{"thingClasses", list}}).toJson(QJsonDocument::Compact);
}

QByteArray thingsText(const Home &home)
{
    QVariantList list;
    list.reserve(home.things);
    for (int i = 0; i < home.things; ++i) {
        list.append(QVariantMap{{"id", numbered(ThingKind, i).toString()},
                                {"thingClassId", numbered(ClassKind, i % home.classes).toString()},
                                {"name", QStringLiteral("Thing %1").arg(i)},
                                {"setupStatus", "ThingSetupStatusComplete"},
                                {"params", QVariantList()},
                                {"states", QVariantList()}});
    }
    return QJsonDocument::fromVariant(QVariantMap{{"things", list}}).toJson(QJsonDocument::Compact);
}

// The replies' text is made once per size, before any clock starts: every
// run of a size is served the same bytes.
struct Replies
{
    QByteArray classes;
    QByteArray things;
};

const Replies &repliesOf(const Home &home)
{
    static QHash<int, Replies> made;
    auto replies = made.find(home.things);
    if (replies == made.end())
        replies = made.insert(home.things, {classesText(home.classes), thingsText(home)});
    return *replies;
}

// The processor time of one first fetch of the home on a fresh server and
// engine, from the classes' reply on until the fetch has ended; -1 once it
// has recorded a failure.
qint64 fetch(const Home &home)
{
    const Replies &replies = repliesOf(home);
    EngineFixture fixture;
    fixture.server.setReply(QStringLiteral("Integrations.GetThings"),
                            TestServerReply::successWithParamsText(replies.things));
    const QString classesMethod = QStringLiteral("Integrations.GetThingClasses");
    fixture.server.holdBack(classesMethod);
    fixture.connectTo();
    if (!fixture.server.waitForRequest(classesMethod, TestBounds::sessionStarts())) {
        QTest::qFail("The thing classes were not asked for", __FILE__, __LINE__);
        return -1;
    }
    ThingManager *manager = fixture.thingManager();
    const TestServerRequest held = fixture.server.heldRequests().constLast();

    CpuClock clock;
    fixture.server.reply(held, TestServerReply::successWithParamsText(replies.classes));
    bool ended = !manager->fetchingData();
    if (!ended) {
        QEventLoop loop;
        QTimer::singleShot(TestBounds::allowing(LargeFetchIdleMs), &loop, &QEventLoop::quit);
        QObject::connect(manager, &ThingManager::fetchingDataChanged, &loop, [&]() {
            if (!manager->fetchingData()) {
                ended = true;
                loop.quit();
            }
        });
        loop.exec();
    }
    const qint64 nanoseconds = clock.nsecsElapsed();

    [&]() {
        QVERIFY2(ended, qPrintable(QStringLiteral("A first fetch of %1 things did not end within %2 s")
                                           .arg(home.things)
                                           .arg(TestBounds::allowing(LargeFetchIdleMs) / 1000)));
        const QAbstractItemModelTester thingsTester(manager->things(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModelTester classesTester(manager->thingClasses(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(manager->thingClasses()->rowCount(), home.classes);
        QCOMPARE(manager->things()->rowCount(), home.things);
        const Thing *last = manager->things()->getThing(numbered(ThingKind, home.things - 1));
        QVERIFY(last);
        QCOMPARE(last, manager->things()->get(home.things - 1));
        QCOMPARE(last->thingClassId(), numbered(ClassKind, (home.things - 1) % home.classes));
    }();
    return QTest::currentTestFailed() ? -1 : nanoseconds;
}

} // namespace

class TestFirstFetchGrowth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What the program logs of each reply would be timed too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
    }

    void eachThingAndClassCostsAboutTheSameAtTheBudget()
    {
        const int things = int(ThingManager::ThingBudget.most);
        const int classes = int(ThingManager::ThingClassBudget.most);
        const Home large{classes, things};
        const Home small{classes / 20, things / 20};
        const Home few{classes / 200, things / 200};
        verifyGrowthBetweenTwoSizes(small.things, large.things, MostGrowth, [&](int count) {
            if (count == large.things)
                return fetch(large);
            return count == small.things ? fetch(small) : fetch(few);
        });
    }
};

QTEST_MAIN(TestFirstFetchGrowth)

#include "tst_firstfetchgrowth.moc"
