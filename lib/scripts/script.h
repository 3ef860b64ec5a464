#ifndef SCRIPT_H
#define SCRIPT_H

#include <QObject>
#include <QString>
#include <QUuid>

// One script of the server, as listed: its id and name. The source text is
// fetched on demand through the script manager.
class Script : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit Script(const QUuid &id, QObject *parent = nullptr);

    QUuid id() const;

    QString name() const;
    void setName(const QString &name);

signals:
    void nameChanged();

private:
    QUuid m_id;
    QString m_name;
};

#endif // SCRIPT_H
