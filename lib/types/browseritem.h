/*
 * Declares a holder of values that QML can read and watch but not write: the properties have no
 * WRITE part, and the setters are plain C++ methods. The id is given once at construction, while
 * the rest starts out empty or false and is filled in later, each value with a change signal of
 * its own.
 */
#ifndef BROWSERITEM_H
#define BROWSERITEM_H

#include <QObject>
#include <QStringList>

// One entry of a browsable thing's content tree: a folder or entry of a media
// source, a map of a cleaning robot. The thing manager fills it.
class BrowserItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(bool executable READ executable NOTIFY executableChanged)
    Q_PROPERTY(bool browsable READ browsable NOTIFY browsableChanged)
    Q_PROPERTY(bool disabled READ disabled NOTIFY disabledChanged)
    Q_PROPERTY(QStringList actionTypeIds READ actionTypeIds NOTIFY actionTypeIdsChanged)
    Q_PROPERTY(QString mediaIcon READ mediaIcon NOTIFY mediaIconChanged)

public:
    // The parent, if given, deletes the item with itself; without one the creator has to see to
    // that.
    explicit BrowserItem(const QString &id, QObject *parent = nullptr);

    QString id() const;

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    QString description() const;
    void setDescription(const QString &description);

    QString icon() const;
    void setIcon(const QString &icon);

    QString thumbnail() const;
    void setThumbnail(const QString &thumbnail);

    bool executable() const;
    void setExecutable(bool executable);

    bool browsable() const;
    void setBrowsable(bool browsable);

    bool disabled() const;
    void setDisabled(bool disabled);

    // The ids are text here, while ActionType::id() is a QUuid, so comparing the two needs a
    // conversion.
    QStringList actionTypeIds() const;
    void setActionTypeIds(const QStringList &actionTypeIds);

    QString mediaIcon() const;
    void setMediaIcon(const QString &mediaIcon);

signals:
    // The signals carry no value; a receiver reads the getter for the current one.
    void displayNameChanged();
    void descriptionChanged();
    void iconChanged();
    void thumbnailChanged();
    void executableChanged();
    void browsableChanged();
    void disabledChanged();
    void actionTypeIdsChanged();
    void mediaIconChanged();

private:
    QString m_id;
    QString m_displayName;
    QString m_description;
    QString m_icon;
    QString m_thumbnail;
    // An item that nobody has filled yet can be neither executed nor browsed, and does not count
    // as disabled.
    bool m_executable = false;
    bool m_browsable = false;
    bool m_disabled = false;
    QStringList m_actionTypeIds;
    QString m_mediaIcon;
};

#endif // BROWSERITEM_H
