#ifndef REPLYCACHE_H
#define REPLYCACHE_H

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

// Replies that the server declared cacheable in its handshake, kept as files
// in the cache location. A file is keyed by the method, its parameters, the
// locale and the server's hash for the method; when the server's answer
// changes, the hash changes and a new file is made.
class ReplyCache
{
public:
    ReplyCache();
    explicit ReplyCache(const QString &folder);

    QString folder() const;

    // Method ("Namespace.Method") to hash text, as the handshake announced
    // them. A hash that is no plain token (letters, digits, "-" and "_", at
    // most 128 characters) is refused, since it becomes part of a file name:
    // that method is then not cached.
    void setHashes(const QHash<QString, QString> &hashes);
    void clear();
    bool isCacheable(const QString &method) const;

    QString filePath(const QString &method, const QVariantMap &params, const QString &locale) const;

    std::optional<QVariantMap> read(const QString &method, const QVariantMap &params, const QString &locale) const;
    // Only successful replies are given here; an existing file is kept.
    void write(const QString &method, const QVariantMap &params, const QString &locale,
               const QVariantMap &replyParams) const;

    static QString defaultFolder();
    static bool isValidHash(const QString &hash);

private:
    QString m_folder;
    QHash<QString, QString> m_hashes;
};

#endif // REPLYCACHE_H
