/*
 * Checks how ReplyOutcome sorts a server's message into succeeded, refused or malformed, and how a
 * request that got no reply becomes lost. fromReply() reads the status, params and error text;
 * lost() and malformed() build the failures that have no message to read. On top of that kind,
 * error(), errorKeyName() and refused() interpret the error key in a namespace's params, so that a
 * failed reply cannot pass for a success. namespaceUnknown() singles out the refusals that mean
 * the server lacks the namespace or method.
 */
#include "connection/session/replyoutcome.h"

#include <QtTest>

// The error enum of a namespace, as the managers declare theirs.
class Namespace
{
    Q_GADGET

public:
    // The fixed underlying type makes SampleError(-1) a valid value, although no key has it. The
    // tests compare with it as the unknown value.
    enum SampleError : int {
        SampleErrorNoError,
        SampleErrorNotFound,
        SampleErrorBusy,
    };
    Q_ENUM(SampleError)
};

// Lets the type travel through the columns of a test table, where QFETCH takes it back out of a
// QVariant.
Q_DECLARE_METATYPE(ReplyOutcome)
Q_DECLARE_METATYPE(ReplyOutcome::Kind)

namespace {

const QString errorKey = QStringLiteral("sampleError");

// An invalid QVariant leaves its entry out of the message, while an empty map or text is still
// inserted. So reply("success") has no params at all, and reply("unauthorized", QVariantMap()) has
// params that are empty.
QVariantMap reply(const QVariant &status, const QVariant &params = QVariant(), const QVariant &error = QVariant())
{
    QVariantMap message{{QStringLiteral("id"), 7}};
    if (status.isValid())
        message.insert(QStringLiteral("status"), status);
    if (params.isValid())
        message.insert(QStringLiteral("params"), params);
    if (error.isValid())
        message.insert(QStringLiteral("error"), error);
    return message;
}

// The second entry gives the params something besides the error key, so comparing whole maps shows
// that the rest is kept too.
QVariantMap withKey(const QVariant &value)
{
    return {{errorKey, value}, {QStringLiteral("value"), 42}};
}

} // namespace

class TestReplyOutcome : public QObject
{
    Q_OBJECT

private slots:
    void aReplyIsReadOnce_data()
    {
        QTest::addColumn<QVariantMap>("message");
        QTest::addColumn<ReplyOutcome::Kind>("kind");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("unauthorized");
        QTest::addColumn<bool>("carriesParams");

        using Kind = ReplyOutcome::Kind;
        QTest::newRow("success") << reply("success", withKey("SampleErrorNoError")) << Kind::Succeeded << QString()
                                 << false << true;
        QTest::newRow("success without params is an empty answer")
                << reply("success") << Kind::Succeeded << QString() << false << false;
        QTest::newRow("an error with the server's text")
                << reply("error", withKey("SampleErrorNotFound"), "Invalid params") << Kind::Refused
                << "Invalid params" << false << true;
        QTest::newRow("an error without text") << reply("error") << Kind::Refused << QString() << false << false;
        // Params are present here but empty, so carriesParams is false, just as when they are left
        // out.
        QTest::newRow("unauthorized is a refusal")
                << reply("unauthorized", QVariantMap()) << Kind::Refused << QString() << true << false;
        QTest::newRow("unauthorized with the server's text")
                << reply("unauthorized", QVariant(), "Token expired") << Kind::Refused << "Token expired" << true
                << false;
        // The message does have params, yet carriesParams is false: a malformed reply gives none
        // of them away, even when they look fine.
        QTest::newRow("no status") << reply(QVariant(), withKey("SampleErrorNoError")) << Kind::Malformed
                                   << "The server's reply has no status" << false << false;
        QTest::newRow("an unknown status") << reply("fine", withKey("SampleErrorNoError")) << Kind::Malformed
                                           << "The server's reply has an unknown status" << false << false;
        QTest::newRow("a status that is no text") << reply(1, withKey("SampleErrorNoError")) << Kind::Malformed
                                                  << "The server's reply has an unknown status" << false << false;
        // QVariant::toMap() turns a list into an empty map, so without a check of the type this
        // reply would pass for a success with an empty answer.
        QTest::newRow("params that are a list") << reply("success", QVariantList{1, 2}) << Kind::Malformed
                                                << "The server's reply has params that are no object" << false
                                                << false;
        QTest::newRow("params that are text") << reply("success", "done") << Kind::Malformed
                                              << "The server's reply has params that are no object" << false
                                              << false;
        // The status alone makes this a refusal. An unusable error text costs only the text and
        // does not make the reply malformed.
        QTest::newRow("an error text that is no text is left out")
                << reply("error", QVariant(), QVariantList{"a"}) << Kind::Refused << QString() << false << false;
    }

