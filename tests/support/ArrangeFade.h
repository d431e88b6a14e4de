#pragma once

#include "core/party/Party.h"

// Puts the party's fade in the state a check starts from, as if the party had
// come to it.
template <class Change> void arrangeFade(Party& party, Change change)
{
    FadeState fade = party.fade();
    change(fade);
    party.arrangeFade(fade);
}
