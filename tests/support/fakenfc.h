#ifndef FAKENFC_H
#define FAKENFC_H

#include "fakenearfieldmanager.h"
#include "fakenearfieldtarget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// Scripted NFC for the interface's tests: while it lives, every object that
// asks for an NFC adapter gets a scripted one (enabled unless the test says
// otherwise), and one tag at a time can be brought near all of them. Made
// before the objects that use NFC; usable from documents.
class FakeNfc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool adapterEnabled READ adapterEnabled WRITE setAdapterEnabled NOTIFY adapterEnabledChanged)
    Q_PROPERTY(int writeCount READ writeCount NOTIFY writeRequested)
    Q_PROPERTY(QString lastUri READ lastUri NOTIFY writeRequested)

public:
    explicit FakeNfc(QObject *parent = nullptr);
    ~FakeNfc() override;

    bool adapterEnabled() const { return m_adapterEnabled; }
    // Switches every adapter made so far, and those made later.
    void setAdapterEnabled(bool enabled);

    // Brings a new tag with that UID (hexadecimal) near, after taking away
    // the one there was.
    Q_INVOKABLE void presentTag(const QString &uid);
    Q_INVOKABLE void removeTag();
    // The tag finishes its last write request, well or with an error.
    Q_INVOKABLE void completeWrite();
    Q_INVOKABLE void failWrite();

    // Write requests the current tag took.
    int writeCount() const;
    // The URI of the last write to the current tag, without the record's
    // identifier code.
    QString lastUri() const;

    FakeNearFieldTarget *tag() const { return m_tag; }

signals:
    void adapterEnabledChanged();
    void writeRequested();

private:
    QList<QPointer<FakeNearFieldManager>> liveManagers() const;

    bool m_adapterEnabled = true;
    QList<QPointer<FakeNearFieldManager>> m_managers;
    QPointer<FakeNearFieldTarget> m_tag;
};

#endif // FAKENFC_H
