/*
 * Takes a ListFetches through rows of steps and compares the state it reports after each step with
 * the state the row names. The data function builds the rows; the test turns each step into a
 * call, such as fetch(), fetchAgain() or clear(), or into the ending of the oldest request on its
 * way. No server takes part: a lambda gives out request ids, and outcomeOf() makes the reply that
 * an ending finds in delivery. A second list under another key runs along, to show that steps for
 * one key leave the other alone.
 */
#include "connection/session/listfetches.h"
#include "connection/session/replyindelivery.h"

#include <QtTest>

#include <optional>

namespace {

// One step a list's requests take, and how the list stands after it.
struct Step
{
    // The test's switch names the kinds that ask, bring whole, lose unasked or clear. The others
    // fall to its default branch, which ends a request with what outcomeOf() returns, so a new
    // kind that ends nothing needs a case of its own there.
    enum Kind {
        Ask,
        AskWithoutLink,
        Answer,
        Refuse,
        Lose,
        TimeOut,
        AnswerUnreadably,
        SayUnknownNamespace,
        AskAgain,
        ComeWhole,
        LoseUnasked,
        Clear,
    };
    Kind kind;
    ListState::State after;
};

// Answer has no case here and gets the success at the end, as would a kind added without one.
ReplyOutcome outcomeOf(Step::Kind kind)
{
    switch (kind) {
    case Step::Refuse:
        return ReplyOutcome::fromReply({{QStringLiteral("status"), QStringLiteral("error")},
                                        {QStringLiteral("error"), QStringLiteral("Not now")}});
    case Step::Lose:
        return ReplyOutcome::lost(QStringLiteral("The connection closed"));
    case Step::TimeOut:
        return ReplyOutcome::timedOut(QStringLiteral("No answer"));
    case Step::AnswerUnreadably:
        return ReplyOutcome::malformed(QStringLiteral("No status"));
    case Step::SayUnknownNamespace:
        // Only the error text differs from Refuse, yet the rows expect NotOffered here and Failed
        // there: the text decides.
        return ReplyOutcome::fromReply({{QStringLiteral("status"), QStringLiteral("error")},
                                        {QStringLiteral("error"), QStringLiteral("Unknown namespace")}});
    default:
        break;
    }
    return ReplyOutcome::fromReply({{QStringLiteral("status"), QStringLiteral("success")}});
}

} // namespace

