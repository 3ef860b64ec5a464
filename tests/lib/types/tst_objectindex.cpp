/*
 * Checks that the quick lookups of an object list, entry by key and row by entry, give the answers
 * a plain walk through the rows gives. Entries forwards its calls to ObjectList and keeps an
 * ObjectIndex attached to it, so a row change made through the list has to show in the next
 * lookup. One test mixes the row changes at random, one times the work per entry at different list
 * sizes, and one drops scattered rows in a single call. A key changed in place has to go through
 * rename, which tells the index.
 */
#include "types/objectlist.h"

#include "growthratio.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The key can change while the entry sits in a list, and setKey emits no signal, so nobody hears
// of the change from the entry itself.
class Entry : public QObject
{
    Q_OBJECT

public:
    explicit Entry(const QString &key) : m_key(key) {}
    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

private:
    QString m_key;
};

// A list of entries with every way of changing rows, its entries found by
// key through an index and by going through the rows.
class Entries : public ObjectList<Entry>
{
    Q_OBJECT

public:
    enum Roles { RoleKey = Qt::UserRole };

    Entries()
        : ObjectList({{RoleKey, "key", [](const Entry *e) { return QVariant(e->key()); }}}, nullptr)
    {
    }

    // Gives null when no entry has the key, and the first by row when several do; the tests below
    // rely on both.
    Entry *byKey(const QString &key) const { return m_byKey.value(key); }
    Entry *byKeyGoingThrough(const QString &key) const
    {
        return findFirst([&key](const Entry *e) { return e->key() == key; });
    }
    int row(const Entry *entry) const { return rowOf(entry); }

    void append(Entry *entry) { appendItem(entry); }
    void appendMany(const QList<Entry *> &entries) { appendItems({entries.cbegin(), entries.cend()}); }
    void insertAt(int row, Entry *entry) { insertItem(row, entry); }
    void removeAt(int row) { removeItemAt(row); }
    QObject *takeAt(int row) { return takeItemAt(row); }
    bool move(int from, int to) { return moveItem(from, to); }
    void replaceAt(int row, Entry *entry) { replaceItemAt(row, entry); }
    int removeKeysStartingWith(QChar first)
    {
        return removeAll([first](const Entry *e) { return e->key().startsWith(first); });
    }
    // The order matters: the key is set first, so that the index reads the new one once it is told
    // that keys changed.
    void rename(Entry *entry, const QString &key)
    {
        entry->setKey(key);
        m_byKey.keyChanged();
    }
    void clear() { clearAndDeleteLater(); }
    void rebuild(const QList<Entry *> &entries)
    {
        // The new rows are appended from inside the callback, so the whole exchange is one rebuild
        // to the list. The entries that go are handed to deleteLater, not deleted on the spot.
        rebuildItems(Disposal::DeleteLater, [this, &entries]() {
            for (Entry *entry : entries)
                appendItem(entry);
        });
    }
    bool announce(const Entry *entry) { return announceItemChange(entry, {RoleKey}); }

private:
    // As a member of the derived class the index is destroyed before the ObjectList base it was
    // given, so it never outlives its list.
    ObjectIndex<Entry, QString> m_byKey{this, [](const Entry *e) { return e->key(); }};
};

} // namespace