    void aReplyIsReadOnce()
    {
        QFETCH(QVariantMap, message);
        QFETCH(ReplyOutcome::Kind, kind);
        QFETCH(QString, errorText);
        QFETCH(bool, unauthorized);
        QFETCH(bool, carriesParams);

        const ReplyOutcome outcome = ReplyOutcome::fromReply(message);
        QCOMPARE(outcome.kind(), kind);
        // Failed is the exact opposite of succeeded, so refused and malformed replies both count
        // as failures.
        QCOMPARE(outcome.succeeded(), kind == ReplyOutcome::Kind::Succeeded);
        QCOMPARE(outcome.failed(), kind != ReplyOutcome::Kind::Succeeded);
        // A message that arrived is not lost, however unreadable it is; lost is kept for a request
        // whose reply never came.
        QVERIFY(!outcome.isLost());
        QCOMPARE(outcome.errorText(), errorText);
        QCOMPARE(outcome.unauthorized(), unauthorized);
        QCOMPARE(outcome.params().isEmpty(), !carriesParams);
        if (carriesParams)
            QCOMPARE(outcome.params(), message.value(QStringLiteral("params")).toMap());
    }

    void requestsWithoutAReadableReplyFail_data()
    {
        QTest::addColumn<ReplyOutcome>("outcome");
        QTest::addColumn<ReplyOutcome::Kind>("kind");
        QTest::addColumn<bool>("lost");

        QTest::newRow("lost with the link") << ReplyOutcome::lost("Not connected to a server")
                                            << ReplyOutcome::Kind::Lost << true;
        QTest::newRow("a reply that could not be parsed")
                << ReplyOutcome::malformed("The server's reply could not be parsed") << ReplyOutcome::Kind::Malformed
                << false;
    }

    void requestsWithoutAReadableReplyFail()
    {
        QFETCH(ReplyOutcome, outcome);
        QFETCH(ReplyOutcome::Kind, kind);
        QFETCH(bool, lost);
        QCOMPARE(outcome.kind(), kind);
        QVERIFY(outcome.failed());
        QCOMPARE(outcome.isLost(), lost);
        QVERIFY(!outcome.errorText().isEmpty());
        QVERIFY(outcome.params().isEmpty());
        // Whatever params the reply method got.
        const QVariantMap params = withKey("SampleErrorNoError");
        // The params claim "no error", but the outcome failed, so the key is not believed and the
        // unknown value -1 comes back.
        QCOMPARE(outcome.error<Namespace::SampleError>(params, errorKey), Namespace::SampleError(-1));
        // A third argument takes the place of -1 as the unknown value, for a caller whose enum has
        // a fitting key of its own.
        QCOMPARE(outcome.error<Namespace::SampleError>(params, errorKey, Namespace::SampleErrorBusy),
                 Namespace::SampleErrorBusy);
        // The name is withheld as well; otherwise a caller going by names would still read
        // SampleErrorNoError from a failed request.
        QCOMPARE(outcome.errorKeyName(params, errorKey), QString());
        QVERIFY(outcome.refused(params, errorKey));
    }

    void outsideAReplyItReadsAsAnEmptySuccess()
    {
        // A default outcome must not report a failure, since code asking it outside a reply would
        // then see an error nobody sent.
        const ReplyOutcome outcome;
        QVERIFY(outcome.succeeded());
        QVERIFY(outcome.params().isEmpty());
        QVERIFY(outcome.errorText().isEmpty());
    }

