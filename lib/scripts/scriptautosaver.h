#ifndef SCRIPTAUTOSAVER_H
#define SCRIPTAUTOSAVER_H

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>

// Keeps a local copy of the script text being edited, so that edits not yet
// deployed survive a closed page or a crash: one file per script and server,
// "<cache>/scripts/<server uuid>/<script uuid>.qml.autosave", holding the
// text as UTF-8. Without both ids no file is open. The folder of a server
// goes when the user removes the server (removeServer()).
//
// The editor binds scriptId and liveContent, compares cachedContent with
// the server's text once that has arrived, and only then sets active; from
// then on every change of the text is written through. Switching to another
// script ends active, so the next script's text cannot overwrite its copy
// before the editor has compared the two.
class ScriptAutoSaver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid serverUuid READ serverUuid WRITE setServerUuid NOTIFY serverUuidChanged)
    Q_PROPERTY(QUuid scriptId READ scriptId WRITE setScriptId NOTIFY scriptIdChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString liveContent READ liveContent WRITE setLiveContent NOTIFY liveContentChanged)
    Q_PROPERTY(QString cachedContent READ cachedContent NOTIFY cachedContentChanged)

public:
    // Puts content in place of the file at filePath in one step; returns
    // why that failed, or an empty text once the file holds the content.
    // On a failure the file must be left as it was.
    using FileWriter = std::function<QString(const QString &filePath, const QByteArray &content)>;

    explicit ScriptAutoSaver(QObject *parent = nullptr);
    ScriptAutoSaver(const FileWriter &writer, QObject *parent = nullptr);
    ~ScriptAutoSaver() override;

    // The folder of all autosave files, that of one server's, and the file
    // of one script.
    static QString rootFolderPath();
    static QString folderPath(const QUuid &serverUuid);
    static QString filePath(const QUuid &serverUuid, const QUuid &scriptId);
    // Where earlier versions kept a script's copy for every server alike.
    static QString sharedFilePath(const QUuid &scriptId);
    // Deletes the autosave files of a server; false when some stayed.
    static bool removeServer(const QUuid &serverUuid);
    // The writer in use outside the tests: a new file that only the user
    // may read (scripts can hold credentials), which then replaces the old.
    static QString replaceFile(const QString &filePath, const QByteArray &content);

    QUuid serverUuid() const;
    // A null uuid opens no file.
    void setServerUuid(const QUuid &serverUuid);

    QUuid scriptId() const;
    // A null id opens no file.
    void setScriptId(const QUuid &scriptId);

    // True while the script's autosave file is open.
    bool available() const;

    bool active() const;
    void setActive(bool active);

    QString liveContent() const;
    void setLiveContent(const QString &liveContent);

    // The text last read from or written to the file.
    QString cachedContent() const;

signals:
    void serverUuidChanged();
    void scriptIdChanged();
    void availableChanged();
    void activeChanged();
    void liveContentChanged();
    void cachedContentChanged();

private slots:
    void storeContent();

private:
    void reopen();
    void openFile();
    void closeFile();
    void setCachedContent(const QString &cachedContent);

    FileWriter m_writer;
    QFile m_file;
    QUuid m_serverUuid;
    QUuid m_scriptId;
    bool m_active = false;
    QString m_liveContent;
    QString m_cachedContent;
};

#endif // SCRIPTAUTOSAVER_H
