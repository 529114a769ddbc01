#pragma once

#include "Bench/Parts.h"

namespace Orvak::Bench {

/// Runs the real program in a window of a virtual display, as the player in `data`, and prints the processor time it
/// takes over a few seconds in the foreground and as long again minimised: `foreground_cpu_ms` and
/// `background_cpu_ms`.
void RunBackground(Amount amount, const std::filesystem::path& data);

} // namespace Orvak::Bench
