// How a message of a server is taken in before anything is handed on: read
// to the variants QJsonDocument would give, whichever parser reads it; a
// reply whose request declared its lists refused, before anything of it is
// built, once one is over its budget; a reply for an object callback handed
// over as parsed; and work given up once abandoned.

#include "core/messageintake.h"
#include "core/workstop.h"

#include "samevariant.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QtTest>

#include <atomic>

namespace {

// ReplyLists is built with a logging category, and this one serves the declarations in the data
// rows.
Q_LOGGING_CATEGORY(dcTestLists, "TestLists")

constexpr qsizetype valueLimit = 2 * 1000 * 1000;

// Puts the params into the reply as raw text, unchecked. That lets a row give what a QVariantMap
// could not hold, such as a key given twice, or params that are a list.
QByteArray reply(const QByteArray &params, int id = 1, const QByteArray &status = "success")
{
    return "{\"id\":" + QByteArray::number(id) + ",\"status\":\"" + status + "\",\"params\":" + params + '}';
}

// Takes a message in with a WorkStop that has no flag to watch, so nothing abandons the work.
// Without expectations no request has declared a budget or asked for an object.
TakenMessage takeIn(const QByteArray &text, const ReplyExpectations &expectations = {})
{
    WorkStop never;
    return MessageIntake::takeIn(text, expectations, valueLimit, never);
}

// [1,1,...]
QByteArray ones(int count)
{
    // The count must be at least 1: ones(3) repeats "1," twice and closes with "1]", while ones(0)
    // would still give one entry.
    return '[' + QByteArray("1,").repeated(count - 1) + "1]";
}

} // namespace

using Form = TakenMessage::Form;
// QtTest keeps the cells of a data table by their metatype, so the type has to be known before it
// can be a column.
Q_DECLARE_METATYPE(ReplyExpectations)

