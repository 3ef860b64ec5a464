#ifndef INTERFACES_H
#define INTERFACES_H

#include "types/interface.h"
#include "types/objectlist.h"
#include "types/protocolversionsource.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

class JsonRpcClient;
class ThingClass;

// The client's own catalogue of the server's standard interfaces, built in
// code. The charger family depends on the server's protocol version, so the
// catalogue is rebuilt whenever its session connects, disconnects or
// completes a handshake. A rebuild deletes every Interface handed out before,
// at once: hold interfaces and their entries only for the moment, and match
// entries by name (their ids are new at every build).
class Interfaces : public ObjectList<Interface, ObjectListModelBase>
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/session/jsonrpcclient.h")
    Q_PROPERTY(int count READ rowCount NOTIFY interfacesChanged)
    Q_PROPERTY(JsonRpcClient *jsonRpcClient READ jsonRpcClient WRITE setJsonRpcClient NOTIFY jsonRpcClientChanged)
    Q_PROPERTY(QStringList supportedInterfaces READ supportedInterfaces NOTIFY interfacesChanged)

public:
    explicit Interfaces(JsonRpcClient *jsonRpcClient = nullptr, QObject *parent = nullptr);

    JsonRpcClient *jsonRpcClient() const;
    // Rebuilds at once and whenever that session connects, disconnects or
    // completes a handshake.
    void setJsonRpcClient(JsonRpcClient *jsonRpcClient);

    // Where the server's protocol version comes from; the catalogue rebuilds
    // at once and on every connectedChanged and handshakeReceived of the
    // source. Setting the current source does nothing.
    ProtocolVersionSource *versionSource() const;
    void setVersionSource(ProtocolVersionSource *versionSource);

    Q_INVOKABLE Interface *findByName(const QString &name) const;

    // The top-level interface categories the user interface shows.
    QStringList supportedInterfaces() const;

    // Whether the charger family is built with its base "chargers": the
    // server speaks protocol 10.0 or later.
    bool supportsChargerBaseInterface() const;

    Q_INVOKABLE QString preferredInterfaceName(const QString &interfaceName) const;
    Q_INVOKABLE QString mainInterfaceName(const QString &interfaceName) const;
    Q_INVOKABLE QStringList equivalentInterfaceNames(const QString &interfaceName) const;
    Q_INVOKABLE bool interfaceNamesMatch(const QString &left, const QString &right) const;
    Q_INVOKABLE bool interfaceListContains(const QStringList &interfaceList, const QString &interfaceName) const;
    Q_INVOKABLE bool thingClassSupportsInterface(ThingClass *thingClass, const QString &interfaceName) const;

public slots:
    void rebuild();

signals:
    void jsonRpcClientChanged();
    void interfacesChanged();

private:
    void addBuiltInInterfaces();

    void addInterface(const QString &name, const QString &displayName, const QStringList &bases = QStringList());
    void addStateType(const QString &interfaceName, const QString &name, QMetaType::Type type, bool writable,
                      const QString &displayName, const QString &eventDisplayName,
                      const QString &actionDisplayName = QString(),
                      const QVariant &minValue = QVariant(), const QVariant &maxValue = QVariant());
    void addEventType(const QString &interfaceName, const QString &name, const QString &displayName,
                      ParamTypes *paramTypes);
    void addActionType(const QString &interfaceName, const QString &name, const QString &displayName,
                       ParamTypes *paramTypes);
    ParamTypes *createParamTypes(const QString &name, const QString &displayName, QMetaType::Type type,
                                 const QVariant &defaultValue = QVariant(),
                                 const QVariant &minValue = QVariant(), const QVariant &maxValue = QVariant());
    ParamTypes *createParamTypes(const QString &name, const QString &displayName, QMetaType::Type type,
                                 const QVariant &defaultValue, const QVariantList &allowedValues);
    void addParamType(ParamTypes *paramTypes, const QString &name, const QString &displayName,
                      QMetaType::Type type, const QVariant &defaultValue = QVariant(),
                      const QVariant &minValue = QVariant(), const QVariant &maxValue = QVariant());

    QPointer<JsonRpcClient> m_jsonRpcClient;
    QPointer<ProtocolVersionSource> m_versionSource;
    QMetaObject::Connection m_connectedConnection;
    QMetaObject::Connection m_handshakeConnection;
    // The catalogue is built by name: each entry of an interface finds it.
    ObjectIndex<Interface, QString> m_byName{this, [](const Interface *i) { return i->name(); }};
};

#endif // INTERFACES_H
