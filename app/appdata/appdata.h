#ifndef APPDATA_H
#define APPDATA_H

#include "engine/enginebinding.h"
#include "startup/workatquit.h"

#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QTimer>

class Engine;
Q_MOC_INCLUDE("engine/engine.h")
class QMetaProperty;

// Properties that a document declares on this object, kept on the server
// under the application's id and a group, so that every client of the server
// shows the same values. Each is loaded when the document is complete (and
// again under a new engine or group) and all are stored 500 ms after the
// last local change.
//
// A property is stored only once a load of it has succeeded under the
// current engine and group: a property whose load failed still holds its
// default, and storing that would overwrite what the server keeps. Until
// then local changes stay local and are reported as warnings.
//
// The load state tells a document whose values are still on their way, or
// whose load failed, from one whose server keeps nothing yet: in all three
// the properties hold their defaults.
//
// valueLoaded and valueStored say what the server holds, each time it says
// so: a property's change signal cannot, as it fires for local changes too
// and not when the server's value equals the one held here.
//
// A quit does not drop a change: a store still in its pause is sent at
// once, and the quit waits (within WorkAtQuit's bound) until the server
// has confirmed every store sent.
class AppData : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadStateChanged)
    // The server's words for a refused load; empty otherwise.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadStateChanged)

public:
    // Of the loads from the current engine and group: nothing asked yet (no
    // engine), some unanswered, all answered, or the last failure among
    // them once all are answered.
    enum LoadState {
        NotLoaded,
        Loading,
        Loaded,
        LoadRefused,
        LoadLost,
        LoadUnreadable,
    };
    Q_ENUM(LoadState)

    explicit AppData(QObject *parent = nullptr);
    ~AppData() override;

    Engine *engine() const;
    void setEngine(Engine *engine);
    QString group() const;
    void setGroup(const QString &group);
    LoadState loadState() const;
    QString loadError() const;

    // Asks the server for every property again, as a new link does, and
    // forgets a failure of the loads before; false when nothing was sent
    // (no engine, no link, or the document not complete yet).
    bool loadAgain();

    void classBegin() override;
    void componentComplete() override;

signals:
    void engineChanged();
    void groupChanged();
    void loadStateChanged();
    // A load of the property named key was answered with the text the
    // server keeps (empty when it keeps none), after it was written into the
    // property.
    void valueLoaded(const QString &key, const QString &text);
    // The server confirmed that it keeps text for the property named key.
    void valueStored(const QString &key, const QString &text);
    // The server refused to keep the property named key, in its words
    // (empty when it gave none); it keeps what it kept before.
    void storeRefused(const QString &key, const QString &reason);

private slots:
    void load();
    void store();
    void onPropertyChanged();
    void notificationReceived(const QVariantMap &notification);

private:
    void appDataReceived(int commandId, const QVariantMap &params);
    void appDataWritten(int commandId, const QVariantMap &params);
    // The properties the document declared, in declaration order.
    QList<QMetaProperty> persistedProperties() const;
    QVariantMap requestParams(const QString &key) const;
    void forgetServerState();
    void updateLoadState();
    void finishAtQuit();
    void updateWorkAtQuit();

    EngineBinding m_binding;
    QTimer m_storeTimer;
    WorkAtQuit m_workAtQuit;
    QString m_group;
    bool m_complete = false;
    bool m_applying = false;
    QHash<int, QString> m_pendingLoads;
    struct PendingStore
    {
        QString key;
        QString text;
    };
    QHash<int, PendingStore> m_pendingStores;
    QSet<QString> m_loaded;
    // The last failed load's state (Loaded for none) and the server's
    // words, until the loads are asked for again.
    LoadState m_failure = Loaded;
    QString m_failureText;
    LoadState m_loadState = NotLoaded;
    QString m_loadError;
};

#endif // APPDATA_H
