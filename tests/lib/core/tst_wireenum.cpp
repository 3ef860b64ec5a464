// Enum keys as the wire carries them: which texts read as a value, what an
// unknown text becomes, and which values have no text.

#include "core/wireenum.h"

#include <QtTest>

// The first value is not 0, so that "the first value" and "no value" differ.
// Colour holds -1, as every enum read from the wire must.
class Sample : public QObject
{
    Q_OBJECT

public:
    // The fixed int type makes it well defined to cast in numbers that have no key, such as the 3
    // and -1 that the writing test uses.
    enum Colour : int { ColourRed = 2, ColourGreen = 5, ColourBlue = 7 };
    Q_ENUM(Colour)

    enum class Shape { Round = 1, Square = 4 };
    // A scoped enum is an int underneath unless told otherwise, so Shape can hold -1 without
    // spelling the type out.
    Q_ENUM(Shape)

    // A key whose value spans two bits, and one for the empty set.
    enum Right { RightNone = 0, RightRead = 1, RightWrite = 2, RightReadWrite = 3, RightDelete = 8 };
    Q_DECLARE_FLAGS(Rights, Right)
    Q_FLAG(Rights)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Sample::Rights)

class TestWireEnum : public QObject
{
    Q_OBJECT

private slots:
    // "scoped" picks Shape instead of Colour. "value" is what the plain reading gives, -1 for a
    // text that is no key; "valueOrFirst" is what the reading with a fallback gives, which for
    // such a text is the first key declared: 2 for Colour, 1 for Shape.
    void aTextReadsAsAValueOnlyWhenItIsExactlyAKey_data()
    {
        QTest::addColumn<bool>("scoped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("valueOrFirst");

        QTest::newRow("a key") << false << "ColourGreen" << 5 << 5;
        QTest::newRow("the first key") << false << "ColourRed" << 2 << 2;
        QTest::newRow("an unknown key") << false << "ColourPurple" << -1 << 2;
        // Qt's own QMetaEnum::keyToValue() accepts a key with its scope in front, so a bare call
        // to it would read this as 5.
        QTest::newRow("a qualified name") << false << "Sample::ColourGreen" << -1 << 2;
        QTest::newRow("another case") << false << "colourgreen" << -1 << 2;
        QTest::newRow("a key with a blank") << false << "ColourGreen " << -1 << 2;
        // 5 is the value of ColourGreen, yet its digits are not its key.
        QTest::newRow("the value as a number") << false << "5" << -1 << 2;
        QTest::newRow("an empty text") << false << "" << -1 << 2;
        QTest::newRow("a null text") << false << QString() << -1 << 2;
        QTest::newRow("a key of a scoped enum") << true << "Square" << 4 << 4;
        QTest::newRow("a qualified name of a scoped enum") << true << "Sample::Shape::Square" << -1 << 1;
        QTest::newRow("an empty text for a scoped enum") << true << "" << -1 << 1;
    }

    void aTextReadsAsAValueOnlyWhenItIsExactlyAKey()
    {
        QFETCH(bool, scoped);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, valueOrFirst);

        // The enum is a template argument and has to be known when compiling, so a column can only
        // choose between two written-out calls.
        if (scoped) {
            QCOMPARE(int(WireEnum::fromKey<Sample::Shape>(text)), value);
            QCOMPARE(int(WireEnum::fromKeyOrFirst<Sample::Shape>(text)), valueOrFirst);
        } else {
            QCOMPARE(int(WireEnum::fromKey<Sample::Colour>(text)), value);
            QCOMPARE(int(WireEnum::fromKeyOrFirst<Sample::Colour>(text)), valueOrFirst);
        }
    }

    void aValueWritesAsItsKey_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");

        QTest::newRow("a key") << 5 << "ColourGreen";
        // 3 lies between ColourRed (2) and ColourGreen (5); no neighbouring key is taken for it.
        QTest::newRow("a value with no key") << 3 << "";
        QTest::newRow("the unknown mark") << -1 << "";
    }

    void aValueWritesAsItsKey()
    {
        QFETCH(int, value);
        QFETCH(QString, key);

        const QString written = WireEnum::toKey(static_cast<Sample::Colour>(value));
        QCOMPARE(written, key);
        // What is written reads back; what has no key writes nothing.
        if (!key.isEmpty())
            QCOMPARE(int(WireEnum::fromKey<Sample::Colour>(written)), value);
    }

    void flagsWriteAsTheKeysWhoseBitsAreAllSet_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("keys");

        QTest::newRow("the empty set") << 0 << QStringList{"RightNone"};
        QTest::newRow("one bit") << 1 << QStringList{"RightRead"};
        // Every key whose bits all lie in the value is written, in the order of declaration: 1, 2
        // and 3 all fit in 3. RightNone would fit in any value by that rule, so it is kept for the
        // empty set.
        QTest::newRow("a key of two bits brings its parts")
                << 3 << QStringList{"RightRead", "RightWrite", "RightReadWrite"};
        // 10 is 2 + 8. RightReadWrite also needs bit 1, so half of it being set is not enough.
        QTest::newRow("part of a key of two bits") << 10 << QStringList{"RightWrite", "RightDelete"};
        // The result is an empty list and not RightNone, since the set is not empty; it merely has
        // no name for its bit.
        QTest::newRow("a bit with no key is dropped") << 16 << QStringList();
    }

    void flagsWriteAsTheKeysWhoseBitsAreAllSet()
    {
        QFETCH(int, value);
        QFETCH(QStringList, keys);

        QCOMPARE(WireEnum::toKeys(Sample::Rights::fromInt(value)), keys);
    }

    void flagsReadAsTheUnionOfTheirExactKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("value");

        QTest::newRow("no keys") << QStringList() << 0;
        QTest::newRow("the empty set's key") << QStringList{"RightNone"} << 0;
        QTest::newRow("two keys") << QStringList{"RightRead", "RightDelete"} << 9;
        QTest::newRow("a key of two bits") << QStringList{"RightReadWrite"} << 3;
        // The bits are joined, not added: 2 twice stays 2 and does not become 4.
        QTest::newRow("a key twice") << QStringList{"RightWrite", "RightWrite"} << 2;
        // The unknown key adds no bits. Were it joined in as the -1 that a single enum reads as,
        // every bit would be set.
        QTest::newRow("an unknown key among known ones") << QStringList{"RightExecute", "RightWrite"} << 2;
        QTest::newRow("a qualified name") << QStringList{"Sample::RightWrite"} << 0;
        // The text is looked up whole, unlike in QMetaEnum::keysToValue(), which splits at the bar
        // and would give 3.
        QTest::newRow("a combination is no key") << QStringList{"RightRead|RightWrite"} << 0;
        QTest::newRow("an empty text") << QStringList{""} << 0;
    }

    void flagsReadAsTheUnionOfTheirExactKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, value);

        QCOMPARE(WireEnum::fromKeys<Sample::Rights>(keys).toInt(), value);
    }
};

QTEST_GUILESS_MAIN(TestWireEnum)
#include "tst_wireenum.moc"
