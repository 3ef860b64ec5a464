#ifndef TAG_H
#define TAG_H

#include <QObject>
#include <QString>
#include <QUuid>

// One tag of this application on the server: a named text value kept on one
// thing or on one rule (favourite positions, user groups, a scene's icon).
// Exactly one of the two ids is set, once, right after construction.
class Tag : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid ruleId READ ruleId CONSTANT)
    Q_PROPERTY(QString tagId READ tagId CONSTANT)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    Tag(const QString &tagId, const QString &value, QObject *parent = nullptr);

    QUuid thingId() const;
    void setThingId(const QUuid &thingId);

    QUuid ruleId() const;
    void setRuleId(const QUuid &ruleId);

    QString tagId() const;

    QString value() const;
    void setValue(const QString &value);

    // Same tag id, thing id, rule id and value.
    bool equals(const Tag *other) const;
    // Same thing id, rule id and tag id: the server keeps one such tag.
    bool sameTag(const QUuid &thingId, const QUuid &ruleId, const QString &tagId) const;

signals:
    void valueChanged();

private:
    QUuid m_thingId;
    QUuid m_ruleId;
    QString m_tagId;
    QString m_value;
};

#endif // TAG_H
