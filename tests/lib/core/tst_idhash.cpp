// Ids spread over a hash's buckets whatever pattern the server numbers them
// by, so that a fetch of many things never turns lookups into scans.

#include "core/idhash.h"

#include <QRandomGenerator>
#include <QtTest>

class TestIdHash : public QObject
{
    Q_OBJECT

    static QList<QUuid> ids(const QString &pattern)
    {
        QList<QUuid> list;
        QRandomGenerator random(7);
        for (int n = 1; n <= 10000; ++n) {
            if (pattern == QLatin1String("random")) {
                quint32 words[4];
                random.fillRange(words);
                list.append(QUuid::fromRfc4122(QByteArray(reinterpret_cast<const char *>(words), sizeof(words))));
            } else {
                // The kind in the first field, the number in the second and
                // the last one: XOR of the fields cancels the number out.
                list.append(QUuid(pattern.arg(n, 4, 16, QLatin1Char('0')).arg(n, 12, 16, QLatin1Char('0'))));
            }
        }
        return list;
    }

private slots:
    void patternedIdsGetDistinctHashes_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("random") << QStringLiteral("random");
        QTest::newRow("kind, number, version, variant, number")
                << QStringLiteral("{0000000a-%1-4000-8000-%2}");
        QTest::newRow("another kind") << QStringLiteral("{1234abcd-%1-4000-8000-%2}");
    }

    void patternedIdsGetDistinctHashes()
    {
        QFETCH(QString, pattern);
        const QList<QUuid> list = ids(pattern);
        QVERIFY(!list.first().isNull());

        const size_t seed = 0x9e3779b97f4a7c15ULL;
        QSet<size_t> hashes;
        for (const QUuid &id : list)
            hashes.insert(qHash(IdSet::key_type(id), seed));
        // Sixteen bytes into a 64-bit hash: a collision among 10 000 ids is
        // possible, many are not.
        QVERIFY2(hashes.size() >= list.size() - 2, qPrintable(QString::number(hashes.size())));

        // And a set keyed so holds them all, found by the uuid itself.
        IdSet set(list.cbegin(), list.cend());
        QCOMPARE(set.size(), list.size());
        QVERIFY(set.contains(list.at(4321)));
        IdHash<int> byId;
        byId.insert(list.at(17), 17);
        QCOMPARE(byId.value(list.at(17)), 17);
        QCOMPARE(byId.value(list.at(18), -1), -1);
    }

    // The seed takes part: the same id in two containers of different
    // seeds lands in different buckets, so a peer cannot prepare ids that
    // collide in this process.
    void theSeedTakesPart()
    {
        const IdSet::key_type id(QUuid(QStringLiteral("{0000000a-0001-4000-8000-000000000001}")));
        QVERIFY(qHash(id, 1) != qHash(id, 2));
    }
};

QTEST_MAIN(TestIdHash)

#include "tst_idhash.moc"
