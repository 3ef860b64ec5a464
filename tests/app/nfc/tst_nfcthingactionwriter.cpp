/*
 * Checks how actions for a thing are turned into a URI, packed into an NDEF message and written to
 * a tag. The fixture supplies a fake server with a sample home, from which come the engine and the
 * light; the writer needs both, plus its list of actions, before it can build a URI. Writing takes
 * a further step: the writer must be armed, and then a tag brought near starts a request whose
 * outcome arrives later, by request id. The fake adapter and tags let a test play out those events
 * one by one, while m_statuses records the status at each change.
 */
#include "nfc/nfcthingactionwriter.h"

#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/thingclass.h"
#include "types/types.h"

#include "enginefixture.h"
#include "fakenearfieldmanager.h"
#include "fakenearfieldtarget.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNdefNfcUriRecord>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Fixed ids make the URI predictable, so it can be compared as plain text. The order matters:
// uriStart is built from the two ids above it when the program starts.
const QString serverUuid = QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
const QString lightId = QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
const QString uriStart = QStringLiteral("zintu://%1?t=%2").arg(serverUuid, lightId);

// One param of an action as a test row gives it: "name" and "value", or
// "fromEvent" for a value taken from an event. A name the action type lacks
// stands for a param type the thing does not know.
QVariantMap param(const QString &name, const QVariant &value)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}};
}

// The entry has no "value" key; "fromEvent" makes addActions() set event ids and leave the value
// unset.
QVariantMap paramFromEvent(const QString &name)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("fromEvent"), true}};
}

// An action of the light by name, with params; a name the light's class
// lacks stands for an action type the thing does not know.
QVariantMap action(const QString &name, const QVariantList &params = {})
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("params"), params}};
}

// Relies on the defaults of FakeTagFacts for everything but the UID.
FakeTagFacts writableTag()
{
    FakeTagFacts facts;
    facts.uid = QByteArray::fromHex("04a23b1c");
    return facts;
}
}

