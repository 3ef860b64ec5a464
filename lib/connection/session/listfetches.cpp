/*
 * Tracks by key what became of each list asked for: on its way, in, failed or not offered. A fetch
 * files its command id as pending, and an Ending made for that id settles it, either by an
 * explicit call or when its last holder drops it. Settling moves the key to its outcome and tells
 * the listeners. Failed entries keep their send function, so that they can be asked again, and
 * clearing starts a new generation that earlier Endings cannot touch.
 */
#include "connection/session/listfetches.h"

#include "connection/session/replyindelivery.h"
#include "connection/session/replyoutcome.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <utility>

namespace {

QString refusedWithoutReason()
{
    return QCoreApplication::translate("ListFetches", "The server refused it without giving a reason.");
}

// Translated at the moment of failure and stored as text, so a later change of language does not
// reach a reason already recorded.
QString lostWithTheLink()
{
    return QCoreApplication::translate("ListFetches", "The connection was lost before the server answered.");
}

} // namespace

struct ListFetches::State
{
    // How a list was asked for, to ask again the same way.
    struct Fetch
    {
        QString key;
        QString notLoaded;
        // Returns the command id, or a negative number when nothing was sent.
        std::function<int()> send;
    };
    struct Failure
    {
        Fetch fetch;
        QString reason;
    };

    // How a request ended.
    enum class Ended {
        Taken,
        Failed,
        NotOffered,
    };

    // By command id. Several ids may share a key, which is why the requests of each key are
    // counted as well.
    QHash<int, Fetch> pending;
    // How many requests of each key are on their way.
    QHash<QString, int> pendingOfKey;
    QMap<QString, Failure> failed;
    // The keys of the lists that the server said it does not offer.
    QSet<QString> notOffered;
    // The keys of the lists whose last request was taken in.
    QSet<QString> taken;
    // Called without a check, so it must hold a function; the two below may be empty.
    std::function<void()> loadingChanged;
    std::function<void()> failuresChanged;
    std::function<void(const QString &)> stateChanged;
    // Counts the clears: an Ending of before one ends nothing, even where a
    // new engine gives its requests the same numbers.
    quint64 generation = 0;

    void end(int commandId, quint64 ofGeneration, Ended ended, const QString &reason = QString())
    {
        if (ofGeneration != generation)
            return;
        const auto it = pending.constFind(commandId);
        if (it == pending.constEnd())
            return;
        // A copy, because the erase below destroys the entry the iterator points to.
        const Fetch fetch = *it;
        pending.erase(it);
        unpend(fetch.key);
        if (ended == Ended::Taken)
            taken.insert(fetch.key);
        else
            taken.remove(fetch.key);
        // The words first: a page never reads the list as done and empty
        // in between.
        bool changed = false;
        if (ended == Ended::Failed) {
            failed.insert(fetch.key, {fetch, reason});
            changed = true;
        } else {
            // An outcome other than a failure wipes an earlier failure of the same key, and
            // listeners hear of it only if there was one.
            changed = failed.remove(fetch.key) > 0;
        }
        if (ended == Ended::NotOffered) {
            changed = !notOffered.contains(fetch.key) || changed;
            notOffered.insert(fetch.key);
        } else {
            // The removal stands left of the || so that it runs even when changed is already true.
            changed = notOffered.remove(fetch.key) || changed;
        }
        if (changed)
            announceFailures();
        // With two requests of one key out, the first to end lowers the count from 2 to 1 and the
        // state still reads OnItsWay; its outcome shows once the second has ended too.
        announceState(fetch.key);
        if (pending.isEmpty())
            loadingChanged();
    }

    void unpend(const QString &key)
    {
        const auto it = pendingOfKey.find(key);
        // The entry goes at zero, since state() asks only whether the key is there, not for its
        // count.
        if (it != pendingOfKey.end() && --*it <= 0)
            pendingOfKey.erase(it);
    }

    // The order decides where a key is in several sets: a request on its way hides an earlier
    // outcome.
    ListState::State state(const QString &key) const
    {
        if (pendingOfKey.contains(key))
            return ListState::OnItsWay;
        if (failed.contains(key))
            return ListState::Failed;
        if (notOffered.contains(key))
            return ListState::NotOffered;
        if (taken.contains(key))
            return ListState::In;
        return ListState::Unasked;
    }

    // Forgets what became of the list: it is on its way again.
    void forget(const QString &key)
    {
        // Done apart from the test below, so that both removals happen and a single announcement
        // covers them.
        const bool wasFailed = failed.remove(key) > 0;
        if (notOffered.remove(key) || wasFailed)
            announceFailures();
    }

