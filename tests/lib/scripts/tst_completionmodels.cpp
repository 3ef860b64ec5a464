/*
 * Tests a completion list model together with the filtering and sorting proxy on top of it. Every
 * test begins with the same 15 entries, loaded after the proxy is attached, then changes the
 * filter, the entries or both, or reads them back by role or row. Model testers watch both layers
 * meanwhile, so a wrong index or row signal fails the running test even if no comparison looks for
 * it. Signal spies are set up after that first load, so their counts cover only what the test
 * itself does.
 */
#include "scripts/completionmodel.h"
#include "scripts/completionproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Entry = CompletionModel::Entry;

// An omitted or empty text falls back to the display text, so only entries whose inserted text
// differs pass a third argument. The decoration property and the trailing text stay empty.
Entry entry(const QString &displayText, const QString &decoration, const QString &text = QString())
{
    return {text.isEmpty() ? displayText : text, displayText, decoration, QString(), QString()};
}

// One of each kind, in an order that sorts nothing.
QList<Entry> everyKind()
{
    // Id and id, and OnOff and onTriggered, make the case flag visible. Garage wallbox has a text
    // that starts differently from its display text, so a match on either can be told apart. A new
    // entry here also changes the expected list of the unfiltered row.
    return {
        entry("keyword", "keyword"),
        entry("Timer", "type", "Timer {"),
        entry("onTriggered", "event", "onTriggered: "),
        entry("Alarm", "attachedProperty"),
        entry("interval", "property"),
        entry("start", "method", "start("),
        entry("lamp", "id"),
        entry("Garage wallbox", "thing", "{a43b6b7a-308a-5467-961b-67add2c39e66}\" // Garage wallbox"),
        entry("power", "stateType"),
        entry("alert", "actionType"),
        entry("pressed", "eventType"),
        entry("light", "interface"),
        entry("Id", "property"),
        entry("id", "property"),
        entry("OnOff", "event"),
    };
}

