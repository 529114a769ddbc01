#pragma once

#include <cstdint>
#include <string>

/// Ids that must differ from one installation and one start to the next: tokens, keys, round ids. A player's run takes
/// them from the system's secure generator. A run that must repeat, as the driver's does, is given a seed for them
/// instead, so that the same seed, start time and script write the same ids again. Main thread only.
namespace Orvak::Ids {

std::string Bytes(std::size_t count);
/// In the form of `Crypto::NewGuid`.
std::string Guid();

/// From now to the end of the run. Never for a player's run, whose ids others must not be able to guess. `start`
/// counts the earlier starts on the same data, so that a start after a restart, which has the same seed, draws none of
/// the ids of the one before. No two pairs of the two give the same ids.
void SeedThisRun(std::uint64_t seed, std::uint64_t start);

} // namespace Orvak::Ids
