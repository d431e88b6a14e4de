/*
 * Hands out the two music decks by role, failing with "Object variable not set" while unattached,
 * and counts each swap of the roles.
 */
#include "core/DeckPair.h"

#include "core/Failure.h"

#include <utility>

namespace {

MediaDeck& attached(MediaDeck* deck)
{
    if (!deck)
        throw Failure(FailureKind::Other, QStringLiteral("Object variable not set"));
    return *deck;
}

} // namespace

void DeckPair::attach(MediaDeck& current, MediaDeck& other)
{
    m_current = &current;
    m_other = &other;
    // A new attachment starts the swap count afresh.
    m_swaps = 0;
}

void DeckPair::release()
{
    *this = DeckPair{};
}

MediaDeck& DeckPair::current() const
{
    return attached(m_current);
}

MediaDeck& DeckPair::other() const
{
    return attached(m_other);
}

void DeckPair::swap()
{
    std::swap(m_current, m_other);
    ++m_swaps;
}