QStringList shown(const CompletionProxyModel &proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.append(proxy.data(proxy.index(row, 0), Qt::DisplayRole).toString());
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each run. A slot
// ending in _data only supplies rows, and the test of the same name then runs once per row.
class TestCompletionModels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CompletionModel> m_model;
    std::unique_ptr<CompletionProxyModel> m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;

private slots:
    void init()
    {
        m_model = std::make_unique<CompletionModel>();
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
                m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxy = std::make_unique<CompletionProxyModel>(m_model.get());
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(
                m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_model->update(everyKind());
    }

    void cleanup()
    {
        // Reverse order of init(): each tester goes before the model it watches, and the proxy
        // before the model it reads from.
        m_proxyTester.reset();
        m_proxy.reset();
        m_modelTester.reset();
        m_model.reset();
    }

    void theRolesAreTheFourFieldsAndNothingElse()
    {
        // Three keys are Qt's own DisplayRole, DecorationRole and DecorationPropertyRole; 256 is
        // Qt::UserRole. Comparing the whole hash makes an extra role fail too.
        const QHash<int, QByteArray> expected{
            {256, "text"}, {0, "displayText"}, {1, "decoration"}, {28, "decorationProperty"}};
        QCOMPARE(m_model->roleNames(), expected);

        m_model->update({{"text", "display", "thing", "light,connectable", ")"}});
        const QModelIndex first = m_model->index(0, 0);
        QCOMPARE(first.data(256), QVariant("text"));
        QCOMPARE(first.data(Qt::DisplayRole), QVariant("display"));
        QCOMPARE(first.data(Qt::DecorationRole), QVariant("thing"));
        QCOMPARE(first.data(Qt::DecorationPropertyRole), QVariant("light,connectable"));
        QCOMPARE(first.data(Qt::ToolTipRole), QVariant());
        // Only one row exists, so row 1 has no valid index and data() must answer with an empty
        // variant.
        QCOMPARE(m_model->data(m_model->index(0, 0).siblingAtRow(1), Qt::DisplayRole), QVariant());
        // The text behind the cursor is read through get() alone.
        QCOMPARE(m_model->get(0).trailingText, QString(")"));
        // get() answers a row outside the list with a default entry.
        QCOMPARE(m_model->get(1), Entry());
        QCOMPARE(m_proxy->get(1), Entry());
        QCOMPARE(m_proxy->get(-1), Entry());
    }

    void theViewFiltersByPrefixAndSortsByKindThenName_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("expected");

        // Kinds without a rank first, in the order of their display texts;
        // capitals before small letters.
        QTest::newRow("no filter: everything, sorted")
                << "" << true
                << QStringList{"Garage wallbox", "alert", "lamp", "light", "power", "pressed", "Id", "id",
                               "interval", "start", "OnOff", "onTriggered", "Timer", "Alarm", "keyword"};
        QTest::newRow("case-sensitive: on but not On") << "on" << true << QStringList{"onTriggered"};
        QTest::newRow("case-insensitive: both") << "on" << false << QStringList{"OnOff", "onTriggered"};
        // Within one kind the code units decide: I (73) sorts before i (105), even though the
        // filter ignores case.
        QTest::newRow("case-insensitive, capital filter") << "ID" << false << QStringList{"Id", "id"};
        QTest::newRow("the text matches when the display text does not")
                << "{a43b" << true << QStringList{"Garage wallbox"};
        QTest::newRow("the display text matches when the text does not")
                << "Garage" << true << QStringList{"Garage wallbox"};
        // Both the text and the display text contain wallbox, but neither starts with it.
        QTest::newRow("a prefix, not anywhere") << "wallbox" << false << QStringList();
        QTest::newRow("nothing starts so") << "zz" << false << QStringList();
    }

    void theViewFiltersByPrefixAndSortsByKindThenName()
    {
        QFETCH(QString, filter);
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, expected);

        m_proxy->setFilter(filter, caseSensitive);
        QCOMPARE(shown(*m_proxy), expected);
        QCOMPARE(m_proxy->count(), expected.count());
        // Rows are read back through the view's own order.
        for (int row = 0; row < expected.count(); ++row)
            QCOMPARE(m_proxy->get(row).displayText, expected.at(row));
    }

    void equalEntriesBothStay()
    {
        // Duplicates are not merged; other leads because a property ranks before a method.
        m_model->update({entry("same", "method"), entry("same", "method"), entry("other", "property")});
        QCOMPARE(shown(*m_proxy), (QStringList{"other", "same", "same"}));
    }

    void theViewSortsInCodeUnitsNotByLocale()
    {
        // The code units are Z 90, a 97, z 122 and é 233; a locale's collation would usually put é
        // before z.
        m_model->update({entry("é", "id"), entry("z", "id"), entry("Z", "id"), entry("a", "id")});
        QCOMPARE(shown(*m_proxy), (QStringList{"Z", "a", "z", "é"}));
    }

    void aChangedFilterOrFlagIsAnnouncedOnce_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("announcements");

        // From the empty, case-sensitive filter the view starts with.
        QTest::newRow("the same filter and flag") << "" << true << 0;
        // All 15 entries pass an empty filter under either flag, yet the count is announced as
        // well.
        QTest::newRow("the same filter, the other flag") << "" << false << 1;
        QTest::newRow("another filter") << "on" << true << 1;
    }

    void aChangedFilterOrFlagIsAnnouncedOnce()
    {
        QFETCH(QString, filter);
        QFETCH(bool, caseSensitive);
        QFETCH(int, announcements);

        QSignalSpy filterChanged(m_proxy.get(), &CompletionProxyModel::filterChanged);
        QSignalSpy countChanged(m_proxy.get(), &CompletionProxyModel::countChanged);
        m_proxy->setFilter(filter, caseSensitive);
        QCOMPARE(filterChanged.count(), announcements);
        QCOMPARE(countChanged.count(), announcements);
        QCOMPARE(m_proxy->filter(), filter);
        QCOMPARE(m_proxy->caseSensitive(), caseSensitive);
    }

    void everyUpdateIsAnnouncedAlsoWithTheSameNumberOfEntries()
    {
        QSignalSpy modelCount(m_model.get(), &CompletionModel::countChanged);
        QSignalSpy proxyCount(m_proxy.get(), &CompletionProxyModel::countChanged);
        // The same 15 entries again: the signal stands for replaced content, not for a different
        // number.
        m_model->update(everyKind());
        QCOMPARE(modelCount.count(), 1);
        QCOMPARE(proxyCount.count(), 1);
        QCOMPARE(m_model->count(), int(everyKind().count()));

        m_model->update({});
        QCOMPARE(proxyCount.count(), 2);
        QCOMPARE(m_proxy->count(), 0);
    }

    void aPreparedFilterFiltersTheUpdateAndIsAnnouncedAfterIt()
    {
        QStringList emitted;
        connect(m_proxy.get(), &CompletionProxyModel::countChanged, this, [&]() {
            emitted << QStringLiteral("countChanged %1").arg(m_proxy->count());
        });
        connect(m_proxy.get(), &CompletionProxyModel::filterChanged, this, [&]() {
            emitted << QStringLiteral("filterChanged %1").arg(m_proxy->filter());
        });
        // A prepared filter is silent and filter() still returns the old one, but the next update
        // already uses it: restart is dropped. setFilter() with the same values still counts as a
        // change, hence countChanged 2 from the update, followed by filterChanged st and
        // countChanged 2.
        m_proxy->prepareFilter("st", true);
        QCOMPARE(m_proxy->filter(), QString());
        m_model->update({entry("stop", "method"), entry("start", "method"), entry("restart", "method")});
        QCOMPARE(shown(*m_proxy), (QStringList{"start", "stop"}));
        m_proxy->setFilter("st", true);
        QCOMPARE(shown(*m_proxy), (QStringList{"start", "stop"}));
        QCOMPARE(emitted, (QStringList{"countChanged 2", "filterChanged st", "countChanged 2"}));
    }

    void anUpdateIsFilteredAndSortedAtOnce()
    {
        m_proxy->setFilter("s", true);
        // state comes first as a property, start and stop follow by name, and restart does not
        // begin with s.
        m_model->update({entry("stop", "method"), entry("start", "method"), entry("restart", "method"),
                         entry("state", "property")});
        QCOMPARE(shown(*m_proxy), (QStringList{"state", "start", "stop"}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCompletionModels)

#include "tst_completionmodels.moc"