class TestObjectIndex : public QObject
{
    Q_OBJECT

private slots:
    // Every way of changing rows, in a random order over keys that repeat,
    // in lists below and above the size where the tables start: the index
    // names the same first entry as going through the rows, and rowOf the
    // same row as counting them.
    void theIndexAndTheRowsAgreeWithGoingThroughTheList_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("seed");
        // The number is how many values follow each of three letters: 6 gives 18 possible keys, 40
        // gives 120 and 400 gives 1200. The fewer there are, the more often rows share a key.
        QTest::newRow("few rows") << 6 << 1;
        QTest::newRow("many rows, keys repeated") << 40 << 2;
        QTest::newRow("many rows, keys rarely repeated") << 400 << 3;
    }

    void theIndexAndTheRowsAgreeWithGoingThroughTheList()
    {
        QFETCH(int, keys);
        QFETCH(int, seed);
        // The seed is fixed per data row, so a failing sequence of steps comes again on the next
        // run.
        QRandomGenerator random{quint32(seed)};
        Entries list;
        // Checks the model's signals and row counts during every change, and reports a breach as a
        // failure of this test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto anyKey = [&]() {
            return QStringLiteral("%1%2").arg(QChar(u'a' + random.bounded(3))).arg(random.bounded(keys));
        };
        // On an empty list this is 0, a row that does not exist. Insert can use it, and remove,
        // take and move are called with it too; replace and rename ask for rowCount first.
        const auto anyRow = [&]() { return list.rowCount() ? int(random.bounded(list.rowCount())) : 0; };

        for (int step = 0; step < 3000; ++step) {
            switch (random.bounded(12)) {
            case 0:
            case 1:
            case 2:
                list.append(new Entry(anyKey()));
                break;
            case 3: {
                QList<Entry *> many;
                // The upper bound is exclusive, so 1 to 29 entries are added in one call. It is
                // drawn once, before the loop counts down.
                for (int i = random.bounded(1, 30); i > 0; --i)
                    many.append(new Entry(anyKey()));
                list.appendMany(many);
                break;
            }
            case 4:
                list.insertAt(anyRow(), new Entry(anyKey()));
                break;
            case 5:
                list.removeAt(anyRow());
                break;
            case 6:
                // A taken entry is no longer the list's to delete, so it is deleted here.
                delete list.takeAt(anyRow());
                break;
            case 7:
                // Both rows are drawn freely, so moving a row onto itself comes up as well; the
                // result is left unread.
                list.move(anyRow(), anyRow());
                break;
            case 8:
                if (list.rowCount())
                    list.replaceAt(anyRow(), new Entry(anyKey()));
                break;
            case 9:
                // Runs about once in 96 steps (1 in 12, then 1 in 8), since each call drops about
                // a third of the keys and would otherwise keep the list short.
                if (random.bounded(8) == 0)
                    list.removeKeysStartingWith(QChar(u'a' + random.bounded(3)));
                break;
            case 10:
                if (list.rowCount())
                    list.rename(list.get(anyRow()), anyKey());
                break;
            case 11:
                // Emptying or rebuilding comes about once in 480 steps, some six times in 3000,
                // which leaves the list time to grow in between.
                if (random.bounded(40) == 0) {
                    if (random.bounded(2))
                        list.clear();
                    else
                        list.rebuild(QList<Entry *>{new Entry(anyKey()), new Entry(anyKey())});
                }
                break;
            }
            // Asked twice, so that the row table is made as well as used.
            for (int ask = 0; ask < 2; ++ask) {
                const QString key = anyKey();
                // The key may be in no row, in which case both sides have to be null. The pointers
                // are compared, so with a repeated key another entry of the same key is a failure.
                QCOMPARE(list.byKey(key), list.byKeyGoingThrough(key));
                if (list.rowCount()) {
                    const int row = anyRow();
                    QCOMPARE(list.row(list.get(row)), row);
                    QVERIFY(list.announce(list.get(row)));
                }
            }
            // Its key may well be in the list, but the object is not: rowOf has to go by the
            // object and answer -1.
            Entry stranger(QStringLiteral("a0"));
            QCOMPARE(list.row(&stranger), -1);
            QCOMPARE(list.row(nullptr), -1);
        }
    }

    // Each entry of a reply is looked up, added, replaced or announced as
    // changed: each costs about the same among a hundred times the entries.
    void everyEntryOfAReplyTakesTheSameTime_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("appended one by one, each looked up first") << QStringLiteral("append");
        QTest::newRow("each replaced by one of its key") << QStringLiteral("replace");
        QTest::newRow("each replaced by one of a new key") << QStringLiteral("rekey");
        QTest::newRow("each replaced by one of the key of the next") << QStringLiteral("shift");
        QTest::newRow("each announced as changed") << QStringLiteral("announce");
    }

    void everyEntryOfAReplyTakesTheSameTime()
    {
        QFETCH(QString, work);
        // Returns the time for the given number of entries, or -1 in place of a time when the list
        // gave a wrong answer.
        verifyEachEntryCostsAboutTheSame(100000, [&work](int entries) -> qint64 {
            Entries list;
            const auto keyOf = [](int n) { return QStringLiteral("k%1").arg(n); };
            QList<Entry *> filled;
            if (work != QLatin1String("append")) {
                for (int n = 0; n < entries; ++n)
                    filled.append(new Entry(keyOf(n)));
                list.appendMany(filled);
                // One lookup before the clock starts, so that what the index sets up on first use
                // is not counted.
                list.byKey(keyOf(0));
            }
            CpuClock clock;
            for (int n = 0; n < entries; ++n) {
                if (work == QLatin1String("append")) {
                    if (!list.byKey(keyOf(n)))
                        list.append(new Entry(keyOf(n)));
                } else if (work == QLatin1String("replace")) {
                    list.replaceAt(list.row(list.byKey(keyOf(n))), new Entry(keyOf(n)));
                } else if (work == QLatin1String("rekey")) {
                    // Adding the count gives a key no row has yet: with 1000 entries, k0 becomes
                    // k1000 and k999 becomes k1999.
                    list.replaceAt(list.row(list.byKey(keyOf(n))), new Entry(keyOf(n + entries)));
                } else if (work == QLatin1String("shift")) {
                    // The next row still holds that key: this one is the first with it now.
                    list.replaceAt(n, new Entry(keyOf(n + 1)));
                    if (list.byKey(keyOf(n + 1)) != list.get(n))
                        return -1;
                } else {
                    list.announce(list.byKey(keyOf(n)));
                }
            }
            // Read before the deferred deletes are sent, so that destroying the replaced entries
            // is not part of the time.
            const qint64 nanoseconds = clock.nsecsElapsed();
            // The replaced entries go now, while the list is still there.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The key the last row should hold by now. With 1000 entries that is k1999 after
            // rekey, k1000 after shift and k999 otherwise, each time in row 999.
            const QString last = keyOf(work == QLatin1String("rekey") ? 2 * entries - 1
                                               : work == QLatin1String("shift") ? entries : entries - 1);
            if (list.rowCount() != entries || list.row(list.byKey(last)) != entries - 1) {
                // Called directly because the QFAIL macro returns without a value, which this
                // lambda cannot do.
                QTest::qFail("The entries are not all found in their rows", __FILE__, __LINE__);
                return -1;
            }
            return nanoseconds;
        });
    }

    // Dropping many scattered entries is one pass; the rows left keep
    // their order and the dropped ones are no longer found.
    void removingScatteredEntriesKeepsTheOthersInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("every");
        // With every at 1 all 50 rows go and the list ends up empty. 12 and 3 drop rows 0, 3, 6
        // and 9; 1000 and 2 drop every other row.
        QTest::newRow("one run") << 50 << 1;
        QTest::newRow("a few runs") << 12 << 3;
        QTest::newRow("many runs") << 1000 << 2;
    }

    void removingScatteredEntriesKeepsTheOthersInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, every);
        Entries list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<Entry *> entries;
        // The letter says whether the entry will be dropped and the number keeps its first
        // position: with every at 3 the keys run x0, k1, k2, x3.
        for (int i = 0; i < count; ++i)
            entries.append(new Entry(QStringLiteral("%1%2").arg(QChar(i % every == 0 ? u'x' : u'k')).arg(i)));
        list.appendMany(entries);
        // Also puts the index to use before the removal, so that the lookups afterwards would show
        // an answer kept from before.
        QVERIFY(list.byKey(QStringLiteral("x0")));
        // Division rounded up, as row 0 is always dropped: 12 and 3 give 14 / 3 = 4.
        const int expected = (count + every - 1) / every;
        QCOMPARE(list.removeKeysStartingWith(u'x'), expected);
        QCOMPARE(list.rowCount(), count - expected);
        QVERIFY(!list.byKey(QStringLiteral("x0")));
        int previous = -1;
        for (int row = 0; row < list.rowCount(); ++row) {
            // Without its letter the key is the first position again, so numbers that only rise
            // prove the order was kept.
            const int number = list.get(row)->key().mid(1).toInt();
            QVERIFY(number > previous);
            previous = number;
            QCOMPARE(list.byKey(list.get(row)->key()), list.get(row));
            QCOMPARE(list.row(list.get(row)), row);
        }
    }
};

// The moc file included next holds the meta-object code of the Q_OBJECT classes declared in this
// source; without it they do not link.
QTEST_GUILESS_MAIN(TestObjectIndex)
#include "tst_objectindex.moc"
