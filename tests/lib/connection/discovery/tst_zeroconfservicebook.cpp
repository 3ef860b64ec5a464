// What the browser of the mDNS daemon reports from the daemon's answers:
// added at the first resolution, updated at later ones, a removal carrying
// what was last resolved, and a TXT record as the map that is read.

#include "connection/discovery/zeroconfservicebook.h"

#include <QtTest>

using TxtMap = QMap<QByteArray, QByteArray>;
// The alias is needed because the comma in QMap<QByteArray, QByteArray> would split the macro's
// argument. The columns below carry the map through the meta-type system.
Q_DECLARE_METATYPE(TxtMap)

namespace {

// The fixed name and type are the same ones the test later passes to removed(), so a removal must
// show them whether or not the key was resolved before.
ZeroconfService resolvedService(const QString &address, quint16 port, const TxtMap &txt)
{
    ZeroconfService service;
    service.name = QStringLiteral("zintu-cellar");
    service.type = QStringLiteral("_jsonrpc._tcp");
    service.ip = QHostAddress(address);
    service.port = port;
    service.txt = txt;
    return service;
}

} // namespace

class TestZeroconfServiceBook : public QObject
{
    Q_OBJECT

private slots:
    void txtEntriesBecomeAMap_data()
    {
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<TxtMap>("map");
        QTest::newRow("key and value") << QByteArrayList{"name=Cellar"} << TxtMap{{"name", "Cellar"}};
        // The cut falls at the first "=", at index 5: the key is "token" and the rest, "a=b=c",
        // stays whole although it holds more separators.
        QTest::newRow("split at the first =") << QByteArrayList{"token=a=b=c"} << TxtMap{{"token", "a=b=c"}};
        QTest::newRow("empty value") << QByteArrayList{"name="} << TxtMap{{"name", ""}};
        // A bare key gives the same entry as "name=" does: the key is present and its value empty.
        // Whoever needs to know that a key was sent has to ask for the key, not look at the value.
        QTest::newRow("bare key") << QByteArrayList{"sslEnabled"} << TxtMap{{"sslEnabled", ""}};
        QTest::newRow("several") << QByteArrayList{"uuid=1", "name=Cellar", "serverVersion=1.14"}
                                 << TxtMap{{"uuid", "1"}, {"name", "Cellar"}, {"serverVersion", "1.14"}};
        QTest::newRow("a later entry wins") << QByteArrayList{"name=a", "name=b"} << TxtMap{{"name", "b"}};
        QTest::newRow("no entries") << QByteArrayList() << TxtMap();
        // The lengths are explicit because a QByteArray built from a plain C string ends at the
        // first zero byte. The 15 bytes are the 14 written ones and the literal's closing zero;
        // without the five of "name=", 10 remain for the value.
        QTest::newRow("bytes kept") << QByteArrayList{QByteArray("name=K\xc3\xa4ller\x00x", 15)}
                                    << TxtMap{{"name", QByteArray("K\xc3\xa4ller\x00x", 10)}};
    }

    void txtEntriesBecomeAMap()
    {
        QFETCH(QByteArrayList, entries);
        QFETCH(TxtMap, map);
        QCOMPARE(ZeroconfServiceBook::txtMap(entries), map);
    }

    // A script of the daemon's answers: "resolve <key> <address> <port>" or
    // "remove <key>", and what the browser reports for each.
    void theDaemonsAnswersBecomeReports_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("reports");

        QTest::newRow("added, then updated")
                << QStringList{"resolve a 192.168.0.2 2222", "resolve a 192.168.0.3 2223"}
                << QStringList{"added 192.168.0.2:2222", "updated 192.168.0.3:2223"};
        QTest::newRow("a removal carries the last resolution")
                << QStringList{"resolve a 192.168.0.2 2222", "resolve a 192.168.0.3 2223", "remove a"}
                << QStringList{"added 192.168.0.2:2222", "updated 192.168.0.3:2223", "removed 192.168.0.3:2223"};
        // The removal must forget the key. If the book kept it, the third answer would be reported
        // as an update, though its address and port are those of the first.
        QTest::newRow("after a removal the service is new again")
                << QStringList{"resolve a 192.168.0.2 2222", "remove a", "resolve a 192.168.0.2 2222"}
                << QStringList{"added 192.168.0.2:2222", "removed 192.168.0.2:2222", "added 192.168.0.2:2222"};
        // Removing a must leave b alone: the last answer for b is an update, not an addition.
        QTest::newRow("services are told apart by key")
                << QStringList{"resolve a 192.168.0.2 2222", "resolve b 192.168.0.4 4444", "remove a",
                               "resolve b 192.168.0.4 4445"}
                << QStringList{"added 192.168.0.2:2222", "added 192.168.0.4:4444", "removed 192.168.0.2:2222",
                               "updated 192.168.0.4:4445"};
        // With nothing stored, the service comes back with a null address and port 0, which the
        // script prints as "removed :0".
        QTest::newRow("a removal of what was never resolved")
                << QStringList{"remove a"} << QStringList{"removed :0"};
    }

    void theDaemonsAnswersBecomeReports()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, reports);
        // Each row gets a fresh book, so the keys a and b start out unknown every time.
        ZeroconfServiceBook book;
        QStringList reported;
        for (const QString &line : script) {
            // The words are found by position: 0 the verb, 1 the key, 2 the address, 3 the port. A
            // removal has only the first two.
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.at(0) == QLatin1String("resolve")) {
                // The TXT map has one entry, so that an empty map in a later removal can only mean
                // that nothing was resolved.
                const ZeroconfService service = resolvedService(words.at(2), quint16(words.at(3).toUInt()),
                                                                {{"name", "Cellar"}});
                const bool added = book.resolved(words.at(1), service) == ZeroconfServiceBook::Change::Added;
                reported.append(QStringLiteral("%1 %2:%3")
                                        .arg(added ? "added" : "updated", service.ip.toString())
                                        .arg(service.port));
            } else {
                // The name and type come with the removal itself, so the report can name a service
                // that was never resolved.
                const ZeroconfService service = book.removed(words.at(1), QStringLiteral("zintu-cellar"),
                                                             QStringLiteral("_jsonrpc._tcp"));
                QCOMPARE(service.name, QStringLiteral("zintu-cellar"));
                QCOMPARE(service.type, QStringLiteral("_jsonrpc._tcp"));
                // The scripts use no port 0, so port 0 marks a key that was never resolved. The
                // TXT map must be empty in exactly that case and be kept in the others.
                QCOMPARE(service.txt.isEmpty(), service.port == 0);
                reported.append(QStringLiteral("removed %1:%2")
                                        .arg(service.ip.isNull() ? QString() : service.ip.toString())
                                        .arg(service.port));
            }
        }
        QCOMPARE(reported, reports);
    }
};

QTEST_GUILESS_MAIN(TestZeroconfServiceBook)
#include "tst_zeroconfservicebook.moc"
