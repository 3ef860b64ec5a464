/*
 * Declares a package as an object that the interface can read but not write. The properties name
 * no WRITE function, and the setters are plain C++ functions, so values flow one way: C++ code
 * sets them, and bindings follow through the notify signals.
 */
#ifndef PACKAGE_H
#define PACKAGE_H

#include <QObject>
#include <QString>

// One installable or installed package of the server's system. The id and
// the display name never change; the other fields follow the server.
class Package : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(QString installedVersion READ installedVersion NOTIFY installedVersionChanged)
    Q_PROPERTY(QString candidateVersion READ candidateVersion NOTIFY candidateVersionChanged)
    Q_PROPERTY(QString changelog READ changelog NOTIFY changelogChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool rollbackAvailable READ rollbackAvailable NOTIFY rollbackAvailableChanged)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY canRemoveChanged)

public:
    // Without a parent the package belongs to its creator until it is handed to a Packages list.
    Package(const QString &id, const QString &displayName, QObject *parent = nullptr);

    QString id() const;
    QString displayName() const;

    QString summary() const;
    void setSummary(const QString &summary);

    // Empty when the package is not installed.
    QString installedVersion() const;
    void setInstalledVersion(const QString &installedVersion);

    // Independent of installedVersion() and updateAvailable(): nothing in the class compares the
    // two versions.
    QString candidateVersion() const;
    void setCandidateVersion(const QString &candidateVersion);

    QString changelog() const;
    void setChangelog(const QString &changelog);

    bool updateAvailable() const;
    void setUpdateAvailable(bool updateAvailable);

    bool rollbackAvailable() const;
    void setRollbackAvailable(bool rollbackAvailable);

    bool canRemove() const;
    void setCanRemove(bool canRemove);

signals:
    // The signals carry no value; a listener calls the getter, which already returns the new one.
    void summaryChanged();
    void installedVersionChanged();
    void candidateVersionChanged();
    void changelogChanged();
    void updateAvailableChanged();
    void rollbackAvailableChanged();
    void canRemoveChanged();

private:
    // Written only by the constructor. Packages relies on that: it looks packages up by id and
    // follows no change of it.
    QString m_id;
    QString m_displayName;
    QString m_summary;
    QString m_installedVersion;
    QString m_candidateVersion;
    QString m_changelog;
    // The constructor does not set the flags, so without these initialisers the getters would read
    // indeterminate values.
    bool m_updateAvailable = false;
    bool m_rollbackAvailable = false;
    bool m_canRemove = false;
};

#endif // PACKAGE_H
