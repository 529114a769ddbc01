#pragma once

namespace Orvak::Testing {

/// Sets a duel plug-in that plays each duel as a `SampleRound`.
void InstallSampleDuels();

} // namespace Orvak::Testing
