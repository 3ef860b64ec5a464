#ifndef CONFIGUREDHOST_H
#define CONFIGUREDHOST_H

#include <QObject>
#include <QUuid>

class Engine;

// One server slot that the user keeps: the server's uuid and name as last
// seen, and the engine through which the slot talks to it.
class ConfiguredHost : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(QUuid uuid READ uuid WRITE setUuid NOTIFY uuidChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(Engine *engine READ engine CONSTANT)

public:
    explicit ConfiguredHost(const QUuid &uuid = QUuid(), QObject *parent = nullptr);

    QUuid uuid() const;
    void setUuid(const QUuid &uuid);

    QString name() const;
    void setName(const QString &name);

    Engine *engine() const;

signals:
    void uuidChanged();
    void nameChanged();

private:
    QUuid m_uuid;
    QString m_name;
    Engine *m_engine = nullptr;
};

#endif // CONFIGUREDHOST_H
