#ifndef TOKENSTORE_H
#define TOKENSTORE_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUuid>

// One authentication token per server, keyed by the server's uuid.
//
// The tokens are kept in a file of their own in the application-data location,
// readable by the user only (mode 0600) and replaced atomically on every
// write, never in the shared settings file. A key may hold an empty token:
// clearing a token keeps the key, and only removeToken() deletes it.
//
// Every call reads the file afresh, so several stores (one per server
// session) never overwrite each other's changes with stale copies.
class TokenStore
{
public:
    // The store in the application-data location.
    TokenStore();
    // A store in the given file; for tests and tools.
    explicit TokenStore(const QString &filePath);

    QString filePath() const;

    // serverUuid may be given with or without braces.
    bool tokenExists(const QString &serverUuid) const;
    QByteArray token(const QString &serverUuid) const;

    // Each returns false, and changes nothing, when the uuid cannot be read or
    // the file cannot be written.
    bool addToken(const QString &serverUuid, const QByteArray &token);
    bool clearToken(const QString &serverUuid);
    bool removeToken(const QString &serverUuid);

    static QString defaultFilePath();

    // The braced lower-case form used as the key, or an empty string when the
    // text is no uuid.
    static QString keyFor(const QString &serverUuid);

private:
    using Tokens = QHash<QString, QByteArray>;

    Tokens load() const;
    bool save(const Tokens &tokens) const;
    void migrateFromSettings() const;

    QString m_filePath;
    bool m_migrateSettings = false;
};

#endif // TOKENSTORE_H
