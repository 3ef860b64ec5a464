// What settles the gateway-LAN settings that requests sent, whichever of
// reply and notification comes first.

#include "experiences/ngw/unconfirmedlanconfigurations.h"

#include <QTest>

#include <functional>

namespace {

using Settings = UnconfirmedLanConfigurations::Settings;
using Step = std::function<void(UnconfirmedLanConfigurations &)>;

// The samples differ pairwise, so a comparison tells which request a result came from: off and on
// differ in the first field, on and sharing in the last.
const Settings off = {false, 0, false};
const Settings on = {true, 0, false};
const Settings sharing = {true, 0, true};

} // namespace

// Needed to use these types as test columns; the macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Settings)

class TestUnconfirmedLanConfigurations : public QObject
{
    Q_OBJECT

private slots:
    void requestsAreSettled_data()
    {
        QTest::addColumn<Step>("steps");
        QTest::addColumn<bool>("unsettled");
        QTest::addColumn<Settings>("latest");

        // The lambda is wrapped in Step because a row's values must have exactly the column's
        // type. Where nothing is unsettled, the last column is a filler that is not compared.
        QTest::newRow("nothing sent") << Step([](UnconfirmedLanConfigurations &) {}) << false << Settings();
        QTest::newRow("sent, unanswered") << Step([](UnconfirmedLanConfigurations &u) { u.add(1, on); }) << true << on;
        QTest::newRow("the latest of two") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.add(2, sharing);
        }) << true << sharing;
        QTest::newRow("a success alone settles nothing") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.replySucceeded(1);
        }) << true << on;
        // The failed request 2 is withdrawn, so the latest falls back to request 1, which is still
        // open.
        QTest::newRow("a failure settles") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.add(2, sharing);
            u.replyFailed(2);
        }) << true << on;
        QTest::newRow("a notification showing it") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.changeNotified(on);
        }) << false << Settings();
        // Once request 1 has succeeded, the next notification settles it even though it shows off
        // instead of on.
        QTest::newRow("a notification after its success") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.replySucceeded(1);
            u.changeNotified(off);
        }) << false << Settings();
        // The notification matches request 1 only, so request 2 stays open and its settings remain
        // the latest.
        QTest::newRow("a notification of an earlier request keeps the later")
                << Step([](UnconfirmedLanConfigurations &u) {
                       u.add(1, on);
                       u.add(2, sharing);
                       u.changeNotified(on);
                   })
                << true << sharing;
        QTest::newRow("a later request settled settles the earlier")
                << Step([](UnconfirmedLanConfigurations &u) {
                       u.add(1, on);
                       u.add(2, sharing);
                       u.changeNotified(sharing);
                   })
                << false << Settings();
        QTest::newRow("cleared") << Step([](UnconfirmedLanConfigurations &u) {
            u.add(1, on);
            u.clear();
        }) << false << Settings();
    }

    void requestsAreSettled()
    {
        QFETCH(Step, steps);
        QFETCH(bool, unsettled);
        QFETCH(Settings, latest);

        UnconfirmedLanConfigurations unconfirmed;
        steps(unconfirmed);
        QCOMPARE(unconfirmed.latest().has_value(), unsettled);
        // The optional is dereferenced only when it holds a value.
        if (unsettled)
            QVERIFY(*unconfirmed.latest() == latest);
    }
};

// Nothing here needs a window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestUnconfirmedLanConfigurations)
#include "tst_unconfirmedlanconfigurations.moc"