class TestNfcThingActionWriter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> m_fixture;
    Thing *m_light = nullptr;
    FakeNearFieldManager *m_adapter = nullptr;
    std::unique_ptr<NfcThingActionWriter> m_writer;
    // The status as read at each statusChanged() signal, in order. A repeated status is listed
    // again, which lets a test see an announcement without a change.
    QList<NfcThingActionWriter::TagStatus> m_statuses;

    // The sample home with the server's and the light's ids from the
    // examples of the URI.
    bool connectToHome()
    {
        // The home has to be altered before connectAndFetch(), since the client learns the ids
        // from the server while it connects.
        m_fixture = std::make_unique<EngineFixture>();
        SampleHome &home = m_fixture->server.home();
        const QString oldId = home.thingId(QStringLiteral("Living room light")).toString(QUuid::WithoutBraces);
        // Replaces the id in the JSON text of the whole list, so references at any depth follow
        // along. Searching without braces finds the id whether or not it is stored with them.
        const auto renamed = [&](const QVariantList &list) {
            const QByteArray json = QJsonDocument::fromVariant(list).toJson().replace(oldId.toLatin1(), lightId.toLatin1());
            return QJsonDocument::fromJson(json).toVariant().toList();
        };
        home.things = renamed(home.things);
        home.ioConnections = renamed(home.ioConnections);
        // The server announces its uuid in braces, while the URI is expected to hold it without
        // them.
        m_fixture->server.setHelloValue(QStringLiteral("uuid"), QUuid(serverUuid).toString());
        if (!m_fixture->connectAndFetch())
            return false;
        m_light = m_fixture->thing(QStringLiteral("Living room light"));
        return m_light != nullptr;
    }

    // The status signal is connected after construction, so m_statuses holds what happens from
    // here on. Calling this again replaces the writer and empties the record.
    void makeWriter()
    {
        m_adapter = new FakeNearFieldManager(true);
        m_writer = std::make_unique<NfcThingActionWriter>(m_adapter);
        m_statuses.clear();
        connect(m_writer.get(), &NfcThingActionWriter::statusChanged, this,
                [this]() { m_statuses.append(m_writer->status()); });
    }

    // Adds the actions as a page does: made by the list, filled, then
    // added to it.
    void addActions(const QVariantList &actions)
    {
        // The light must have been fetched before, because names are looked up in its class. A
        // name that is found gives the real id; one that is not gets a random id, which the class
        // cannot know.
        for (const QVariant &entry : actions) {
            const QVariantMap description = entry.toMap();
            ActionType *actionType = m_light->thingClass()->actionTypes()->findByName(description.value("name").toString());
            RuleAction *ruleAction = m_writer->actions()->createNewRuleAction();
            ruleAction->setThingId(m_light->id());
            ruleAction->setActionTypeId(actionType ? actionType->id() : QUuid::createUuid());
            const QVariantList params = description.value("params").toList();
            for (const QVariant &paramEntry : params) {
                const QVariantMap paramDescription = paramEntry.toMap();
                ParamType *paramType = actionType ? actionType->paramTypes()->findByName(paramDescription.value("name").toString())
                                                  : nullptr;
                const QUuid paramTypeId = paramType ? paramType->id() : QUuid::createUuid();
                auto *ruleActionParam = new RuleActionParam();
                ruleActionParam->setParamTypeId(paramTypeId);
                if (paramDescription.value("fromEvent").toBool()) {
                    // A value from an event has ids but no plain value. The URI then keeps the
                    // param's name with nothing after the colon.
                    ruleActionParam->setEventTypeId(QUuid::createUuid().toString());
                    ruleActionParam->setEventParamTypeId(QUuid::createUuid().toString());
                } else {
                    ruleActionParam->setValue(paramDescription.value("value"));
                }
                ruleAction->ruleActionParams()->addRuleActionParam(ruleActionParam);
            }
            m_writer->actions()->addRuleAction(ruleAction);
        }
    }

    static QByteArray payloadOf(const QNdefMessage &message)
    {
        // Calling first() on an empty message is not allowed, so such a message yields an empty
        // payload instead.
        return message.isEmpty() ? QByteArray() : message.first().payload();
    }

    // A writer over the home's light with one action, armed.
    bool armedWriterWithOneAction()
    {
        // QVERIFY returns without a value and so does not fit a function returning bool. Failure
        // is passed up for the calling test to verify.
        if (!connectToHome())
            return false;
        makeWriter();
        m_writer->setEngine(m_fixture->engine);
        m_writer->setThing(m_light);
        addActions({action("power", {param("power", true)})});
        m_writer->setArmed(true);
        // Arming announces a status of its own. Dropping it here lets the tests compare the record
        // from the arrival of the tag on.
        m_statuses.clear();
        return true;
    }

