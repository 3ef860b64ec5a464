// The backups page against the test server, driven through its own objects:
// the settings, making and downloading a backup, a download that fails
// without harming the file already at its target, uploading a file to
// restore, and the archive page's restore and delete.
//
// With ZINTU_SCREENSHOT_DIR set, the pages are saved there, idle and during
// a transfer; see interfacetest.h.

#include "interfacetest.h"

#include "admin/transfersmanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Works the backups page from outside and then compares three things: the banner on the page, the
// files in a temporary folder, and what the test server's home recorded. Before each test init
// goes back to the things list, and openBackupsPage leads from there to a filled page that
// downloads into the folder. Archives, settings and files stay from one test to the next, so the
// order matters: the early tests count on three archives, and later ones compare with counts taken
// on the way.
class TestBackupsPage : public InterfaceTest
{
    Q_OBJECT

private:
    // Target of the downloads and source of the uploads alike. It is one folder for the whole run
    // and is removed together with the test object.
    QTemporaryDir m_folder;

    // Empty while the message does not exist, so that a waiting check can keep asking while pages
    // change.
    QString banner() const
    {
        QObject *message = find(QStringLiteral("backupsMessage"));
        return message ? message->property("text").toString() : QString();
    }
    QString settingsAnswer() const
    {
        QObject *message = find(QStringLiteral("backupSettingsMessage"));
        return message ? message->property("text").toString() : QString();
    }
    // Unlike banner, this needs the message to exist. Call it after a check of the banner's text
    // has passed.
    bool bannerIsError() const { return find(QStringLiteral("backupsMessage"))->property("error").toBool(); }

