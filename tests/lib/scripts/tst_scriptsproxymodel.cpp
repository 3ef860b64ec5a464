/*
 * Checks how ScriptsProxyModel filters a Scripts list by name, without an engine or a server. Each
 * test starts with the same four scripts in the source, changes the filter or the source, and
 * reads the result through the proxy. Row numbers given to m_scripts are source rows and those
 * given to m_proxy are shown rows, so the two differ as soon as a filter is set. Model testers
 * watch both models throughout and must be gone before their model is destroyed.
 */
#include "scripts/script.h"
#include "scripts/scripts.h"
#include "scripts/scriptsproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Reads the names through index() and data(), as a view does, so the tests can hold get() against
// an independent result.
QStringList shownNames(const ScriptsProxyModel &proxy)
{
    QStringList result;
    for (int row = 0; row < proxy.rowCount(); ++row)
        result.append(proxy.data(proxy.index(row, 0), Scripts::RoleName).toString());
    return result;
}

} // namespace

class TestScriptsProxyModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Scripts> m_scripts;
    std::unique_ptr<ScriptsProxyModel> m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_sourceTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;

    Script *add(const QString &name)
    {
        // The random id keeps scripts apart even when their names are equal. The name is set
        // before the script is added, so the filter already sees it on insertion.
        auto *script = new Script(QUuid::createUuid());
        script->setName(name);
        m_scripts->addScript(script);
        return script;
    }

private slots:
    void init()
    {
        m_scripts = std::make_unique<Scripts>();
        m_proxy = std::make_unique<ScriptsProxyModel>();
        m_sourceTester = std::make_unique<QAbstractItemModelTester>(
                m_scripts.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(
                m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both testers are attached while the models are empty, so they also follow the source
        // being set and the four insertions after it.
        m_proxy->setScripts(m_scripts.get());
        for (const char *name : {"Heating", "heating", "Garage door", "Preheat water"})
            add(QString::fromLatin1(name));
    }

    void cleanup()
    {
        // Testers go before the models they watch, and the proxy before its source, so that it
        // does not have to react to losing the list; the last test covers that case on purpose.
        m_proxyTester.reset();
        m_sourceTester.reset();
        m_proxy.reset();
        m_scripts.reset();
    }

    void theFilterTakesNamesThatContainItCaseSensitively_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("empty: all, in the list's order")
                << "" << QStringList{"Heating", "heating", "Garage door", "Preheat water"};
        QTest::newRow("Heat") << "Heat" << QStringList{"Heating"};
        // Lower case finds the match inside "Preheat water" but not "Heating", while "Heat" above
        // does the opposite.
        QTest::newRow("heat") << "heat" << QStringList{"heating", "Preheat water"};
        QTest::newRow("within a name") << "door" << QStringList{"Garage door"};
        // The blank joins the end of one word to the start of the next, so the filter text must
        // not be trimmed or split into words.
        QTest::newRow("a blank counts") << "t w" << QStringList{"Preheat water"};
        QTest::newRow("none") << "Pool" << QStringList();
    }

    void theFilterTakesNamesThatContainItCaseSensitively()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        m_proxy->setFilterName(filter);
        QCOMPARE(shownNames(*m_proxy), shown);
        QCOMPARE(m_proxy->count(), shown.count());
        // get() takes a shown row and has to map it to the source: with the filter "heat", row 0
        // is the script in source row 1.
        for (int row = 0; row < shown.count(); ++row)
            QCOMPARE(m_proxy->get(row)->name(), shown.at(row));
    }

    void aRenamedScriptIsFilteredAgain()
    {
        m_proxy->setFilterName(QStringLiteral("Heat"));
        // Created after the filter is set, so the drop from four rows to one is not counted.
        QSignalSpy countChanged(m_proxy.get(), &ScriptsProxyModel::countChanged);
        // The first rename brings a hidden script in, from one row to two, and the second takes a
        // shown one out, back to one. That makes the two signals counted below.
        m_scripts->get(1)->setName(QStringLiteral("Heating upstairs"));
        QCOMPARE(shownNames(*m_proxy), (QStringList{"Heating", "Heating upstairs"}));
        m_scripts->get(0)->setName(QStringLiteral("Warmth"));
        QCOMPARE(shownNames(*m_proxy), QStringList{"Heating upstairs"});
        QCOMPARE(countChanged.count(), 2);
    }

    void theCountIsAnnouncedWhenItChanges()
    {
        QSignalSpy countChanged(m_proxy.get(), &ScriptsProxyModel::countChanged);
        QSignalSpy filterChanged(m_proxy.get(), &ScriptsProxyModel::filterNameChanged);
        m_proxy->setFilterName(QStringLiteral("eat"));
        // "eat" occurs in "Heating", "heating" and "Preheat water" but not in "Garage door", so
        // the count goes from 4 to 3.
        QCOMPARE(m_proxy->count(), 3);
        QCOMPARE(countChanged.count(), 1);
        // Another filter that lets the same number through.
        m_proxy->setFilterName(QStringLiteral("ea"));
        QCOMPARE(filterChanged.count(), 2);
        QCOMPARE(countChanged.count(), 1);
        m_proxy->setFilterName(QStringLiteral("ea"));
        QCOMPARE(filterChanged.count(), 2);

        // With "ea" as the filter this name is shown and raises the count to 4. "Lights" does not
        // match, so adding it must stay silent.
        add(QStringLiteral("Heat pump"));
        QCOMPARE(countChanged.count(), 2);
        add(QStringLiteral("Lights"));
        QCOMPARE(countChanged.count(), 2);
        // Four shown rows go at once, and the count is announced a single time.
        m_scripts->clear();
        QCOMPARE(m_proxy->count(), 0);
        QCOMPARE(countChanged.count(), 3);
    }

    void getIsNullOutsideTheShownRows()
    {
        m_proxy->setFilterName(QStringLiteral("heat"));
        QCOMPARE(m_proxy->get(1)->name(), QStringLiteral("Preheat water"));
        // The limit is the number of shown rows, two here, although the source holds four scripts.
        QVERIFY(!m_proxy->get(2));
        QVERIFY(!m_proxy->get(-1));

        // A proxy that was never given a list must answer like an empty one.
        ScriptsProxyModel empty;
        QVERIFY(!empty.get(0));
        QCOMPARE(empty.count(), 0);
    }

    void theListCanBeReplacedAndGoes()
    {
        QSignalSpy scriptsChanged(m_proxy.get(), &ScriptsProxyModel::scriptsChanged);
        QSignalSpy countChanged(m_proxy.get(), &ScriptsProxyModel::countChanged);
        // Setting the list it already has must not announce a change.
        m_proxy->setScripts(m_scripts.get());
        QCOMPARE(scriptsChanged.count(), 0);

        // The list is about to be destroyed in the middle of the test, so the testers are taken
        // off first. Resetting the empty pointers again in cleanup() does no harm.
        m_proxyTester.reset();
        m_sourceTester.reset();
        m_scripts.reset();
        // The proxy must notice by itself that its source is gone and drop the pointer; otherwise
        // the calls below would reach into a destroyed list.
        QCOMPARE(m_proxy->scripts(), nullptr);
        QCOMPARE(scriptsChanged.count(), 1);
        QCOMPARE(m_proxy->count(), 0);
        QCOMPARE(countChanged.count(), 1);
        QVERIFY(!m_proxy->get(0));
    }
};

// Models need no GUI, so the test runs with a QCoreApplication.
QTEST_GUILESS_MAIN(TestScriptsProxyModel)
#include "tst_scriptsproxymodel.moc"
