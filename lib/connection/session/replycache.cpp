#include "replycache.h"

#include "connection/session/sessionloggingcategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

ReplyCache::ReplyCache()
    : m_folder(defaultFolder())
{
}

ReplyCache::ReplyCache(const QString &folder)
    : m_folder(folder)
{
}

QString ReplyCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString ReplyCache::folder() const
{
    return m_folder;
}

bool ReplyCache::isValidHash(const QString &hash)
{
    static const QRegularExpression plainToken(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return plainToken.match(hash).hasMatch();
}

void ReplyCache::setHashes(const QHash<QString, QString> &hashes)
{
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
    return m_hashes.contains(method);
}

QString ReplyCache::filePath(const QString &method, const QVariantMap &params, const QString &locale) const
{
    const QByteArray key = method.toUtf8() + '-'
            + QJsonDocument::fromVariant(params).toJson(QJsonDocument::Indented) + '-' + locale.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex();
    return m_folder + QLatin1Char('/') + method + QLatin1Char('-') + QString::fromLatin1(digest)
            + QLatin1Char('-') + m_hashes.value(method) + QStringLiteral(".cache");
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
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    qDebug() << "Loaded results for" << method << "from cache";
    return document.toVariant().toMap();
}

void ReplyCache::write(const QString &method, const QVariantMap &params, const QString &locale,
                       const QVariantMap &replyParams) const
{
    if (!isCacheable(method))
        return;
    const QString path = filePath(method, params, locale);
    if (QFile::exists(path))
        return;
    QDir().mkpath(m_folder);
    // Written whole or not at all: a half-written file would be read back as
    // broken for as long as the hash stays the same.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument::fromVariant(replyParams).toJson(QJsonDocument::Indented));
    file.commit();
}
