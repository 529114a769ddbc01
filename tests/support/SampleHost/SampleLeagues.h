#pragma once

namespace Orvak::Testing {

/// Gives the SDK six named leagues, and the game's first screens the button "#PlayLeague", which takes the player to
/// the next step in the league.
void InstallSampleLeagues();

} // namespace Orvak::Testing
