#include "scripts/scriptautosaver.h"

#include "core/assignchanged.h"
#include "scripts/scriptsloggingcategories.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

ScriptAutoSaver::ScriptAutoSaver(QObject *parent)
    : ScriptAutoSaver(&ScriptAutoSaver::replaceFile, parent)
{
}

ScriptAutoSaver::ScriptAutoSaver(const FileWriter &writer, QObject *parent)
    : QObject(parent)
    , m_writer(writer)
{
}

ScriptAutoSaver::~ScriptAutoSaver()
{
    storeContent();
    m_file.close();
}

QString ScriptAutoSaver::rootFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/scripts/");
}

QString ScriptAutoSaver::folderPath(const QUuid &serverUuid)
{
    return rootFolderPath() + serverUuid.toString(QUuid::WithoutBraces) + QLatin1Char('/');
}

QString ScriptAutoSaver::filePath(const QUuid &serverUuid, const QUuid &scriptId)
{
    // Named after the id, never after the script's name, which is free text.
    return folderPath(serverUuid) + scriptId.toString(QUuid::WithoutBraces) + QStringLiteral(".qml.autosave");
}

QString ScriptAutoSaver::sharedFilePath(const QUuid &scriptId)
{
    return rootFolderPath() + scriptId.toString(QUuid::WithoutBraces) + QStringLiteral(".qml.autosave");
}

bool ScriptAutoSaver::removeServer(const QUuid &serverUuid)
{
    if (serverUuid.isNull())
        return true;
    QDir folder(folderPath(serverUuid));
    return !folder.exists() || folder.removeRecursively();
}

QString ScriptAutoSaver::replaceFile(const QString &filePath, const QByteArray &content)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Restricted before the first byte goes in.
    if (!file.setPermissions(ownerOnly)) {
        file.cancelWriting();
        return QStringLiteral("Cannot restrict the permissions");
    }
    if (file.write(content) != content.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

QUuid ScriptAutoSaver::serverUuid() const
{
    return m_serverUuid;
}

void ScriptAutoSaver::setServerUuid(const QUuid &serverUuid)
{
    if (!assignChanged(m_serverUuid, serverUuid))
        return;
    emit serverUuidChanged();
    reopen();
}

QUuid ScriptAutoSaver::scriptId() const
{
    return m_scriptId;
}

void ScriptAutoSaver::setScriptId(const QUuid &scriptId)
{
    if (!assignChanged(m_scriptId, scriptId))
        return;
    emit scriptIdChanged();
    reopen();
}

void ScriptAutoSaver::reopen()
{
    setActive(false);
    closeFile();
    if (!m_serverUuid.isNull() && !m_scriptId.isNull())
        openFile();
}

bool ScriptAutoSaver::available() const
{
    return m_file.isOpen();
}

bool ScriptAutoSaver::active() const
{
    return m_active;
}

void ScriptAutoSaver::setActive(bool active)
{
    if (!assignChanged(m_active, active))
        return;
    emit activeChanged();
    storeContent();
}

QString ScriptAutoSaver::liveContent() const
{
    return m_liveContent;
}

void ScriptAutoSaver::setLiveContent(const QString &liveContent)
{
    if (!assignChanged(m_liveContent, liveContent))
        return;
    emit liveContentChanged();
    storeContent();
}

QString ScriptAutoSaver::cachedContent() const
{
    return m_cachedContent;
}

void ScriptAutoSaver::storeContent()
{
    if (!m_file.isOpen() || !m_active || m_liveContent == m_cachedContent)
        return;
    qCDebug(dcScriptManager()) << "autosaving...";
    const QString error = m_writer(m_file.fileName(), m_liveContent.toUtf8());
    if (!error.isEmpty()) {
        // The copy on disk is the last one written; it stays what
        // cachedContent says.
        qCWarning(dcScriptManager()) << "Cannot write the autosave file" << m_file.fileName() << ":" << error;
        return;
    }
    setCachedContent(m_liveContent);
}

void ScriptAutoSaver::openFile()
{
    if (!QDir().mkpath(folderPath(m_serverUuid))) {
        qCWarning(dcScriptManager()) << "Cannot create cache directory. Autosaving will not work...";
        return;
    }
    // Earlier versions kept one copy per script for all servers. Script ids
    // are made by the server that holds the script, so the first server that
    // opens the script takes the copy over; no other one sees it afterwards.
    const QString path = filePath(m_serverUuid, m_scriptId);
    if (!QFile::exists(path) && QFile::exists(sharedFilePath(m_scriptId)))
        QFile::rename(sharedFilePath(m_scriptId), path);
    // Opening creates a missing file. Stores replace the file by a new one
    // rather than write into this one, so a failed write never destroys the
    // copy; this handle only says that the script has its file.
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadWrite)) {
        qCWarning(dcScriptManager()) << "Cannot open cache file. Autosaving will not work...";
        return;
    }
    m_file.setPermissions(ownerOnly);
    setCachedContent(QString::fromUtf8(m_file.readAll()));
    emit availableChanged();
}

void ScriptAutoSaver::closeFile()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    emit availableChanged();
}

void ScriptAutoSaver::setCachedContent(const QString &cachedContent)
{
    if (assignChanged(m_cachedContent, cachedContent))
        emit cachedContentChanged();
}
