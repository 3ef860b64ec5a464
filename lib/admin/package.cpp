/*
 * Holds the values of one package and tells listeners when one of them changes. Each setter passes
 * its field and the new value to assignChanged() and emits the matching signal only if that
 * returns true, so the field is already written when a slot runs. Packages listens to most of
 * these signals to keep its rows current.
 */
#include "admin/package.h"

#include "core/assignchanged.h"

Package::Package(const QString &id, const QString &displayName, QObject *parent)
    : QObject(parent),
      m_id(id),
      m_displayName(displayName)
{
}

QString Package::id() const
{
    return m_id;
}

QString Package::displayName() const
{
    return m_displayName;
}

QString Package::summary() const
{
    return m_summary;
}

void Package::setSummary(const QString &summary)
{
    if (assignChanged(m_summary, summary))
        emit summaryChanged();
}

QString Package::installedVersion() const
{
    return m_installedVersion;
}

void Package::setInstalledVersion(const QString &installedVersion)
{
    if (assignChanged(m_installedVersion, installedVersion))
        emit installedVersionChanged();
}

QString Package::candidateVersion() const
{
    return m_candidateVersion;
}

void Package::setCandidateVersion(const QString &candidateVersion)
{
    if (assignChanged(m_candidateVersion, candidateVersion))
        emit candidateVersionChanged();
}

QString Package::changelog() const
{
    return m_changelog;
}

void Package::setChangelog(const QString &changelog)
{
    if (assignChanged(m_changelog, changelog))
        emit changelogChanged();
}

bool Package::updateAvailable() const
{
    return m_updateAvailable;
}

// The flag is stored as given and not worked out from the versions: setting the candidate to "2.0"
// over an installed "1.0" leaves it as it was until this is called.
void Package::setUpdateAvailable(bool updateAvailable)
{
    if (assignChanged(m_updateAvailable, updateAvailable))
        emit updateAvailableChanged();
}

bool Package::rollbackAvailable() const
{
    return m_rollbackAvailable;
}

void Package::setRollbackAvailable(bool rollbackAvailable)
{
    if (assignChanged(m_rollbackAvailable, rollbackAvailable))
        emit rollbackAvailableChanged();
}

bool Package::canRemove() const
{
    return m_canRemove;
}

// Packages does not connect to this signal, so a change here reaches only those who listen to the
// package itself.
void Package::setCanRemove(bool canRemove)
{
    if (assignChanged(m_canRemove, canRemove))
        emit canRemoveChanged();
}