    void announceFailures() const
    {
        if (failuresChanged)
            failuresChanged();
    }

    void announceState(const QString &key) const
    {
        if (stateChanged)
            stateChanged(key);
    }
};

// Ends its request when the last Ending that holds it goes; the object's
// state may have gone before it.
struct ListFetches::Ending::Token
{
    // Weak, so that an Ending held by unfinished work does not keep the state alive; settling
    // after it has gone does nothing.
    std::weak_ptr<State> state;
    int commandId = -1;
    // Taken when the Ending is made, not when the request was sent.
    quint64 generation = 0;

    Token(const std::shared_ptr<State> &fetches, int id)
        : state(fetches),
          commandId(id),
          generation(fetches->generation)
    {
    }
    Token(const Token &) = delete;
    Token &operator=(const Token &) = delete;
    ~Token() { settleAsDelivered(); }

    void settleAsDelivered()
    {
        // Outside a reply this reads as an answer: work that took the list
        // in, or was dropped for another list, ends it as taken.
        const ReplyOutcome &reply = ReplyInDelivery::current();
        // Asked before failed(), so a reply for which both hold counts as not offered and leaves
        // no failure to retry.
        if (reply.namespaceUnknown())
            settle(State::Ended::NotOffered);
        else if (reply.failed())
            settle(State::Ended::Failed, reasonOf(reply));
        else
            settle(State::Ended::Taken);
    }

    void settle(State::Ended ended, const QString &reason = QString())
    {
        // Emptying the pointer lets only the first settlement count: after refuse(), the
        // destructor finds nothing to lock and the failure stands.
        if (const std::shared_ptr<State> fetches = std::exchange(state, {}).lock())
            fetches->end(commandId, generation, ended, reason);
    }
};

ListFetches::Ending::Ending(std::shared_ptr<Token> token)
    : m_token(std::move(token))
{
}

void ListFetches::Ending::end() const
{
    if (m_token)
        m_token->settle(State::Ended::Taken);
}

void ListFetches::Ending::endAsDelivered() const
{
    if (m_token)
        m_token->settleAsDelivered();
}

void ListFetches::Ending::refuse(const QString &reason) const
{
    // An empty reason is replaced, so that the failure shown has words after its "not loaded"
    // text.
    if (m_token)
        m_token->settle(State::Ended::Failed, reason.isEmpty() ? refusedWithoutReason() : reason);
}

void ListFetches::Ending::notOffered() const
{
    if (m_token)
        m_token->settle(State::Ended::NotOffered);
}

ListFetches::ListFetches(std::function<void()> loadingChanged, std::function<void()> failuresChanged,
                         std::function<void(const QString &)> stateChanged)
    : m_state(std::make_shared<State>())
{
    m_state->loadingChanged = std::move(loadingChanged);
    m_state->failuresChanged = std::move(failuresChanged);
    m_state->stateChanged = std::move(stateChanged);
}

ListFetches::~ListFetches() = default;

bool ListFetches::loading() const
{
    return !m_state->pending.isEmpty();
}

int ListFetches::fetch(const QString &key, const QString &notLoaded, std::function<int()> send)
{
    // The id is known only once send() has returned, so the request must not be ended from inside
    // that call. A negative id leaves all records as they were.
    const int commandId = send();
    if (commandId < 0)
        return commandId;
    const bool wasLoading = loading();
    m_state->pending.insert(commandId, {key, notLoaded, std::move(send)});
    ++m_state->pendingOfKey[key];
    // Pending and taken are brought up to date before any listener is called, so one that asks for
    // the state sees OnItsWay.
    m_state->taken.remove(key);
    if (!wasLoading)
        m_state->loadingChanged();
    // Asked anew, the list is on its way: not failed, and not in either.
    m_state->forget(key);
    m_state->announceState(key);
    return commandId;
}

ListFetches::Ending ListFetches::ending(int commandId)
{
    // Each call makes a token of its own. Two for the same id do not wait for each other: the
    // first to settle or be dropped ends the request, and the other finds it gone.
    return Ending(std::make_shared<Ending::Token>(m_state, commandId));
}

QVariantMap ListFetches::failures() const
{
    QVariantMap texts;
    for (auto it = m_state->failed.cbegin(); it != m_state->failed.cend(); ++it)
        texts.insert(it.key(), failure(it.key()));
    return texts;
}

