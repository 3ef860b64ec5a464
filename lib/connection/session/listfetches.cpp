#include "connection/session/listfetches.h"

#include <utility>

struct ListFetches::State
{
    QSet<int> pending;
    std::function<void()> changed;
    // Counts the clears: an Ending of before one ends nothing, even where a
    // new engine gives its requests the same numbers.
    quint64 generation = 0;

    void end(int commandId, quint64 ofGeneration)
    {
        if (ofGeneration == generation && pending.remove(commandId) && pending.isEmpty())
            changed();
    }
};

// Ends its request when the last Ending that holds it goes; the object's
// state may have gone before it.
struct ListFetches::Ending::Token
{
    std::weak_ptr<State> state;
    int commandId = -1;
    quint64 generation = 0;

    Token(const std::shared_ptr<State> &fetches, int id)
        : state(fetches),
          commandId(id),
          generation(fetches->generation)
    {
    }
    Token(const Token &) = delete;
    Token &operator=(const Token &) = delete;
    ~Token() { end(); }

    void end()
    {
        if (const std::shared_ptr<State> fetches = std::exchange(state, {}).lock())
            fetches->end(commandId, generation);
    }
};

ListFetches::Ending::Ending(std::shared_ptr<Token> token)
    : m_token(std::move(token))
{
}

void ListFetches::Ending::end() const
{
    if (m_token)
        m_token->end();
}

ListFetches::ListFetches(std::function<void()> changed)
    : m_state(std::make_shared<State>())
{
    m_state->changed = std::move(changed);
}

ListFetches::~ListFetches() = default;

bool ListFetches::loading() const
{
    return !m_state->pending.isEmpty();
}

int ListFetches::sent(int commandId)
{
    if (commandId < 0)
        return commandId;
    const bool wasLoading = loading();
    m_state->pending.insert(commandId);
    if (!wasLoading)
        m_state->changed();
    return commandId;
}

ListFetches::Ending ListFetches::ending(int commandId)
{
    return Ending(std::make_shared<Ending::Token>(m_state, commandId));
}

void ListFetches::clear()
{
    ++m_state->generation;
    if (m_state->pending.isEmpty())
        return;
    m_state->pending.clear();
    m_state->changed();
}
