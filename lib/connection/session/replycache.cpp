/*
 * Stores reply params as JSON files and finds them again by a name computed from the request and
 * the server's current hash. setServer() has to come before setHashes(), since it drops the
 * hashes; until both have been given, read() finds nothing and write() does nothing. A changed
 * hash gives another file name, so an outdated file is no longer found, and the next file written
 * for the same request replaces it. Each file written is followed by a check of the total size
 * over all servers' folders.
 */
#include "replycache.h"

#include "connection/session/sessionloggingcategories.h"
#include "core/privatefolder.h"
#include "core/wireobject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString fileSuffix = QStringLiteral(".cache");

} // namespace

ReplyCache::ReplyCache()
    : m_root(defaultFolder())
{
}

ReplyCache::ReplyCache(const QString &root)
    : m_root(root)
{
}

QString ReplyCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/replies");
}

QString ReplyCache::serverFolder(const QString &root, const QUuid &serverUuid)
{
    return root + QLatin1Char('/') + serverUuid.toString(QUuid::WithoutBraces);
}

bool ReplyCache::removeServer(const QUuid &serverUuid, const QString &root)
{
    // Without a uuid there is no folder to delete, which counts as done, just as a folder that
    // does not exist does.
    if (serverUuid.isNull())
        return true;
    QDir folder(serverFolder(root, serverUuid));
    return !folder.exists() || folder.removeRecursively();
}

QString ReplyCache::root() const
{
    return m_root;
}

QString ReplyCache::folder() const
{
    return m_server.isNull() ? QString() : serverFolder(m_root, m_server);
}

void ReplyCache::setServer(const QUuid &serverUuid)
{
    m_server = serverUuid;
    // The hashes belong to the server that announced them; kept, they would make methods of the
    // next server cacheable under the wrong hash.
    m_hashes.clear();
}

QUuid ReplyCache::server() const
{
    return m_server;
}

