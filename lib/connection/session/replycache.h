#ifndef REPLYCACHE_H
#define REPLYCACHE_H

#include <QHash>
#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class WireObject;

// Replies that the server declared cacheable in its handshake, kept as files
// in a folder of that server's own (one per server uuid, below the cache
// location). A file is keyed by the method, its parameters, the locale and
// the server's hash for the method; when the server's answer changes, the
// hash changes and the new file replaces the old one. All servers' files
// together stay below a size cap, the oldest going first. Nothing is cached
// before the server's uuid is known.
class ReplyCache
{
public:
    static constexpr qint64 DefaultMaximumTotalSize = 64 * 1024 * 1024;

    ReplyCache();
    // root holds one folder per server.
    explicit ReplyCache(const QString &root);

    QString root() const;
    // The current server's folder; empty while no server is set.
    QString folder() const;

    // The server whose replies are cached from now on; the null uuid stops
    // the caching. Forgets the hashes.
    void setServer(const QUuid &serverUuid);
    QUuid server() const;

    // Method ("Namespace.Method") to hash text, as the handshake announced
    // them. A hash that is no plain token (letters, digits, "-" and "_", at
    // most 128 characters) is refused, since it becomes part of a file name:
    // that method is then not cached.
    void setHashes(const QHash<QString, QString> &hashes);
    void clear();
    bool isCacheable(const QString &method) const;

    // The most bytes all servers' files may take together.
    void setMaximumTotalSize(qint64 bytes);

    QString filePath(const QString &method, const QVariantMap &params, const QString &locale) const;

    std::optional<QVariantMap> read(const QString &method, const QVariantMap &params, const QString &locale) const;
    // Only successful replies are given here; an existing file is kept.
    void write(const QString &method, const QVariantMap &params, const QString &locale,
               const QVariantMap &replyParams) const;
    void write(const QString &method, const QVariantMap &params, const QString &locale,
               const WireObject &replyParams) const;

    static QString defaultFolder();
    static QString serverFolder(const QString &root, const QUuid &serverUuid);
    // Deletes what is cached for that server, when the user forgets it.
    static bool removeServer(const QUuid &serverUuid, const QString &root = defaultFolder());
    static bool isValidHash(const QString &hash);

private:
    // "<method>-<md5 of method, params and locale>-": the files of one
    // request, whatever the hash.
    QString requestPrefix(const QString &method, const QVariantMap &params, const QString &locale) const;
    void writeDocument(const QString &method, const QVariantMap &params, const QString &locale,
                       const std::function<QByteArray()> &text) const;
    void removeOtherVersions(const QString &prefix, const QString &keep) const;
    void enforceTotalSize() const;

    QString m_root;
    QUuid m_server;
    QHash<QString, QString> m_hashes;
    qint64 m_maximumTotalSize = DefaultMaximumTotalSize;
};

#endif // REPLYCACHE_H
