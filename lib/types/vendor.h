/*
 * Describes one vendor to the interface through constant properties, which QML reads without
 * watching for changes.
 */
#ifndef VENDOR_H
#define VENDOR_H

#include <QObject>
#include <QUuid>

// The maker of thing classes, as the server lists it.
class Vendor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)

public:
    // With no arguments this gives a null id and empty names. The display name is no argument and
    // stays empty until setDisplayName is called.
    Vendor(const QUuid &id = QUuid(), const QString &name = QString(), QObject *parent = nullptr);

    QUuid id() const;
    void setId(const QUuid &id);

    QString name() const;
    void setName(const QString &name);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

private:
    QUuid m_id;
    QString m_name;
    QString m_displayName;
};

#endif // VENDOR_H
