/*
 * Checks that TokenStore keeps tokens by server uuid in a file of its own, readable by its owner
 * alone, and out of QSettings. Tokens found in the settings group "jsonTokens" are moved to that
 * file. The tests share the file and the settings on disk, so init() empties both before each test
 * and each data row. Several stores may be created in one test, since what they share is the file.
 */
#include "connection/session/tokenstore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>

class TestTokenStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(TokenStore::defaultFilePath());
        // Tokens left in the settings would be moved into the store of the next test.
        QSettings().clear();
    }

    void roundTripWithOrWithoutBraces_data()
    {
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readKey");

        // One uuid serves all rows, so a token surviving from an earlier row would fail the first
        // check of the next.
        const QUuid uuid = QUuid::createUuid();
        const QString braced = uuid.toString(QUuid::WithBraces);
        const QString plain = uuid.toString(QUuid::WithoutBraces);
        QTest::newRow("braced, braced") << braced << braced;
        QTest::newRow("braced, plain") << braced << plain;
        QTest::newRow("plain, braced") << plain << braced;
        QTest::newRow("upper case") << braced.toUpper() << plain;
    }

    void roundTripWithOrWithoutBraces()
    {
        QFETCH(QString, writeKey);
        QFETCH(QString, readKey);

        TokenStore store;
        QVERIFY(!store.tokenExists(readKey));
        // The length counts 12 letters and signs plus two raw bytes. 0xff is not valid UTF-8, so a
        // store that treats tokens as text would damage this one.
        QVERIFY(store.addToken(writeKey, QByteArray("secret-token\x01\xff", 14)));
        QVERIFY(store.tokenExists(readKey));
        // A new store has to find the token in the file, not in the memory of the one that wrote
        // it.
        QCOMPARE(TokenStore().token(readKey), QByteArray("secret-token\x01\xff", 14));
    }

    void anEmptiedTokenStillExists()
    {
        TokenStore store;
        const QString uuid = QUuid::createUuid().toString();
        QVERIFY(store.addToken(uuid, "abc"));
        // Clearing keeps the entry with an empty token, so a known server stays distinct from one
        // never stored; removeToken() drops the entry itself.
        QVERIFY(store.clearToken(uuid));
        QVERIFY(store.tokenExists(uuid));
        QVERIFY(store.token(uuid).isEmpty());
    }

    void removalDeletesTheKeyOnly()
    {
        TokenStore store;
        const QString kept = QUuid::createUuid().toString();
        const QString removed = QUuid::createUuid().toString();
        QVERIFY(store.addToken(kept, "one"));
        QVERIFY(store.addToken(removed, "two"));

        QVERIFY(store.removeToken(QUuid(removed).toString(QUuid::WithoutBraces)));
        QVERIFY(!store.tokenExists(removed));
        QCOMPARE(store.token(kept), QByteArray("one"));
        // Removing a token that is already gone counts as success: the wanted state is reached.
        QVERIFY(store.removeToken(removed));
    }

    void invalidUuidsAreRefused_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::newRow("empty") << QString();
        QTest::newRow("garbage") << QStringLiteral("not-a-uuid");
        // Well-formed text, but the null uuid names no server, so parsing alone is not a
        // sufficient check.
        QTest::newRow("null uuid") << QUuid().toString();
        QTest::newRow("path") << QStringLiteral("../../etc/passwd");
    }

    void invalidUuidsAreRefused()
    {
        QFETCH(QString, uuid);
        TokenStore store;
        QVERIFY(!store.addToken(uuid, "token"));
        QVERIFY(!store.tokenExists(uuid));
        // A refused write must not even leave an empty file behind.
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void theFileIsPrivateAndTheSettingsStayClean()
    {
        TokenStore store;
        const QString uuid = QUuid::createUuid().toString();
        QVERIFY(store.addToken(uuid, "very-secret"));

        QVERIFY(store.filePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        const QFileInfo info(store.filePath());
        QVERIFY(info.exists());
        const auto mode = std::filesystem::status(store.filePath().toStdString()).permissions();
        // Octal 0600 lets the owner read and write and gives group and others nothing.
        QCOMPARE(static_cast<int>(mode & std::filesystem::perms::mask), 0600);

        QSettings settings;
        settings.sync();
        QVERIFY(!settings.childGroups().contains(QStringLiteral("jsonTokens")));
        QFile settingsFile(settings.fileName());
        // Without any settings written there may be no file to open, and then there is nothing to
        // search.
        if (settingsFile.open(QIODevice::ReadOnly))
            QVERIFY(!settingsFile.readAll().contains("very-secret"));
    }

    void tokensInTheOldSettingsGroupMoveToTheFile()
    {
        const QUuid uuid = QUuid::createUuid();
        {
            // The block destroys this QSettings, which writes out its changes, before the store
            // looks for old tokens.
            QSettings settings;
            settings.beginGroup(QStringLiteral("jsonTokens"));
            settings.setValue(uuid.toString(), QByteArray("old-token"));
        }

        TokenStore store;
        QVERIFY(store.tokenExists(uuid.toString(QUuid::WithoutBraces)));
        QCOMPARE(store.token(uuid.toString()), QByteArray("old-token"));
        // The tokens are moved, not copied: the old group has to be gone afterwards.
        QVERIFY(!QSettings().childGroups().contains(QStringLiteral("jsonTokens")));
    }

    void aDamagedFileReadsAsEmptyAndIsReplacedOnWrite()
    {
        TokenStore store;
        // QFile::open() creates a missing file but not its folder.
        QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{not json");
        // Closing flushes the broken text to disk, where the store will read it.
        file.close();

        const QString uuid = QUuid::createUuid().toString();
        QVERIFY(!store.tokenExists(uuid));
        QVERIFY(store.addToken(uuid, "fresh"));
        QCOMPARE(store.token(uuid), QByteArray("fresh"));
    }
};

QTEST_GUILESS_MAIN(TestTokenStore)
#include "tst_tokenstore.moc"
