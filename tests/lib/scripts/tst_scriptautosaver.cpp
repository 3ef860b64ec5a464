/*
 * Tests an object that keeps a script's text in one cache file per server and script. A test sets
 * a server and a script id, which opens the file, then feeds in live text and compares the file on
 * disk with what the object reports and signals. Live text reaches the disk only while the object
 * is active, and changing the server or the script ends that state. The disk is shared between
 * tests, so the autosave folder is wiped before each one. Two tests pass in their own write
 * function, to count writes or to make them fail.
 */
#include "scripts/scriptautosaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>

namespace {

const QUuid firstId(QStringLiteral("{3a7c1f52-8d0e-4b6a-9e21-5c4d7f1a2b90}"));
const QUuid secondId(QStringLiteral("{b2e6d4a1-7c3f-4a85-8f10-9d2c6b5e4a37}"));
const QUuid serverId(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
const QUuid otherServerId(QStringLiteral("{9f0c2d7e-51a3-4c8b-b6e4-2a7d1c3e5f60}"));

bool writePath(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readPath(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so comparing with
    // QByteArray() also proves that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray fileContent(const QUuid &id, const QUuid &server = serverId)
{
    return readPath(ScriptAutoSaver::filePath(server, id));
}

bool writeFile(const QUuid &id, const QByteArray &content, const QUuid &server = serverId)
{
    return writePath(ScriptAutoSaver::filePath(server, id), content);
}

// The writer of the program, counting its calls.
struct CountingWriter
{
    // A pointer, so that the count lands in the test's own variable wherever the writer is copied
    // or moved to.
    int *calls;
    QString operator()(const QString &filePath, const QByteArray &content) const
    {
        // Counts the attempt before writing; the returned string is the error text, empty on
        // success.
        ++*calls;
        return ScriptAutoSaver::replaceFile(filePath, content);
    }
};

} // namespace

class TestScriptAutoSaver : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(ScriptAutoSaver::rootFolderPath()).removeRecursively();
    }

    void theFileIsNamedAfterTheUuidInTheCache()
    {
        // Both UUIDs appear without braces: the server names the folder and the script names the
        // file.
        QCOMPARE(ScriptAutoSaver::filePath(serverId, firstId),
                 QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                         + QStringLiteral("/scripts/1b4e28ba-2fa1-11d2-883f-0016d3cca427/"
                                          "3a7c1f52-8d0e-4b6a-9e21-5c4d7f1a2b90.qml.autosave"));
    }

    void aMissingFileIsCreatedEmpty()
    {
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);
        QVERIFY(!saver.available());

        // Setting the server alone opens nothing; the script id completes the pair. The new file
        // is as empty as the content was before, so cachedContentChanged stays silent.
        saver.setScriptId(firstId);
        QVERIFY(saver.available());
        QCOMPARE(available.count(), 1);
        QVERIFY(QFile::exists(ScriptAutoSaver::filePath(serverId, firstId)));
        QCOMPARE(fileContent(firstId), QByteArray());
        QCOMPARE(saver.cachedContent(), QString());
        QCOMPARE(cached.count(), 0);
    }

