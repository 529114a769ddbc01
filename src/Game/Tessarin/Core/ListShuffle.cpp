/*
 * Keeps one generator as a runtime singleton, seeded with the bitwise complement of the run's
 * seed.
 */
#include "Game/Tessarin/Core/ListShuffle.h"

#include "Base/Runtime.h"

namespace Orvak::Tessarin {
namespace {

struct ShuffleGenerator {
    Random random{~Runtime::Current().Options().seed};
};

} // namespace

Random& ListShuffle::Rng() {
    return Runtime::Current().Singleton<ShuffleGenerator>().random;
}

} // namespace Orvak::Tessarin
