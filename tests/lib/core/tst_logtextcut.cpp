/*
 * Checks how long log texts are shortened: the limit is counted in UTF-8 bytes, the start is kept,
 * and a note tells how many bytes were left out. The rows build texts around
 * LogTextCut::MaximumKept and run each through the QString and the QByteArray form of cut(). The
 * last test goes through loggableJson() to see that a large dump is shortened there as well.
 */
#include "core/loggablejson.h"
#include "core/logtextcut.h"

#include <QtTest>

class TestLogTextCut : public QObject
{
    Q_OBJECT

private slots:
    void aLongTextKeepsItsStartAndSaysWhatWasLeftOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const qsizetype kept = LogTextCut::MaximumKept;
        // One byte short of the limit, all ASCII, so that each row decides with its next character
        // what happens to the last free byte.
        const QString start(kept - 1, QLatin1Char('a'));
        QTest::newRow("short") << QStringLiteral("short") << QStringLiteral("short");
        QTest::newRow("exactly the size") << start + QLatin1Char('b') << start + QLatin1Char('b');
        QTest::newRow("one more") << start + QStringLiteral("bc") << start + QStringLiteral("b… (1 more bytes)");
        // Counted as the file holds them: "ü" takes two bytes, "€" three.
        QTest::newRow("bytes, not characters") << start + QStringLiteral("büü€") << start + QStringLiteral("b… (7 more bytes)");
        // A character outside the basic plane is kept whole or left out whole.
        QTest::newRow("no half character") << start + QStringLiteral("😀x") << start + QStringLiteral("… (5 more bytes)");
    }

    void aLongTextKeepsItsStartAndSaysWhatWasLeftOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LogTextCut::cut(text), expected);
        // The byte form has to cut at the same place and count the same rest as the text form.
        QCOMPARE(QString::fromUtf8(LogTextCut::cut(text.toUtf8())), expected);
    }

    void aLargeDumpIsCut()
    {
        QVariantList numbers;
        // Indented, an entry takes at least 11 bytes with its comma and line break, so the whole
        // dump would be over a million bytes.
        for (int i = 0; i < 100000; ++i)
            numbers.append(i);
        const QByteArray whole = loggableJson(QVariantMap{{QStringLiteral("numbers"), numbers}});
        // The 64 bytes leave room for the note that follows the kept text.
        QVERIFY(whole.size() < LogTextCut::MaximumKept + 64);
        QVERIFY(whole.startsWith("{\n    \"numbers\": [\n        0,\n"));
        QVERIFY(whole.contains("… ("));
    }
};

QTEST_GUILESS_MAIN(TestLogTextCut)
#include "tst_logtextcut.moc"
