// The dashboard model against the test server's app data, kept there as the
// dashboard page keeps it: what the model says while the stored dashboard
// is on its way, once it is in, and when its load failed.

#include "appdata/appdata.h"
#include "dashboard/dashboardmodel.h"
#include "registration/coreregistration.h"

#include "enginefixture.h"
#include "testappdatastore.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {
const QString group = QStringLiteral("dashboard-1");
const QString key = QStringLiteral("dashboardConfig");
const QString oneTile = QStringLiteral("[{\"type\":\"webview\",\"url\":\"https://example.com/weather\"}]");
const QString noTiles = QStringLiteral("No tiles yet.");
const QString loadingText = QStringLiteral("Loading the dashboard…");
} // namespace

Q_DECLARE_METATYPE(TestAppDataStore::LoadBehaviour)

// The dashboard page's pair against a server connected anew: the app data
// declared in a document, which hands the model what it loads, and the
// model following that load.
struct Dashboard
{
    Dashboard()
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        store.install(&fixture.server);
    }

    // Connects, then declares the app data, which loads at once.
    bool open()
    {
        if (!fixture.connect())
            return false;
        qml.rootContext()->setContextProperty(QStringLiteral("testEngine"), fixture.engine);
        qml.rootContext()->setContextProperty(QStringLiteral("dashboard"), &model);
        QQmlComponent component(&qml);
        component.setData("import QtQml\nimport Zintu 1.0\nAppData { engine: testEngine; group: \"" + group.toUtf8()
                                  + "\"\nproperty string dashboardConfig: \"\"\n"
                                    "onDashboardConfigChanged: dashboard.loadFromJson(dashboardConfig) }",
                          QUrl());
        appData.reset(qobject_cast<AppData *>(component.create()));
        if (!appData) {
            qWarning() << component.errors();
            return false;
        }
        model.setStore(appData.get());
        return true;
    }

    EngineFixture fixture;
    TestAppDataStore store;
    DashboardModel model;
    QAbstractItemModelTester tester;
    QQmlEngine qml;
    std::unique_ptr<AppData> appData;
};

class TestDashboardLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
    }

    // Until the server answers, an empty model claims no empty dashboard.
    void itSaysItIsLoadingUntilTheAnswerIsIn()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        dashboard.store.setValue(group, key, QStringLiteral("[]"));
        dashboard.store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        QVERIFY(dashboard.open());
        QTRY_COMPARE(dashboard.store.heldLoadCount(), 1);
        QVERIFY(model.loading());
        QVERIFY(!model.loaded());
        QCOMPARE(model.statusText(), loadingText);

        QSignalSpy loadState(&model, &DashboardModel::loadStateChanged);
        QSignalSpy status(&model, &DashboardModel::statusTextChanged);
        dashboard.store.releaseHeldLoads();
        QVERIFY(loadState.wait(10000));
        QVERIFY(!model.loading());
        QVERIFY(model.loaded());
        QCOMPARE(model.statusText(), noTiles);
        QVERIFY(status.count() >= 1);
    }

    void itSaysWhatTheLoadBrought_data()
    {
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("status");

        using Load = TestAppDataStore::LoadBehaviour;
        QTest::newRow("tiles") << Load::Answer << QVariant(oneTile) << true << 1 << QString();
        QTest::newRow("no tiles") << Load::Answer << QVariant(QStringLiteral("[]")) << true << 0 << noTiles;
        QTest::newRow("nothing kept yet") << Load::Answer << QVariant() << true << 0 << noTiles;
        QTest::newRow("refused") << Load::Fail << QVariant(oneTile) << false << 0
                                 << QStringLiteral("The dashboard could not be loaded, so changes stay on this device. "
                                                   "The server said: AppData backend unavailable");
        QTest::newRow("lost with the link")
                << Load::CloseLink << QVariant(oneTile) << false << 0
                << QStringLiteral("The connection was lost before the dashboard was loaded, so changes stay on this "
                                  "device.");
    }

    void itSaysWhatTheLoadBrought()
    {
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(QVariant, stored);
        QFETCH(bool, loaded);
        QFETCH(int, tiles);
        QFETCH(QString, status);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        if (stored.isValid())
            dashboard.store.setValue(group, key, stored);
        dashboard.store.setLoadBehaviour(behaviour);
        if (behaviour == TestAppDataStore::LoadBehaviour::Fail)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Loading app data .* failed")));
        QVERIFY(dashboard.open());
        QVERIFY(model.loading());
        QTRY_VERIFY(!model.loading());
        QCOMPARE(model.loaded(), loaded);
        QCOMPARE(model.rowCount(), tiles);
        QCOMPARE(model.statusText(), status);
    }

    // A folder's model holds what came with its dashboard.
    void aModelWithoutAStoreCountsAsLoaded()
    {
        DashboardModel folder;
        QVERIFY(folder.loaded());
        QVERIFY(!folder.loading());
        QCOMPARE(folder.statusText(), noTiles);
        QSignalSpy status(&folder, &DashboardModel::statusTextChanged);
        folder.addSceneItem(QUuid::createUuid());
        QCOMPARE(status.count(), 1);
        QCOMPARE(folder.statusText(), QString());
    }

    // The page lets go of the engine while the link is down: what the
    // server keeps is unknown again until the next load.
    void withoutAnEngineTheDashboardWaitsForItsLoad()
    {
        Dashboard dashboard;
        dashboard.store.setValue(group, key, QStringLiteral("[]"));
        QVERIFY(dashboard.open());
        QTRY_VERIFY(dashboard.model.loaded());
        dashboard.appData->setEngine(nullptr);
        QVERIFY(dashboard.model.loading());
        QCOMPARE(dashboard.model.statusText(), loadingText);
    }
};

QTEST_MAIN(TestDashboardLoading)

#include "tst_dashboardloading.moc"
