// The tags of one account, as the tag page filters them.

#include "experiences/rfid/rfidtaginfo.h"
#include "experiences/rfid/rfidtags.h"
#include "experiences/rfid/rfidtagsproxy.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds one tag the way the server's maps describe it. The index fills the last two digits of the
// UUID, padded with a zero: 4 gives an id ending in 04. Keep it between 0 and 99, since a third
// digit would make the string no valid UUID.
QVariantMap tag(int index, const QString &displayName, const QString &username)
{
    return {{QStringLiteral("inventoryItemId"),
             QUuid(QStringLiteral("{00000000-0000-4000-8000-0000000000%1}").arg(index, 2, 10, QLatin1Char('0')))},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("username"), username}};
}

// Reads through count() and get(), so the names come in the proxy's own row order, after filter
// and sort.
QStringList namesOf(const RfidTagsProxy &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.count(); ++row)
        names.append(proxy.get(row)->displayName());
    return names;
}

} // namespace

class TestRfidTagsProxy : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale before the first test, so nothing that depends on it varies with
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void showsTheTagsOfOneAccountInTheTagOrder()
    {
        RfidTags tags;
        RfidTagsProxy proxy;
        // Attached while the proxy is still empty, so the tester checks the model signals of every
        // later change and reports a breach as a test failure.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countChanged(&proxy, &RfidTagsProxy::countChanged);
        proxy.setTags(&tags);
        tags.setTags({tag(1, QStringLiteral("Red"), QStringLiteral("tester")),
                      tag(2, QStringLiteral("Blue"), QStringLiteral("guest")),
                      tag(3, QStringLiteral("Amber"), QStringLiteral("tester"))});
        // No user name is set yet, so all three tags show, and by name rather than in the order
        // they were given.
        QCOMPARE(namesOf(proxy), (QStringList{QStringLiteral("Amber"), QStringLiteral("Blue"), QStringLiteral("Red")}));

        proxy.setUsername(QStringLiteral("tester"));
        QCOMPARE(namesOf(proxy), (QStringList{QStringLiteral("Amber"), QStringLiteral("Red")}));
        // Names are compared exactly.
        proxy.setUsername(QStringLiteral("Tester"));
        // The rows do not fall back to the full list when nobody matches.
        QCOMPARE(proxy.count(), 0);
        proxy.setUsername(QStringLiteral("tester"));

        // A tag handed to another account leaves the rows shown.
        tags.upsertTag({{QStringLiteral("inventoryItemId"), tags.get(0)->inventoryItemId()},
                        {QStringLiteral("username"), QStringLiteral("guest")}});
        // Amber was the list's first tag. The map carried only its id and the new user name, and
        // the proxy filtered again without being told to.
        QCOMPARE(namesOf(proxy), QStringList{QStringLiteral("Red")});
        // An id the list does not hold yet adds a tag, which takes its sorted place before Red.
        tags.upsertTag(tag(4, QStringLiteral("Cyan"), QStringLiteral("tester")));
        QCOMPARE(namesOf(proxy), (QStringList{QStringLiteral("Cyan"), QStringLiteral("Red")}));
        QVERIFY(countChanged.count() > 0);
        // Two rows are left, so 2 is the first index past the end; both bounds give null.
        QVERIFY(!proxy.get(2));
        QVERIFY(!proxy.get(-1));

        proxy.setUsername(QString());
        // An empty user name lifts the filter. Four tags, not five: the upsert of Amber changed
        // the existing entry.
        QCOMPARE(proxy.count(), 4);
    }

    void aListThatGoesLeavesNoRows()
    {
        // Held by pointer so that the list can be destroyed while the proxy lives on.
        auto tags = std::make_unique<RfidTags>();
        RfidTagsProxy proxy;
        proxy.setTags(tags.get());
        tags->setTags({tag(1, QStringLiteral("Red"), QStringLiteral("tester"))});
        QCOMPARE(proxy.count(), 1);
        // Created after setTags(), so it counts only the change that the destruction brings.
        QSignalSpy tagsChanged(&proxy, &RfidTagsProxy::tagsChanged);
        tags.reset();
        QCOMPARE(tagsChanged.count(), 1);
        QVERIFY(!proxy.tags());
        QCOMPARE(proxy.count(), 0);
        // Row 0 was valid a moment ago; it must not return a tag of the destroyed list.
        QVERIFY(!proxy.get(0));
    }
};

QTEST_GUILESS_MAIN(TestRfidTagsProxy)
#include "tst_rfidtagsproxy.moc"