class TestMessageIntake : public QObject
{
    Q_OBJECT

private slots:
    void aMessageIsTakenInAsTheDocumentWouldGiveIt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("scalars") << QByteArray("{\"a\":1,\"b\":-2.5,\"c\":true,\"d\":false,\"e\":null,\"f\":\"text\"}");
        QTest::newRow("whole numbers written otherwise") << QByteArray("{\"a\":20.0,\"b\":1e3,\"c\":2.5e1,\"d\":1E2,\"e\":-0.0,\"f\":-0}");
        // The number called above is one more than the largest signed 64-bit value, and unsigned
        // is the largest that fits 64 bits without a sign.
        QTest::newRow("the ends of 64 bits")
                << QByteArray("{\"min\":-9223372036854775808,\"max\":9223372036854775807,\"above\":9223372036854775808,"
                              "\"unsigned\":18446744073709551615}");
        // One beyond the unsigned range and one below the signed range, so neither fits any 64-bit
        // integer.
        QTest::newRow("beyond 64 bits") << QByteArray("{\"n\":18446744073709551616,\"m\":-9223372036854775809}");
        // 5e-324 and 1.7976931348623157e308 are the smallest and the largest positive values a
        // double can hold.
        QTest::newRow("fractions") << QByteArray("{\"f\":0.1,\"g\":-3.14159,\"h\":5e-324,\"i\":1.7976931348623157e308,\"j\":1e300}");
        QTest::newRow("nested") << QByteArray("{\"id\":1,\"params\":{\"things\":[{\"id\":\"x\",\"states\":[{\"v\":1},{\"v\":[1,[2,[3]]]}]},{}],\"e\":[]}}");
        QTest::newRow("nulls and empty containers") << QByteArray("{\"n\":[null,{\"m\":null}],\"a\":[],\"o\":{},\"s\":\"\"}");
        QTest::newRow("not ASCII") << QByteArray("{\"name\":\"Küche \\u00e4 \\ud83d\\ude00\",\"ключ\":\"значение\"}");
        QTest::newRow("escapes") << QByteArray("{\"s\":\"a\\\"b\\\\c\\n\\t\\/\\u0000\\u001f\"}");
        // The expected map comes from QJsonDocument, which keeps the later value, so k has to be
        // the object and not 1.
        QTest::newRow("key given twice") << QByteArray("{\"k\":1,\"other\":2,\"k\":{\"later\":true}}");
        QTest::newRow("deep") << "{\"d\":" + QByteArray(200, '[') + QByteArray(200, ']') + '}';
    }

    // The lean parser reads most messages; what it refuses, QJsonDocument
    // reads. Either way the receiver gets the same types.
    void aMessageIsTakenInAsTheDocumentWouldGiveIt()
    {
        QFETCH(QByteArray, json);
        QJsonParseError error;
        const QVariantMap expected = QJsonDocument::fromJson(json, &error).toVariant().toMap();
        // Makes sure that the row itself is readable. Otherwise an empty expected map could hide a
        // mistake in the row.
        QCOMPARE(error.error, QJsonParseError::NoError);

        const TakenMessage taken = takeIn(json);
        QCOMPARE(taken.form, Form::Map);
        QCOMPARE(taken.textSize, json.size());
        QVERIFY2(sameVariant(taken.map, expected), QJsonDocument::fromVariant(taken.map).toJson().constData());
        const WireObject parsed = WireObject::parse(json);
        // The parser may refuse a text, which is no failure here since takeIn() has already given
        // the right map. What it does accept must be the same as what QJsonDocument reads.
        if (parsed.isValid())
            QVERIFY(sameVariant(parsed.toVariantMap(), expected));
    }

    void anUnreadableMessageNamesItsReply_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("id");
        // 1e400 is too large for a double. The message cannot be read for that, yet its id must be
        // found, so that the refusal can be tied to request 7.
        QTest::newRow("a number out of range") << QByteArray("{\"id\":7,\"params\":{\"v\":1e400}}") << 7;
        // The 7 belongs to an object inside the list, not to the message, so no id may be
        // reported.
        QTest::newRow("no object") << QByteArray("[{\"id\":7}]") << -1;
        QTest::newRow("broken") << QByteArray("{\"id\":7,\"params\":{\"v\":}}") << 7;
    }

    void anUnreadableMessageNamesItsReply()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, id);
        const TakenMessage taken = takeIn(json);
        QCOMPARE(taken.form, Form::Unreadable);
        QVERIFY(taken.reason.startsWith(QStringLiteral("it is no JSON object")));
        // A missing id becomes -1, which is how the rows write it.
        QCOMPARE(taken.id.value_or(-1), id);
    }

    void aMessageOfMoreValuesThanTheLimitIsRefusedUnread()
    {
        // Two bytes a value, one beyond the limit: the message, its three
        // members and the entries of the list.
        const QByteArray over = "{\"id\":3,\"params\":{\"v\":" + ones(valueLimit - 3) + "}}";
        // 1 message, 3 members and 1,999,997 entries make 2,000,001 values against a limit of
        // 2,000,000.
        const TakenMessage taken = takeIn(over);
        QCOMPARE(taken.form, Form::Unreadable);
        QVERIFY(taken.reason.contains(QStringLiteral("more than %1 values").arg(valueLimit)));
        QCOMPARE(taken.id.value_or(-1), 3);
    }

    void aReplyOverADeclaredBudgetIsRefusedBeforeAnythingIsBuilt_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<ReplyExpectations>("expectations");
        // The position of the refused declaration in the list the request gave, or -1 where the
        // reply is to be accepted. In that case the listed column is not looked at.
        QTest::addColumn<int>("refusedList");
        QTest::addColumn<qsizetype>("listed");
        const BuildBudget two{"entries", 2};
        const BuildBudget five{"others", 5};
        // Builds the expectations for one request. The id is 1 unless given, the same as in
        // reply(), so a row's budget applies to its message without further ado.
        const auto declared = [](const QList<ReplyLists::List> &lists, bool asObject = false, int id = 1) {
            return ReplyExpectations{{id, ReplyExpectation{asObject, ReplyLists(dcTestLists(), lists)}}};
        };
        QTest::newRow("one over its budget") << reply("{\"l\":[{},{},{}]}") << declared({{two, {"l"}}}) << 0 << qsizetype(3);
        // Two entries with a budget of 2 pass, so the budget is the largest number allowed.
        QTest::newRow("at its budget") << reply("{\"l\":[{},{}]}") << declared({{two, {"l"}}}) << -1 << qsizetype(0);
        // 2 under a and 1 under b make 3, over the budget of 2. The entries under c are not
        // counted, as the declaration does not name it.
        QTest::newRow("lists under several keys, summed")
                << reply("{\"a\":[1,2],\"b\":[3],\"c\":[4,5,6]}") << declared({{two, {"a", "b"}}}) << 0 << qsizetype(3);
        // A declaration without keys takes in each list directly in params: 1 and 2 make 3, and
        // the string under z adds nothing.
        QTest::newRow("every list among params")
                << reply("{\"x\":[1],\"y\":[2,3],\"z\":\"s\"}") << declared({{two, {}}}) << 0 << qsizetype(3);
        QTest::newRow("of a key given twice the last")
                << reply("{\"l\":[1,2,3],\"l\":[1]}") << declared({{two, {"l"}}}) << -1 << qsizetype(0);
        // Only a broken server names a list twice.
        QTest::newRow("among every list, one under a key given twice, twice")
                << reply("{\"l\":[1],\"l\":[1],\"m\":[1]}") << declared({{two, {}}}) << 0 << qsizetype(3);
        // The object has three members, but only the entries of a list count towards a budget.
        QTest::newRow("no list under the key") << reply("{\"l\":{\"a\":1,\"b\":2,\"c\":3}}") << declared({{two, {"l"}}})
                                               << -1 << qsizetype(0);
        // 3 entries are within the first budget of 5 and over the second of 2, so the refusal has
        // to name position 1.
        QTest::newRow("the second list over its budget")
                << reply("{\"a\":[1,2,3],\"b\":[1,2,3]}") << declared({{five, {"a"}}, {two, {"b"}}}) << 1 << qsizetype(3);
        QTest::newRow("an error reply too") << reply("{\"l\":[1,2,3]}", 1, "error") << declared({{two, {"l"}}}) << 0
                                            << qsizetype(3);
        QTest::newRow("for an object callback") << reply("{\"l\":[1,2,3]}") << declared({{two, {"l"}}}, true) << 0
                                                << qsizetype(3);
        // The number is one beyond the unsigned 64-bit range, which turns this message over to the
        // other parser. The budget must hold on that way too.
        QTest::newRow("read by QJsonDocument")
                << reply("{\"big\":18446744073709551616,\"l\":[1,2,3]}") << declared({{two, {"l"}}}) << 0 << qsizetype(3);
        // The budget is declared for request 2 and the reply carries id 1, so it does not apply.
        QTest::newRow("another request's budget") << reply("{\"l\":[1,2,3]}") << declared({{two, {"l"}}}, false, 2)
                                                  << -1 << qsizetype(0);
        // A notification answers no request. Its id is the same as that of the declared request
        // and still must not bring the budget into play.
        QTest::newRow("a notification") << QByteArray("{\"id\":1,\"notification\":\"A.B\",\"params\":{\"l\":[1,2,3]}}")
                                        << declared({{two, {"l"}}}) << -1 << qsizetype(0);
    }

    void aReplyOverADeclaredBudgetIsRefusedBeforeAnythingIsBuilt()
    {
        QFETCH(QByteArray, message);
        QFETCH(ReplyExpectations, expectations);
        QFETCH(int, refusedList);
        QFETCH(qsizetype, listed);
        const TakenMessage taken = takeIn(message, expectations);
        if (refusedList < 0) {
            // These rows are only about not being refused, so either accepted form will do.
            QVERIFY(taken.form == Form::Map || taken.form == Form::Object);
            return;
        }
        QCOMPARE(taken.form, Form::ListRefused);
        QCOMPARE(taken.id.value_or(-1), 1);
        QCOMPARE(taken.list, refusedList);
        QCOMPARE(taken.listed, listed);
        // Neither form of the content may be filled in a refusal, else the large reply would have
        // been built after all.
        QVERIFY(taken.map.isEmpty());
        QVERIFY(!taken.object.isValid());
    }

    void aReplyForAnObjectCallbackIsHandedOverAsParsed_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("asParsed");
        // Only a success with an object as its params, for the request that asked for it, is
        // handed over as parsed. Each row below breaks one of these conditions and has to come as
        // a map.
        QTest::newRow("a success") << reply("{\"things\":[{\"id\":1}]}") << true;
        QTest::newRow("an error") << reply("{\"thingError\":\"ThingErrorHardwareFailure\"}", 1, "error") << false;
        QTest::newRow("params that are no object") << reply("[1,2]") << false;
        QTest::newRow("a notification") << QByteArray("{\"notification\":\"A.B\",\"params\":{},\"id\":1}") << false;
        QTest::newRow("another request") << reply("{}", 2) << false;
    }

    void aReplyForAnObjectCallbackIsHandedOverAsParsed()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, asParsed);
        // Request 1 asks for an object and declares no lists, so no budget can interfere.
        const TakenMessage taken = takeIn(message, {{1, ReplyExpectation{true, ReplyLists()}}});
        QCOMPARE(taken.form, asParsed ? Form::Object : Form::Map);
        const QVariantMap expected = QJsonDocument::fromJson(message).toVariant().toMap();
        // Whichever form it comes in, the content must be what QJsonDocument reads from the same
        // text.
        QVERIFY(sameVariant(asParsed ? taken.object.toVariantMap() : taken.map, expected));
        if (asParsed)
            QVERIFY(MessageIntake::successParams(taken.object).isValid());
    }

    void takingInEndsOnceAbandoned_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("read by the lean parser") << reply("{\"l\":" + ones(100000) + '}');
        // The number beyond 64 bits sends the message to QJsonDocument, so that giving up is tried
        // on both ways of reading.
        QTest::newRow("read by QJsonDocument") << reply("{\"big\":18446744073709551616,\"l\":" + ones(100000) + '}');
    }

    void takingInEndsOnceAbandoned()
    {
        QFETCH(QByteArray, message);
        // Set before the work starts, so the outcome does not hang on timing. It is declared
        // before the WorkStop, which keeps its address, and so outlives it.
        const std::atomic<bool> abandoned{true};
        WorkStop stop(&abandoned);
        // Called directly, since the helper above passes a WorkStop without a flag.
        const TakenMessage taken = MessageIntake::takeIn(message, {}, valueLimit, stop);
        QCOMPARE(taken.form, Form::Abandoned);
        QVERIFY(taken.map.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessageIntake)
#include "tst_messageintake.moc"
