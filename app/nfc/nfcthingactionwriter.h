#ifndef NFCTHINGACTIONWRITER_H
#define NFCTHINGACTIONWRITER_H

#include <QElapsedTimer>
#include <QMetaObject>
#include <QNdefMessage>
#include <QObject>
#include <QPointer>

class Engine;
class NearFieldManager;
class NearFieldTarget;
class RuleActions;
class Thing;

// Writes a tag that names a server, one of its things and actions of that
// thing with their values, as one NDEF message with one URI record:
//
//   zintu://<server uuid>?t=<thing id>&a[0]=<action>#<param>:<value>+<param>:<value>&a[1]=...
//
// The key of an action is its position in the list, also when an earlier
// action is left out; "#" belongs to the value, not to a fragment, and each
// value is percent-encoded before it goes into the query.
//
// The page arms the writer when the user asks to write; the next tag that
// comes near then receives the message as it is at that moment. Tags that
// come near while the writer is not armed are left alone, so that nothing is
// overwritten by accident. The writer disarms itself when the write ends,
// whether it succeeded or failed.
class NfcThingActionWriter : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("things/thing.h")
    Q_MOC_INCLUDE("types/ruleactions.h")
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(Thing *thing READ thing WRITE setThing NOTIFY thingChanged)
    Q_PROPERTY(RuleActions *actions READ actions CONSTANT)
    Q_PROPERTY(int messageSize READ messageSize NOTIFY messageSizeChanged)
    Q_PROPERTY(TagStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool armed READ armed WRITE setArmed NOTIFY armedChanged)
    Q_PROPERTY(bool holdsPassword READ holdsPassword NOTIFY holdsPasswordChanged)

public:
    enum TagStatus {
        TagStatusWaiting = 0,
        TagStatusWriting = 1,
        TagStatusWritten = 2,
        TagStatusFailed = 3
    };
    Q_ENUM(TagStatus)

    // The adapter from NearFieldManager::create().
    explicit NfcThingActionWriter(QObject *parent = nullptr);
    // Takes ownership of manager.
    explicit NfcThingActionWriter(NearFieldManager *manager, QObject *parent = nullptr);
    ~NfcThingActionWriter() override;

    bool isAvailable() const;

    Engine *engine() const;
    void setEngine(Engine *engine);

    Thing *thing() const;
    void setThing(Thing *thing);

    RuleActions *actions() const;

    // Bytes of the message in NDEF encoding; before a URI could be built,
    // those of an empty message.
    int messageSize() const;
    QNdefMessage message() const;

    TagStatus status() const;

    bool armed() const;
    void setArmed(bool armed);

    // Whether the message carries a value of a password param: anyone who
    // holds a reader to the tag can read it, so the page says so before the
    // user writes.
    bool holdsPassword() const;

public slots:
    // Builds the message from the engine's server, the thing and the
    // actions. Without engine, thing or server the message stays as it was.
    void updateContent();
    void targetDetected(NearFieldTarget *target);
    void targetLost(NearFieldTarget *target);

signals:
    void engineChanged();
    void thingChanged();
    void messageSizeChanged();
    // On every assignment of the status, also when it stays the same.
    void statusChanged();
    void armedChanged();
    void holdsPasswordChanged();

private:
    // False when the message could not be built.
    bool rebuildMessage();
    void setStatus(TagStatus status);
    // The write has ended: forget the tag and disarm.
    void finishWrite(TagStatus status);
    void releaseTarget();
    // Follows the newly set engine or thing: announces it, watches its end
    // and rebuilds the message.
    void adopt(QMetaObject::Connection &watch, QObject *object, void (NfcThingActionWriter::*changed)());

    NearFieldManager *m_manager;
    QPointer<Engine> m_engine;
    QPointer<Thing> m_thing;
    QMetaObject::Connection m_engineWatch;
    QMetaObject::Connection m_thingWatch;
    RuleActions *m_actions;
    TagStatus m_status = TagStatusWaiting;
    bool m_armed = false;
    bool m_holdsPassword = false;
    QNdefMessage m_message;

    // The tag being written and the write request, while a write runs.
    QPointer<NearFieldTarget> m_target;
    int m_request = -1;
    QMetaObject::Connection m_completedWatch;
    QMetaObject::Connection m_errorWatch;
    QElapsedTimer m_writeTime;
};

#endif // NFCTHINGACTIONWRITER_H
