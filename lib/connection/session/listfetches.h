#ifndef LISTFETCHES_H
#define LISTFETCHES_H

#include "connection/session/liststate.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class ReplyOutcome;

// The requests for lists of one object: those still on their way (sent,
// and not yet taken in, failed or lost with the link), and those that
// failed. While any is on its way, the object's lists are not what the
// server holds, and a page says that they are loading rather than that
// there are none. Once one failed (refused, lost with the link, not
// answered in time, or answered in a form that cannot be read), its list
// is not the server's either: the page says what could not be loaded and
// why, never that there is none, until the list is asked for again and
// comes.
//
// The reply method of a request holds its Ending: the request ends when
// the last copy of it goes, or at its end(). Where taking the list in goes
// on after the reply, a copy kept by the work that takes the rest holds the
// request open until that work ends it or is dropped. An Ending that goes
// while the reply that failed is delivered ends its request as that
// failure, so that a reply method that keeps the known list on a failure
// needs to say nothing more; one whose server answered with a refusal of
// its namespace's own says so with refuse().
//
// A server that says it knows no such namespace or method does not offer
// that part at all: such a list is not failed but not offered. Asking again
// could only be refused again, so the page says that the server does not
// offer it, and nothing more.
//
// Each list, by its key, is in one state (ListState): on its way from the
// moment it is asked for until its request ends, then in, failed or not
// offered. "No failure" is not "in": a list asked for again is on its way,
// and a page draws from it, or lets it be edited, only once it is in.
class ListFetches
{
    struct State;

public:
    class Ending
    {
    public:
        // Ends nothing: for a reply that no request here waits for.
        Ending() = default;
        // The list is taken in; nothing when the request has ended already.
        void end() const;
        // Ends the request now as the reply being delivered says: taken in,
        // or failed as it failed; for a reply method that says more once
        // the request has ended.
        void endAsDelivered() const;
        // The server refused the list in its answer's own terms; reason
        // says so in a sentence, or is empty where there are no words for
        // it.
        void refuse(const QString &reason = QString()) const;
        // The server does not offer the list (see above); a reply that
        // says so in those words ends as this by itself.
        void notOffered() const;

    private:
        friend class ListFetches;
        struct Token;
        explicit Ending(std::shared_ptr<Token> token);
        std::shared_ptr<Token> m_token;
    };

    // loadingChanged is called whenever loading() turns, failuresChanged
    // whenever failures() or notOffered() changes, stateChanged with the
    // key of a list whose state() changed (an empty key: every list's,
    // after clear()).
    explicit ListFetches(std::function<void()> loadingChanged, std::function<void()> failuresChanged = {},
                         std::function<void(const QString &key)> stateChanged = {});
    ~ListFetches();

    ListFetches(const ListFetches &) = delete;
    ListFetches &operator=(const ListFetches &) = delete;

    bool loading() const;

    // Asks for a list with send, which returns the command id; a negative
    // one (nothing was sent) counts for nothing. key names the list for the
    // pages, notLoaded is the sentence that says it could not be loaded
    // ("The zones could not be loaded."). Should the request fail,
    // fetchAgain() asks with send once more.
    int fetch(const QString &key, const QString &notLoaded, std::function<int()> send);
    // The request's reply is being handled: it ends with what is returned.
    [[nodiscard]] Ending ending(int commandId);

    // What could not be loaded and why, in words, by the key of each list
    // whose last request failed.
    QVariantMap failures() const;
    // The same of the list of that key alone; empty unless it failed.
    QString failure(const QString &key) const;
    // Why the list of that key failed, without the sentence that names the
    // list; empty unless it failed.
    QString reason(const QString &key) const;
    // Whether any list failed.
    bool anyFailed() const;
    // Asks again for every list whose request failed.
    void fetchAgain();

    // A list that could not be asked for, since the link went before its
    // turn: failed as lost with the link, and asked for by fetchAgain().
    void lostUnasked(const QString &key, const QString &notLoaded, std::function<int()> send);

    // The list came whole by another road (a notification that carries all
    // of it): it is in, and no longer failed, unless a request for it is
    // on its way, whose end then says how it stands.
    void takenWhole(const QString &key);

    // Whether the server said of a list that it does not offer it; until
    // the list is asked for again.
    bool notOffered() const;

    // How the list of that key stands.
    ListState::State state(const QString &key) const;
    // The state of every list asked for, by key, as ListState values; for
    // an object of a few lists (the cost grows with their number).
    QVariantMap states() const;

    // Forgets every request and every failure: their replies will not come
    // (another engine), and the Endings still held end nothing.
    void clear();

    // Why a request failed, in a sentence; empty for a success.
    static QString reasonOf(const ReplyOutcome &reply);

private:
    std::shared_ptr<State> m_state;
};

#endif // LISTFETCHES_H