    // The namespace's error key, read the one way for every manager: a
    // failure never reads as "no error", and a key that is missing or no
    // key of the enum reads as the namespace's unknown value.
    void theErrorKeyIsReadTheOneWay_data()
    {
        QTest::addColumn<QVariantMap>("message");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("errorOrBusy");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<bool>("refused");

        // The error column expects -1 and errorOrBusy expects 2 wherever the key gives no usable
        // value. Where the key is usable, both columns hold the same number, such as 1 for
        // SampleErrorNotFound.
        const int unknown = -1;
        const int busy = Namespace::SampleErrorBusy;
        QTest::newRow("success, no error") << reply("success", withKey("SampleErrorNoError"))
                                           << int(Namespace::SampleErrorNoError)
                                           << int(Namespace::SampleErrorNoError) << "SampleErrorNoError" << false;
        QTest::newRow("success, an error") << reply("success", withKey("SampleErrorNotFound"))
                                           << int(Namespace::SampleErrorNotFound)
                                           << int(Namespace::SampleErrorNotFound) << "SampleErrorNotFound" << true;
        // The one unknown value here that is not a refusal: a successful reply may simply have no
        // error key. So refused() cannot be replaced by comparing error() with SampleErrorNoError.
        QTest::newRow("success, the key missing") << reply("success", QVariantMap{{"value", 1}}) << unknown << busy
                                                  << QString() << false;
        // The unknown name is kept by errorKeyName(), so it can still be reported although error()
        // has no value for it. Being present and not naming "no error", it counts as a refusal.
        QTest::newRow("success, a name that is no key")
                << reply("success", withKey("SampleErrorOnFire")) << unknown << busy << "SampleErrorOnFire" << true;
        // The number 1 equals SampleErrorNotFound, but only names are read, so error() stays
        // unknown and the key name empty. The key is there all the same, which makes it a refusal,
        // unlike a missing one.
        QTest::newRow("success, a number instead of a name")
                << reply("success", withKey(1)) << unknown << busy << QString() << true;
        // QMetaEnum::keyToValue() accepts a key qualified with its scope, so that lookup alone
        // would find SampleErrorNotFound here. The prefixed name has to be turned away before it.
        QTest::newRow("success, a key with a scope prefix")
                << reply("success", withKey("Namespace::SampleErrorNotFound")) << unknown << busy
                << "Namespace::SampleErrorNotFound" << true;
        QTest::newRow("an error reply that claims success")
                << reply("error", withKey("SampleErrorNoError"), "Broken") << unknown << busy << QString() << true;
        // A failed reply's key is still used when it names an error; only a claim of "no error" is
        // dropped.
        QTest::newRow("an error reply with its reason")
                << reply("error", withKey("SampleErrorNotFound"), "Broken") << int(Namespace::SampleErrorNotFound)
                << int(Namespace::SampleErrorNotFound) << "SampleErrorNotFound" << true;
        QTest::newRow("an error reply without the key") << reply("error", QVariant(), "Broken") << unknown << busy
                                                        << QString() << true;
        QTest::newRow("unauthorized, claiming success")
                << reply("unauthorized", withKey("SampleErrorNoError")) << unknown << busy << QString() << true;
        QTest::newRow("malformed, claiming success")
                << reply("fine", withKey("SampleErrorNoError")) << unknown << busy << QString() << true;
    }

    void theErrorKeyIsReadTheOneWay()
    {
        QFETCH(QVariantMap, message);
        QFETCH(int, error);
        QFETCH(int, errorOrBusy);
        QFETCH(QString, keyName);
        QFETCH(bool, refused);

        const ReplyOutcome outcome = ReplyOutcome::fromReply(message);
        // The reply method gets the reply's params, also for a failure.
        const QVariantMap params = message.value(QStringLiteral("params")).toMap();
        // These params come straight from the message, since outcome.params() is empty for a
        // malformed reply. For the status "fine" the lookup is thus really given
        // SampleErrorNoError and has to reject it.
        QCOMPARE(int(outcome.error<Namespace::SampleError>(params, errorKey)), error);
        QCOMPARE(int(outcome.error<Namespace::SampleError>(params, errorKey, Namespace::SampleErrorBusy)),
                 errorOrBusy);
        QCOMPARE(outcome.errorKeyName(params, errorKey), keyName);
        QCOMPARE(outcome.refused(params, errorKey), refused);
    }

    void aServerSaysWhatItDoesNotOfferInItsWholeText_data()
    {
        QTest::addColumn<QVariantMap>("message");
        QTest::addColumn<bool>("notOffered");
        QTest::newRow("unknown namespace") << reply("error", QVariant(), "Unknown namespace") << true;
        QTest::newRow("no such namespace") << reply("error", QVariant(), "No such namespace") << true;
        QTest::newRow("unknown method") << reply("error", QVariant(), "Unknown method") << true;
        QTest::newRow("no such method") << reply("error", QVariant(), "No such method") << true;
        QTest::newRow("in another case") << reply("error", QVariant(), "no SUCH namespace") << true;
        // A text that merely begins with a known phrase is not enough, as the added words may tell
        // of some other failure.
        QTest::newRow("with more words") << reply("error", QVariant(), "Unknown namespace: Zigbee") << false;
        QTest::newRow("another refusal") << reply("error", QVariant(), "Not now") << false;
        QTest::newRow("a refusal without words") << reply("error") << false;
        // The text matches, but the status is a refusal for want of authorization, which says
        // nothing about what the server offers.
        QTest::newRow("unauthorized") << reply("unauthorized", QVariant(), "Unknown method") << false;
        // The phrase sits inside the params of a success, not in the error entry of the message,
        // so it is plain data.
        QTest::newRow("a success") << reply("success", QVariantMap{{QStringLiteral("error"), "Unknown method"}})
                                   << false;
        QTest::newRow("unreadable") << reply("fine", QVariant(), "Unknown namespace") << false;
    }

    // Only a refusal whose whole text says so reads as a part the server
    // does not offer: any other refusal is a failure.
    void aServerSaysWhatItDoesNotOfferInItsWholeText()
    {
        QFETCH(QVariantMap, message);
        QFETCH(bool, notOffered);
        QCOMPARE(ReplyOutcome::fromReply(message).namespaceUnknown(), notOffered);
    }
};

QTEST_GUILESS_MAIN(TestReplyOutcome)
#include "tst_replyoutcome.moc"
