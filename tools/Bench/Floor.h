#pragma once

#include "Bench/Measure.h"

namespace Orvak::Bench {

/// What the least a program can do costs here: a bare SDL program opens the game's window and draws one background and
/// 133 sprites a frame. Prints `floor_first_frame_ms` (from `launched`), `floor_frame_ms` (the 99th percentile of
/// `frames` frames) and `floor_peak_mb`.
void RunFloor(SteadyClock::time_point launched, int frames);

} // namespace Orvak::Bench
