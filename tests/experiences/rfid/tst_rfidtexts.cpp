// The words of the RFID and EV-dashboard pages for the server's errors, a
// tag's charging profile and the enrollment's countdown.

#include "experiences/evdash/evdashmanager.h"
#include "experiences/evdash/evdashtexts.h"
#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtexts.h"

#include <QTest>

class TestRfidTexts : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a profile as the server's map and the sentence expected for it. Absent keys
    // leave their part of the sentence out.
    void aProfileInWords_data()
    {
        QTest::addColumn<QVariantMap>("profile");
        QTest::addColumn<QString>("text");

        // An empty map reads the same as an explicit Eco mode, so a tag without a profile still
        // gets words.
        QTest::newRow("no profile") << QVariantMap{} << QStringLiteral("Eco charging");
        QTest::newRow("eco") << QVariantMap{{"mode", "Eco"}} << QStringLiteral("Eco charging");
        QTest::newRow("quick") << QVariantMap{{"mode", "Quick"}} << QStringLiteral("Quick charging");
        // The number is put in as it is: 16 becomes ", up to 16 A".
        QTest::newRow("quick with a current") << QVariantMap{{"mode", "Quick"}, {"maxChargingCurrent", 16}}
                                              << QStringLiteral("Quick charging, up to 16 A");
        QTest::newRow("quick on one phase") << QVariantMap{{"mode", "Quick"}, {"desiredPhaseCount", 1}}
                                            << QStringLiteral("Quick charging on 1 phase(s)");
        // With both limits the current comes before the phases, whatever the order of the keys.
        QTest::newRow("quick with both") << QVariantMap{{"mode", "Quick"}, {"maxChargingCurrent", 10}, {"desiredPhaseCount", 3}}
                                         << QStringLiteral("Quick charging, up to 10 A on 3 phase(s)");
        // Server text stays as it came.
        QTest::newRow("markup in a value") << QVariantMap{{"mode", "Quick"}, {"maxChargingCurrent", "<b>9</b>"}}
                                           << QStringLiteral("Quick charging, up to <b>9</b> A");
    }

    void aProfileInWords()
    {
        QFETCH(QVariantMap, profile);
        QFETCH(QString, text);
        QCOMPARE(RfidTexts::profileText(profile), text);
    }

    // The texts are made here, while the table is built, because the rows call two different
    // functions with their own error codes. The test itself then only compares two strings.
    void theErrorsInWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("duplicate tag") << RfidTexts::errorText(RfidManager::RfidErrorDuplicateTag, QStringLiteral("Add"))
                                       << QStringLiteral("This tag is registered already.");
        // The second argument is the name of the action, quoted in the sentence so that the user
        // knows which one failed.
        QTest::newRow("invalid parameter") << RfidTexts::errorText(RfidManager::RfidErrorInvalidParameter, QStringLiteral("Add"))
                                           << QStringLiteral("The server finds something wrong with “Add”.");
        // -1 stands for a code the function has no words for; the RFID fallback is the general
        // advice to try again.
        QTest::newRow("unknown rfid error") << RfidTexts::errorText(-1, QStringLiteral("Add"))
                                            << QStringLiteral("The server could not do “Add”. Try again later.");
        QTest::newRow("duplicate user") << EvDashTexts::errorText(EvDashManager::EvDashErrorDuplicateUser, QStringLiteral("Add"))
                                        << QStringLiteral("There is an account of that name already.");
        QTest::newRow("backend") << EvDashTexts::errorText(EvDashManager::EvDashErrorBackendError, QStringLiteral("Add"))
                                 << QStringLiteral("The server could not do “Add”. Try again later.");
        // The fallback differs here: an unknown EV-dashboard code reads as a refusal, while the
        // backend error above gets the try-again sentence.
        QTest::newRow("unknown evdash error") << EvDashTexts::errorText(-1, QStringLiteral("Add"))
                                              << QStringLiteral("The server refused “Add”.");
    }

    // Maps an error to the input field it concerns. An empty field name means that no single input
    // is to blame.
    void anEvDashRefusalNamesItsField_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("field");

        // The enum value is cast because a row's data must have exactly the column's type, here
        // int.
        QTest::newRow("name taken") << int(EvDashManager::EvDashErrorDuplicateUser) << "username";
        // A missing account points at the same field as a taken name, since both concern the user
        // name typed in.
        QTest::newRow("no such account") << int(EvDashManager::EvDashErrorUserNotFound) << "username";
        QTest::newRow("weak password") << int(EvDashManager::EvDashErrorBadPassword) << "password";
        QTest::newRow("backend") << int(EvDashManager::EvDashErrorBackendError) << "";
        // An unknown code must not blame a field either.
        QTest::newRow("lost") << -1 << "";
    }

    void anEvDashRefusalNamesItsField()
    {
        QFETCH(int, error);
        QFETCH(QString, field);
        QCOMPARE(EvDashTexts::fieldOf(error), field);
    }

    // QFETCH finds the columns by variable name, so these must match the names given in the data
    // function.
    void theErrorsInWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Minutes are not padded, seconds always have two digits: 125 is 2 * 60 + 5 and reads 2:05,
    // while 9 reads 0:09.
    void theCountdown_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QStringLiteral("0:00");
        QTest::newRow("seconds") << 9 << QStringLiteral("0:09");
        QTest::newRow("minutes") << 125 << QStringLiteral("2:05");
        // A countdown that has run past its end stays at zero and shows no minus sign.
        QTest::newRow("negative") << -3 << QStringLiteral("0:00");
    }

    void theCountdown()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(RfidTexts::countdownText(seconds), text);
    }
};

// Only texts are compared, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestRfidTexts)

#include "tst_rfidtexts.moc"
