/*
 * Installs a factory in NearFieldManager that makes fake managers, remembers them by weak
 * pointers, and passes adapter and tag changes on to those still alive. A tag takes its writes
 * while it is being announced; the test then completes or fails the last one.
 */
#include "fakenfc.h"

FakeNfc::FakeNfc(QObject *parent)
    : QObject(parent)
{
    NearFieldManager::setFactory([this](QObject *managerParent) {
        auto *manager = new FakeNearFieldManager(m_adapterEnabled, managerParent);
        m_managers.append(manager);
        return manager;
    });
}

FakeNfc::~FakeNfc()
{
    // The factory captures this object, so it must not outlive it.
    NearFieldManager::setFactory({});
}

void FakeNfc::setAdapterEnabled(bool enabled)
{
    if (m_adapterEnabled == enabled)
        return;
    // Set before the loop, so a manager that a slot creates meanwhile already starts in the new
    // state.
    m_adapterEnabled = enabled;
    for (const QPointer<FakeNearFieldManager> &manager : liveManagers())
        manager->setAdapterEnabled(enabled);
    emit adapterEnabledChanged();
}

void FakeNfc::presentTag(const QString &uid)
{
    removeTag();
    FakeTagFacts facts;
    facts.uid = QByteArray::fromHex(uid.toLatin1());
    m_tag = new FakeNearFieldTarget(facts, this);
    // The writers take their request while the tag is announced.
    for (const QPointer<FakeNearFieldManager> &manager : liveManagers())
        manager->bringNear(m_tag);
    if (writeCount() > 0)
        emit writeRequested();
}

void FakeNfc::removeTag()
{
    if (!m_tag)
        return;
    for (const QPointer<FakeNearFieldManager> &manager : liveManagers())
        manager->takeAway(m_tag);
    // Deleted later because slots may still be using the tag; clearing the pointer makes
    // writeCount() 0 at once.
    m_tag->deleteLater();
    m_tag.clear();
}

void FakeNfc::completeWrite()
{
    // Ids count from 0, so after two writes the last one is 1.
    if (m_tag && writeCount() > 0)
        m_tag->completeRequest(writeCount() - 1);
}

void FakeNfc::failWrite()
{
    if (m_tag && writeCount() > 0)
        m_tag->failRequest(QNearFieldTarget::NdefWriteError, writeCount() - 1);
}

int FakeNfc::writeCount() const
{
    return m_tag ? int(m_tag->writeRequests().size()) : 0;
}

QString FakeNfc::lastUri() const
{
    return m_tag ? QString::fromUtf8(m_tag->lastPayload().mid(1)) : QString();
}

QList<QPointer<FakeNearFieldManager>> FakeNfc::liveManagers() const
{
    QList<QPointer<FakeNearFieldManager>> live;
    for (const QPointer<FakeNearFieldManager> &manager : m_managers) {
        if (manager)
            live.append(manager);
    }
    return live;
}
