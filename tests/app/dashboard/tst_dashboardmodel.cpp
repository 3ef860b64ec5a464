#include "dashboard/dashboardfolderitem.h"
#include "dashboard/dashboardgraphitem.h"
#include "dashboard/dashboardmodel.h"
#include "dashboard/dashboardwebviewitem.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QUuid thingId = QUuid(QStringLiteral("{6f4a0c6e-4c2b-4a3e-9f1d-0a1b2c3d4e5f}"));
const QUuid stateTypeId = QUuid(QStringLiteral("{0d7ae4f1-2b8e-4c55-b6a1-9e3c0f1d2a3b}"));
const QUuid ruleId = QUuid(QStringLiteral("{c1a2b3d4-e5f6-4789-8abc-def012345678}"));
const QByteArray thingIdText = "6f4a0c6e-4c2b-4a3e-9f1d-0a1b2c3d4e5f";
const QByteArray stateTypeIdText = "0d7ae4f1-2b8e-4c55-b6a1-9e3c0f1d2a3b";
const QByteArray ruleIdText = "c1a2b3d4-e5f6-4789-8abc-def012345678";

using Builder = std::function<void(DashboardModel &)>;
} // namespace

Q_DECLARE_METATYPE(Builder)

class TestDashboardModel : public QObject
{
    Q_OBJECT

private slots:
    // The stored form, byte for byte: compact, keys in ascending order,
    // defaults left out.
    void writesTheStoredForm_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << Builder([](DashboardModel &) {}) << QByteArray("[]");
        QTest::newRow("thing") << Builder([](DashboardModel &m) { m.addThingItem(thingId); })
                               << "[{\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"}]";
        QTest::newRow("folder") << Builder([](DashboardModel &m) { m.addFolderItem(QStringLiteral("Up"), QStringLiteral("folder")); })
                                << QByteArray("[{\"icon\":\"folder\",\"model\":[],\"name\":\"Up\",\"type\":\"folder\"}]");
        QTest::newRow("graph, two columns") << Builder([](DashboardModel &m) { m.addGraphItem(thingId, stateTypeId); })
                                            << "[{\"columnSpan\":2,\"stateTypeId\":\"" + stateTypeIdText
                        + "\",\"thingId\":\"" + thingIdText + "\",\"type\":\"graph\"}]";
        QTest::newRow("scene") << Builder([](DashboardModel &m) { m.addSceneItem(ruleId); })
                               << "[{\"ruleId\":\"" + ruleIdText + "\",\"type\":\"scene\"}]";
        QTest::newRow("web, interactive left out")
                << Builder([](DashboardModel &m) { m.addWebViewItem(QUrl(QStringLiteral("https://example.com/a")), 1, 1, false); })
                << QByteArray("[{\"type\":\"webview\",\"url\":\"https://example.com/a\"}]");
        QTest::newRow("web, interactive, spans")
                << Builder([](DashboardModel &m) { m.addWebViewItem(QUrl(QStringLiteral("http://example.com")), 3, 2, true); })
                << QByteArray("[{\"columnSpan\":3,\"interactive\":true,\"rowSpan\":2,\"type\":\"webview\",\"url\":\"http://example.com\"}]");
        QTest::newRow("web without a scheme gets https")
                << Builder([](DashboardModel &m) { m.addWebViewItem(QUrl(QStringLiteral("example.com/weather")), 1, 1, false); })
                << QByteArray("[{\"type\":\"webview\",\"url\":\"https://example.com/weather\"}]");
        QTest::newRow("state") << Builder([](DashboardModel &m) { m.addStateItem(thingId, stateTypeId); })
                               << "[{\"stateTypeId\":\"" + stateTypeIdText + "\",\"thingId\":\"" + thingIdText
                        + "\",\"type\":\"state\"}]";
        QTest::newRow("sensor, one interface")
                << Builder([](DashboardModel &m) { m.addSensorItem(thingId, {QStringLiteral("temperaturesensor")}); })
                << "[{\"interfaces\":[\"temperaturesensor\"],\"thingId\":\"" + thingIdText + "\",\"type\":\"sensor\"}]";
        QTest::newRow("sensor, two interfaces")
                << Builder([](DashboardModel &m) {
                       m.addSensorItem(thingId, {QStringLiteral("temperaturesensor"), QStringLiteral("humiditysensor")});
                   })
                << "[{\"columnSpan\":2,\"interfaces\":[\"temperaturesensor\",\"humiditysensor\"],\"thingId\":\""
                        + thingIdText + "\",\"type\":\"sensor\"}]";
        QTest::newRow("nested folder") << Builder([](DashboardModel &m) {
            m.addFolderItem(QStringLiteral("Out"), QStringLiteral("star"));
            auto *outer = qobject_cast<DashboardFolderItem *>(m.get(0));
            outer->model()->addSceneItem(ruleId);
            outer->model()->addFolderItem(QStringLiteral("In"), QStringLiteral("folder"));
            qobject_cast<DashboardFolderItem *>(outer->model()->get(1))->model()->addThingItem(thingId);
        }) << "[{\"icon\":\"star\",\"model\":[{\"ruleId\":\"" + ruleIdText
                        + "\",\"type\":\"scene\"},{\"icon\":\"folder\",\"model\":[{\"thingId\":\"" + thingIdText
                        + "\",\"type\":\"thing\"}],\"name\":\"In\",\"type\":\"folder\"}],\"name\":\"Out\",\"type\":\"folder\"}]";
    }

    void writesTheStoredForm()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, json);
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        build(model);
        QCOMPARE(model.toJson(), json);

        // Read back, it writes the same text.
        DashboardModel copy;
        QAbstractItemModelTester copyTester(&copy);
        copy.loadFromJson(json);
        QCOMPARE(copy.toJson(), json);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("columnSpans");
        QTest::addColumn<QList<int>>("rowSpans");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("not an array") << QByteArray("{\"type\":\"thing\"}") << QStringList() << QList<int>()
                                      << QList<int>() << QByteArray();
        QTest::newRow("not JSON") << QByteArray("[{\"type\":") << QStringList() << QList<int>() << QList<int>()
                                  << QByteArray();
        QTest::newRow("unknown kind skipped")
                << QByteArray("[{\"type\":\"thing\"},{\"type\":\"clock\"},{\"type\":\"scene\"}]")
                << QStringList{QStringLiteral("thing"), QStringLiteral("scene")} << QList<int>{1, 1}
                << QList<int>{1, 1} << QByteArray("Dashboard item type \"clock\" is not implemented. Skipping...");
        QTest::newRow("entry without a type") << QByteArray("[{},{\"type\":\"thing\"}]")
                                              << QStringList{QStringLiteral("thing")} << QList<int>{1}
                                              << QList<int>{1}
                                              << QByteArray("Dashboard item type \"\" is not implemented. Skipping...");
        QTest::newRow("missing keys") << QByteArray("[{\"type\":\"folder\"},{\"type\":\"webview\"},{\"type\":\"sensor\"}]")
                                      << QStringList{QStringLiteral("folder"), QStringLiteral("webview"),
                                                     QStringLiteral("sensor")}
                                      << QList<int>{1, 1, 1} << QList<int>{1, 1, 1} << QByteArray();
        QTest::newRow("graph without a span has one column")
                << QByteArray("[{\"type\":\"graph\"}]") << QStringList{QStringLiteral("graph")} << QList<int>{1}
                << QList<int>{1} << QByteArray();
        QTest::newRow("spans of 0 and below read as 1")
                << QByteArray("[{\"type\":\"thing\",\"columnSpan\":0,\"rowSpan\":-3}]")
                << QStringList{QStringLiteral("thing")} << QList<int>{1} << QList<int>{1} << QByteArray();
        QTest::newRow("fractional spans round")
                << QByteArray("[{\"type\":\"thing\",\"columnSpan\":2.6,\"rowSpan\":1.4}]")
                << QStringList{QStringLiteral("thing")} << QList<int>{3} << QList<int>{1} << QByteArray();
    }

    void reads()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, columnSpans);
        QFETCH(QList<int>, rowSpans);
        QFETCH(QByteArray, warning);
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        model.addThingItem(thingId);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        model.loadFromJson(json);
        QCOMPARE(model.rowCount(), types.count());
        for (int row = 0; row < types.count(); ++row) {
            QCOMPARE(model.get(row)->type(), types.at(row));
            QCOMPARE(model.data(model.index(row), DashboardModel::RoleColumnSpan).toInt(), columnSpans.at(row));
            QCOMPARE(model.get(row)->rowSpan(), rowSpans.at(row));
        }
    }

    void missingKeysTakeTheirDefaults()
    {
        DashboardModel model;
        model.loadFromJson("[{\"type\":\"folder\"},{\"type\":\"webview\"},{\"type\":\"thing\",\"thingId\":\"{"
                           + thingIdText + "}\"}]");
        auto *folder = qobject_cast<DashboardFolderItem *>(model.get(0));
        QCOMPARE(folder->icon(), QStringLiteral("folder"));
        QCOMPARE(folder->name(), QString());
        auto *web = qobject_cast<DashboardWebViewItem *>(model.get(1));
        QVERIFY(web->url().isEmpty());
        QVERIFY(!web->interactive());
        QCOMPARE(model.get(2)->property("thingId").toUuid(), thingId);
    }

    void itsOwnTextChangesNothing()
    {
        DashboardModel model;
        model.addThingItem(thingId);
        model.addWebViewItem(QUrl(QStringLiteral("https://example.com")), 2, 1, true);
        DashboardItem *first = model.get(0);
        QSignalSpy resets(&model, &DashboardModel::modelReset);
        QSignalSpy changes(&model, &DashboardModel::changed);
        QSignalSpy counts(&model, &DashboardModel::countChanged);
        model.loadFromJson(model.toJson());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.get(0), first);

        DashboardModel empty;
        QSignalSpy emptyResets(&empty, &DashboardModel::modelReset);
        empty.loadFromJson("[]");
        QCOMPARE(emptyResets.count(), 0);
    }

    void addsAtAnIndexMovesAndRemoves()
    {
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy changes(&model, &DashboardModel::changed);
        QSignalSpy counts(&model, &DashboardModel::countChanged);
        model.addSceneItem(ruleId);
        model.addStateItem(thingId, stateTypeId);
        model.addGraphItem(thingId, stateTypeId);
        model.addThingItem(thingId, 0);
        model.addFolderItem(QStringLiteral("F"), QStringLiteral("folder"), 7);
        const auto types = [&model]() {
            QStringList list;
            for (int row = 0; row < model.rowCount(); ++row)
                list.append(model.get(row)->type());
            return list;
        };
        QCOMPARE(types(), QStringList({"thing", "scene", "state", "graph", "folder"}));
        QCOMPARE(counts.count(), 5);
        QCOMPARE(model.property("count").toInt(), 5);

        changes.clear();
        model.move(0, 3);
        QCOMPARE(types(), QStringList({"scene", "state", "graph", "thing", "folder"}));
        model.move(4, 0);
        QCOMPARE(types(), QStringList({"folder", "scene", "state", "graph", "thing"}));
        QCOMPARE(changes.count(), 2);
        model.move(1, 1);
        model.move(0, 5);
        model.move(-1, 0);
        QCOMPARE(changes.count(), 2);

        counts.clear();
        const QPointer<DashboardItem> removed = model.get(1);
        model.removeItem(1);
        model.removeItem(9);
        QCOMPARE(types(), QStringList({"folder", "state", "graph", "thing"}));
        QCOMPARE(counts.count(), 1);
        QVERIFY(!model.get(4));
        QVERIFY(!model.get(-1));
        // Released once the event loop runs, not while the interface may
        // still hold it.
        QVERIFY(removed);
        QTRY_VERIFY(!removed);
    }

    void aSpanChangeIsAnnouncedForItsRow()
    {
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        model.addThingItem(thingId);
        model.addSceneItem(ruleId);
        QSignalSpy dataChanges(&model, &DashboardModel::dataChanged);
        QSignalSpy changes(&model, &DashboardModel::changed);
        model.get(1)->setRowSpan(2);
        model.get(1)->setRowSpan(2);
        QCOMPARE(dataChanges.count(), 1);
        QCOMPARE(dataChanges.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanges.at(0).at(2).value<QList<int>>(), QList<int>{DashboardModel::RoleRowSpan});
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.data(model.index(1), DashboardModel::RoleRowSpan).toInt(), 2);
    }

    void aFoldersSaveReachesTheOuterModel()
    {
        DashboardModel model;
        model.loadFromJson("[{\"type\":\"folder\",\"name\":\"A\",\"model\":[{\"type\":\"thing\"},"
                           "{\"type\":\"folder\",\"model\":[]}]}]");
        model.addFolderItem(QStringLiteral("B"), QStringLiteral("folder"));
        QSignalSpy saves(&model, &DashboardModel::save);
        QSignalSpy changes(&model, &DashboardModel::changed);

        auto *loaded = qobject_cast<DashboardFolderItem *>(model.get(0));
        QCOMPARE(loaded->model()->rowCount(), 2);
        auto *inner = qobject_cast<DashboardFolderItem *>(loaded->model()->get(1));
        emit inner->model()->save();
        QCOMPARE(saves.count(), 1);
        emit qobject_cast<DashboardFolderItem *>(model.get(1))->model()->save();
        QCOMPARE(saves.count(), 2);

        // A change inside a folder is a change of the whole dashboard.
        inner->model()->addSceneItem(ruleId);
        QCOMPARE(changes.count(), 1);
    }

    void aWebTileOpensOnlyWebPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://example.com/x" << true;
        QTest::newRow("http") << "http://192.168.1.5:8080/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("qrc") << "qrc:/ui/Zintu.qml" << false;
        QTest::newRow("empty") << "" << false;
    }

    void aWebTileOpensOnlyWebPages()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        DashboardModel model;
        const QByteArray json = "[{\"type\":\"webview\",\"url\":\"" + url.toUtf8() + "\"}]";
        model.loadFromJson(json);
        auto *web = qobject_cast<DashboardWebViewItem *>(model.get(0));
        QCOMPARE(web->openable(), openable);
        // Kept as loaded, so that storing does not alter it.
        QCOMPARE(model.toJson(), url.isEmpty() ? QByteArray("[{\"type\":\"webview\",\"url\":\"\"}]") : json);
    }

    // A tile from the stored dashboard loads only once its address was
    // allowed on this device, as one the user added does at once; every
    // tile of that address learns it, also after a new start.
    void aWebTileLoadsOnlyAnAddressTheUserAllowed()
    {
        DashboardModel model;
        model.loadFromJson("[{\"type\":\"webview\",\"url\":\"http://127.0.0.1:8123/asked\"},"
                           "{\"type\":\"webview\",\"url\":\"http://127.0.0.1:8123/asked\"},"
                           "{\"type\":\"webview\",\"url\":\"https://example.com/asked\"}]");
        auto *first = qobject_cast<DashboardWebViewItem *>(model.get(0));
        auto *second = qobject_cast<DashboardWebViewItem *>(model.get(1));
        auto *other = qobject_cast<DashboardWebViewItem *>(model.get(2));
        QVERIFY(!first->allowed());
        QVERIFY(!other->allowed());
        QSignalSpy learnt(second, &DashboardWebViewItem::allowedChanged);

        first->allow();
        QVERIFY(first->allowed());
        QVERIFY(second->allowed());
        QCOMPARE(learnt.count(), 1);
        QVERIFY(!other->allowed());
        // Storing the dashboard again keeps it as the server has it.
        QVERIFY(!model.toJson().contains("allowed"));

        model.addWebViewItem(QUrl(QStringLiteral("example.com/asked")), 1, 1, false);
        QVERIFY(other->allowed());

        DashboardModel later;
        later.loadFromJson("[{\"type\":\"webview\",\"url\":\"http://127.0.0.1:8123/asked\"},"
                           "{\"type\":\"webview\",\"url\":\"file:///etc/passwd\"}]");
        QVERIFY(qobject_cast<DashboardWebViewItem *>(later.get(0))->allowed());
        // An address that is no web page is never allowed.
        qobject_cast<DashboardWebViewItem *>(later.get(1))->allow();
        QVERIFY(!qobject_cast<DashboardWebViewItem *>(later.get(1))->allowed());
    }

    // A tile's page goes on only to addresses the user allowed: its own in
    // every form the web view writes it, no other page, host or port.
    void aWebTilesPageGoesOnlyWhereTheUserAllowed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("its own") << "http://127.0.0.1:8124/page" << true;
        QTest::newRow("with a fragment") << "http://127.0.0.1:8124/page#top" << true;
        QTest::newRow("its own port named") << "http://router.example.org:80/" << true;
        QTest::newRow("with a slash for the path") << "http://router.example.org/" << true;
        QTest::newRow("another page of its host") << "http://127.0.0.1:8124/router-admin" << false;
        QTest::newRow("another port") << "http://127.0.0.1:8125/page" << false;
        QTest::newRow("another host") << "http://localhost:8124/page" << false;
        QTest::newRow("encrypted") << "https://127.0.0.1:8124/page" << false;
        QTest::newRow("no web page") << "file:///etc/passwd" << false;
    }

    void aWebTilesPageGoesOnlyWhereTheUserAllowed()
    {
        QFETCH(QString, address);
        QFETCH(bool, admitted);
        DashboardModel model;
        model.loadFromJson("[{\"type\":\"webview\",\"url\":\"http://127.0.0.1:8124/page\"},"
                           "{\"type\":\"webview\",\"url\":\"http://router.example.org\"}]");
        auto *tile = qobject_cast<DashboardWebViewItem *>(model.get(0));
        tile->allow();
        qobject_cast<DashboardWebViewItem *>(model.get(1))->allow();
        QCOMPARE(tile->admits(QUrl(address)), admitted);
        if (admitted)
            return;
        // Allowed once the user tapped the tile that names it.
        tile->allowAddress(QUrl(address));
        QCOMPARE(tile->admits(QUrl(address)), QUrl(address).scheme().startsWith(QLatin1String("http")));
    }

    void deeplyNestedFoldersStopLoading()
    {
        QByteArray json = "[]";
        for (int depth = 0; depth < 40; ++depth)
            json = "[{\"type\":\"folder\",\"model\":" + json + "}]";
        DashboardModel model;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nested too deep"));
        model.loadFromJson(json);
        int depth = 0;
        for (DashboardModel *level = &model; level->rowCount() > 0; ++depth)
            level = qobject_cast<DashboardFolderItem *>(level->get(0))->model();
        QCOMPARE(depth, 17);
    }
};

QTEST_GUILESS_MAIN(TestDashboardModel)

#include "tst_dashboardmodel.moc"