// addColumn() and QFETCH handle the steps by their meta type. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestListFetches : public QObject
{
    Q_OBJECT

private slots:
    // A list is in only once its answer is taken in: never merely because
    // nothing failed. Asked for again, it is on its way until its answer.
    void aListStandsAsItsLastRequestEnded_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        using S = Step;
        QTest::newRow("never asked for") << QList<Step>{};
        QTest::newRow("asked, then answered")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Answer, ListState::In}};
        // Four ways to fail give two rows each, eight in all: one where the second request is
        // answered, one where it fails in the same way again.
        for (const auto &[name, failing] : {std::pair{"refused", S::Refuse}, std::pair{"lost", S::Lose},
                                            std::pair{"not answered in time", S::TimeOut},
                                            std::pair{"unreadable", S::AnswerUnreadably}}) {
            QTest::addRow("%s, asked again: on its way until answered", name)
                    << QList<Step>{{S::Ask, ListState::OnItsWay}, {failing, ListState::Failed},
                                   {S::AskAgain, ListState::OnItsWay}, {S::Answer, ListState::In}};
            QTest::addRow("%s, asked again, and again %s", name, name)
                    << QList<Step>{{S::Ask, ListState::OnItsWay}, {failing, ListState::Failed},
                                   {S::AskAgain, ListState::OnItsWay}, {failing, ListState::Failed}};
        }
        QTest::newRow("in, then asked anew") << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Answer, ListState::In},
                                                            {S::Ask, ListState::OnItsWay}};
        QTest::newRow("in, asked anew, refused")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Answer, ListState::In},
                               {S::Ask, ListState::OnItsWay}, {S::Refuse, ListState::Failed}};
        QTest::newRow("not offered")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::SayUnknownNamespace, ListState::NotOffered}};
        // NotOffered is not final: a later request can still bring the list in.
        QTest::newRow("not offered, asked anew, answered")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::SayUnknownNamespace, ListState::NotOffered},
                               {S::Ask, ListState::OnItsWay}, {S::Answer, ListState::In}};
        // A request that could not be sent changes nothing: the list keeps the state it had,
        // Failed here and Unasked in the next row.
        QTest::newRow("failed, asked again without a link: still failed")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Refuse, ListState::Failed},
                               {S::AskWithoutLink, ListState::Failed}};
        QTest::newRow("never sent: not asked for")
                << QList<Step>{{S::AskWithoutLink, ListState::Unasked}};
        // No request precedes the loss, so the one that AskAgain sends can only come from the
        // sender given to lostUnasked().
        QTest::newRow("lost before it was asked for, then asked again")
                << QList<Step>{{S::LoseUnasked, ListState::Failed}, {S::AskAgain, ListState::OnItsWay},
                               {S::Answer, ListState::In}};
        QTest::newRow("failed, then brought whole by a notification")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Refuse, ListState::Failed},
                               {S::ComeWhole, ListState::In}};
        QTest::newRow("on its way, brought whole: its answer still decides")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::ComeWhole, ListState::OnItsWay},
                               {S::Refuse, ListState::Failed}};
        // The two requests get ids 2 and 3. The first answer ends 2 while 3 is still out, so the
        // list stays on its way; the second ends 3 and the list is in.
        QTest::newRow("asked twice, the first answered: still on its way")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Ask, ListState::OnItsWay},
                               {S::Answer, ListState::OnItsWay}, {S::Answer, ListState::In}};
        // The test keeps the id of the request after the clear, so the answer comes for a request
        // that the cleared ListFetches must no longer count.
        QTest::newRow("cleared while on its way: not asked for, and its answer ends nothing")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Clear, ListState::Unasked},
                               {S::Answer, ListState::Unasked}};
        QTest::newRow("cleared once in")
                << QList<Step>{{S::Ask, ListState::OnItsWay}, {S::Answer, ListState::In},
                               {S::Clear, ListState::Unasked}};
    }

    void aListStandsAsItsLastRequestEnded()
    {
        QFETCH(QList<Step>, steps);
        const QString key = QStringLiteral("zones");
        const QString other = QStringLiteral("schedules");
        QStringList announced;
        // Only the third callback is watched here. It is told the key of the changed list; the
        // check below also accepts an empty key.
        ListFetches fetches([]() {}, []() {}, [&announced](const QString &changed) { announced.append(changed); });
        int nextId = 1;
        bool linked = true;
        // The captures are references, so a sender called again later by fetchAgain() sees the
        // current link and counter. Without a link it returns -1 and uses up no id.
        const auto send = [&nextId, &linked]() { return linked ? nextId++ : -1; };
        // The requests on their way, oldest first.
        QList<int> onTheirWay;
        // A list of another key stands apart throughout.
        fetches.fetch(other, QStringLiteral("The schedules could not be loaded."), send);
        // The other list's request took id 1 and is ended at once, with no reply in delivery; that
        // counts as taken in, as the checks below expect In. The key's own ids therefore start at
        // 2.
        fetches.ending(nextId - 1).end();

        QCOMPARE(fetches.state(key), ListState::Unasked);
        bool cleared = false;
        for (const Step &step : std::as_const(steps)) {
            announced.clear();
            const ListState::State before = fetches.state(key);
            switch (step.kind) {
            case Step::Ask:
            case Step::AskWithoutLink: {
                linked = step.kind == Step::Ask;
                const int id = fetches.fetch(key, QStringLiteral("The zones could not be loaded."), send);
                // A negative id means that nothing went out, so there is no request for a later
                // step to end.
                if (id >= 0)
                    onTheirWay.append(id);
                // The link is back at once, so that only this one step goes without it.
                linked = true;
                break;
            }
            case Step::AskAgain: {
                // The ids sent by fetchAgain() are read off the counter. In the "refused" rows the
                // first request was 2 and the counter stands at 3; afterwards it is 4, so id 3 is
                // noted as on its way.
                const int first = nextId;
                fetches.fetchAgain();
                for (int id = first; id < nextId; ++id)
                    onTheirWay.append(id);
                break;
            }
            case Step::ComeWhole:
                fetches.takenWhole(key);
                break;
            case Step::LoseUnasked:
                fetches.lostUnasked(key, QStringLiteral("The zones could not be loaded."), send);
                break;
            case Step::Clear:
                fetches.clear();
                cleared = true;
                break;
            default: {
                QVERIFY(!onTheirWay.isEmpty() || step.after == ListState::Unasked);
                // Requests end in the order they were sent. With none on its way, id 1 is used,
                // the other list's request, which is already over.
                const int id = onTheirWay.isEmpty() ? 1 : onTheirWay.takeFirst();
                const ReplyOutcome outcome = outcomeOf(step.kind);
                // The order of the two locals matters: `ending` is destroyed first, while the
                // outcome is still in delivery. Both are gone at the closing brace, before the
                // state is compared.
                const ReplyInDelivery::Scope delivering(outcome);
                // The reply method's Ending goes as the reply is delivered.
                const ListFetches::Ending ending = fetches.ending(id);
                Q_UNUSED(ending)
                break;
            }
            }
            QCOMPARE(fetches.state(key), step.after);
            // Clearing forgets every key, and no step asks for the other list again, so it stays
            // Unasked from then on.
            QCOMPARE(fetches.state(other), cleared ? ListState::Unasked : ListState::In);
            // Every change of the list's state is told, with its key.
            if (step.after != before)
                QVERIFY2(announced.contains(key) || announced.contains(QString()), qPrintable(announced.join(u',')));
            // A list not asked for is left out of the map altogether; the others appear with their
            // state as a number.
            const QVariantMap states = fetches.states();
            if (step.after == ListState::Unasked)
                QVERIFY(!states.contains(key));
            else
                QCOMPARE(states.value(key).toInt(), int(step.after));
            // A list that is not offered must not show up among the failures.
            QCOMPARE(fetches.failures().contains(key), step.after == ListState::Failed);
        }
    }
};

QTEST_GUILESS_MAIN(TestListFetches)
#include "tst_listfetches.moc"
