/*
 * Checks how the reply being delivered and the value a caller read from it become one outcome. A
 * ReplyInDelivery::Scope puts a ReplyOutcome in delivery for as long as it lives, and a
 * ReplyInDelivery asked meanwhile answers from that reply without being handed it. Scopes nest,
 * and with none alive the caller's value decides alone. A separate test asks whether the name of
 * an error key says that nothing went wrong.
 */
#include "connection/session/replyindelivery.h"

#include <QtTest>

Q_DECLARE_METATYPE(ReplyOutcome)

namespace {

ReplyOutcome reply(const QString &status, const QString &error = QString())
{
    return ReplyOutcome::fromReply({{QStringLiteral("status"), status}, {QStringLiteral("error"), error}});
}

} // namespace

class TestReplyInDelivery : public QObject
{
    Q_OBJECT

private slots:
    // Only a reply the server sent as a success leaves the namespace's own
    // value to decide; the rest are what the channel read.
    void theOutcomeOfAReply_data()
    {
        QTest::addColumn<ReplyOutcome>("reply");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<ReplyInDelivery::Outcome>("outcome");
        QTest::addColumn<QString>("serverReason");

        QTest::newRow("an answer") << reply("success") << true << ReplyInDelivery::Done << QString();
        QTest::newRow("an answer naming an error") << reply("success") << false << ReplyInDelivery::Refused
                                                   << QString();
        QTest::newRow("a refusal") << reply("error", "Permission denied") << false << ReplyInDelivery::Refused
                                   << "Permission denied";
        QTest::newRow("a refusal, whatever its params say")
                << reply("error", "Permission denied") << true << ReplyInDelivery::Refused << "Permission denied";
        QTest::newRow("unauthorized") << reply("unauthorized") << false << ReplyInDelivery::Refused << QString();
        // The text given to lost() tells of the link and is nothing the server said, so
        // serverReason() stays empty here, unlike for a refusal.
        QTest::newRow("lost") << ReplyOutcome::lost("The connection closed") << false << ReplyInDelivery::Lost
                              << QString();
        QTest::newRow("unreadable") << ReplyOutcome::malformed("No status") << false << ReplyInDelivery::Unreadable
                                    << QString();
    }

    void theOutcomeOfAReply()
    {
        QFETCH(ReplyOutcome, reply);
        QFETCH(bool, answered);
        QFETCH(ReplyInDelivery::Outcome, outcome);
        QFETCH(QString, serverReason);

        // Created before the scope and still expected to see its reply, so what counts is the
        // moment outcome() is called.
        ReplyInDelivery inDelivery;
        const ReplyInDelivery::Scope delivering(reply);
        QCOMPARE(inDelivery.outcome(answered), outcome);
        QCOMPARE(inDelivery.serverReason(), serverReason);
    }

    void aReplyDeliveredInsideAnotherLeavesTheOuterOne()
    {
        ReplyInDelivery inDelivery;
        QCOMPARE(inDelivery.outcome(true), ReplyInDelivery::Done);
        {
            // Declared before its scope, and so destroyed after it: the reply outlives its
            // delivery.
            const ReplyOutcome outer = ReplyOutcome::lost("The connection closed");
            const ReplyInDelivery::Scope delivering(outer);
            {
                const ReplyOutcome inner = reply("error", "Busy");
                const ReplyInDelivery::Scope deliveringInner(inner);
                QCOMPARE(inDelivery.outcome(true), ReplyInDelivery::Refused);
            }
            // The end of the inner scope brings back the outer reply instead of clearing it: the
            // same call gave Refused inside and gives Lost here.
            QCOMPARE(inDelivery.outcome(true), ReplyInDelivery::Lost);
        }
        QCOMPARE(inDelivery.outcome(true), ReplyInDelivery::Done);
        QCOMPARE(inDelivery.outcome(false), ReplyInDelivery::Refused);
    }

    void keyNamesSayingNoError_data()
    {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<bool>("noError");
        // The name carries its enum's prefix, so comparing it with a bare "NoError" would not do.
        QTest::newRow("no error") << "ModbusRtuErrorNoError" << true;
        QTest::newRow("an error") << "ModbusRtuErrorUuidNotFound" << false;
        QTest::newRow("none") << "" << false;
    }

    void keyNamesSayingNoError()
    {
        QFETCH(QString, keyName);
        QFETCH(bool, noError);
        QCOMPARE(ReplyInDelivery().namesNoError(keyName), noError);
    }
};

QTEST_GUILESS_MAIN(TestReplyInDelivery)
#include "tst_replyindelivery.moc"