private slots:
    void cleanup()
    {
        // The writer goes before the fixture because it refers to the engine and the thing that
        // the fixture keeps alive. The light belongs to that home too, so its pointer is cleared.
        m_writer.reset();
        m_fixture.reset();
        m_light = nullptr;
    }

    void theUriNamesServerThingAndActions_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("decodedQuery");

        // An action is "a[position]=name", followed by "#", and then "param:value". The "#" is
        // written as %23, since a bare one would end the query and begin a fragment. The third
        // column is the same text with %23 turned back into "#".
        QTest::newRow("switching on") << QVariantList{action("power", {param("power", true)})}
                                      << "&a[0]=power%23power:true" << "&a[0]=power#power:true";
        QTest::newRow("a space") << QVariantList{action("alert", {param("alertMode", "slow blink")})}
                                 << "&a[0]=alert%23alertMode:slow%20blink" << "&a[0]=alert#alertMode:slow%20blink";
        QTest::newRow("a colon") << QVariantList{action("alert", {param("alertMode", "on:off")})}
                                 << "&a[0]=alert%23alertMode:on%3Aoff" << "&a[0]=alert#alertMode:on%3Aoff";
        // A bare plus joins two params, as in the row with two of them, so a plus inside a value
        // has to be encoded.
        QTest::newRow("a plus") << QVariantList{action("alert", {param("alertMode", "1+1")})}
                                << "&a[0]=alert%23alertMode:1%2B1" << "&a[0]=alert#alertMode:1%2B1";
        // A bare "&" would begin the next query item, so "a&b=c" becomes "a%26b%3Dc".
        QTest::newRow("separators of the query")
                << QVariantList{action("alert", {param("alertMode", "a&b=c")})}
                << "&a[0]=alert%23alertMode:a%26b%3Dc" << "&a[0]=alert#alertMode:a%26b%3Dc";
        // Encoded alike; a reader takes the first "#" of an action as the
        // separator, so the decoded form is not compared.
        QTest::newRow("a hash") << QVariantList{action("alert", {param("alertMode", "#1")})}
                                << "&a[0]=alert%23alertMode:%231" << QString();
        // The percent sign itself is encoded as %25, so the text "%20" becomes "%2520" and decodes
        // to "%20" again rather than to a space.
        QTest::newRow("a percent sign") << QVariantList{action("alert", {param("alertMode", "%20")})}
                                        << "&a[0]=alert%23alertMode:%2520" << "&a[0]=alert#alertMode:%2520";
        // Characters outside ASCII are encoded byte by byte from UTF-8: "ü" takes two bytes and
        // becomes %C3%BC.
        QTest::newRow("not ASCII") << QVariantList{action("alert", {param("alertMode", QString::fromUtf8("grün"))})}
                                   << "&a[0]=alert%23alertMode:gr%C3%BCn" << "&a[0]=alert#alertMode:gr%C3%BCn";
        QTest::newRow("a number") << QVariantList{action("brightness", {param("brightness", 42)})}
                                  << "&a[0]=brightness%23brightness:42" << "&a[0]=brightness#brightness:42";
        QTest::newRow("no params") << QVariantList{action("brightness")} << "&a[0]=brightness" << "&a[0]=brightness";
        QTest::newRow("two params joined")
                << QVariantList{action("power", {param("power", true), param("power", false)})}
                << "&a[0]=power%23power:true+power:false" << "&a[0]=power#power:true+power:false";
        // The number in brackets is the place in the action list, not a count of the actions
        // written. The unknown action at place 1 is skipped and the third one stays a[2].
        QTest::newRow("an unknown action keeps the positions")
                << QVariantList{action("power", {param("power", false)}), action("dance"),
                                action("alert", {param("alertMode", "flash")})}
                << "&a[0]=power%23power:false&a[2]=alert%23alertMode:flash"
                << "&a[0]=power#power:false&a[2]=alert#alertMode:flash";
        QTest::newRow("an unknown param is left out")
                << QVariantList{action("power", {param("colour", "red"), param("power", true)})}
                << "&a[0]=power%23power:true" << "&a[0]=power#power:true";
        // With no param left the separator goes as well, so the result equals that of an action
        // without params.
        QTest::newRow("only unknown params") << QVariantList{action("power", {param("colour", "red")})}
                                             << "&a[0]=power" << "&a[0]=power";
        QTest::newRow("a param without a plain value") << QVariantList{action("alert", {paramFromEvent("alertMode")})}
                                                       << "&a[0]=alert%23alertMode:" << "&a[0]=alert#alertMode:";
        QTest::newRow("no actions") << QVariantList() << "" << "";
    }

    void theUriNamesServerThingAndActions()
    {
        QFETCH(QVariantList, actions);
        QFETCH(QString, query);
        QFETCH(QString, decodedQuery);
        QVERIFY(connectToHome());
        makeWriter();
        m_writer->setEngine(m_fixture->engine);
        m_writer->setThing(m_light);
        addActions(actions);

        const QNdefMessage message = m_writer->message();
        QCOMPARE(message.size(), 1);
        QVERIFY(message.first().isRecordType<QNdefNfcUriRecord>());
        const QByteArray payload = payloadOf(message);
        // No abbreviation of the scheme.
        QCOMPARE(payload.at(0), '\0');
        // The first byte of a URI record's payload is a code for an abbreviated prefix; the URI
        // text starts at the second.
        QCOMPARE(QString::fromUtf8(payload.mid(1)), uriStart + query);
        // "#" is part of the value; the values stay encoded within it.
        if (!decodedQuery.isNull()) {
            QCOMPARE(QString::fromUtf8(payload.mid(1)).replace(QStringLiteral("%23"), QStringLiteral("#")),
                     uriStart + decodedQuery);
        }
        // Strict parsing refuses badly encoded text instead of repairing it. A null fragment then
        // proves that no bare "#" got into the URI.
        const QUrl url = QUrl::fromEncoded(payload.mid(1), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QVERIFY(url.fragment().isNull());
        // The reported size is that of the whole encoded message, record header included, and not
        // just the length of the URI.
        QCOMPARE(m_writer->messageSize(), int(message.toByteArray().size()));
    }

    void theSizeIsThatOfAnEmptyMessageUntilAUriCanBeBuilt()
    {
        QVERIFY(connectToHome());
        makeWriter();
        QSignalSpy sizeChanges(m_writer.get(), &NfcThingActionWriter::messageSizeChanged);
        // An empty NDEF message is encoded as one empty record of three bytes: flags, type length
        // and payload length, the last two being zero.
        QCOMPARE(m_writer->messageSize(), 3);

        addActions({action("power", {param("power", true)})});
        m_writer->setEngine(m_fixture->engine);
        QCOMPARE(m_writer->messageSize(), 3);
        // The engine and the action are there but the thing is not, so there is still no URI. A
        // size that stays at 3 must not be announced.
        QCOMPARE(sizeChanges.count(), 0);

        // The last missing piece: the message is built now, from the action that was added before.
        m_writer->setThing(m_light);
        QCOMPARE(sizeChanges.count(), 1);
        const int withOneAction = m_writer->messageSize();
        // A short record: flags, type length, payload length, the type "U".
        QCOMPARE(withOneAction, 4 + int(payloadOf(m_writer->message()).size()));

        addActions({action("brightness", {param("brightness", 80)})});
        QCOMPARE(sizeChanges.count(), 2);
        QVERIFY(m_writer->messageSize() > withOneAction);

        // Index 1 is the brightness action. With it gone, the size must return to exactly what one
        // action took.
        m_writer->actions()->removeRuleAction(1);
        QCOMPARE(sizeChanges.count(), 3);
        QCOMPARE(m_writer->messageSize(), withOneAction);
    }

    void anEditedValueReachesTheNextWrite()
    {
        QVERIFY(armedWriterWithOneAction());
        RuleActionParam *power = m_writer->actions()->get(0)->ruleActionParams()->get(0);
        // The value is changed in place, after arming and without touching the list. The writer
        // must still write the new value and not a message built earlier.
        power->setValue(false);

        FakeNearFieldTarget tag(writableTag());
        m_adapter->bringNear(&tag);
        QCOMPARE(tag.writeRequests().size(), 1);
        QCOMPARE(QString::fromUtf8(tag.lastPayload().mid(1)), uriStart + "&a[0]=power%23power:false");
    }

    void theLogNamesActionsButNeverValues()
    {
        QVERIFY(connectToHome());
        makeWriter();
        // A message handler is a plain function pointer, so the lambda cannot capture anything. A
        // static list can be used without a capture, but has to be cleared by hand.
        static QStringList messages;
        messages.clear();
        // Debug output is switched on for every category, so that a value logged at the lowest
        // level would be noticed too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
        m_writer->setEngine(m_fixture->engine);
        m_writer->setThing(m_light);
        addActions({action("alert", {param("alertMode", QStringLiteral("s3cret value"))})});
        // The handler and the filter rules are put back before the first check, since a failing
        // check returns at once and its own output should go the normal way.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        // Shows that a message was really built; otherwise the search of the log below would prove
        // little.
        QVERIFY(!payloadOf(m_writer->message()).isEmpty());
        const QString all = messages.join(QLatin1Char('\n'));
        QVERIFY2(!all.contains(QStringLiteral("s3cret")) && !all.contains(QStringLiteral("s3cret%20value")),
                 qPrintable(all));
        // The log does name the action and its params, in the form "action(param)", so the handler
        // was in place and the text just lacks the value.
        QVERIFY2(all.contains(QStringLiteral("alert(alertMode)")), qPrintable(all));
    }

    void aPasswordValueIsAnnouncedBeforeItIsWritten()
    {
        QVERIFY(connectToHome());
        makeWriter();
        m_writer->setEngine(m_fixture->engine);
        m_writer->setThing(m_light);
        QSignalSpy changed(m_writer.get(), &NfcThingActionWriter::holdsPasswordChanged);
        addActions({action("power", {param("power", true)})});
        QVERIFY(!m_writer->holdsPassword());
        QCOMPARE(changed.count(), 0);

        ActionType *alert = m_light->thingClass()->actionTypes()->findByName(QStringLiteral("alert"));
        QVERIFY(alert);
        // Turns the fetched param type into a password input, before an action using it is added.
        // The power action added earlier keeps holdsPassword() false.
        alert->paramTypes()->findByName(QStringLiteral("alertMode"))->setInputType(Types::InputTypePassword);
        addActions({action("alert", {param("alertMode", "s3cret")})});
        QVERIFY(m_writer->holdsPassword());
        QCOMPARE(changed.count(), 1);

        // Removing the action with the password param must clear the flag again and send a second
        // signal.
        m_writer->actions()->removeRuleAction(1);
        QVERIFY(!m_writer->holdsPassword());
        QCOMPARE(changed.count(), 2);
    }

    void aTagIsLeftAloneUntilTheUserAsksToWrite()
    {
        QVERIFY(connectToHome());
        makeWriter();
        // Detection starts once, when the writer is created, and not when it is armed. Tags are
        // therefore noticed all along, and being armed decides whether one is written.
        QCOMPARE(m_adapter->detectionStarts(), QList<QNearFieldTarget::AccessMethod>{QNearFieldTarget::AnyAccess});
        QVERIFY(!m_writer->armed());
        m_writer->setEngine(m_fixture->engine);
        m_writer->setThing(m_light);
        addActions({action("power", {param("power", true)})});

        FakeNearFieldTarget tag(writableTag());
        m_adapter->bringNear(&tag);
        QVERIFY(tag.writeRequests().isEmpty());
        // The writer is complete but not armed, so the tag causes neither a request nor a status
        // change.
        QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWaiting);
        QVERIFY(m_statuses.isEmpty());
    }

    void anArmedWriterWritesTheNextTagThenDisarms()
    {
        QVERIFY(armedWriterWithOneAction());
        QSignalSpy armedChanges(m_writer.get(), &NfcThingActionWriter::armedChanged);

        FakeNearFieldTarget tag(writableTag());
        m_adapter->bringNear(&tag);
        QCOMPARE(tag.writeRequests().size(), 1);
        // One request with one message, equal to what message() returns at this moment.
        QCOMPARE(tag.writeRequests().first(), QList<QNdefMessage>{m_writer->message()});
        QCOMPARE(m_statuses, QList<NfcThingActionWriter::TagStatus>{NfcThingActionWriter::TagStatusWriting});

        // Another request of the tag is not this write.
        tag.completeRequest(7);
        QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWriting);

        tag.completeRequest(0);
        QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWritten);
        // A finished write disarms the writer, so one request of the user leads to one written
        // tag.
        QVERIFY(!m_writer->armed());
        QCOMPARE(armedChanges.count(), 1);

        // Taking the tag away ends the result; a second tag is not written.
        m_adapter->takeAway(&tag);
        QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWaiting);
        FakeNearFieldTarget second(writableTag());
        m_adapter->bringNear(&second);
        QVERIFY(second.writeRequests().isEmpty());
        // The second tag adds nothing to the record. The extra parentheses keep the commas of the
        // list from being read as separate macro arguments.
        QCOMPARE(m_statuses, (QList<NfcThingActionWriter::TagStatus>{NfcThingActionWriter::TagStatusWriting,
                                                                      NfcThingActionWriter::TagStatusWritten,
                                                                      NfcThingActionWriter::TagStatusWaiting}));

        // Arming again waits for a tag, announcing the status even though
        // it stays the same.
        m_writer->setArmed(true);
        QCOMPARE(m_statuses.size(), 4);
        QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWaiting);
    }

    void aWriteThatEndsBadly_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<NfcThingActionWriter::TagStatus>>("statuses");
        QTest::addColumn<bool>("stillArmed");

        using Statuses = QList<NfcThingActionWriter::TagStatus>;
        // A refused request has no id to wait for, so the status goes straight to failed without
        // passing through writing.
        QTest::newRow("the tag refuses the request") << "refuse" << Statuses{NfcThingActionWriter::TagStatusFailed}
                                                     << false;
        QTest::newRow("the tag reports an error")
                << "error" << Statuses{NfcThingActionWriter::TagStatusWriting, NfcThingActionWriter::TagStatusFailed}
                << false;
        // Here the error carries the invalid request id rather than the one of the write. Unlike a
        // foreign result, it still ends the write as failed.
        QTest::newRow("an error of another request")
                << "other error" << Statuses{NfcThingActionWriter::TagStatusWriting, NfcThingActionWriter::TagStatusFailed}
                << false;
        // The user still wants the tag written and may hold it near again;
        // what the tag reports after it left counts no more.
        QTest::newRow("the tag is taken away")
                << "taken away" << Statuses{NfcThingActionWriter::TagStatusWriting, NfcThingActionWriter::TagStatusWaiting}
                << true;
    }

    void aWriteThatEndsBadly()
    {
        QFETCH(QString, fault);
        QVERIFY(armedWriterWithOneAction());

        FakeNearFieldTarget tag(writableTag());
        // Must be set before the tag comes near, because the writer sends its request during
        // bringNear().
        tag.setRefusesWrites(fault == QLatin1String("refuse"));
        m_adapter->bringNear(&tag);
        if (fault == QLatin1String("error")) {
            tag.failRequest(QNearFieldTarget::NdefWriteError, 0);
        } else if (fault == QLatin1String("other error")) {
            tag.failRequest(QNearFieldTarget::TargetOutOfRangeError, NearFieldTarget::InvalidRequest);
        } else if (fault == QLatin1String("taken away")) {
            m_adapter->takeAway(&tag);
            // Both an error and a success for request 0 arrive late. Neither may add a status or
            // disarm the writer.
            tag.failRequest(QNearFieldTarget::TargetOutOfRangeError, 0);
            tag.completeRequest(0);
        }

        QTEST(m_statuses, "statuses");
        QTEST(m_writer->armed(), "stillArmed");

        // Applies to the row where the tag was taken away: without being armed again, the writer
        // must accept another tag and finish the write.
        if (m_writer->armed()) {
            FakeNearFieldTarget again(writableTag());
            m_adapter->bringNear(&again);
            QCOMPARE(again.writeRequests().size(), 1);
            again.completeRequest(0);
            QCOMPARE(m_writer->status(), NfcThingActionWriter::TagStatusWritten);
        }
    }

    void theEngineAndTheThingMayGoFirst()
    {
        QVERIFY(armedWriterWithOneAction());
        QSignalSpy engineChanges(m_writer.get(), &NfcThingActionWriter::engineChanged);
        QSignalSpy thingChanges(m_writer.get(), &NfcThingActionWriter::thingChanged);

        // The things go with the engine.
        delete m_fixture->engine;
        // Clears the fixture's pointer, which would otherwise still name the deleted engine when
        // cleanup() destroys the fixture.
        m_fixture->engine = nullptr;
        // The writer does not own the engine or the thing and has to notice their end by itself,
        // dropping both pointers with one signal each.
        QCOMPARE(m_writer->engine(), nullptr);
        QCOMPARE(m_writer->thing(), nullptr);
        QCOMPARE(engineChanges.count(), 1);
        QCOMPARE(thingChanges.count(), 1);

        // Nothing current to write: the tag keeps what it has.
        FakeNearFieldTarget tag(writableTag());
        m_adapter->bringNear(&tag);
        QVERIFY(tag.writeRequests().isEmpty());
        // The writer was still armed, so the tag counts as an attempt: it fails without a request
        // to the tag and disarms the writer.
        QCOMPARE(m_statuses, QList<NfcThingActionWriter::TagStatus>{NfcThingActionWriter::TagStatusFailed});
        QVERIFY(!m_writer->armed());
    }

    void aThingRemovedByTheServerIsLetGo()
    {
        QVERIFY(armedWriterWithOneAction());
        QSignalSpy thingChanges(m_writer.get(), &NfcThingActionWriter::thingChanged);
        m_fixture->server.sendNotification(QStringLiteral("Integrations.ThingRemoved"),
                                           {{QStringLiteral("thingId"), lightId}});
        // Waits until the client has dealt with the notification; the checks that follow depend on
        // it.
        QVERIFY(m_fixture->sync());
        QCOMPARE(thingChanges.count(), 1);
        QCOMPARE(m_writer->thing(), nullptr);
        // Losing the thing must not cost the writer its engine, so another thing of the same home
        // could still be set.
        QVERIFY(m_writer->engine());
    }
};

QTEST_GUILESS_MAIN(TestNfcThingActionWriter)

#include "tst_nfcthingactionwriter.moc"