    void aCachedContentIsRead()
    {
        QVERIFY(writeFile(firstId, "Item {\n}\n"));
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);
        saver.setScriptId(firstId);
        QCOMPARE(saver.cachedContent(), QStringLiteral("Item {\n}\n"));
        // One signal for the step from no content to the text of the file. Opening does not switch
        // storing on.
        QCOMPARE(cached.count(), 1);
        QVERIFY(!saver.active());
    }

    void aNullIdOpensNoFile()
    {
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        saver.setScriptId(QUuid());
        QVERIFY(!saver.available());
        QVERIFY(!QFile::exists(ScriptAutoSaver::filePath(serverId, QUuid())));
    }

    void itStoresOnlyWhileActiveAndOnlyADifferentText()
    {
        int writes = 0;
        ScriptAutoSaver saver(CountingWriter{&writes});
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);

        // Not active yet, so no write happens; setActive(true) below stores this text without
        // another setLiveContent().
        saver.setLiveContent(QStringLiteral("Item {}"));
        QCOMPARE(writes, 0);
        QCOMPARE(fileContent(firstId), QByteArray());

        // Turning it on stores what differs at once.
        saver.setActive(true);
        QCOMPARE(writes, 1);
        QCOMPARE(fileContent(firstId), QByteArray("Item {}"));
        QCOMPARE(saver.cachedContent(), QStringLiteral("Item {}"));
        QCOMPARE(cached.count(), 1);

        saver.setLiveContent(QStringLiteral("Item { id: root }"));
        QCOMPARE(writes, 2);
        QCOMPARE(fileContent(firstId), QByteArray("Item { id: root }"));

        // Back and forth to the stored text: nothing to write.
        saver.setActive(false);
        // The text differs from the file in between but is equal again when storing resumes, so
        // the count stays at 2, and cachedContentChanged has come once per write.
        saver.setLiveContent(QStringLiteral("Item {}"));
        saver.setLiveContent(QStringLiteral("Item { id: root }"));
        saver.setActive(true);
        QCOMPARE(writes, 2);
        QCOMPARE(cached.count(), 2);
    }

    void nonAsciiTextRoundTripsAsUtf8()
    {
        // The thermometer lies outside the basic plane: two code units in the QString, four bytes
        // in UTF-8.
        const QString text = QStringLiteral("// Grüße, 温度 🌡\nItem { property string unit: \"°C\" }");
        {
            ScriptAutoSaver saver;
            saver.setServerUuid(serverId);
            saver.setScriptId(firstId);
            saver.setActive(true);
            saver.setLiveContent(text);
        }
        QCOMPARE(fileContent(firstId), text.toUtf8());
        ScriptAutoSaver reader;
        reader.setServerUuid(serverId);
        reader.setScriptId(firstId);
        QCOMPARE(reader.cachedContent(), text);
    }

    void theSameIdAgainDoesNotReopenTheFile()
    {
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        QSignalSpy id(&saver, &ScriptAutoSaver::scriptIdChanged);
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);
        // The file is changed behind the saver's back; a cachedContent() that is still empty shows
        // that the repeated id did not read it again.
        QVERIFY(writeFile(firstId, "changed elsewhere"));

        saver.setScriptId(firstId);
        QCOMPARE(id.count(), 0);
        QCOMPARE(available.count(), 0);
        QCOMPARE(saver.cachedContent(), QString());
    }

    void aFailedWriteKeepsTheOldFileAndContent()
    {
        QVERIFY(writeFile(firstId, "Item {}"));
        bool failing = false;
        // failing is captured by reference, so the test can switch the error on and off while the
        // saver keeps the same writer.
        ScriptAutoSaver saver([&failing](const QString &filePath, const QByteArray &content) {
            return failing ? QStringLiteral("No space left on device") : ScriptAutoSaver::replaceFile(filePath, content);
        });
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        // The live text is made equal to the file first, so turning the saver on has nothing to
        // write.
        saver.setLiveContent(QStringLiteral("Item {}"));
        saver.setActive(true);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);

        failing = true;
        // The warning has to be announced before the call that causes it; Qt Test also fails the
        // test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the autosave file.*No space left")));
        saver.setLiveContent(QStringLiteral("Item { id: lost }"));
        // A failed write changes neither the file nor cachedContent(), which goes on describing
        // what is stored, and the file stays available.
        QCOMPARE(fileContent(firstId), QByteArray("Item {}"));
        QCOMPARE(saver.cachedContent(), QStringLiteral("Item {}"));
        QCOMPARE(cached.count(), 0);
        QVERIFY(saver.available());

        // The next change that can be written is.
        failing = false;
        saver.setLiveContent(QStringLiteral("Item { id: kept }"));
        QCOMPARE(fileContent(firstId), QByteArray("Item { id: kept }"));
        QCOMPARE(saver.cachedContent(), QStringLiteral("Item { id: kept }"));
    }

    void replacingAFileThatCannotBeMadeLeavesNothing()
    {
        // A file where the folder should be stops even the superuser.
        const QString blocker = ScriptAutoSaver::rootFolderPath() + QStringLiteral("blocker");
        QDir().mkpath(ScriptAutoSaver::rootFolderPath());
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString target = blocker + QStringLiteral("/script.qml.autosave");
        // A non-empty result is the error text: the target's parent is a file, so the target
        // cannot be created.
        QVERIFY(!ScriptAutoSaver::replaceFile(target, "Item {}").isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    void onlyTheUserMayReadAStoredFile()
    {
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        namespace fs = std::filesystem;
        const fs::path path = ScriptAutoSaver::filePath(serverId, firstId).toStdString();
        // An exact comparison, so any right for group or others fails. It is repeated after a
        // write because replacing a file can bring new permissions with it.
        QCOMPARE(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        saver.setActive(true);
        saver.setLiveContent(QStringLiteral("property string password: \"secret\""));
        QCOMPARE(fileContent(firstId), QByteArray("property string password: \"secret\""));
        QCOMPARE(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    void eachServerKeepsItsOwnCopyOfAScript()
    {
        {
            ScriptAutoSaver saver;
            saver.setServerUuid(serverId);
            saver.setScriptId(firstId);
            saver.setActive(true);
            saver.setLiveContent(QStringLiteral("on the first server"));

            // The same page following another server's engine.
            saver.setServerUuid(otherServerId);
            // The script id stays the same, but storing is off and the content is that of the
            // other server's still empty file, not the first server's text.
            QVERIFY(!saver.active());
            QVERIFY(saver.available());
            QCOMPARE(saver.cachedContent(), QString());
            saver.setActive(true);
            saver.setLiveContent(QStringLiteral("on the second server"));
        }
        QCOMPARE(fileContent(firstId, serverId), QByteArray("on the first server"));
        QCOMPARE(fileContent(firstId, otherServerId), QByteArray("on the second server"));
    }

    void withoutAServerNoFileIsOpened()
    {
        ScriptAutoSaver saver;
        saver.setScriptId(firstId);
        QVERIFY(!saver.available());
        // The order of the two ids does not matter: the file opens as soon as both are set, and it
        // closes when the server becomes null.
        saver.setServerUuid(serverId);
        QVERIFY(saver.available());
        saver.setServerUuid(QUuid());
        QVERIFY(!saver.available());
        QVERIFY(!QFile::exists(ScriptAutoSaver::filePath(QUuid(), firstId)));
    }

    void anEarlierSharedCopyIsTakenOverByOneServerOnly()
    {
        QVERIFY(writePath(ScriptAutoSaver::sharedFilePath(firstId), "edited before the update"));
        {
            ScriptAutoSaver saver;
            saver.setServerUuid(serverId);
            saver.setScriptId(firstId);
            QCOMPARE(saver.cachedContent(), QStringLiteral("edited before the update"));
        }
        // The first server to open the script gets the shared text and the shared file is gone,
        // which leaves the second server with an empty copy.
        QVERIFY(!QFile::exists(ScriptAutoSaver::sharedFilePath(firstId)));
        ScriptAutoSaver other;
        other.setServerUuid(otherServerId);
        other.setScriptId(firstId);
        QCOMPARE(other.cachedContent(), QString());
        QCOMPARE(fileContent(firstId), QByteArray("edited before the update"));
    }

    void removingAServerDeletesOnlyItsCopies()
    {
        QVERIFY(writeFile(firstId, "first server", serverId));
        QVERIFY(writeFile(secondId, "first server too", serverId));
        QVERIFY(writeFile(firstId, "second server", otherServerId));
        QVERIFY(ScriptAutoSaver::removeServer(serverId));
        QVERIFY(!QDir(ScriptAutoSaver::folderPath(serverId)).exists());
        QCOMPARE(fileContent(firstId, otherServerId), QByteArray("second server"));
        // Removing a server that has nothing stored any more still counts as success.
        QVERIFY(ScriptAutoSaver::removeServer(serverId));
    }

    void switchingTheScriptEndsActive()
    {
        QVERIFY(writeFile(secondId, "second"));
        ScriptAutoSaver saver;
        saver.setServerUuid(serverId);
        saver.setScriptId(firstId);
        saver.setActive(true);
        saver.setLiveContent(QStringLiteral("first"));
        // The spies start after the first activation, so they count the switch alone.
        QSignalSpy active(&saver, &ScriptAutoSaver::activeChanged);
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);

        saver.setScriptId(secondId);
        QVERIFY(!saver.active());
        QCOMPARE(active.count(), 1);
        // Two signals: availability ends with the first script's file and returns with the second
        // one's.
        QCOMPARE(available.count(), 2);
        QVERIFY(saver.available());
        QCOMPARE(saver.cachedContent(), QStringLiteral("second"));

        // Loading the next script's text does not overwrite its copy.
        saver.setLiveContent(QStringLiteral("second, from the server"));
        QCOMPARE(fileContent(secondId), QByteArray("second"));
        QCOMPARE(fileContent(firstId), QByteArray("first"));
        // The text held back since the switch differs from the file, so turning the saver on
        // stores it at once.
        saver.setActive(true);
        QCOMPARE(fileContent(secondId), QByteArray("second, from the server"));
    }
};

QTEST_GUILESS_MAIN(TestScriptAutoSaver)
#include "tst_scriptautosaver.moc"
