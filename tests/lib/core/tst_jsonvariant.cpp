/*
 * Checks that JsonVariant::takeMap turns a QJsonObject into the same QVariantMap as
 * QJsonDocument::toVariant. The object is moved in, once as the last holder of its data and once
 * while a document still shares it. In the second case the document must keep its content.
 */
#include "core/jsonvariant.h"

#include "samevariant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

class TestJsonVariant : public QObject
{
    Q_OBJECT

private slots:
    void aTakenObjectGivesTheMapTheDocumentWouldGive_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("scalars") << QByteArray("{\"a\":1,\"b\":-2.5,\"c\":true,\"d\":false,\"e\":null,\"f\":\"text\"}");
        // The first number is 2^53 + 1, which a double cannot hold exactly, and the last is the
        // largest signed 64-bit integer.
        QTest::newRow("large numbers") << QByteArray("{\"big\":9007199254740993,\"huge\":1e300,\"tiny\":-1e-300,\"max\":9223372036854775807}");
        QTest::newRow("nested") << QByteArray("{\"id\":1,\"params\":{\"things\":[{\"id\":\"x\",\"states\":[{\"v\":1},{\"v\":[1,[2,[3]]]}]},{}],\"e\":[]}}");
        QTest::newRow("arrays of arrays") << QByteArray("{\"m\":[[1,2],[],[[{\"k\":[null]}]]]}");
        QTest::newRow("not ASCII") << QByteArray("{\"name\":\"Küche \\u00e4 \\ud83d\\ude00\",\"ключ\":\"значение\"}");
        // The map must hold the value the parsed document settles on, not a mixture of both.
        QTest::newRow("key given twice") << QByteArray("{\"k\":1,\"other\":2,\"k\":{\"later\":true}}");
        QTest::newRow("escapes") << QByteArray("{\"s\":\"a\\\"b\\\\c\\n\\t\\/\"}");
    }

    void aTakenObjectGivesTheMapTheDocumentWouldGive()
    {
        QFETCH(QByteArray, json);
        QJsonParseError error;
        QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QVariantMap expected = document.toVariant().toMap();

        QJsonObject object = document.object();
        // Drops the document's share, so that the object alone holds the data when it is taken.
        // The expected map has to be made before this.
        document = QJsonDocument();
        const QVariantMap taken = JsonVariant::takeMap(std::move(object));
        QVERIFY2(sameVariant(taken, expected), QJsonDocument::fromVariant(taken).toJson().constData());
    }

    void anObjectStillSharedIsLeftWhole()
    {
        const QJsonDocument document = QJsonDocument::fromJson("{\"a\":[1,2,{\"b\":3}]}");
        QJsonObject object = document.object();
        // The move gives away this handle only; the document still refers to the same data, so
        // taking values out in place would empty it.
        const QVariantMap taken = JsonVariant::takeMap(std::move(object));
        QVERIFY(sameVariant(taken, document.toVariant().toMap()));
        QCOMPARE(document.object().value(QStringLiteral("a")).toArray().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestJsonVariant)
#include "tst_jsonvariant.moc"