QString ListFetches::failure(const QString &key) const
{
    const auto it = m_state->failed.constFind(key);
    // Both texts go into one arg() call, so a "%1" or "%2" inside the first is not taken for a
    // placeholder.
    return it == m_state->failed.cend() ? QString() : QStringLiteral("%1 %2").arg(it->fetch.notLoaded, it->reason);
}

QString ListFetches::reason(const QString &key) const
{
    const auto it = m_state->failed.constFind(key);
    return it == m_state->failed.cend() ? QString() : it->reason;
}

bool ListFetches::anyFailed() const
{
    return !m_state->failed.isEmpty();
}

void ListFetches::fetchAgain()
{
    // Iterates over a copy, because each fetch() that succeeds removes its key from the failed
    // map.
    const QMap<QString, State::Failure> failed = m_state->failed;
    for (const State::Failure &failure : failed) {
        if (fetch(failure.fetch.key, failure.fetch.notLoaded, failure.fetch.send) >= 0)
            continue;
        // Nothing could be sent: the list stays failed, for this reason now.
        const auto still = m_state->failed.find(failure.fetch.key);
        // Sending may have run code that removed the entry, so it is looked up anew and not put
        // back.
        if (still == m_state->failed.end())
            continue;
        still->reason = QCoreApplication::translate("ListFetches", "There is no connection to the server.");
        m_state->announceFailures();
    }
}

// Records a failure for a request that was never filed as pending: loading() does not change, and
// fetchAgain() can send it later.
void ListFetches::lostUnasked(const QString &key, const QString &notLoaded, std::function<int()> send)
{
    m_state->notOffered.remove(key);
    m_state->taken.remove(key);
    m_state->failed.insert(key, {{key, notLoaded, std::move(send)}, lostWithTheLink()});
    m_state->announceFailures();
    m_state->announceState(key);
}

void ListFetches::takenWhole(const QString &key)
{
    // A request on its way decides the outcome itself, and a list already in needs no second
    // announcement.
    if (m_state->pendingOfKey.contains(key) || m_state->taken.contains(key))
        return;
    m_state->taken.insert(key);
    m_state->forget(key);
    m_state->announceState(key);
}

bool ListFetches::notOffered() const
{
    return !m_state->notOffered.isEmpty();
}

ListState::State ListFetches::state(const QString &key) const
{
    return m_state->state(key);
}

QVariantMap ListFetches::states() const
{
    // The union of all four records, so a key held by several appears once, with the state that
    // state() prefers. Keys never asked for are absent.
    QSet<QString> keys = m_state->taken;
    for (auto it = m_state->pendingOfKey.cbegin(); it != m_state->pendingOfKey.cend(); ++it)
        keys.insert(it.key());
    for (auto it = m_state->failed.cbegin(); it != m_state->failed.cend(); ++it)
        keys.insert(it.key());
    keys.unite(m_state->notOffered);
    QVariantMap states;
    for (const QString &key : std::as_const(keys))
        states.insert(key, int(m_state->state(key)));
    return states;
}

void ListFetches::clear()
{
    // Token settlements from before this point now carry an old number and are ignored by end().
    ++m_state->generation;
    const bool wasLoading = loading();
    const bool hadFailures = !m_state->failed.isEmpty() || !m_state->notOffered.isEmpty();
    // These flags are read before the records are emptied, and listeners are called only
    // afterwards, so they find everything cleared.
    const bool hadStates = hadFailures || wasLoading || !m_state->taken.isEmpty();
    m_state->pending.clear();
    m_state->pendingOfKey.clear();
    m_state->failed.clear();
    m_state->notOffered.clear();
    m_state->taken.clear();
    if (hadFailures)
        m_state->announceFailures();
    // One announcement without a particular key, in place of one for each list.
    if (hadStates)
        m_state->announceState(QString());
    if (wasLoading)
        m_state->loadingChanged();
}

QString ListFetches::reasonOf(const ReplyOutcome &reply)
{
    switch (reply.kind()) {
    case ReplyOutcome::Kind::Succeeded:
        return QString();
    case ReplyOutcome::Kind::Refused:
        return reply.errorText().isEmpty()
                ? refusedWithoutReason()
                : QCoreApplication::translate("ListFetches", "The server refused it: %1").arg(reply.errorText());
    case ReplyOutcome::Kind::Lost:
        // A lost request is told apart by its cause: a time-out has its own words, any other loss
        // is put down to the link.
        return reply.timedOut()
                ? QCoreApplication::translate("ListFetches", "The server did not answer in time.")
                : lostWithTheLink();
    case ReplyOutcome::Kind::Malformed:
        return QCoreApplication::translate("ListFetches", "The server's answer could not be read.");
    }
    return QString();
}