bool ReplyCache::isValidHash(const QString &hash)
{
    // Built once and used by every call. An empty hash does not match, since at least one
    // character is needed.
    static const QRegularExpression plainToken(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return plainToken.match(hash).hasMatch();
}

void ReplyCache::setHashes(const QHash<QString, QString> &hashes)
{
    // The new hashes replace the old set as a whole, so a method that is no longer announced stops
    // being cacheable.
    m_hashes.clear();
    for (auto it = hashes.constBegin(); it != hashes.constEnd(); ++it) {
        if (!isValidHash(it.value())) {
            qCWarning(dcJsonRpc()) << "Not caching" << it.key() << "- the server's hash is no plain token";
            continue;
        }
        m_hashes.insert(it.key(), it.value());
    }
}

void ReplyCache::clear()
{
    m_hashes.clear();
}

bool ReplyCache::isCacheable(const QString &method) const
{
    return !m_server.isNull() && m_hashes.contains(method);
}

void ReplyCache::setMaximumTotalSize(qint64 bytes)
{
    m_maximumTotalSize = bytes;
}

QString ReplyCache::requestPrefix(const QString &method, const QVariantMap &params, const QString &locale) const
{
    // A QVariantMap keeps its keys sorted, so equal params give the same text and digest whatever
    // order they were put in. Any change to this text, even to its indentation, changes the
    // digests, and files written before are no longer found.
    const QByteArray key = method.toUtf8() + '-'
            + QJsonDocument::fromVariant(params).toJson(QJsonDocument::Indented) + '-' + locale.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex();
    return method + QLatin1Char('-') + QString::fromLatin1(digest) + QLatin1Char('-');
}

QString ReplyCache::filePath(const QString &method, const QVariantMap &params, const QString &locale) const
{
    // For the method "A.B" with the hash "x1" the name is "A.B-", 32 hex digits, "-x1.cache".
    // Without a server or a hash the path would lack a part, which is why read() and
    // writeDocument() ask isCacheable() first.
    return folder() + QLatin1Char('/') + requestPrefix(method, params, locale) + m_hashes.value(method) + fileSuffix;
}

std::optional<QVariantMap> ReplyCache::read(const QString &method, const QVariantMap &params,
                                            const QString &locale) const
{
    if (!isCacheable(method))
        return std::nullopt;
    QFile file(filePath(method, params, locale));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Text that does not parse is a miss, just like a file that is not there; valid JSON that is
    // no object gives an empty map instead.
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    qDebug() << "Loaded results for" << method << "from cache";
    return document.toVariant().toMap();
}

void ReplyCache::write(const QString &method, const QVariantMap &params, const QString &locale,
                       const QVariantMap &replyParams) const
{
    writeDocument(method, params, locale, [&replyParams]() {
        return QJsonDocument::fromVariant(replyParams).toJson(QJsonDocument::Indented);
    });
}

void ReplyCache::write(const QString &method, const QVariantMap &params, const QString &locale,
                       const WireObject &replyParams) const
{
    writeDocument(method, params, locale, [&replyParams]() { return replyParams.toJson(); });
}

// The text is made only when a file is written.
void ReplyCache::writeDocument(const QString &method, const QVariantMap &params, const QString &locale,
                               const std::function<QByteArray()> &text) const
{
    if (!isCacheable(method))
        return;
    const QString path = filePath(method, params, locale);
    // The hash is part of the name, so a file already there is taken to hold this very answer, and
    // text() is not called.
    if (QFile::exists(path))
        return;
    // The root comes first, since the server's folder lies inside it.
    if (!PrivateFolder::ensure(m_root) || !PrivateFolder::ensure(folder())) {
        qCWarning(dcJsonRpc()) << "Cannot create the reply cache folder" << folder();
        return;
    }
    // Written whole or not at all: a half-written file would be read back as
    // broken for as long as the hash stays the same.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Set before the text is written, so that the reply is not first stored under wider
    // permissions; where this fails, the reply is not cached.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return;
    }
    file.write(text());
    // QSaveFile remembers a failed write and then fails here, so write() needs no check of its
    // own. Older versions are removed only once the new file is in place.
    if (!file.commit())
        return;

    // A server that announces a new hash on every connection would
    // otherwise fill the disk with versions nobody reads again.
    const QString prefix = requestPrefix(method, params, locale);
    // Comes before the size check, so that outdated versions do not count towards the total and
    // push out files of other requests.
    removeOtherVersions(prefix, QFileInfo(path).fileName());
    enforceTotalSize();
}

void ReplyCache::removeOtherVersions(const QString &prefix, const QString &keep) const
{
    const QDir serverDir(folder());
    // The digest in the prefix limits the pattern to one request: the same method with other
    // params or another locale has another digest and is left alone.
    const QStringList versions = serverDir.entryList({prefix + QLatin1Char('*') + fileSuffix}, QDir::Files);
    for (const QString &name : versions) {
        if (name != keep)
            QFile::remove(serverDir.filePath(name));
    }
}

void ReplyCache::enforceTotalSize() const
{
    QList<QFileInfo> files;
    qint64 total = 0;
    // Starts at the root rather than at the current server's folder, so a write for one server may
    // remove files of another.
    QDirIterator it(m_root, {QLatin1Char('*') + fileSuffix}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(it.fileInfo());
        total += it.fileInfo().size();
    }
    if (total <= m_maximumTotalSize)
        return;
    // The age is that of the last write: read() does not renew it, so a file that is read often
    // can still go first.
    std::sort(files.begin(), files.end(), [](const QFileInfo &left, const QFileInfo &right) {
        return left.lastModified() < right.lastModified();
    });
    for (const QFileInfo &file : qAsConst(files)) {
        if (total <= m_maximumTotalSize)
            break;
        // With a cap of 100 and files of 50, 40 and 30, oldest first, the total of 120 falls to 70
        // after the first removal and the loop stops. A file that cannot be removed still counts,
        // and the next one is tried.
        if (QFile::remove(file.absoluteFilePath()))
            total -= file.size();
    }
}
