/*
 * Checks a dashboard tile model and the reader of its JSON text against each other: tiles added
 * must be written in the stored form, and a text the model writes must be read back whole. Many
 * tests build a text with the helpers in the unnamed namespace, load it into a DashboardModel and
 * compare row counts, tile fields or the text written again. A slot whose name ends in _data fills
 * the table for the test of the same name, which then runs once for each row with models of its
 * own. Expected warnings are announced before the load that brings them. Web addresses once
 * allowed stay known to models made later in the same process, so tests that begin with an address
 * not yet allowed need one that no earlier test has allowed.
 */
#include "dashboard/dashboardfolderitem.h"
#include "dashboard/dashboardgraphitem.h"
#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardmodel.h"
#include "dashboard/dashboardwebviewitem.h"

#include "growthratio.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Each id stands here twice: as a QUuid for the calls that add tiles, and below as the text
// without braces that the model writes. Both forms must name the same uuid, since tiles are made
// from the one and expected texts are put together from the other.
const QUuid thingId = QUuid(QStringLiteral("{6f4a0c6e-4c2b-4a3e-9f1d-0a1b2c3d4e5f}"));
const QUuid stateTypeId = QUuid(QStringLiteral("{0d7ae4f1-2b8e-4c55-b6a1-9e3c0f1d2a3b}"));
const QUuid ruleId = QUuid(QStringLiteral("{c1a2b3d4-e5f6-4789-8abc-def012345678}"));
const QByteArray thingIdText = "6f4a0c6e-4c2b-4a3e-9f1d-0a1b2c3d4e5f";
const QByteArray stateTypeIdText = "0d7ae4f1-2b8e-4c55-b6a1-9e3c0f1d2a3b";
const QByteArray ruleIdText = "c1a2b3d4-e5f6-4789-8abc-def012345678";

using Builder = std::function<void(DashboardModel &)>;

// A thing tile with further fields, or with them in place of its id.
QByteArray thing(const QByteArray &fields = {})
{
    QByteArray tile = "{" + fields;
    // The key is looked for in the raw text, so a row can put a number or the null uuid where the
    // good id would stand. Without this check the object would hold "thingId" twice.
    if (!fields.contains("thingId"))
        tile += (fields.isEmpty() ? "" : ",") + QByteArray("\"thingId\":\"") + thingIdText + "\"";
    return tile + ",\"type\":\"thing\"}";
}

// Joins finished JSON values without checking them, so a row can also pass entries that are no
// objects, such as 1. No tiles at all give "[]".
QByteArray list(const QList<QByteArray> &tiles)
{
    QByteArrayList entries(tiles.cbegin(), tiles.cend());
    return "[" + entries.join(',') + "]";
}

// The copies share their ids. That is fine for the counting tests, because the model takes the
// same thing or rule more than once and counts each tile.
QByteArray many(int count, const QByteArray &tile)
{
    return list(QList<QByteArray>(count, tile));
}

// Writes "name" before "model", which is not the ascending order of the stored form. A text made
// here, or by the helpers built on it, can be loaded and counted, but comparing it byte for byte
// with toJson() would fail.
QByteArray folder(const QByteArray &model, const QByteArray &fields = "\"icon\":\"folder\",\"name\":\"f\"")
{
    return "{" + fields + ",\"model\":" + model + ",\"type\":\"folder\"}";
}

// Folders of that many tiles each, then the tiles given.
QByteArray folders(int count, int tilesEach, const QList<QByteArray> &after = {})
{
    // The folders count as tiles too: folders(5, 199) gives 5 + 5 * 199 = 1000 tiles in all, with
    // just 5 of them in the outer grid.
    QList<QByteArray> tiles(count, folder(many(tilesEach, thing())));
    tiles.append(after);
    return list(tiles);
}

// With its keys in ascending order this is the text the model writes for such a tile, 64 bytes
// long. The byte bound test takes its size as the exact cost of adding a scene.
const QByteArray scene = "{\"ruleId\":\"" + ruleIdText + "\",\"type\":\"scene\"}";

// Folders within folders, that many, the innermost holding those tiles.
QByteArray chain(int depth, const QByteArray &innermost = "[]")
{
    QByteArray json = innermost;
    // Built from the inside out: each round wraps the text so far in a folder and that folder in a
    // list. A depth of 0 returns the innermost text unchanged, and chain(2) is a list with a
    // folder that holds one empty folder.
    for (int level = 0; level < depth; ++level)
        json = list({folder(json)});
    return json;
}

// A sensor tile whose one interface fills it to that many bytes, as the
// model writes it.
QByteArray sensorOfSize(qsizetype bytes)
{
    // The fixed text around the filler is 84 bytes: 16 before it and 68 after, 36 of these for the
    // id. The size asked for must be no less than that, or the filler's length would be negative.
    // The letter used needs no escape in JSON, so one letter is one byte.
    const QByteArray head = "{\"interfaces\":[\"";
    const QByteArray tail = "\"],\"thingId\":\"" + thingIdText + "\",\"type\":\"sensor\"}";
    return head + QByteArray(bytes - head.size() - tail.size(), 'a') + tail;
}

// The grid of a folder that many folders deep in the model: the model's
// own for none.
DashboardModel *gridAt(DashboardModel &model, int depth)
{
    // Goes down through the first tile of each grid, so the folders to follow must stand in row 0.
    // Where that tile is missing or no folder, the walk ends with null instead of a grid further
    // out.
    DashboardModel *grid = &model;
    for (int level = 0; grid && level < depth; ++level) {
        auto *folder = qobject_cast<DashboardFolderItem *>(grid->get(0));
        grid = folder ? folder->model() : nullptr;
    }
    return grid;
}

// The refusals are compared word for word, numbers included. A change to the wording or to a bound
// in the model has to be made here as well.
const QString depthRefusal = QStringLiteral("Folders nest at most 16 deep, so no folder can be added in this one. Add "
                                            "the folder further out.");
const QString deeperRefusal = QStringLiteral("Folders hold tiles at most 16 deep, and this folder lies deeper. Add the "
                                             "tile in a folder further out.");
const QString bytesRefusal = QStringLiteral("With this tile the dashboard would take more than 1 MiB, the most it can "
                                            "hold. Remove a tile, or give this one a shorter name or address.");
} // namespace

