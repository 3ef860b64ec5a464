#include "scripts/scriptautosaver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>

namespace {

const QUuid firstId(QStringLiteral("{3a7c1f52-8d0e-4b6a-9e21-5c4d7f1a2b90}"));
const QUuid secondId(QStringLiteral("{b2e6d4a1-7c3f-4a85-8f10-9d2c6b5e4a37}"));

QByteArray fileContent(const QUuid &id)
{
    QFile file(ScriptAutoSaver::filePath(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QUuid &id, const QByteArray &content)
{
    QDir().mkpath(ScriptAutoSaver::folderPath());
    QFile file(ScriptAutoSaver::filePath(id));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The writer of the program, counting its calls.
struct CountingWriter
{
    int *calls;
    QString operator()(const QString &filePath, const QByteArray &content) const
    {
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
        QDir(ScriptAutoSaver::folderPath()).removeRecursively();
    }

    void theFileIsNamedAfterTheUuidInTheCache()
    {
        QCOMPARE(ScriptAutoSaver::filePath(firstId),
                 QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                         + QStringLiteral("/scripts/3a7c1f52-8d0e-4b6a-9e21-5c4d7f1a2b90.qml.autosave"));
    }

    void aMissingFileIsCreatedEmpty()
    {
        ScriptAutoSaver saver;
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);
        QVERIFY(!saver.available());

        saver.setScriptId(firstId);
        QVERIFY(saver.available());
        QCOMPARE(available.count(), 1);
        QVERIFY(QFile::exists(ScriptAutoSaver::filePath(firstId)));
        QCOMPARE(fileContent(firstId), QByteArray());
        QCOMPARE(saver.cachedContent(), QString());
        QCOMPARE(cached.count(), 0);
    }

    void aCachedContentIsRead()
    {
        QVERIFY(writeFile(firstId, "Item {\n}\n"));
        ScriptAutoSaver saver;
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);
        saver.setScriptId(firstId);
        QCOMPARE(saver.cachedContent(), QStringLiteral("Item {\n}\n"));
        QCOMPARE(cached.count(), 1);
        QVERIFY(!saver.active());
    }

    void aNullIdOpensNoFile()
    {
        ScriptAutoSaver saver;
        saver.setScriptId(firstId);
        saver.setScriptId(QUuid());
        QVERIFY(!saver.available());
        QVERIFY(!QFile::exists(ScriptAutoSaver::filePath(QUuid())));
    }

    void itStoresOnlyWhileActiveAndOnlyADifferentText()
    {
        int writes = 0;
        ScriptAutoSaver saver(CountingWriter{&writes});
        saver.setScriptId(firstId);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);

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
        saver.setLiveContent(QStringLiteral("Item {}"));
        saver.setLiveContent(QStringLiteral("Item { id: root }"));
        saver.setActive(true);
        QCOMPARE(writes, 2);
        QCOMPARE(cached.count(), 2);
    }

    void nonAsciiTextRoundTripsAsUtf8()
    {
        const QString text = QStringLiteral("// Grüße, 温度 🌡\nItem { property string unit: \"°C\" }");
        {
            ScriptAutoSaver saver;
            saver.setScriptId(firstId);
            saver.setActive(true);
            saver.setLiveContent(text);
        }
        QCOMPARE(fileContent(firstId), text.toUtf8());
        ScriptAutoSaver reader;
        reader.setScriptId(firstId);
        QCOMPARE(reader.cachedContent(), text);
    }

    void theSameIdAgainDoesNotReopenTheFile()
    {
        ScriptAutoSaver saver;
        saver.setScriptId(firstId);
        QSignalSpy id(&saver, &ScriptAutoSaver::scriptIdChanged);
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);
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
        ScriptAutoSaver saver([&failing](const QString &filePath, const QByteArray &content) {
            return failing ? QStringLiteral("No space left on device") : ScriptAutoSaver::replaceFile(filePath, content);
        });
        saver.setScriptId(firstId);
        saver.setLiveContent(QStringLiteral("Item {}"));
        saver.setActive(true);
        QSignalSpy cached(&saver, &ScriptAutoSaver::cachedContentChanged);

        failing = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the autosave file.*No space left")));
        saver.setLiveContent(QStringLiteral("Item { id: lost }"));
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
        const QString blocker = ScriptAutoSaver::folderPath() + QStringLiteral("blocker");
        QDir().mkpath(ScriptAutoSaver::folderPath());
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString target = blocker + QStringLiteral("/script.qml.autosave");
        QVERIFY(!ScriptAutoSaver::replaceFile(target, "Item {}").isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    void onlyTheUserMayReadAStoredFile()
    {
        ScriptAutoSaver saver;
        saver.setScriptId(firstId);
        namespace fs = std::filesystem;
        const fs::path path = ScriptAutoSaver::filePath(firstId).toStdString();
        QCOMPARE(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        saver.setActive(true);
        saver.setLiveContent(QStringLiteral("property string password: \"secret\""));
        QCOMPARE(fileContent(firstId), QByteArray("property string password: \"secret\""));
        QCOMPARE(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    void switchingTheScriptEndsActive()
    {
        QVERIFY(writeFile(secondId, "second"));
        ScriptAutoSaver saver;
        saver.setScriptId(firstId);
        saver.setActive(true);
        saver.setLiveContent(QStringLiteral("first"));
        QSignalSpy active(&saver, &ScriptAutoSaver::activeChanged);
        QSignalSpy available(&saver, &ScriptAutoSaver::availableChanged);

        saver.setScriptId(secondId);
        QVERIFY(!saver.active());
        QCOMPARE(active.count(), 1);
        QCOMPARE(available.count(), 2);
        QVERIFY(saver.available());
        QCOMPARE(saver.cachedContent(), QStringLiteral("second"));

        // Loading the next script's text does not overwrite its copy.
        saver.setLiveContent(QStringLiteral("second, from the server"));
        QCOMPARE(fileContent(secondId), QByteArray("second"));
        QCOMPARE(fileContent(firstId), QByteArray("first"));
        saver.setActive(true);
        QCOMPARE(fileContent(secondId), QByteArray("second, from the server"));
    }
};

QTEST_GUILESS_MAIN(TestScriptAutoSaver)
#include "tst_scriptautosaver.moc"