    // A file that cannot be opened reads as empty, so compare the result with content that is not
    // empty.
    QByteArray read(const QString &name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a partial download left under a hidden name would show up
    // when two listings are compared.
    QStringList files() const
    {
        QStringList names = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    // The backups page as a person reaches it, from the server menu's
    // settings, with the server's archives listed and the downloads going
    // to the test's folder.
    QObject *openBackupsPage()
    {
        // The checking macros of Qt Test leave a function with a plain return, which does not
        // compile where a pointer is returned. Failures are therefore reported with qFail and null
        // is given back, and the callers wrap the call in QVERIFY.
        QObject *page = openServerSettingsEntry(QStringLiteral("backups"), QStringLiteral("backupsPage"));
        if (!page)
            return nullptr;
        QObject *list = find(QStringLiteral("backupList"), page);
        if (!list) {
            QTest::qFail("The backups page has no list", __FILE__, __LINE__);
            return nullptr;
        }
        // The expected number comes from the home and not from a constant, because tests before
        // this one may have made archives. Waiting for it keeps a test from acting on a list still
        // being filled.
        const int archives = int(home().backups().backupFiles.size());
        if (!QTest::qWaitFor([list, archives]() { return list->property("count").toInt() == archives; },
                TestBounds::pageSettles())) {
            QTest::qFail("The server's backups were not listed", __FILE__, __LINE__);
            return nullptr;
        }
        set(QStringLiteral("downloadFolderField"), "text", m_folder.path());
        return page;
    }

    void openArchive(const QString &fileName)
    {
        QObject *row = nullptr;
        // The rows appear once the server's answer is in, so the row is waited for. The archive
        // must not be hidden by a filter.
        QTRY_VERIFY((row = find(QStringLiteral("backupRow_") + fileName)));
        click(row);
        QTRY_VERIFY(find(QStringLiteral("backupFilePage")));
    }

private slots:
    void initTestCase()
    {
        // Without the folder the downloads would have no target and the later file checks would
        // mean nothing.
        QVERIFY(m_folder.isValid());
        // The backups are listed from protocol 9.0.
        server().setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0"));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the backups page from the things list.
    void init() { returnHome(); }

    void theServerSettingsOfferTheBackups()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
        QObject *entry = nullptr;
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_backups"))));
        QVERIFY(entry->property("visible").toBool());
        click(entry);
        QTRY_VERIFY(find(QStringLiteral("backupsPage")));
        // Newest first.
        QObject *list = find(QStringLiteral("backupList"));
        // Holds just while no test before this one has made or deleted an archive.
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QTRY_VERIFY(find(QStringLiteral("backupRow_zintu-backup-2024-03-10.tar.gz")));
        QCOMPARE(find(QStringLiteral("backupDirectoryField"))->property("text").toString(),
                 QStringLiteral("/var/lib/zintu/backups"));
        QCOMPARE(find(QStringLiteral("intervalBox"))->property("currentIndex").toInt(), 1);
        QVERIFY(find(QStringLiteral("autoBackupSwitch"))->property("checked").toBool());
        // Nothing is being transferred yet, so the status must be hidden. The transfer tests later
        // wait for it to appear and to go again.
        QVERIFY(!find(QStringLiteral("transferStatus"))->property("visible").toBool());
        set(QStringLiteral("downloadFolderField"), "text", m_folder.path());
        shoot(QStringLiteral("backups"));
    }

    void theFilterNarrowsTheList()
    {
        QVERIFY(openBackupsPage());
        QObject *list = nullptr;
        QVERIFY((list = find(QStringLiteral("backupList"))));
        set(QStringLiteral("backupFilterField"), "text", QStringLiteral("1.11"));
        // None of the file names of the three archives contains 1.11, so the filter has to look at
        // more than the name. The January archive, for one, was made by server version 1.11.2.
        QTRY_COMPARE(list->property("count").toInt(), 2);
        set(QStringLiteral("backupFilterField"), "text", QString());
        // Clearing the field brings all rows back, which shows that the filter hides archives and
        // does not drop them.
        QTRY_COMPARE(list->property("count").toInt(), 3);
    }

    void theSettingsAreSavedOnTheServer()
    {
        QVERIFY(openBackupsPage());
        set(QStringLiteral("intervalBox"), "currentIndex", 4);
        // The last entry of the box is the custom interval, and choosing it brings up the field
        // for the number set next.
        QTRY_VERIFY(find(QStringLiteral("customIntervalSpinBox"))->property("visible").toBool());
        set(QStringLiteral("customIntervalSpinBox"), "value", 12);
        set(QStringLiteral("maxCountSpinBox"), "value", 7);
        set(QStringLiteral("backupDirectoryField"), "text", QStringLiteral("/mnt/usb/backups"));
        click(find(QStringLiteral("saveBackupSettingsButton")));
        QTRY_COMPARE(settingsAnswer(), QStringLiteral("Done: “Save the backup settings”."));
        // The number from the custom field arrived, not the position 4 of the entry in the box.
        QCOMPARE(home().backups().autoBackupInterval, 12);
        QCOMPARE(home().backups().maxCount, 7);
        QCOMPARE(home().backups().destinationDirectory, QStringLiteral("/mnt/usb/backups"));
        // The switch was not touched, so saving the other values must leave it on.
        QVERIFY(home().backups().autoBackupEnabled);
        // The saved 12 still shows as the custom entry after the server's answer.
        QCOMPARE(find(QStringLiteral("intervalBox"))->property("currentIndex").toInt(), 4);
        QObject *flickable = nullptr;
        QVERIFY((flickable = find(QStringLiteral("backupsFlickable"))));
        // The furthest scroll position is the content's height less the visible height: 1400 in a
        // view of 800 gives 600. When everything fits the result is zero or negative, and the
        // limit at 0 keeps the page at its top.
        const qreal end = flickable->property("contentHeight").toReal() - flickable->property("height").toReal();
        QVERIFY(flickable->setProperty("contentY", qMax<qreal>(0, end)));
        shoot(QStringLiteral("backups-settings"));
        QVERIFY(flickable->setProperty("contentY", 0));

        // A refusal is reported, and the fields go back to the server's.
        home().backups().refuseNext(QStringLiteral("Configuration.SetBackupConfiguration"),
                                    TestBackups::Refusal::ConfigurationError);
        set(QStringLiteral("intervalBox"), "currentIndex", 2);
        click(find(QStringLiteral("saveBackupSettingsButton")));
        QTRY_COMPARE(settingsAnswer(), QStringLiteral("“Save the backup settings” was refused: one of the values is not valid."));
        QVERIFY(find(QStringLiteral("backupSettingsMessage"))->property("error").toBool());
        // The server still holds the interval of 12 from the first save, so the box goes from the
        // refused entry 2 back to 4. It is compared without waiting, so the reset must work from
        // values the page already has.
        click(find(QStringLiteral("resetBackupSettingsButton")));
        QCOMPARE(find(QStringLiteral("intervalBox"))->property("currentIndex").toInt(), 4);
    }

    void aNewBackupIsMadeAndDownloaded()
    {
        QVERIFY(openBackupsPage());
        // The second chunk waits, so that the transfer can be seen.
        TestServerRequest held;
        // The plus two picks the second chunk of the coming download. With no chunk asked for yet
        // that is request number 2: the first is answered as usual and the second is kept in held
        // without an answer.
        server().setHandler(QStringLiteral("Transfer.RequestChunk"),
                            server().requestCount(QStringLiteral("Transfer.RequestChunk")) + 2,
                            [&held](const TestServerRequest &request) {
                                held = request;
                                return TestServerReply::none();
                            });
        QObject *list = nullptr;
        QVERIFY((list = find(QStringLiteral("backupList"))));
        click(find(QStringLiteral("createAndDownloadButton")));
        // Becomes valid when the second chunk has been asked for. From here the transfer stands
        // still until the reply is sent below.
        QTRY_VERIFY(held.isValid());
        // The new archive is listed while its download is still running.
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QObject *status = nullptr;
        QVERIFY((status = find(QStringLiteral("transferStatus"))));
        QTRY_VERIFY(status->property("visible").toBool());
        // The text is compared up to the bracket, since what follows is the progress.
        QVERIFY(find(QStringLiteral("transferStatusText"))
                        ->property("text")
                        .toString()
                        .startsWith(QStringLiteral("Downloading zintu-backup-new-1.tar.gz (")));
        // The first chunk is in, so the progress must be above zero.
        QVERIFY(find(QStringLiteral("transferProgress"))->property("value").toDouble() > 0);
        QVERIFY(!find(QStringLiteral("createAndDownloadButton"))->property("enabled").toBool());
        shoot(QStringLiteral("backups-transfer"));

        // The home itself answers the request that was kept, so the download goes on with the
        // right bytes and not with a made-up reply.
        server().reply(held, home().backups().transfers().reply(held));
        QTRY_VERIFY(banner().startsWith(QStringLiteral("The backup was saved as")));
        QVERIFY(!bannerIsError());
        // Compares every byte, which would also reveal a chunk that was lost, doubled or written
        // in the wrong order.
        QCOMPARE(read(QStringLiteral("zintu-backup-new-1.tar.gz")),
                 home().backups().contents.value(QStringLiteral("zintu-backup-new-1.tar.gz")));
        QTRY_VERIFY(!status->property("visible").toBool());
        // The handler refers to the local variable held and must not outlive this function.
        // Removing the handlers of the method takes away the normal answer too, so the next step
        // sets one that passes chunk requests to the home again.
        server().removeHandlers(QStringLiteral("Transfer.RequestChunk"));
        server().setHandler(QStringLiteral("Transfer.RequestChunk"), [this](const TestServerRequest &request) {
            return home().backups().transfers().reply(request);
        });
    }

    void aFailedDownloadLeavesTheEarlierFileUntouched()
    {
        const QString name = QStringLiteral("zintu-backup-2024-01-14.tar.gz");
        // Lies in the download folder under the archive's own name, so the download aims at
        // exactly this file.
        QFile earlier(m_folder.filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QVERIFY(earlier.write("the backup kept from January") > 0);
        earlier.close();
        // Listed after the file was written, so the later comparison covers it and whatever else
        // earlier tests left.
        const QStringList before = files();

        QVERIFY(openBackupsPage());
        openArchive(name);
        QCOMPARE(find(QStringLiteral("backupDetail_serverVersion"))->property("text").toString(),
                 QStringLiteral("1.11.2"));
        QVERIFY(find(QStringLiteral("backupDetail_size"))->property("text").toString().contains(QStringLiteral("64")));
        shoot(QStringLiteral("backup-file"));
        // The server announces one byte more than it sends.
        home().backups().transfers().sizeSkew = 1;
        // With the announced size one byte too high, the data ends early and the download must
        // count as failed, although every chunk was answered.
        click(find(QStringLiteral("downloadBackupButton")));
        // Starting the download leads from the archive's page back to the backups page, which
        // carries the banner.
        QTRY_VERIFY(find(QStringLiteral("backupsPage")));
        QTRY_COMPARE(banner(), QStringLiteral("The download does not match the announced size."));
        // Put right after the failure is seen and not before, or the transfer could still succeed.
        // Later downloads need the true size.
        home().backups().transfers().sizeSkew = 0;
        QVERIFY(bannerIsError());
        QCOMPARE(read(name), QByteArray("the backup kept from January"));
        // The earlier content being intact is not enough: no partial file may be left beside it
        // either.
        QCOMPARE(files(), before);
        shoot(QStringLiteral("backups-failed"));
    }

    void anEmptyDownloadIdIsReported()
    {
        QVERIFY(openBackupsPage());
        const QString method = QStringLiteral("Configuration.CreateAndDownloadBackup");
        // The reply reports success but carries no download id. It is set for the next request of
        // this method alone, so later tests get the home's answer again.
        server().setReply(method, server().requestCount(method) + 1,
                          TestServerReply::success({{"configurationError", "ConfigurationErrorNoError"}}));
        click(find(QStringLiteral("createAndDownloadButton")));
        QTRY_COMPARE(banner(), QStringLiteral("The server offered no download."));
        QVERIFY(bannerIsError());
    }

    void aRunningTransferIsCancelledWithItsButton()
    {
        QVERIFY(openBackupsPage());
        // Taken before the download starts, to show at the end that cancelling leaves no file
        // behind.
        const QStringList before = files();
        TestServerRequest held;
        // Again the second chunk gets no answer, so the transfer is surely still running when the
        // button is clicked. The handler is tied to that one request number, so chunks of later
        // transfers do not reach its local variable.
        server().setHandler(QStringLiteral("Transfer.RequestChunk"),
                            server().requestCount(QStringLiteral("Transfer.RequestChunk")) + 2,
                            [&held](const TestServerRequest &request) {
                                held = request;
                                return TestServerReply::none();
                            });
        click(find(QStringLiteral("createAndDownloadButton")));
        QTRY_VERIFY(held.isValid());
        QObject *status = nullptr;
        QVERIFY((status = find(QStringLiteral("transferStatus"))));
        QTRY_VERIFY(status->property("visible").toBool());
        click(find(QStringLiteral("cancelTransferButton")));
        QTRY_COMPARE(banner(), QStringLiteral("The transfer was cancelled."));
        QTRY_VERIFY(!status->property("visible").toBool());
        // After cancelling a new backup can be started, which the button did not allow during the
        // transfer.
        QVERIFY(find(QStringLiteral("createAndDownloadButton"))->property("enabled").toBool());
        QCOMPARE(files(), before);
    }

    void aLargeDownloadAsksFirst()
    {
        QObject *page = openBackupsPage();
        QVERIFY(page);
        // The limit has no field used here, so the test reaches the page's own manager through its
        // property. The cast gives null if the property holds anything else.
        auto *transfers = qobject_cast<TransfersManager *>(page->property("transfers").value<QObject *>());
        QVERIFY(transfers);
        // A limit this low turns the small test archive into a large download, so no large file is
        // needed to bring up the question.
        transfers->setLargeDownloadSize(10);
        click(find(QStringLiteral("createAndDownloadButton")));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("largeDownloadDialog"))) && dialog->property("opened").toBool());
        // Just the beginning of the name is compared, because the number after it depends on how
        // many backups earlier tests have made.
        QVERIFY(dialog->property("text").toString().contains(QStringLiteral("zintu-backup-new-")));
        shoot(QStringLiteral("backups-large-download"));
        click(find(QStringLiteral("confirmButton"), dialog));
        QTRY_VERIFY(banner().startsWith(QStringLiteral("The backup was saved as")));
        QVERIFY(!bannerIsError());
        // Puts the normal limit back, or a later download would stop at the question too.
        transfers->setLargeDownloadSize(TransfersManager::DefaultLargeDownloadSize);
    }

