#ifndef LISTFETCHES_H
#define LISTFETCHES_H

#include <QSet>

#include <functional>
#include <memory>

// The requests for lists of one object that are still on their way: sent,
// and not yet taken in, failed or lost with the link. While any is, the
// object's lists are not what the server holds, and a page says that they
// are loading rather than that there are none.
//
// The reply method of a request holds its Ending: the request ends when
// the last copy of it goes, or at its end(). Where taking the list in goes
// on after the reply, a copy kept by the work that takes the rest holds the
// request open until that work ends it or is dropped.
class ListFetches
{
    struct State;

public:
    class Ending
    {
    public:
        // Ends nothing: for a reply that no request here waits for.
        Ending() = default;
        // Ends the request now; nothing when it has ended already.
        void end() const;

    private:
        friend class ListFetches;
        struct Token;
        explicit Ending(std::shared_ptr<Token> token);
        std::shared_ptr<Token> m_token;
    };

    // changed is called whenever loading() turns.
    explicit ListFetches(std::function<void()> changed);
    ~ListFetches();

    ListFetches(const ListFetches &) = delete;
    ListFetches &operator=(const ListFetches &) = delete;

    bool loading() const;

    // Returns the command id; a negative one (nothing was sent) counts
    // for nothing.
    int sent(int commandId);
    // The request's reply is being handled: it ends with what is returned.
    [[nodiscard]] Ending ending(int commandId);
    // Forgets every request: their replies will not come (another engine),
    // and the Endings still held end nothing.
    void clear();

private:
    std::shared_ptr<State> m_state;
};

#endif // LISTFETCHES_H
