#ifndef ENGINEBINDING_H
#define ENGINEBINDING_H

#include "connection/session/commandchannel.h"
#include "connection/session/notificationregistration.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

#include <functional>

class Engine;

// The engine of a manager or model that the interface creates and hands an
// engine: a member of that object. Leaving an engine unregisters the
// notifications, retires the request channel (so replies of that server are
// dropped) and stops watching it; binding one makes a fresh channel and
// watches the engine's end. Nothing is registered or sent until the owner
// asks, so that it can check the server first.
class EngineBinding
{
public:
    // Notifications of the namespaces reach owner's slot (QVariantMap) once
    // registerNotifications() is called; with no namespaces, none.
    EngineBinding(QObject *owner, const QLoggingCategory &category, const QStringList &namespaces = {},
                  const char *notificationSlot = nullptr);
    ~EngineBinding();

    EngineBinding(const EngineBinding &) = delete;
    EngineBinding &operator=(const EngineBinding &) = delete;

    Engine *engine() const;
    CommandChannel *channel() const;

    // Leaves the engine bound so far and binds this one; false, doing
    // nothing, when it is the one bound already. When the engine is
    // destroyed while bound, the binding lets it go (the engine reads as
    // null) and calls onDestroyed.
    bool setEngine(Engine *engine, std::function<void()> onDestroyed = {});
    void registerNotifications();

    // Sends through the channel; without an engine, warns in the owner's
    // category and returns -1. lists bound the lists that the reply fills
    // (see CommandChannel::send); the owner's category names one refused.
    template<typename Receiver>
    int send(const QString &method, const QVariantMap &params,
             void (Receiver::*replyMethod)(int, const QVariantMap &))
    {
        if (!m_channel)
            return noEngine(method);
        return m_channel->send(method, params, replyMethod);
    }
    template<typename Receiver>
    int send(const QString &method, const QVariantMap &params,
             void (Receiver::*replyMethod)(int, const QVariantMap &), const QList<ReplyLists::List> &lists)
    {
        if (!m_channel)
            return noEngine(method);
        return m_channel->send(method, params, replyMethod, ReplyLists(m_category, lists));
    }
    int send(const QString &method, const QVariantMap &params, const char *replyMethod);

    // What became of the request whose reply is being handled, and whether
    // it failed (see CommandChannel); an empty success outside a reply.
    const ReplyOutcome &reply() const;
    bool replyFailed() const;
    // Whether a list of count entries in the reply being handled fits its
    // budget; see CommandChannel::admits, logged in the owner's category.
    bool admits(const BuildBudget &budget, qsizetype count);

private:
    void leave();
    int noEngine(const QString &method) const;

    QObject *m_owner;
    const QLoggingCategory &m_category;
    NotificationRegistration m_notifications;
    bool m_hasNotifications;
    QPointer<Engine> m_engine;
    QPointer<CommandChannel> m_channel;
    QMetaObject::Connection m_destroyedWatch;
};

#endif // ENGINEBINDING_H
