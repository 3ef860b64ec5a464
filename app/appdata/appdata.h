#ifndef APPDATA_H
#define APPDATA_H

#include "engine/enginebinding.h"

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
class AppData : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY groupChanged)

public:
    explicit AppData(QObject *parent = nullptr);
    ~AppData() override;

    Engine *engine() const;
    void setEngine(Engine *engine);
    QString group() const;
    void setGroup(const QString &group);

    void classBegin() override;
    void componentComplete() override;

signals:
    void engineChanged();
    void groupChanged();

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

    EngineBinding m_binding;
    QTimer m_storeTimer;
    QString m_group;
    bool m_complete = false;
    bool m_applying = false;
    QHash<int, QString> m_pendingLoads;
    QSet<QString> m_loaded;
};

#endif // APPDATA_H
