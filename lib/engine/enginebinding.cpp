/*
 * Ties an owner object to one engine at a time through three things: a request channel, a
 * notification registration and a watch on the engine's end. Binding leaves the old engine first,
 * then builds the channel and the watch; notifications wait for a separate call after that.
 * Requests go through the channel, and the reply queries read from it while a reply is handled.
 * With no engine, sending gives -1 and the reply reads as a default outcome.
 */
#include "engine/enginebinding.h"

#include "engine/engine.h"

EngineBinding::EngineBinding(QObject *owner, const QLoggingCategory &category, const QStringList &namespaces,
                             const char *notificationSlot)
    : m_owner(owner),
      m_category(category),
      m_notifications(owner, namespaces, notificationSlot ? notificationSlot : ""),
      m_hasNotifications(!namespaces.isEmpty() && notificationSlot)
{
}

EngineBinding::~EngineBinding()
{
    // The watch runs in the context of the owner, whose QObject part outlives this member, so its
    // lambda could otherwise run with a dangling this.
    QObject::disconnect(m_destroyedWatch);
}

Engine *EngineBinding::engine() const
{
    return m_engine;
}

CommandChannel *EngineBinding::channel() const
{
    return m_channel;
}

bool EngineBinding::setEngine(Engine *engine, std::function<void()> onDestroyed)
{
    if (engine == m_engine)
        return false;
    leave();
    m_engine = engine;
    if (!engine)
        return true;
    m_channel = new CommandChannel(engine->jsonRpcClient(), m_owner);
    m_destroyedWatch = QObject::connect(engine, &QObject::destroyed, m_owner, [this, onDestroyed]() {
        // The client goes with the engine: nothing is left to unregister
        // from, and no reply can come any more.
        leave();
        m_engine = nullptr;
        // Called last, so the owner already sees a null engine and no channel.
        if (onDestroyed)
            onDestroyed();
    });
    return true;
}

void EngineBinding::registerNotifications()
{
    if (m_engine && m_hasNotifications)
        m_notifications.bind(m_engine->jsonRpcClient());
}

int EngineBinding::send(const QString &method, const QVariantMap &params, const char *replyMethod)
{
    if (!m_channel)
        return noEngine(method);
    return m_channel->send(method, params, replyMethod);
}

const ReplyOutcome &EngineBinding::reply() const
{
    // Static, because the method returns a reference even when there is no channel.
    static const ReplyOutcome outsideAReply;
    return m_channel ? m_channel->reply() : outsideAReply;
}

bool EngineBinding::replyFailed() const
{
    return reply().failed();
}

bool EngineBinding::admits(const BuildBudget &budget, qsizetype count)
{
    return !m_channel || m_channel->admits(budget, count, m_category);
}

void EngineBinding::leave()
{
    QObject::disconnect(m_destroyedWatch);
    m_notifications.unbind();
    if (m_channel) {
        m_channel->retire();
        m_channel = nullptr;
    }
}

int EngineBinding::noEngine(const QString &method) const
{
    qCWarning(m_category) << "Cannot send" << method << "without an engine";
    return -1;
}
