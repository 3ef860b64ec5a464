/*
 * Keeps tokens in a JSON object that maps a normalised server uuid to base64 text. Nothing is
 * cached: a lookup loads the whole file, and a change loads it, edits the copy in memory and
 * writes all of it back through save(). Public calls that take a uuid pass it through keyFor()
 * first, so different spellings of one uuid reach the same entry. A store made by the default
 * constructor also moves tokens out of the shared settings whenever it loads.
 */
#include "tokenstore.h"

#include "connection/session/sessionloggingcategories.h"
#include "core/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Earlier versions kept the tokens in the clear in the shared settings file.
const QString legacySettingsGroup = QStringLiteral("jsonTokens");

} // namespace

// Only this constructor turns migration on, so a store opened on an explicit path leaves the
// shared settings alone.
TokenStore::TokenStore()
    : m_filePath(defaultFilePath())
    , m_migrateSettings(true)
{
}

TokenStore::TokenStore(const QString &filePath)
    : m_filePath(filePath)
{
}

QString TokenStore::filePath() const
{
    return m_filePath;
}

QString TokenStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/tokens.json");
}

QString TokenStore::keyFor(const QString &serverUuid)
{
    // QUuid reads the text with or without braces and in either letter case, and gives the null
    // uuid for anything else. An all-zero uuid is therefore refused as well.
    const QUuid uuid(serverUuid.trimmed());
    if (uuid.isNull())
        return QString();
    return uuid.toString(QUuid::WithBraces);
}

bool TokenStore::tokenExists(const QString &serverUuid) const
{
    const QString key = keyFor(serverUuid);
    // Tests for the key, not the value: after clearToken() this is still true while token()
    // returns an empty array. token() alone cannot tell a cleared entry from a missing one.
    return !key.isEmpty() && load().contains(key);
}

QByteArray TokenStore::token(const QString &serverUuid) const
{
    const QString key = keyFor(serverUuid);
    if (key.isEmpty())
        return QByteArray();
    return load().value(key);
}

bool TokenStore::addToken(const QString &serverUuid, const QByteArray &token)
{
    const QString key = keyFor(serverUuid);
    if (key.isEmpty()) {
        qCWarning(dcJsonRpc()) << "Not storing a token for an invalid server uuid" << serverUuid;
        return false;
    }
    // The file is loaded right before the change and written right after it, which keeps entries
    // that another store has added in the meantime.
    Tokens tokens = load();
    tokens.insert(key, token);
    return save(tokens);
}

bool TokenStore::clearToken(const QString &serverUuid)
{
    return addToken(serverUuid, QByteArray());
}

bool TokenStore::removeToken(const QString &serverUuid)
{
    const QString key = keyFor(serverUuid);
    if (key.isEmpty())
        return false;
    Tokens tokens = load();
    // Removing a key that is not there counts as success and leaves the file unwritten.
    if (!tokens.remove(key))
        return true;
    return save(tokens);
}

TokenStore::Tokens TokenStore::load() const
{
    // Comes before the file is looked at, so tokens just moved over are part of this very result.
    // It also means that a plain lookup can write the file.
    if (m_migrateSettings)
        migrateFromSettings();

    Tokens tokens;
    QFile file(m_filePath);
    if (!file.exists())
        return tokens;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(dcJsonRpc()) << "Cannot read the token store" << m_filePath << file.errorString();
        return tokens;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(dcJsonRpc()) << "The token store" << m_filePath << "is damaged; ignoring it:" << error.errorString();
        return tokens;
    }
    const QJsonObject object = document.object();
    // A value that is not a string reads as an empty token, but its key is kept.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        tokens.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return tokens;
}

bool TokenStore::save(const Tokens &tokens) const
{
    const QFileInfo info(m_filePath);
    if (!PrivateFolder::ensure(info.absolutePath())) {
        qCWarning(dcJsonRpc()) << "Cannot create the folder of the token store" << info.absolutePath();
        return false;
    }

    QJsonObject object;
    // Tokens are arbitrary bytes and JSON strings are text, hence base64: the bytes "abc" are
    // stored as "YWJj", and load() reverses it.
    for (auto it = tokens.constBegin(); it != tokens.constEnd(); ++it)
        object.insert(it.key(), QString::fromLatin1(it.value().toBase64()));

    // The temporary file is restricted before the first byte goes in, and
    // only replaces the store once it is complete.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(dcJsonRpc()) << "Cannot write the token store" << m_filePath << file.errorString();
        return false;
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(dcJsonRpc()) << "Cannot restrict the token store's permissions" << m_filePath;
        file.cancelWriting();
        return false;
    }
    // The result of write() needs no check here: QSaveFile remembers a failed write, and commit()
    // then returns false and leaves the old file in place.
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        qCWarning(dcJsonRpc()) << "Cannot write the token store" << m_filePath << file.errorString();
        return false;
    }
    return true;
}

void TokenStore::migrateFromSettings() const
{
    QSettings settings;
    if (!settings.childGroups().contains(legacySettingsGroup))
        return;

    settings.beginGroup(legacySettingsGroup);
    const QStringList keys = settings.childKeys();
    Tokens legacy;
    for (const QString &key : keys) {
        const QString normalised = keyFor(key);
        // Keys that are no uuid are left out. Two spellings of one uuid fall together here, and
        // the one read last wins.
        if (!normalised.isEmpty())
            legacy.insert(normalised, settings.value(key).toByteArray());
    }
    settings.endGroup();

    // Move the tokens over without touching ones already in the file, and
    // drop the group only once they are safely written.
    const TokenStore target(m_filePath);
    // The target is built from a path, so its load() does not migrate; with migration on, this
    // call would recurse without end.
    Tokens tokens = target.load();
    for (auto it = legacy.constBegin(); it != legacy.constEnd(); ++it) {
        // An entry in the file wins even when its token is empty, so a cleared token is not
        // brought back by the old settings.
        if (!tokens.contains(it.key()))
            tokens.insert(it.key(), it.value());
    }
    // If the save fails, the group stays in the settings and the next load() tries again.
    if (target.save(tokens)) {
        settings.remove(legacySettingsGroup);
        settings.sync();
        qCInfo(dcJsonRpc()) << "Moved" << legacy.count() << "stored tokens out of the settings file";
    }
}