    void aFileThatIsNoBackupIsNotOfferedForRestoring()
    {
        // The name looks like an archive but the content is plain text, so the refusal has to come
        // from reading the file.
        QFile notes(m_folder.filePath(QStringLiteral("notes.tar.gz")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QVERIFY(notes.write("the heating runs too long in the evening") > 0);
        notes.close();
        const int restores = server().requestCount(QStringLiteral("Configuration.UploadAndRestoreBackup"));

        QVERIFY(openBackupsPage());
        // The field is near the end of the page.
        QObject *flickable = nullptr;
        QVERIFY((flickable = find(QStringLiteral("backupsFlickable"))));
        const double bottom = flickable->property("contentHeight").toDouble() - flickable->property("height").toDouble();
        // Brings the field into view before it is used. The page goes back to its top at the end
        // of the test.
        flickable->setProperty("contentY", qMax(0.0, bottom));
        QObject *field = nullptr;
        QVERIFY((field = find(QStringLiteral("uploadFileField"))));
        // Takes the focus first, because the keys typed next go to the item that has it. Typing
        // the path checks the field as a person fills it.
        QVERIFY(QMetaObject::invokeMethod(field, "forceActiveFocus"));
        QTRY_VERIFY(field->property("activeFocus").toBool());
        type(notes.fileName());
        QObject *problem = nullptr;
        QVERIFY((problem = find(QStringLiteral("uploadProblem"))));
        QTRY_VERIFY(problem->property("visible").toBool());
        QVERIFY(problem->property("text").toString().contains(QStringLiteral("no backup")));
        QObject *restore = nullptr;
        QVERIFY((restore = find(QStringLiteral("uploadRestoreButton"))));
        QVERIFY(!restore->property("enabled").toBool());
        shoot(QStringLiteral("backups-upload-not-a-backup"));
        // The button is tapped although it is disabled, to show that nothing happens. The dialog
        // may not exist yet or may be left hidden from before, and both count as not asked.
        tap(restore);
        QVERIFY(!find(QStringLiteral("confirmDialog")) || !find(QStringLiteral("confirmDialog"))->property("visible").toBool());

        // A missing file is named as such.
        set(QStringLiteral("uploadFileField"), "text", m_folder.filePath(QStringLiteral("gone.tar.gz")));
        QTRY_VERIFY(problem->property("text").toString().contains(QStringLiteral("no such file")));
        set(QStringLiteral("uploadFileField"), "text", QString());
        // An empty field is no mistake, so the message goes away with the text.
        QTRY_VERIFY(!problem->property("visible").toBool());
        flickable->setProperty("contentY", 0.0);
        // Compared with the number from the start, so it covers the whole test: neither the text
        // file nor the missing one was sent.
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.UploadAndRestoreBackup")), restores);
    }

    void aLocalFileIsUploadedAndRestored()
    {
        // The bytes are kept in memory as well, to be compared with what the server received.
        const QByteArray bytes = TestBackups::sampleBytes(150000, 77);
        QFile local(m_folder.filePath(QStringLiteral("from this device.tar.gz")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        QCOMPARE(local.write(bytes), bytes.size());
        local.close();
        QVERIFY(openBackupsPage());
        // Without a file chosen there is nothing to restore, so the button starts out disabled.
        QVERIFY(!find(QStringLiteral("uploadRestoreButton"))->property("enabled").toBool());
        set(QStringLiteral("uploadFileField"), "text", local.fileName());
        click(find(QStringLiteral("uploadRestoreButton")));
        shoot(QStringLiteral("backups-restore-confirm"));
        acceptConfirmation();
        QTRY_COMPARE(banner(), QStringLiteral("from this device.tar.gz was uploaded. The server will reboot once the "
                                              "restore has finished."));
        // The list must hold exactly this one file, so no other restore may run before this test.
        // The next one adds to the list.
        QCOMPARE(home().backups().restoredFiles, QStringList{"from this device.tar.gz"});
        // Checks the content and not just the name, as a file cut short would be reported under
        // the same name.
        QCOMPARE(home().backups().transfers().lastTransfer().received, bytes);
        QCOMPARE(home().backups().transfers().lastTransfer().method,
                 QStringLiteral("Configuration.UploadAndRestoreBackup"));
    }

    void aStoredBackupIsRestored()
    {
        const QString name = QStringLiteral("zintu-backup-2024-03-10.tar.gz");
        QVERIFY(openBackupsPage());
        openArchive(name);
        click(find(QStringLiteral("restoreBackupButton")));
        // The archive's page gives way to the backups page first, and the question is answered
        // there.
        QTRY_VERIFY(find(QStringLiteral("backupsPage")));
        acceptConfirmation();
        QTRY_COMPARE(banner(), QStringLiteral("Done: “Restore %1”.").arg(name));
        // Looks at the last entry, because the upload of the test before is in the list already.
        QCOMPARE(home().backups().restoredFiles.last(), name);
    }

    void aStoredBackupIsDeleted()
    {
        const QString name = QStringLiteral("zintu-backup-2024-02-11.tar.gz");
        QVERIFY(openBackupsPage());
        QObject *list = nullptr;
        QVERIFY((list = find(QStringLiteral("backupList"))));
        // Earlier tests have added archives, so the row count is noted here and compared with one
        // less at the end.
        const int rows = list->property("count").toInt();
        openArchive(name);
        const QString method = QStringLiteral("Configuration.DeleteBackupFile");
        // The number of delete requests before the first attempt, by which cancelling can be shown
        // to have sent none.
        const int before = server().requestCount(method);
        click(find(QStringLiteral("deleteBackupButton")));
        // Deleting asks first, on the backups page; nothing goes before the
        // answer, and Cancel sends nothing.
        QTRY_VERIFY(find(QStringLiteral("backupsPage")));
        QTRY_VERIFY(find(QStringLiteral("confirmText"))->property("text").toString().contains(name));
        shoot(QStringLiteral("backups-delete-confirm"));
        cancelSendsNothing(method, before);
        // The row is still there after Cancel. The second round then deletes the same archive, so
        // the two differ in the answer alone.
        QVERIFY(find(QStringLiteral("backupRow_") + name));

        openArchive(name);
        click(find(QStringLiteral("deleteBackupButton")));
        QTRY_VERIFY(find(QStringLiteral("backupsPage")));
        acceptConfirmation();
        QTRY_COMPARE(banner(), QStringLiteral("Done: “Delete %1”.").arg(name));
        // One row less and the named row gone: together they show that this archive was deleted
        // and no other.
        QTRY_COMPARE(list->property("count").toInt(), rows - 1);
        QVERIFY(!find(QStringLiteral("backupRow_") + name));
    }

    void theUpdatesOfferABackupBeforeInstalling()
    {
        QVERIFY(openServerSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage")));
        click(find(QStringLiteral("updateAllButton")));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("installUpdatesDialog"))) && dialog->property("opened").toBool());
        QVERIFY(find(QStringLiteral("confirmText"))->property("text").toString().contains(QStringLiteral("Make a backup")));
        // Cancelling leaves the update page open, where the button for making a backup is used
        // next.
        click(find(QStringLiteral("confirmCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Earlier tests may have asked for backups, so the wait is for one request more than there
        // are now.
        const int backups = server().requestCount(QStringLiteral("Configuration.CreateBackup"));
        click(find(QStringLiteral("backupBeforeUpdateButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("Configuration.CreateBackup"), backups + 1));
        // The answer appears on the updates page itself, so the backup can be made without leaving
        // it.
        QTRY_COMPARE(find(QStringLiteral("updateAnswer"))->property("text").toString(),
                     QStringLiteral("Done: “Make a backup”."));
        shoot(QStringLiteral("updates-backup-first"));
        // Counts from the start of the program, not of this test. It shows that neither opening
        // the dialog nor making the backup starts the update, and it needs every earlier test to
        // leave the packages alone.
        QCOMPARE(server().requestCount(QStringLiteral("System.UpdatePackages")), 0);
    }
};

// The slots run in the order they are declared, on which the counts of archives and restored files
// above rely. A new test that makes, deletes or restores a backup has to be placed with that in
// mind.
QTEST_MAIN(TestBackupsPage)
#include "tst_backups.moc"