// Test tables keep their values by meta type, and this declares one for the function type so that
// it can be a column. It stands outside the unnamed namespace because the macro specialises a Qt
// template, which C++ does not allow in there.
Q_DECLARE_METATYPE(Builder)

class TestDashboardModel : public QObject
{
    Q_OBJECT

private slots:
    // The stored form, byte for byte: compact, keys in ascending order,
    // defaults left out.
    void writesTheStoredForm_data()
    {
        // The column holds functions instead of finished models, so each row's calls run on a
        // model that the test has already put under the tester.
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << Builder([](DashboardModel &) {}) << QByteArray("[]");
        QTest::newRow("thing") << Builder([](DashboardModel &m) { m.addThingItem(thingId); })
                               << "[{\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"}]";
        QTest::newRow("folder") << Builder([](DashboardModel &m) { m.addFolderItem(QStringLiteral("Up"), QStringLiteral("folder")); })
                                << QByteArray("[{\"icon\":\"folder\",\"model\":[],\"name\":\"Up\",\"type\":\"folder\"}]");
        // A graph that is added starts two columns wide, which differs from the default of 1 and
        // is therefore written. The width comes from adding, not from the kind: a stored graph
        // without a span is read with one column.
        QTest::newRow("graph, two columns") << Builder([](DashboardModel &m) { m.addGraphItem(thingId, stateTypeId); })
                                            << "[{\"columnSpan\":2,\"stateTypeId\":\"" + stateTypeIdText
                        + "\",\"thingId\":\"" + thingIdText + "\",\"type\":\"graph\"}]";
        QTest::newRow("scene") << Builder([](DashboardModel &m) { m.addSceneItem(ruleId); })
                               << "[{\"ruleId\":\"" + ruleIdText + "\",\"type\":\"scene\"}]";
        QTest::newRow("web, interactive left out")
                << Builder([](DashboardModel &m) { m.addWebViewItem(QUrl(QStringLiteral("https://example.com/a")), 1, 1, false); })
                << QByteArray("[{\"type\":\"webview\",\"url\":\"https://example.com/a\"}]");
        // The spans are passed as columns first, then rows. An address that names its scheme keeps
        // it, so http is not turned into https here.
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
        // The width follows the number of interfaces: one leaves the span at 1, which is not
        // written, and two make it 2. The interfaces keep the order in which they were passed,
        // unlike the keys.
        QTest::newRow("sensor, two interfaces")
                << Builder([](DashboardModel &m) {
                       m.addSensorItem(thingId, {QStringLiteral("temperaturesensor"), QStringLiteral("humiditysensor")});
                   })
                << "[{\"columnSpan\":2,\"interfaces\":[\"temperaturesensor\",\"humiditysensor\"],\"thingId\":\""
                        + thingIdText + "\",\"type\":\"sensor\"}]";
        // Fills the folders after they have joined their outer grid, so the text must be made from
        // the folders' live models and not from what they held when added. The inner folder is in
        // row 1 because the scene was added first.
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
        // The tester listens to the model's signals and fails the test when they break the rules
        // for item models, such as rows inserted without notice. It is attached before the tiles
        // are added so that it sees those steps too.
        QAbstractItemModelTester tester(&model);
        build(model);
        QCOMPARE(model.toJson(), json);

        // Read back, it writes the same text.
        DashboardModel copy;
        QAbstractItemModelTester copyTester(&copy);
        // The second half needs no build function: the expected text alone must be enough to
        // restore the tiles. A field that is written but not read, or read into another default,
        // shows up here.
        copy.loadFromJson(json);
        QCOMPARE(copy.toJson(), json);
    }

    // The two span lists run parallel to the types, one value for each tile that remains. The
    // warning is a regular expression, not plain text; where it is empty, the test sets no
    // expectation about messages.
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
                << "[{\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"},{\"type\":\"clock\"},{\"ruleId\":\""
                        + ruleIdText + "\",\"type\":\"scene\"}]"
                << QStringList{QStringLiteral("thing"), QStringLiteral("scene")} << QList<int>{1, 1}
                << QList<int>{1, 1} << QByteArray("Dashboard item type \"clock\" is not implemented. Skipping...");
        // A missing type is read as an empty one and takes the same path as an unknown kind. The
        // entries after it are still read.
        QTest::newRow("entry without a type") << "[{},{\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"}]"
                                              << QStringList{QStringLiteral("thing")} << QList<int>{1}
                                              << QList<int>{1}
                                              << QByteArray("Dashboard item type \"\" is not implemented. Skipping...");
        // Names and addresses have defaults; ids have none.
        QTest::newRow("missing keys") << "[{\"type\":\"folder\"},{\"type\":\"webview\"},{\"type\":\"sensor\"},{\"thingId\":\""
                                                 + thingIdText + "\",\"type\":\"sensor\"}]"
                                      << QStringList{QStringLiteral("folder"), QStringLiteral("webview"),
                                                     QStringLiteral("sensor")}
                                      << QList<int>{1, 1, 1} << QList<int>{1, 1, 1}
                                      << QByteArray("^Leaving out 1 tiles .*entry 2 at depth 0: \"thingId\" is no uuid");
        // The reader falls back to 1 for each kind alike and does not know the width that adding
        // would choose. This keeps a stored graph that was made narrow from growing when it is
        // loaded.
        QTest::newRow("graph without a span has one column")
                << "[{\"stateTypeId\":\"" + stateTypeIdText + "\",\"thingId\":\"" + thingIdText + "\",\"type\":\"graph\"}]"
                << QStringList{QStringLiteral("graph")} << QList<int>{1} << QList<int>{1} << QByteArray();
        // A span out of range costs the whole tile; it is not moved to the nearest allowed value,
        // as happens when a span is set on the model. The scene behind it is kept and moves up to
        // row 0.
        QTest::newRow("spans of 0 and below leave the tile out")
                << "[{\"columnSpan\":0,\"rowSpan\":-3,\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"},{\"ruleId\":\""
                        + ruleIdText + "\",\"type\":\"scene\"}]"
                << QStringList{QStringLiteral("scene")} << QList<int>{1} << QList<int>{1}
                << QByteArray("^Leaving out 1 tiles");
        QTest::newRow("fractional spans leave the tile out")
                << "[{\"columnSpan\":2.6,\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"}]"
                << QStringList() << QList<int>() << QList<int>() << QByteArray("^Leaving out 1 tiles");
        // 6 is the largest span the reader takes, in both directions. The next value, 7, is among
        // the rows for readsWithinTheBounds that leave the tile out.
        QTest::newRow("spans at the bounds")
                << "[{\"columnSpan\":6,\"rowSpan\":6,\"thingId\":\"" + thingIdText + "\",\"type\":\"thing\"}]"
                << QStringList{QStringLiteral("thing")} << QList<int>{6} << QList<int>{6} << QByteArray();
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
        // Gives the model a tile to lose. Rows that expect nothing thereby prove that a text which
        // cannot be read empties the model, and the others that loading replaces the old tiles and
        // does not add to them.
        model.addThingItem(thingId);
        // An announced message that does not arrive fails the test, so this checks the warning as
        // well as keeping it out of the log. It has to stand before the load.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromUtf8(warning)));
        model.loadFromJson(json);
        QCOMPARE(model.rowCount(), types.count());
        for (int row = 0; row < types.count(); ++row) {
            QCOMPARE(model.get(row)->type(), types.at(row));
            // The column span is read through the model's role and the row span from the item
            // itself, so both ways to a tile's fields are covered.
            QCOMPARE(model.data(model.index(row), DashboardModel::RoleColumnSpan).toInt(), columnSpans.at(row));
            QCOMPARE(model.get(row)->rowSpan(), rowSpans.at(row));
        }
    }

    void missingKeysTakeTheirDefaults()
    {
        DashboardModel model;
        // The thing's id is written in braces here, the other form the reader accepts, and must
        // come out as the same uuid.
        model.loadFromJson("[{\"type\":\"folder\"},{\"type\":\"webview\"},{\"type\":\"thing\",\"thingId\":\"{"
                           + thingIdText + "}\"}]");
        auto *folder = qobject_cast<DashboardFolderItem *>(model.get(0));
        QCOMPARE(folder->icon(), QStringLiteral("folder"));
        QCOMPARE(folder->name(), QString());
        auto *web = qobject_cast<DashboardWebViewItem *>(model.get(1));
        QVERIFY(web->url().isEmpty());
        QVERIFY(!web->interactive());
        // Read by property name, which works on the base class and needs no header for the thing
        // tile.
        QCOMPARE(model.get(2)->property("thingId").toUuid(), thingId);
    }

    // Loading a text equal to what the model would write must leave it alone. If the tiles were
    // rebuilt, the model would reset and pointers to its items would no longer hold, although
    // nothing had changed.
    void itsOwnTextChangesNothing()
    {
        DashboardModel model;
        model.addThingItem(thingId);
        model.addWebViewItem(QUrl(QStringLiteral("https://example.com")), 2, 1, true);
        DashboardItem *first = model.get(0);
        // The spies are made after the two adds, whose signals would otherwise be counted.
        QSignalSpy resets(&model, &DashboardModel::modelReset);
        QSignalSpy changes(&model, &DashboardModel::changed);
        QSignalSpy counts(&model, &DashboardModel::countChanged);
        model.loadFromJson(model.toJson());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(counts.count(), 0);
        // The same pointer shows that the item was kept and not replaced by an equal one, which
        // the signal counts alone would not prove.
        QCOMPARE(model.get(0), first);

        // An empty model writes "[]", so this text is its own as well and must not cause a reset.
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
        // Index 0 puts the thing in front of the three tiles already there. Index 7 below lies
        // past the end of a grid of four, and the folder is appended instead of being refused.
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
        // The second number is the row where the tile ends up, not the row it is put in front of:
        // thing goes from 0 to 3 and has scene, state and graph before it. The row moves of
        // QAbstractItemModel count the other way when moving down, so the two must not be mixed
        // up.
        model.move(0, 3);
        QCOMPARE(types(), QStringList({"scene", "state", "graph", "thing", "folder"}));
        model.move(4, 0);
        QCOMPARE(types(), QStringList({"folder", "scene", "state", "graph", "thing"}));
        QCOMPARE(changes.count(), 2);
        // A move to the same row, to row 5 of a grid whose last row is 4, or from a negative row
        // does nothing. It also emits no change, so the count stays at the 2 real moves.
        model.move(1, 1);
        model.move(0, 5);
        model.move(-1, 0);
        QCOMPARE(changes.count(), 2);

        counts.clear();
        const QPointer<DashboardItem> removed = model.get(1);
        model.removeItem(1);
        // With four tiles left there is no row 9, so the call is ignored and the one count signal
        // is from the removal before it.
        model.removeItem(9);
        QCOMPARE(types(), QStringList({"folder", "state", "graph", "thing"}));
        QCOMPARE(counts.count(), 1);
        QVERIFY(!model.get(4));
        QVERIFY(!model.get(-1));
        // Released once the event loop runs, not while the interface may
        // still hold it.
        QVERIFY(removed);
        // Spins the event loop until the deferred deletion has run. The QPointer turns null when
        // the item is destroyed, so the check before this one and this one together show that the
        // item outlives the call but is not leaked.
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
        // Setting the value a second time is deliberate: it changes nothing and must stay silent,
        // so one signal is expected from the two calls.
        model.get(1)->setRowSpan(2);
        QCOMPARE(dataChanges.count(), 1);
        QCOMPARE(dataChanges.at(0).at(0).toModelIndex().row(), 1);
        // Argument 2 of dataChanged lists the roles. It must name the row span alone, so that
        // views do not have to fetch the tile's other fields again.
        QCOMPARE(dataChanges.at(0).at(2).value<QList<int>>(), QList<int>{DashboardModel::RoleRowSpan});
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.data(model.index(1), DashboardModel::RoleRowSpan).toInt(), 2);
    }

    void aFoldersSaveReachesTheOuterModel()
    {
        DashboardModel model;
        // Folder A comes from a text and folder B is added by a call. The two are made in
        // different ways, and saves from both must arrive at the outer model.
        model.loadFromJson("[{\"type\":\"folder\",\"name\":\"A\",\"model\":[{\"type\":\"thing\",\"thingId\":\"" + thingIdText
                           + "\"},{\"type\":\"folder\",\"model\":[]}]}]");
        model.addFolderItem(QStringLiteral("B"), QStringLiteral("folder"));
        QSignalSpy saves(&model, &DashboardModel::save);
        QSignalSpy changes(&model, &DashboardModel::changed);

        auto *loaded = qobject_cast<DashboardFolderItem *>(model.get(0));
        QCOMPARE(loaded->model()->rowCount(), 2);
        auto *inner = qobject_cast<DashboardFolderItem *>(loaded->model()->get(1));
        // The signal starts two folders down and has to pass through the folder between them.
        // Exactly one arrives outside, so a folder must not be connected twice.
        emit inner->model()->save();
        QCOMPARE(saves.count(), 1);
        emit qobject_cast<DashboardFolderItem *>(model.get(1))->model()->save();
        QCOMPARE(saves.count(), 2);

        // A change inside a folder is a change of the whole dashboard.
        inner->model()->addSceneItem(ruleId);
        // The one change counted is the scene. The two saves emitted before it added none, so
        // asking for a save does not mark the dashboard as changed.
        QCOMPARE(changes.count(), 1);
    }

    void aWebTileOpensOnlyWebPages_data()
    {
        // The scheme alone separates these rows: http and https can be opened, others and an empty
        // address cannot. A local address with a port counts as a web page like any other.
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
        // The address goes into the text without escaping, so addresses in this table must hold no
        // quotes or backslashes. A tile that cannot be opened is still loaded and keeps its place
        // in the grid.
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
        // The first two tiles share an address and the third has another one, so the test can tell
        // what is known by address from what is known by tile. These addresses must not be allowed
        // by a test that runs before this one, or the first checks fail.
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
        // One signal for the second tile, although allow() was called on the first: a view bound
        // to the second learns of it without asking again.
        QCOMPARE(learnt.count(), 1);
        QVERIFY(!other->allowed());
        // Storing the dashboard again keeps it as the server has it.
        QVERIFY(!model.toJson().contains("allowed"));

        // The address gets https put in front and then equals that of the third tile, which
        // thereby becomes allowed too. With http in the stored text the two would be different
        // addresses.
        model.addWebViewItem(QUrl(QStringLiteral("example.com/asked")), 1, 1, false);
        QVERIFY(other->allowed());

        // A second model, built from a text that says nothing of permission, finds the address
        // allowed. The knowledge is therefore kept outside both the model and the JSON.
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
        // Stored without port or path, this address is compared by what it means: 80 is the port
        // http uses by default, and an empty path equals a slash. Both spellings have to be
        // admitted, since a page may be reported in either.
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
        // Allows the second tile's address, which the first tile is then asked about. The rows for
        // router.example.org pass only because what one tile is allowed holds for the others.
        qobject_cast<DashboardWebViewItem *>(model.get(1))->allow();
        // Asked before the address is allowed below. Each row that is refused here needs an
        // address of its own, since one allowed by an earlier row may already be known.
        QCOMPARE(tile->admits(QUrl(address)), admitted);
        if (admitted)
            return;
        // Allowed once the user tapped the tile that names it.
        tile->allowAddress(QUrl(address));
        // After the call the answer depends on the scheme alone: http and https addresses are now
        // admitted, while the file address stays refused although it was passed to allowAddress().
        QCOMPARE(tile->admits(QUrl(address)), QUrl(address).scheme().startsWith(QLatin1String("http")));
    }

    // The one reading of every dashboard text: each tile's fields are
    // checked, its spans lie within the bounds and the tiles within their
    // counts. What it leaves out is counted with the tiles within it; the
    // model shows the rest, and writes them back as a text read whole.
    void readsWithinTheBounds_data()
    {
        // Both numbers count tiles at every depth, not rows of the outer grid. A folder counts as
        // one, and its tiles are counted on top of it.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("unshown");

        const QByteArray uuid = "\"thingId\":\"" + thingIdText + "\"";
        QTest::newRow("a row span of 10^9")
                << QByteArray("[{\"type\":\"folder\",\"name\":\"TallOnServer\",\"icon\":\"folder\",\"model\":[],"
                              "\"rowSpan\":1000000000}]")
                << 0 << 1;
        QTest::newRow("a row span of 10^6") << list({thing("\"rowSpan\":1000000"), scene}) << 1 << 1;
        QTest::newRow("a row span of 7") << list({thing("\"rowSpan\":7")}) << 0 << 1;
        QTest::newRow("a column span of 7") << list({thing("\"columnSpan\":7")}) << 0 << 1;
        QTest::newRow("a column span of 10^9") << list({thing("\"columnSpan\":1e9")}) << 0 << 1;
        QTest::newRow("a negative span") << list({thing("\"rowSpan\":-2")}) << 0 << 1;
        QTest::newRow("a span of 0") << list({thing("\"columnSpan\":0")}) << 0 << 1;
        QTest::newRow("a fractional span") << list({thing("\"rowSpan\":1.5")}) << 0 << 1;
        QTest::newRow("a span as text") << list({thing("\"rowSpan\":\"2\"")}) << 0 << 1;
        // A key that is present with null is not the same as a missing key: the missing span takes
        // its default of 1, while this one leaves the tile out.
        QTest::newRow("a span of null") << list({thing("\"columnSpan\":null")}) << 0 << 1;
        QTest::newRow("spans of 6") << list({thing("\"columnSpan\":6,\"rowSpan\":6")}) << 1 << 0;
        // JSON has one kind of number, so 6.0 is the whole number 6 and is taken, where 1.5 above
        // is not.
        QTest::newRow("a span of 6.0") << list({thing("\"rowSpan\":6.0")}) << 1 << 0;
        QTest::newRow("an id that is a number") << list({thing("\"thingId\":5"), scene}) << 1 << 1;
        QTest::newRow("an id that is no uuid") << list({thing("\"thingId\":\"not-a-uuid\"")}) << 0 << 1;
        QTest::newRow("the null uuid")
                << list({thing("\"thingId\":\"00000000-0000-0000-0000-000000000000\"")}) << 0 << 1;
        QTest::newRow("an id in braces") << list({thing("\"thingId\":\"{" + thingIdText + "}\"")}) << 1 << 0;
        QTest::newRow("no id") << QByteArray("[{\"type\":\"thing\"}]") << 0 << 1;
        QTest::newRow("a scene without its rule") << QByteArray("[{\"type\":\"scene\"}]") << 0 << 1;
        QTest::newRow("a graph without its state")
                << "[{" + uuid + ",\"type\":\"graph\"}]" << 0 << 1;
        QTest::newRow("a folder named 7") << list({folder("[]", "\"icon\":\"folder\",\"name\":7")}) << 0 << 1;
        QTest::newRow("a folder whose icon is a list") << list({folder("[]", "\"icon\":[],\"name\":\"f\"")}) << 0 << 1;
        QTest::newRow("a folder whose tiles are no list")
                << QByteArray("[{\"model\":{},\"type\":\"folder\"}]") << 0 << 1;
        // The folder fails on its icon and takes its three good tiles with it: 1 + 3 are unshown,
        // and the scene beside it is the one tile shown.
        QTest::newRow("a folder that cannot be read, with its tiles")
                << list({folder(many(3, thing()), "\"icon\":[],\"name\":\"f\""), scene}) << 1 << 4;
        // The fault stays with the tile: the folder and its second tile are shown, which makes 2,
        // and just the tile with the bad id is left out.
        QTest::newRow("a tile that cannot be read in a folder")
                << list({folder(list({thing("\"thingId\":5"), thing()}))}) << 2 << 1;
        QTest::newRow("a web tile interactive as text")
                << QByteArray("[{\"interactive\":\"yes\",\"type\":\"webview\",\"url\":\"https://example.com\"}]") << 0
                << 1;
        QTest::newRow("a web address that is a number") << QByteArray("[{\"type\":\"webview\",\"url\":5}]") << 0 << 1;
        QTest::newRow("a sensor's interfaces of numbers")
                << "[{\"interfaces\":[1]," + uuid + ",\"type\":\"sensor\"}]" << 0 << 1;
        QTest::newRow("a sensor's interfaces as text")
                << "[{\"interfaces\":\"sensor\"," + uuid + ",\"type\":\"sensor\"}]" << 0 << 1;
        QTest::newRow("an entry that is no object") << list({"1", scene, "\"thing\""}) << 1 << 2;
        QTest::newRow("200 tiles") << many(200, scene) << 200 << 0;
        QTest::newRow("201 tiles") << many(201, scene) << 200 << 1;
        QTest::newRow("a folder of 200") << folders(1, 200) << 201 << 0;
        // The folder and 200 of its tiles are shown, 201 in all. The bound of 200 is for each
        // grid, so the folder itself does not count against it.
        QTest::newRow("a folder of 201") << folders(1, 201) << 201 << 1;
        QTest::newRow("1000 in all") << folders(5, 199) << 1000 << 0;
        // The outer grid has just 6 entries, far below 200, so the bound of 1000 tiles in all
        // leaves the scene out. In the next row a folder with three scenes stands there, and 4 are
        // unshown.
        QTest::newRow("1001 in all") << folders(5, 199, {scene}) << 1000 << 1;
        QTest::newRow("a folder beyond 1000 in all, with its tiles")
                << folders(5, 199, {folder(many(3, scene))}) << 1000 << 4;
        QTest::newRow("2000 folders") << many(2000, folder("[]")) << 200 << 1800;
        QTest::newRow("16000 folders") << many(16000, QByteArray("{\"type\":\"folder\"}")) << 200 << 15800;
        // Every tile within those left out is counted, however deep.
        QTest::newRow("folders 17 deep") << chain(17) << 17 << 0;
        // Tiles are read with up to 16 folders around them. The seventeenth folder has 16 around
        // it and is shown, though empty; the eighteenth has 17 and is left out. From there on, a
        // chain of n folders leaves out n - 17.
        QTest::newRow("folders 18 deep") << chain(18) << 17 << 1;
        QTest::newRow("folders 400 deep") << chain(400) << 17 << 383;
        QTest::newRow("folders 400 deep, a scene in the innermost") << chain(400, list({scene})) << 17 << 384;
        // Each level takes two of the parser's 1024, the outermost list one.
        QTest::newRow("folders as deep as the parser reads") << chain(511) << 17 << 494;
        // The brackets of each chain are cut off so that the 100 outer folders stand side by side
        // in one list of 10000 folders. Depth alone would let 17 of each chain through, 1700
        // together, so the bound of 1000 decides.
        QTest::newRow("100 chains of folders 100 deep") << many(100, chain(100).mid(1).chopped(1)) << 1000 << 9000;
    }

    void readsWithinTheBounds()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, shown);
        QFETCH(int, unshown);

        const DashboardJson::Reading reading = DashboardJson::read(json);
        // A text counts as a list even when tiles were left out of it. Being whole is the stricter
        // condition, and a reason is given exactly when it is not met.
        QVERIFY(reading.list);
        QCOMPARE(reading.unshown, unshown);
        QCOMPARE(reading.whole(), unshown == 0);
        QCOMPARE(reading.why.isEmpty(), unshown == 0);

        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        // The blank after the number matters: with it, a warning about 18 tiles cannot pass for
        // one about 1.
        if (unshown > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Leaving out %1 tiles").arg(unshown)));
        model.loadFromJson(json);
        QCOMPARE(model.tileCount(), shown);
        QVERIFY(model.rowCount() <= DashboardJson::MaxTilesPerGrid);
        const QByteArray written = model.toJson();
        // What remains after leaving tiles out must itself keep to the bounds, or the next load
        // would lose more. The first 200 bytes are shown on failure, since some of these texts are
        // very long.
        QVERIFY2(DashboardJson::read(written).whole(), written.left(200).constData());
        DashboardModel copy;
        copy.loadFromJson(written);
        QCOMPARE(copy.tileCount(), shown);
    }

    // What no reading takes: texts that are no list, or beyond the bytes.
    void readsNothingOfATextThatIsNoList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("[{\"type\":");
        QTest::newRow("an object") << QByteArray("{\"type\":\"thing\"}");
        // The two brackets and MaxBytes - 1 blanks make MaxBytes + 1 bytes. The text is a valid
        // empty list, so its size is the one reason to refuse it.
        QTest::newRow("a byte beyond the bound") << "[" + QByteArray(DashboardJson::MaxBytes - 1, ' ') + "]";
        // 512 levels take 2 * 512 + 1 = 1025 nested values, one more than the parser's 1024. At
        // 511 levels it is 1023, and the text can still be read.
        QTest::newRow("folders deeper than the parser reads") << chain(512);
    }

    void readsNothingOfATextThatIsNoList()
    {
        QFETCH(QByteArray, json);
        const DashboardJson::Reading reading = DashboardJson::read(json);
        QVERIFY(!reading.list);
        QVERIFY(!reading.whole());
        // No tiles are counted as left out, because nothing in such a text was recognised as a
        // tile. A count of 0 therefore does not mean the text was read; the list flag or whole()
        // has to be asked.
        QCOMPARE(reading.unshown, 0);
        QVERIFY(reading.tiles.isEmpty());
        QVERIFY(!reading.why.isEmpty());
        // The counterpart to the row that is one byte too long: with both brackets this text has
        // exactly MaxBytes bytes and is read whole.
        QVERIFY(DashboardJson::read("[" + QByteArray(DashboardJson::MaxBytes - 2, ' ') + "]").whole());
    }

    // A span set here takes the nearest within the bounds.
    void spansSetStayWithinTheBounds_data()
    {
        // One expected value serves both spans, so the table holds only while the bounds for
        // columns and rows are equal.
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("taken");
        QTest::newRow("10^9") << 1000000000 << DashboardJson::MaxRowSpan;
        QTest::newRow("7") << 7 << 6;
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("negative") << -5 << 1;
    }

    void spansSetStayWithinTheBounds()
    {
        QFETCH(int, span);
        QFETCH(int, taken);
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        // The tile is added although its spans are out of range. Adding moves them into the range,
        // whereas the reader would leave out a stored tile with the same numbers.
        QVERIFY(model.addWebViewItem(QUrl(QStringLiteral("https://example.com")), span, span, false));
        QCOMPARE(model.get(0)->columnSpan(), taken);
        QCOMPARE(model.get(0)->rowSpan(), taken);
        model.get(0)->setRowSpan(span);
        QCOMPARE(model.get(0)->rowSpan(), taken);
        // Because the spans were limited before they were stored, the reader finds nothing to
        // leave out in the text.
        QVERIFY(DashboardJson::read(model.toJson()).whole());
    }

    // Every way of adding a tile stops at the bounds, says why, and goes on
    // once a tile is removed.
    void addsStopAtTheBounds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("refusal");

        const QString top = QStringLiteral("The dashboard shows 200 tiles, the most it can show at once. Remove a tile "
                                           "to add another, or add it in a folder.");
        const QString inFolder = QStringLiteral("This folder holds 200 tiles, the most a folder can hold. Remove a tile "
                                                "from it to add another.");
        const QString whole = QStringLiteral("The dashboard holds 1000 tiles with those in its folders, the most it can "
                                             "hold. Remove a tile to add another.");
        // Leaves room for exactly one more tile, so the test must undo each add before it tries
        // the next.
        QTest::newRow("below the bounds") << many(199, scene) << false << QString();
        QTest::newRow("the dashboard's grid full") << many(200, scene) << false << top;
        QTest::newRow("a folder full") << folders(1, 200) << true << inFolder;
        // The full folder does not block the grid around it, which holds one tile, and 201 tiles
        // in all are far from 1000.
        QTest::newRow("beside a full folder") << folders(1, 200) << false << QString();
        QTest::newRow("the whole dashboard full") << folders(5, 199) << false << whole;
        // This folder holds 199 tiles and has room by its own bound. The refusal must come from
        // the count of the whole dashboard, so a folder's model has to know the tiles outside it.
        QTest::newRow("the whole dashboard full, in a folder") << folders(5, 199) << true << whole;
    }

    void addsStopAtTheBounds()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, inFolder);
        QFETCH(QString, refusal);

        DashboardModel outer;
        QAbstractItemModelTester outerTester(&outer);
        outer.loadFromJson(json);
        // A reference into the outer model, so the outer one must live and keep this folder for as
        // long as the test uses it.
        DashboardModel &model = inFolder ? *qobject_cast<DashboardFolderItem *>(outer.get(0))->model() : outer;
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.addRefusal(), refusal);
        const int count = model.rowCount();
        const bool takes = refusal.isEmpty();
        // One entry for each way of adding, so that none can go past the bounds unnoticed. A new
        // kind of tile needs an entry here to be covered.
        const QList<std::function<bool()>> adds{
                [&]() { return model.addThingItem(thingId); },
                [&]() { return model.addFolderItem(QStringLiteral("f"), QStringLiteral("folder")); },
                [&]() { return model.addGraphItem(thingId, stateTypeId); },
                [&]() { return model.addSceneItem(ruleId); },
                [&]() { return model.addWebViewItem(QUrl(QStringLiteral("https://example.com")), 1, 1, false); },
                [&]() { return model.addStateItem(thingId, stateTypeId); },
                [&]() { return model.addSensorItem(thingId, {QStringLiteral("temperaturesensor")}); },
        };
        for (const auto &add : adds) {
            // A new spy for each call, so that the removal at the end of one round is not counted
            // in the next. A refused add must emit no change.
            QSignalSpy changes(&model, &DashboardModel::changed);
            QCOMPARE(add(), takes);
            QCOMPARE(model.rowCount(), count + (takes ? 1 : 0));
            QCOMPARE(changes.isEmpty(), !takes);
            if (takes)
                model.removeItem(model.rowCount() - 1);
        }
        if (takes)
            return;
        // A tile removed from the grid makes room again.
        model.removeItem(model.rowCount() - 1);
        QCOMPARE(model.addRefusal(), QString());
        QVERIFY(model.addSceneItem(ruleId));
    }

    // The tiles left out are counted with the work of reading the text
    // once, however deep the folders within them nest: a text of two
    // thousand entries beyond the depth bound, each ten folders deep,
    // costs per entry what one of twenty entries does.
    void countingTilesLeftOutStaysCheap()
    {
        // Ten folders, one within the other, with no fields but their kind.
        QByteArray deep = "{\"type\":\"folder\"}";
        // Starts at 1 because the folder made above is the first of the ten. The finished entry is
        // 269 bytes long, so 2000 of them with their commas take about 540 kB and stay below the
        // bound of 1 MiB, beyond which nothing would be counted.
        for (int level = 1; level < 10; ++level)
            deep = "{\"model\":[" + deep + "],\"type\":\"folder\"}";
        const auto takeIn = [&deep](int entries) -> qint64 {
            // The seventeenth folder holds the entries, none of which is read.
            const QByteArray json = chain(16, list({folder(many(entries, deep))}));
            CpuClock clock;
            const DashboardJson::Reading reading = DashboardJson::read(json);
            const qint64 taken = clock.nsecsElapsed();
            // Each entry is ten tiles, so 2000 entries must be counted as 20000. Without this
            // check a reader that skipped the entries uncounted would look fast. QCOMPARE cannot
            // be used here, because it returns without a value and the lambda has to return one.
            if (reading.unshown != 10 * entries) {
                QTest::qFail(qPrintable(QStringLiteral("%1 tiles counted of %2").arg(reading.unshown).arg(10 * entries)),
                             __FILE__, __LINE__);
                return -1;
            }
            return taken;
        };
        verifyEachEntryCostsAboutTheSame(2000, takeIn);
    }

    // Folders can be added as deep as a stored dashboard is read whole,
    // and no deeper: a folder in the sixteenth is refused in words, other
    // tiles are not; in a folder deeper still (a stored text makes one,
    // shown empty) nothing is added. What is added reads back whole.
    void addsStopAtTheDepthBound_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("folderRefusal");
        QTest::addColumn<QString>("tileRefusal");

        QTest::newRow("the dashboard's own grid") << QByteArray("[]") << 0 << QString() << QString();
        QTest::newRow("15 folders deep") << chain(15) << 15 << QString() << QString();
        // The sixteenth folder is the last that can be filled: a scene in it has 16 folders around
        // it and is read back, while a folder added there could hold nothing.
        QTest::newRow("16 folders deep") << chain(16) << 16 << depthRefusal << QString();
        // The chain has 18 folders so that the load leaves out the last one and shows the
        // seventeenth empty. Its grid is the one tested, and it refuses both kinds with the same
        // words.
        QTest::newRow("17 folders deep, from a stored text") << chain(18) << 17 << deeperRefusal << deeperRefusal;
    }

    void addsStopAtTheDepthBound()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, depth);
        QFETCH(QString, folderRefusal);
        QFETCH(QString, tileRefusal);

        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        // Asks the reader whether this row's text loses tiles, and announces the warning just
        // then. Announced for the other rows it would never arrive and would fail them.
        if (!DashboardJson::read(json).whole())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Leaving out")));
        model.loadFromJson(json);
        DashboardModel *grid = gridAt(model, depth);
        QVERIFY(grid);
        QAbstractItemModelTester gridTester(grid);
        QCOMPARE(grid->folderDepth(), depth);
        QCOMPARE(grid->kindRefusal(QStringLiteral("folder")), folderRefusal);
        QCOMPARE(grid->kindRefusal(QStringLiteral("scene")), tileRefusal);
        // The kind alone is enough to refuse a folder here, so the check with fields must give the
        // same answer as the one by kind.
        QCOMPARE(grid->tileRefusal(QStringLiteral("folder"), {{QStringLiteral("name"), QStringLiteral("f")}}),
                 folderRefusal);

        const int count = grid->rowCount();
        // Watches the outer model and not the grid, so a tile added 16 folders down must be
        // announced all the way up, and a refused one not at all.
        QSignalSpy changes(&model, &DashboardModel::changed);
        QCOMPARE(grid->addFolderItem(QStringLiteral("f"), QStringLiteral("folder")), folderRefusal.isEmpty());
        QCOMPARE(grid->addSceneItem(ruleId), tileRefusal.isEmpty());
        const int added = int(folderRefusal.isEmpty()) + int(tileRefusal.isEmpty());
        QCOMPARE(grid->rowCount(), count + added);
        QCOMPARE(changes.isEmpty(), added == 0);
        if (added > 0)
            QVERIFY2(DashboardJson::read(model.toJson()).whole(), qPrintable(DashboardJson::notWhole(model.toJson())));
    }

    // A tile that would take the dashboard's text past its bytes is refused
    // in words, by the bytes the text would have: to the byte, it is taken.
    void addsStopAtTheByteBound_data()
    {
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("takes");

        // A scene after a tile takes its bytes and a comma; in an empty
        // folder, its bytes alone.
        const int sceneWithComma = int(scene.size()) + 1;
        QTest::newRow("fits to the byte") << false << sceneWithComma << true;
        QTest::newRow("a byte too many") << false << sceneWithComma - 1 << false;
        QTest::newRow("in an empty folder, fits to the byte") << true << int(scene.size()) << true;
        QTest::newRow("in an empty folder, a byte too many") << true << int(scene.size()) - 1 << false;
    }

    void addsStopAtTheByteBound()
    {
        QFETCH(bool, inFolder);
        QFETCH(int, room);
        QFETCH(bool, takes);

        // Spelled out with its keys in ascending order instead of made by folder(), because the
        // loaded text has to equal what toJson() writes. Otherwise the bytes counted by the model
        // would differ from those counted here.
        const QByteArray emptyFolder = "{\"icon\":\"folder\",\"model\":[],\"name\":\"f\",\"type\":\"folder\"}";
        // What the text takes besides the sensor: two brackets, and in the folder case also the
        // folder's 55 bytes and a comma, 58 in all. The sensor then fills the rest up to the room
        // wanted.
        const qsizetype fixed = inFolder ? emptyFolder.size() + 3 : 2;
        const QByteArray sensor = sensorOfSize(DashboardJson::MaxBytes - room - fixed);
        const QByteArray json = inFolder ? list({emptyFolder, sensor}) : list({sensor});
        QCOMPARE(json.size(), DashboardJson::MaxBytes - room);
        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        model.loadFromJson(json);
        QCOMPARE(model.toJson(), json);
        // The folder is the first tile in its text, where gridAt() looks for it. The bytes bound
        // is that of the outer dashboard even when the add is made in the folder.
        DashboardModel &grid = inFolder ? *gridAt(model, 1) : model;

        const QString refusal = takes ? QString() : bytesRefusal;
        // The fields are passed along with the kind, since the bytes a tile would take depend on
        // them.
        QCOMPARE(grid.tileRefusal(QStringLiteral("scene"), {{QStringLiteral("ruleId"), ruleId}}), refusal);
        QSignalSpy changes(&model, &DashboardModel::changed);
        QCOMPARE(grid.addSceneItem(ruleId), takes);
        QCOMPARE(changes.isEmpty(), !takes);
        if (takes) {
            QCOMPARE(model.toJson().size(), DashboardJson::MaxBytes);
            QVERIFY(DashboardJson::read(model.toJson()).whole());
            // The bytes taken count for the next tile at once.
            QCOMPARE(grid.tileRefusal(QStringLiteral("scene"), {{QStringLiteral("ruleId"), ruleId}}), bytesRefusal);
            QVERIFY(!grid.addSceneItem(ruleId));
        }
        // A tile removed makes room again.
        model.removeItem(inFolder ? 1 : 0);
        QCOMPARE(grid.tileRefusal(QStringLiteral("scene"), {{QStringLiteral("ruleId"), ruleId}}), QString());
        QVERIFY(grid.addSceneItem(ruleId));
    }

    // Every field the tile wizard gives is checked as the reading checks
    // it, so that the tile is read back: an id the server left null is
    // refused in words; addresses and names of any length are taken as far
    // as the bytes allow.
    void addsOnlyTilesThatAreReadBack_data()
    {
        // The fields come as variants under the names the stored form uses. One table thereby
        // serves both the check by tileRefusal() and the typed calls that add.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<bool>("takes");

        QTest::newRow("a thing") << QStringLiteral("thing") << QVariantMap{{"thingId", thingId}} << true;
        QTest::newRow("a thing of the null id") << QStringLiteral("thing") << QVariantMap{{"thingId", QUuid()}} << false;
        QTest::newRow("a graph of a null state") << QStringLiteral("graph")
                                                 << QVariantMap{{"thingId", thingId}, {"stateTypeId", QUuid()}} << false;
        QTest::newRow("a state") << QStringLiteral("state")
                                 << QVariantMap{{"thingId", thingId}, {"stateTypeId", stateTypeId}} << true;
        // The id comes as text in braces, as QUuid writes it, and has to be accepted like a QUuid.
        // The empty text in the next row converts to the null uuid and is refused.
        QTest::newRow("a scene by its id as text")
                << QStringLiteral("scene") << QVariantMap{{"ruleId", ruleId.toString()}} << true;
        QTest::newRow("a scene of no rule") << QStringLiteral("scene") << QVariantMap{{"ruleId", QString()}} << false;
        QTest::newRow("a sensor") << QStringLiteral("sensor")
                                  << QVariantMap{{"thingId", thingId}, {"interfaces", QStringList{"lightsensor"}}} << true;
        // A control character has to be escaped in JSON and takes six bytes there, so 5000 of them
        // grow to about 30000. The name must come back unchanged and is still far from the byte
        // bound.
        QTest::newRow("a folder of a long name") << QStringLiteral("folder")
                                                 << QVariantMap{{"name", QString(5000, QChar(0x1F))}} << true;
        // The spans 9 and -1 are brought within the bounds instead of causing a refusal, so the
        // tile is taken. The address has no scheme and holds letters beyond ASCII, and its stored
        // form must still read back to the same text.
        QTest::newRow("a web page of a long address, spans beyond the bounds")
                << QStringLiteral("webview")
                << QVariantMap{{"url", QStringLiteral("example.com/") + QString(5000, QChar(0x00E9))},
                               {"columnSpan", 9},
                               {"rowSpan", -1},
                               {"interactive", true}}
                << true;
    }

    void addsOnlyTilesThatAreReadBack()
    {
        QFETCH(QString, type);
        QFETCH(QVariantMap, fields);
        QFETCH(bool, takes);

        DashboardModel model;
        QAbstractItemModelTester tester(&model);
        // Asked before anything is added, and compared below with what the add returns. The two
        // have to agree, or the wizard would offer a tile that cannot be added, or hold back one
        // that can.
        const QString refusal = model.tileRefusal(type, fields);
        QCOMPARE(refusal.isEmpty(), takes);
        if (!takes)
            QCOMPARE(refusal, QStringLiteral("This tile cannot be kept in the dashboard: the server gave what it "
                                             "shows no id."));
        bool added = false;
        // Converts text and QUuid values alike; a missing or empty value becomes the null uuid.
        const auto uuid = [&fields](const char *key) { return fields.value(QLatin1String(key)).toUuid(); };
        if (type == QLatin1String("thing"))
            added = model.addThingItem(uuid("thingId"));
        else if (type == QLatin1String("graph"))
            added = model.addGraphItem(uuid("thingId"), uuid("stateTypeId"));
        else if (type == QLatin1String("state"))
            added = model.addStateItem(uuid("thingId"), uuid("stateTypeId"));
        else if (type == QLatin1String("scene"))
            added = model.addSceneItem(uuid("ruleId"));
        else if (type == QLatin1String("sensor"))
            added = model.addSensorItem(uuid("thingId"), fields.value(QStringLiteral("interfaces")).toStringList());
        else if (type == QLatin1String("folder"))
            added = model.addFolderItem(fields.value(QStringLiteral("name")).toString(), QStringLiteral("folder"));
        else if (type == QLatin1String("webview"))
            added = model.addWebViewItem(fields.value(QStringLiteral("url")).toUrl(),
                                         fields.value(QStringLiteral("columnSpan")).toInt(),
                                         fields.value(QStringLiteral("rowSpan")).toInt(),
                                         fields.value(QStringLiteral("interactive")).toBool());
        QCOMPARE(added, takes);
        QCOMPARE(model.rowCount(), takes ? 1 : 0);
        // For a refused tile the model is still empty and writes "[]", which is whole as well, so
        // these checks run for both outcomes.
        const QByteArray json = model.toJson();
        QVERIFY2(DashboardJson::read(json).whole(), qPrintable(DashboardJson::notWhole(json)));
        DashboardModel copy;
        copy.loadFromJson(json);
        // Comparing the texts goes further than whole(): a field changed on the way through the
        // reader would still be whole, but would be written differently.
        QCOMPARE(copy.toJson(), json);
    }

    void deeplyNestedFoldersStopLoading()
    {
        QByteArray json = "[]";
        for (int depth = 0; depth < 40; ++depth)
            json = "[{\"type\":\"folder\",\"model\":" + json + "}]";
        DashboardModel model;
        // Pins the part of the warning that names the reason, where other tests look at the number
        // of tiles left out.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nested deeper than 16"));
        model.loadFromJson(json);
        int depth = 0;
        // Counts the folders passed until a grid is empty. With 40 stored, the first 17 are there
        // and the seventeenth holds nothing. Each grid's first tile must be a folder, as this text
        // ensures, or the cast would give null.
        for (DashboardModel *level = &model; level->rowCount() > 0; ++depth)
            level = qobject_cast<DashboardFolderItem *>(level->get(0))->model();
        QCOMPARE(depth, 17);
    }
};

// Runs the tests with a core application and no display. Its event loop is still needed, for the
// removed item that is deleted later.
QTEST_GUILESS_MAIN(TestDashboardModel)

#include "tst_dashboardmodel.moc"
