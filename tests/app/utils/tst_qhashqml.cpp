/*
 * Feeds a list of inserts to a fresh hash and checks what looking up one key then gives, for keys
 * that were stored and keys that were not.
 */
#include "utils/qhashqml.h"

#include <QtTest>

using Inserts = QList<QPair<int, QVariant>>;

class TestQHashQml : public QObject
{
    Q_OBJECT

private slots:
    void keepsValuesByKey_data()
    {
        QTest::addColumn<Inserts>("inserts");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<QVariant>("value");
        // A missing key gives an invalid QVariant, not an error.
        QTest::newRow("never inserted") << Inserts() << 3 << false << QVariant();
        QTest::newRow("inserted") << Inserts{{3, QStringLiteral("three")}} << 3 << true
                                  << QVariant(QStringLiteral("three"));
        QTest::newRow("another key") << Inserts{{4, 4.5}} << 3 << false << QVariant();
        // Key -1 is stored with 1 and then with 2; the lookup gives 2, and a negative key works
        // like any other.
        QTest::newRow("second insert wins") << Inserts{{-1, 1}, {-1, 2}} << -1 << true
                                            << QVariant(2);
    }

    void keepsValuesByKey()
    {
        QFETCH(Inserts, inserts);
        QFETCH(int, key);
        QHashQml hash;
        for (const auto &insert : inserts)
            hash.insert(insert.first, insert.second);
        // Asked before value(), so the answer cannot depend on anything the lookup does.
        QTEST(hash.contains(key), "contains");
        QTEST(hash.value(key), "value");
    }
};

QTEST_GUILESS_MAIN(TestQHashQml)

#include "tst_qhashqml.moc"
