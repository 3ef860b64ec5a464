// The charging-report and support pages against the test server and the
// loopback stand-in of the e-mail service: the sender and recipient form of
// an older experience, the report profiles of a newer one, the form filled
// again after the link drops, and a support request with a picture.

#include "interfacetest.h"

#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/imagepicker.h"
#include "testmailservice.h"

#include <QImage>
#include <QRegularExpression>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

// Works the report and support pages as a person would, then compares what they show with what the
// test server and the mail service received. One program and one server home serve all functions,
// which run in the order declared, so changed recipients, profiles and the experience's version
// carry over. setVersion() changes what the server will announce; the client learns of it with the
// next handshake, hence reconnect(). A failed check inside a helper returns from that helper
// alone, so a caller that must not go on asks QTest::currentTestFailed().
class TestChargingReportPages : public InterfaceTest
{
    Q_OBJECT

private:
    TestChargingSessions &sessions() { return home().chargingSessions(); }

    // Null while the stack or its current item is missing, which lets the waits below poll it
    // without a check of their own.
    QObject *currentPage()
    {
        QObject *stack = find(QStringLiteral("thingsStack"));
        return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
    }

    void openFromMenu(const QString &item, const QString &pageName)
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *entry = nullptr;
        // The macro evaluates its expression again on each try, so the assignment inside it
        // repeats the search until the menu has the entry. The inner parentheses mark the
        // assignment as meant.
        QTRY_VERIFY((entry = find(item)));
        trigger(entry);
        // Waits for the page by name, so that a caller's searches do not start while the things
        // list is still the current item.
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == pageName);
    }

    void back()
    {
        click(find(QStringLiteral("backButton")));
        // Depth 1 is the things list alone. This therefore suits a page opened straight from the
        // list; from a page opened on top of that one, a single step back leaves depth 2 and the
        // check fails.
        QTRY_COMPARE(find(QStringLiteral("thingsStack"))->property("depth").toInt(), 1);
    }

    // Searches below the current page instead of the whole window, so the result belongs to the
    // page on top.
    ChargingSessions *shownSessions()
    {
        return qobject_cast<ChargingSessions *>(find(QStringLiteral("chargingSessions"), currentPage()));
    }

    // Drops the link and waits until the client is back with the server's
    // new handshake.
    void reconnect()
    {
        server().closeConnections();
        // The bar must be seen before its absence means anything: right after the close it may not
        // show yet, and the next wait alone would pass on the old link.
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 30000);
    }

    // The version of the experience that the server's handshake names.
    QString listedVersion()
    {
        // Reads the parameters of the server's handshake, not the version set on the sessions,
        // since the two differ between setVersion() and the next link.
        const QVariantList experiences = server().helloParams().value(QStringLiteral("experiences")).toList();
        for (const QVariant &experience : experiences) {
            const QVariantMap listed = experience.toMap();
            if (listed.value(QStringLiteral("name")).toString() == QLatin1String("ChargingSessions"))
                return listed.value(QStringLiteral("version")).toString();
        }
        // An empty text, when the handshake lists no such experience, equals no version that a
        // function asks for, so openReports() then makes the link again.
        return QString();
    }

    // The charging reports' page from the server menu, of that version of
    // the experience (the link made again when the handshake named
    // another), once it has fetched what the server keeps.
    void openReports(const QString &version)
    {
        // With "0.1" announced and "0.2" asked for, the version is set first and the link dropped
        // after, so the new handshake carries it. When they already agree, the link is left alone.
        if (listedVersion() != version) {
            sessions().setVersion(version);
            reconnect();
            // A wait that fails in reconnect() ends only reconnect(); without this the menu would
            // be worked on a link that is still down.
            if (QTest::currentTestFailed())
                return;
        }
        openFromMenu(QStringLiteral("chargingReportsItem"), QStringLiteral("chargingReportsPage"));
        if (QTest::currentTestFailed())
            return;
        ChargingSessions *client = shownSessions();
        QVERIFY(client);
        // Both halves are needed: a client that has no engine yet is not fetching either, and
        // would pass for one that has finished.
        QTRY_VERIFY_WITH_TIMEOUT(client->engine() && !client->fetchingData(), TestBounds::pageSettles());
    }

    TestMailService m_mail;
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        // Set before the program starts, so the first handshake already names this version and the
        // next function needs no reconnection.
        sessions().setVersion(QStringLiteral("0.1"));
        QVERIFY(server().listen());
        QVERIFY(m_mail.listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The support page takes its mail service from this group. Both values point at the
        // loopback service, and withoutAMailServiceTheSupportPageSaysSo() takes the credential out
        // for a while.
        QSettings settings;
        settings.beginGroup(QStringLiteral("SupportMail"));
        settings.setValue(QStringLiteral("endpointUrl"), m_mail.endpointUrl());
        settings.setValue(QStringLiteral("credential"), QStringLiteral("api:test-credential"));
    }

    void cleanupTestCase()
    {
        // The chooser is set through a static function and outlives the function that set it.
        // Taking it back here also covers a function that a failed check ended early.
        ImagePicker::setChooser({});
    }

    // Each function opens its page from the things list.
    void init() { returnHome(); }

    void theOlderExperienceShowsTheSenderAndRecipients()
    {
        openFromMenu(QStringLiteral("chargingReportsItem"), QStringLiteral("chargingReportsPage"));
        ChargingSessions *client = shownSessions();
        QVERIFY(client);
        QTRY_VERIFY_WITH_TIMEOUT(!client->fetchingData(), TestBounds::pageSettles());
        QObject *form = find(QStringLiteral("reportConfigurationForm"));
        QTRY_VERIFY(form->property("visible").toBool());
        QVERIFY(form->property("enabled").toBool());
        // The form and the profiles stand for two versions of the experience, so one must be
        // hidden while the other shows; theNewerExperienceListsTheProfiles() checks the reverse.
        QVERIFY(!find(QStringLiteral("reportProfilesSection"))->property("visible").toBool());
        QTRY_COMPARE(find(QStringLiteral("reporterNameField"))->property("text").toString(), QStringLiteral("Household"));
        QVERIFY(find(QStringLiteral("recipient_Ben@Example.invalid")));

        set(QStringLiteral("newRecipientField"), "text", QStringLiteral("carl@example.invalid"));
        click(find(QStringLiteral("addRecipientButton")));
        QTRY_VERIFY(find(QStringLiteral("recipient_carl@example.invalid")));
        // The home starts with two recipients, so 3 means that the new one joined them and
        // replaced none.
        QCOMPARE(sessions().configuration.value(QStringLiteral("recipientEmails")).toStringList().count(), 3);
        shoot(QStringLiteral("charging-reports-form"));

        // The sender's answer shows under the sender's fields.
        set(QStringLiteral("reporterNameField"), "text", QStringLiteral("Our household"));
        click(find(QStringLiteral("reporterNameApply")));
        QTRY_VERIFY(find(QStringLiteral("reporterAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
        // The answer on the page could be shown without a change behind it, so the server's own
        // configuration is compared as well.
        QTRY_COMPARE(sessions().configuration.value(QStringLiteral("reporterName")).toString(), QStringLiteral("Our household"));

        // A recipient goes only once the person confirms it; Cancel keeps it.
        QObject *ben = find(QStringLiteral("recipient_Ben@Example.invalid"));
        QVERIFY(ben);
        // The button is looked for inside Ben's row, because other recipients' rows have a button
        // of the same name.
        click(find(QStringLiteral("removeRecipient"), ben));
        QObject *dialog = nullptr;
        // A Qt Quick popup is "opened" only once its enter transition is over; a click sent while
        // it still moves could miss the button.
        QTRY_VERIFY((dialog = find(QStringLiteral("confirmProfileDialog"))) && dialog->property("opened").toBool());
        QCOMPARE(find(QStringLiteral("confirmButton"), dialog)->property("text").toString(), QStringLiteral("Remove"));
        shoot(QStringLiteral("charging-reports-remove-recipient"));
        click(find(QStringLiteral("confirmCancelButton"), dialog));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The dialog is gone by now, so a removal wrongly tied to closing it would have had its
        // chance to start.
        QVERIFY(find(QStringLiteral("recipient_Ben@Example.invalid")));
        // The row is searched for again instead of using the pointer from before the dialog, which
        // would dangle had the list rebuilt its rows.
        click(find(QStringLiteral("removeRecipient"), find(QStringLiteral("recipient_Ben@Example.invalid"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(find(QStringLiteral("confirmButton"), dialog));
        QTRY_VERIFY(!find(QStringLiteral("recipient_Ben@Example.invalid")));
        // Three recipients less Ben leaves 2. The wait allows for the page dropping the row before
        // the server's configuration is compared.
        QTRY_COMPARE(sessions().configuration.value(QStringLiteral("recipientEmails")).toStringList().count(), 2);
    }

    void theFormIsFilledAgainAfterTheLinkDrops()
    {
        // The sender and recipient that the function before sets, set on
        // the server when they are not.
        QVariantMap configuration = sessions().configuration;
        QStringList recipients = configuration.value(QStringLiteral("recipientEmails")).toStringList();
        // After theOlderExperienceShowsTheSenderAndRecipients() both values are there and nothing
        // is changed; when this function runs alone they are put in, so it does not depend on the
        // one before.
        if (configuration.value(QStringLiteral("reporterName")).toString() != QLatin1String("Our household")
            || !recipients.contains(QStringLiteral("carl@example.invalid"))) {
            configuration.insert(QStringLiteral("reporterName"), QStringLiteral("Our household"));
            if (!recipients.contains(QStringLiteral("carl@example.invalid")))
                recipients.append(QStringLiteral("carl@example.invalid"));
            configuration.insert(QStringLiteral("recipientEmails"), recipients);
            // Done before the page opens, so its first fetch already brings the sender and
            // recipient that must come back later.
            sessions().changeConfiguration(configuration);
        }
        openReports(QStringLiteral("0.1"));
        if (QTest::currentTestFailed())
            return;
        // This drop, with the page open, is the one under test. A reconnection within
        // openReports() comes before the page exists and proves nothing about filling it again.
        reconnect();
        ChargingSessions *client = shownSessions();
        // On failure the message names the page on top, or "none", which tells a page lost with
        // the link from a page without its client.
        QVERIFY2(client, qPrintable(currentPage() ? currentPage()->objectName() : QStringLiteral("none")));
        QTRY_VERIFY_WITH_TIMEOUT(client->engine() && !client->fetchingData(), TestBounds::pageSettles());
        QTRY_COMPARE(find(QStringLiteral("reporterNameField"))->property("text").toString(), QStringLiteral("Our household"));
        QVERIFY(find(QStringLiteral("reportConfigurationForm"))->property("enabled").toBool());
        QTRY_VERIFY(find(QStringLiteral("recipient_carl@example.invalid")));

        // The report now, for one car.
        QObject *car = nullptr;
        QTRY_VERIFY((car = find(QStringLiteral("reportCar_Family car"))));
        tap(car);
        click(find(QStringLiteral("sendReportButton")));
        QTRY_VERIFY(find(QStringLiteral("reportNowAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
        // last() needs a list that is not empty, so the "Done" answer is awaited first. One car
        // was tapped, so the report must name one, not all of them.
        QCOMPARE(sessions().reportedCars.last().count(), 1);
        back();
    }

    void theNewerExperienceListsTheProfiles()
    {
        sessions().setVersion(QStringLiteral("0.2"));
        reconnect();
        openFromMenu(QStringLiteral("chargingReportsItem"), QStringLiteral("chargingReportsPage"));
        ChargingSessions *client = shownSessions();
        QVERIFY(client);
        // Waiting for the profiles to be available keeps the checks below from judging the page
        // before it has learned which version it deals with.
        QTRY_VERIFY_WITH_TIMEOUT(client->reportProfilesAvailable() && !client->fetchingData(),
                TestBounds::pageSettles());
        QVERIFY(!find(QStringLiteral("reportConfigurationForm"))->property("visible").toBool());
        QTRY_VERIFY(find(QStringLiteral("reportProfile_Weekly family")));
        QVERIFY(find(QStringLiteral("reportProfile_Every ten days")));
        QVERIFY(find(QStringLiteral("reportProfile_Sparse")));
        // Each profile's card has a line of this name, so the search starts at the card.
        const QString period = find(QStringLiteral("profilePeriod"), find(QStringLiteral("reportProfile_Every ten days")))
                                       ->property("text").toString();
        // The expected text goes through the same translation call with 10 as its number, so "%n"
        // becomes 10 and the plural follows the loaded language instead of being fixed to English
        // here.
        QVERIFY2(period.startsWith(QCoreApplication::translate("ChargingTexts", "Every %n day(s)", nullptr, 10)
                                   + QStringLiteral(" · ")),
                 qPrintable(period));
        // The send time, on the server's clock, names the server's zone in
        // the words that name this device's zone in the moments below it.
        const QRegularExpression zone(QStringLiteral(" \\(([^)]+)\\)$"));
        const QString next = find(QStringLiteral("profileNextSend"), find(QStringLiteral("reportProfile_Every ten days")))
                                     ->property("text").toString();
        // The pattern takes what stands in parentheses at the very end: a line ending in " (CET)"
        // gives "CET". Here it is enough that some zone is named.
        QVERIFY2(zone.match(next).hasMatch(), qPrintable(next));
        const QTimeZone serverZone(home().system().timeZone.toUtf8());
        QVERIFY(serverZone.isValid());
        // The abbreviation can change with daylight saving, so it is taken for today's date; noon
        // keeps clear of the hours in which clocks are usually changed.
        const QString serverZoneName =
                QDateTime(QDate::currentDate(), QTime(12, 0), serverZone).timeZoneAbbreviation();
        // A line without a zone captures an empty text, so this comparison fails for a missing
        // zone as well as for a wrong one.
        QVERIFY2(zone.match(period).captured(1) == serverZoneName, qPrintable(period));
        shoot(QStringLiteral("charging-reports-profiles"));

        // The switch asks the server; the server's answer moves it.
        QObject *toggle = find(QStringLiteral("profileEnabled"), find(QStringLiteral("reportProfile_Every ten days")));
        // The profile must start switched off, or the two waits for "enabled" below would pass
        // without the click having done anything.
        QVERIFY(!toggle->property("checked").toBool());
        click(toggle);
        QVERIFY(server().waitForRequest(QStringLiteral("ChargingSessions.UpdateReportProfile"), 10000));
        // The server's profile is checked before the switch, so a switch that moved by itself
        // would not hide a request that changed nothing.
        QTRY_VERIFY(sessions().reportProfile(TestChargingSessions::customProfileId()).value(QStringLiteral("enabled")).toBool());
        QTRY_VERIFY(toggle->property("checked").toBool());
    }

    void aProfileIsAddedInTheEditor()
    {
        openReports(QStringLiteral("0.2"));
        if (QTest::currentTestFailed())
            return;
        click(find(QStringLiteral("addReportProfileButton")));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QStringLiteral("reportProfilePage"));
        set(QStringLiteral("profileNameField"), "text", QStringLiteral("Company cars"));
        set(QStringLiteral("profileReporterField"), "text", QStringLiteral("Fleet office"));
        set(QStringLiteral("profileRecipientsField"), "text", QStringLiteral("fleet@example.invalid"));
        set(QStringLiteral("profileSelectionBox"), "currentIndex", 2);
        QObject *car = nullptr;
        // The cars are listed because of the selection just made: the request below names index 2
        // ReportSelectionTypeCars, and index 3 of the period box ReportPeriodCustomDays.
        // Reordering either box breaks these numbers.
        QTRY_VERIFY((car = find(QStringLiteral("profileThing_Company car"))));
        tap(car);
        set(QStringLiteral("profilePeriodBox"), "currentIndex", 3);
        set(QStringLiteral("profileDayCount"), "value", 14);
        set(QStringLiteral("profileAnchorDate"), "text", QStringLiteral("2024-07-01"));
        set(QStringLiteral("profileSendTime"), "text", QStringLiteral("06:45"));
        shoot(QStringLiteral("charging-report-profile-editor"));
        QTRY_VERIFY(find(QStringLiteral("profileSaveButton"))->property("enabled").toBool());
        click(find(QStringLiteral("profileSaveButton")));

        // The new card is awaited before the request is read, since lastRequest() has nothing to
        // give until the editor has sent it.
        QTRY_VERIFY(find(QStringLiteral("reportProfile_Company cars")));
        const QVariantMap sent = server().lastRequest(QStringLiteral("ChargingSessions.AddReportProfile"))
                                         .params.value(QStringLiteral("reportProfile")).toMap();
        QCOMPARE(sent.value(QStringLiteral("reportPeriod")).toString(), QStringLiteral("ReportPeriodCustomDays"));
        QCOMPARE(sent.value(QStringLiteral("selectionType")).toString(), QStringLiteral("ReportSelectionTypeCars"));
        QCOMPARE(sent.value(QStringLiteral("customAnchorDate")).toString(), QStringLiteral("2024-07-01"));
        QCOMPARE(sent.value(QStringLiteral("sendTime")).toString(), QStringLiteral("06:45"));
        QCOMPARE(sent.value(QStringLiteral("customDayCount")).toInt(), 14);
        QCOMPARE(sent.value(QStringLiteral("selectedThingIds")).toStringList().count(), 1);
        QTRY_VERIFY(find(QStringLiteral("profilesAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
    }

    // The profile is gone from the server for good, so theNewerExperienceListsTheProfiles(), which
    // looks for it, has to run earlier.
    void aProfileIsRemovedAfterAConfirmation()
    {
        openReports(QStringLiteral("0.2"));
        if (QTest::currentTestFailed())
            return;
        QObject *card = nullptr;
        QTRY_VERIFY((card = find(QStringLiteral("reportProfile_Sparse"))));
        click(find(QStringLiteral("profileRemove"), card));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("confirmProfileDialog"))) && dialog->property("opened").toBool());
        shoot(QStringLiteral("charging-report-remove-confirmation"));
        // Accepts the dialog through its own method instead of a click; the recipient's removal
        // above already covers the button.
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(!find(QStringLiteral("reportProfile_Sparse")));
        // An empty map means that the server has no such profile, so the card did not merely
        // vanish from the page.
        QVERIFY(sessions().reportProfile(TestChargingSessions::sparseProfileId()).isEmpty());
        back();
    }

    void withoutAMailServiceTheSupportPageSaysSo()
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("SupportMail"));
        const QString credential = settings.value(QStringLiteral("credential")).toString();
        // The endpoint stays set: a missing credential alone must be enough for the page to call
        // the service not set up.
        settings.remove(QStringLiteral("credential"));

        openFromMenu(QStringLiteral("supportItem"), QStringLiteral("supportPage"));
        QObject *notice = find(QStringLiteral("supportNotConfigured"));
        QTRY_VERIFY(notice->property("visible").toBool());
        QVERIFY(notice->property("text").toString().contains(QStringLiteral("No mail service is set up")));
        set(QStringLiteral("supportEmailField"), "text", QStringLiteral("anna@example.invalid"));
        set(QStringLiteral("supportMessageArea"), "text", QStringLiteral("Hello"));
        // The address and message are filled in first, so the button is off for want of a mail
        // service and not because of empty fields.
        QVERIFY(!find(QStringLiteral("sendSupportButton"))->property("enabled").toBool());
        shoot(QStringLiteral("support-not-configured"));

        // Put back for aSupportRequestGoesOutWithAPicture(), which sends through the same
        // settings.
        settings.setValue(QStringLiteral("credential"), credential);
        back();
        // The page that went is gone before the next one's fields are looked for.
        QTRY_VERIFY(!find(QStringLiteral("thingsStack"))->property("busy").toBool());
    }

    void aSupportRequestGoesOutWithAPicture()
    {
        QVERIFY(m_files.isValid());
        const QString picture = m_files.filePath(QStringLiteral("charger.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(0x2e, 0x7d, 0x32));
        QVERIFY(image.save(picture));
        // Stands in for the system's file dialog, which a test cannot work. The path is captured
        // by value because the chooser outlives this function's variables.
        ImagePicker::setChooser([picture](const QString &, const QString &, const QString &) { return picture; });

        openFromMenu(QStringLiteral("supportItem"), QStringLiteral("supportPage"));
        set(QStringLiteral("supportNameField"), "text", QStringLiteral("Anna"));
        set(QStringLiteral("supportEmailField"), "text", QStringLiteral("anna@example.invalid"));
        set(QStringLiteral("supportMessageArea"), "text", QStringLiteral("The carport wallbox stops at 80 %."));
        click(find(QStringLiteral("attachPictureButton")));
        QTRY_VERIFY(find(QStringLiteral("attachment_0")));
        // Attached, removed and attached again: the name attachment_0 comes back, and the request
        // must then carry the picture once.
        click(find(QStringLiteral("removeAttachment"), find(QStringLiteral("attachment_0"))));
        QTRY_VERIFY(!find(QStringLiteral("attachment_0")));
        click(find(QStringLiteral("attachPictureButton")));
        QTRY_VERIFY(find(QStringLiteral("attachment_0")));
        shoot(QStringLiteral("support-form"));

        // With status 0 the service holds its answer until answerHeld(), which keeps the busy
        // state in place long enough to be checked.
        m_mail.status = 0;
        click(find(QStringLiteral("sendSupportButton")));
        QVERIFY(m_mail.waitForRequests(1));
        QTRY_VERIFY(find(QStringLiteral("supportBusy"))->property("visible").toBool());
        const TestMailService::Request request = m_mail.requests().constFirst();
        // Counted from 0, part 2 is the subject, part 3 the text and part 5 the picture. The exact
        // count also catches a picture sent twice after the removal above.
        QCOMPARE(request.parts.size(), 6);
        QCOMPARE(request.parts.at(2).body, QByteArray("QJ-energy support request"));
        const QByteArray text = request.parts.at(3).body;
        // The person's own words come first, closed by a line break, and the details the program
        // adds follow them.
        QVERIFY(text.startsWith("The carport wallbox stops at 80 %.\n"));
        QVERIFY(text.contains("Server uuid: " + server().serverUuid().toString().toUtf8()));
        // The details describe the server to a stranger's mailbox, so the token that opens it must
        // not be among them.
        QVERIFY(!text.contains(DemoHome::demoToken().toUtf8()));
        QCOMPARE(request.parts.at(5).headers.value("content-disposition"),
                 QByteArray("form-data; name=\"attachment\"; filename=\"charger.png\""));

        // Set before the held answer is let go, so a further request would be answered at once
        // instead of being held too.
        m_mail.status = 200;
        m_mail.answerHeld(200);
        QTRY_VERIFY(!find(QStringLiteral("supportBusy"))->property("visible").toBool());
        QTRY_VERIFY(find(QStringLiteral("supportAnswer"))->property("text").toString().contains(QStringLiteral("went out")));
        shoot(QStringLiteral("support-sent"));
    }

    // A profile's send time reads as the moments under it do, without
    // seconds, also where the server wrote them.
    void theSendTimeHasNoSeconds()
    {
        // back() waits for depth 1 after its click, so it is called only when a page lies on top
        // of the list.
        if (find(QStringLiteral("thingsStack"))->property("depth").toInt() > 1)
            back();
        // The handshake names the experience's version that has profiles.
        sessions().setVersion(QStringLiteral("0.2"));
        reconnect();
        openFromMenu(QStringLiteral("chargingReportsItem"), QStringLiteral("chargingReportsPage"));
        // The server writes one profile's time as "07:30", the other's as
        // "18:00:00".
        const QRegularExpression seconds(QStringLiteral("\\d:\\d\\d:\\d\\d"));
        for (const char *profile : {"Weekly family", "Every ten days"}) {
            QObject *card = nullptr;
            QTRY_VERIFY((card = find(QStringLiteral("reportProfile_") + QLatin1String(profile))));
            for (const char *line : {"profilePeriod", "profileLastSent", "profileNextSend"}) {
                const QString text = find(QLatin1String(line), card)->property("text").toString();
                // Shows that the line has a time at all; an empty line would otherwise pass the
                // next check. In "07:30" the pattern finds "7:30".
                QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\d:\\d\\d"))), qPrintable(text));
                // Unshortened, "18:00:00" would match as "8:00:00" and fail here.
                QVERIFY2(!text.contains(seconds), qPrintable(text));
            }
        }
        shoot(QStringLiteral("charging-reports-send-times"));
        back();
    }
};

// Supplies main() for this one class. The generated moc text is included below it because a class
// with Q_OBJECT declared in a source file has no header to carry it.
QTEST_MAIN(TestChargingReportPages)
#include "tst_chargingreportpages.moc"
