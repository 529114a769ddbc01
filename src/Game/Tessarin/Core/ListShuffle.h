#pragma once

#include "Base/Random.h"

/// Shuffles with a generator of its own, so that a shuffle never shifts the other draws of the game.
namespace Orvak::Tessarin::ListShuffle {

Random& Rng();

template <class List>
void Shuffle(List& list) {
    Rng().Shuffle(list);
}

} // namespace Orvak::Tessarin::ListShuffle
