/*
 * Checks SlipDataProcessor's two layers with fixed byte sequences. serializeData and
 * deserializeData escape a byte stream and mark its end, while buildFrame and parseFrame put a
 * 16-bit address in front of the data and take it off again. The layers are tested apart, and the
 * frame tests show that framing does no escaping.
 */
#include "connection/transport/remoteproxy/slipdataprocessor.h"

#include <QtTest>

class TestSlipDataProcessor : public QObject
{
    Q_OBJECT

private slots:
    void serializeEscapesEndAndEscapeAndAppendsOneEnd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("serialized");
        QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("c0");
        // 0xC0 ends a frame, so inside the data it becomes DB DC, and the escape byte DB becomes
        // DB DD. The last C0 in each result is the real end.
        QTest::newRow("end") << QByteArray::fromHex("c0") << QByteArray::fromHex("dbdcc0");
        QTest::newRow("escape") << QByteArray::fromHex("db") << QByteArray::fromHex("dbddc0");
        QTest::newRow("plain bytes") << QByteArray("{}\n") << QByteArray("{}\n\xc0");
        // 01 and 02 and 03 pass unchanged, C0 and DB grow to two bytes each, and the end adds one:
        // five bytes become eight.
        QTest::newRow("mixed") << QByteArray::fromHex("01c002db03") << QByteArray::fromHex("01dbdc02dbdd03c0");
    }

    void serializeEscapesEndAndEscapeAndAppendsOneEnd()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, serialized);
        QCOMPARE(SlipDataProcessor::serializeData(data), serialized);
        QCOMPARE(SlipDataProcessor::deserializeData(serialized), data);
    }

    void deserializeStopsAtTheFirstEnd_data()
    {
        QTest::addColumn<QByteArray>("serialized");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("bytes after end") << QByteArray::fromHex("01c002") << QByteArray::fromHex("01");
        QTest::newRow("end alone") << QByteArray::fromHex("c0") << QByteArray();
        QTest::newRow("no end") << QByteArray::fromHex("4142") << QByteArray("AB");
        // An escape with nothing after it adds no byte, and what came before is kept.
        QTest::newRow("escape as last byte") << QByteArray::fromHex("41db") << QByteArray("A");
        // DC and DD have a special meaning only right after DB.
        QTest::newRow("transposed bytes unescaped") << QByteArray::fromHex("dc dd") << QByteArray::fromHex("dcdd");
    }

    void deserializeStopsAtTheFirstEnd()
    {
        QFETCH(QByteArray, serialized);
        QFETCH(QByteArray, data);
        QCOMPARE(SlipDataProcessor::deserializeData(serialized), data);
    }

    void anUnknownEscapeGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("serialized");
        QTest::newRow("letter") << QByteArray::fromHex("db41");
        // C0 after an escape does not count as the end. The valid bytes 01 02 before it are given
        // up as well.
        QTest::newRow("end") << QByteArray::fromHex("0102dbc0");
    }

    void anUnknownEscapeGivesNothing()
    {
        QFETCH(QByteArray, serialized);
        // The empty result alone could also mean an empty frame, so the warning is what tells the
        // two apart.
        QTest::ignoreMessage(QtWarningMsg, "Error while deserializing data. Escape character received but the "
                                           "escaped character was not recognized.");
        QCOMPARE(SlipDataProcessor::deserializeData(serialized), QByteArray());
    }

    void framesCarryTheAddressBigEndian_data()
    {
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0x0102") << quint16(0x0102) << QByteArray("A") << QByteArray::fromHex("010241");
        QTest::newRow("zero, no data") << quint16(0) << QByteArray() << QByteArray::fromHex("0000");
        // The C0 in the data stays as it is, because escaping is left to serializeData.
        QTest::newRow("highest") << quint16(0xFFFF) << QByteArray::fromHex("c0") << QByteArray::fromHex("ffffc0");
    }

    void framesCarryTheAddressBigEndian()
    {
        QFETCH(quint16, address);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, bytes);
        SlipDataProcessor::Frame frame;
        frame.socketAddress = address;
        frame.data = data;
        QCOMPARE(SlipDataProcessor::buildFrame(frame), bytes);

        const SlipDataProcessor::Frame parsed = SlipDataProcessor::parseFrame(bytes);
        QCOMPARE(parsed.socketAddress, address);
        QCOMPARE(parsed.data, data);
    }

    void aFrameShorterThanItsAddressIsEmpty()
    {
        // One byte cannot hold the address, so the 07 is not taken as address 7.
        const SlipDataProcessor::Frame frame = SlipDataProcessor::parseFrame(QByteArray::fromHex("07"));
        QCOMPARE(frame.socketAddress, quint16(0));
        QCOMPARE(frame.data, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSlipDataProcessor)
#include "tst_slipdataprocessor.moc"
