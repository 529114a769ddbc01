#pragma once

#include "Bench/Measure.h"

#include <filesystem>

namespace Orvak::Bench {

/// How much each part plays: the quick mode only checks that every figure comes out.
struct Amount {
    bool quick = false;
};

/// Makes `data` the save of a returning player, who has finished the tutorial.
void PrepareReturningPlayer(const std::filesystem::path& data);

/// From `launched` to a home screen that takes a tap, for the player in `data`. Prints `start_ms`, as the real loop
/// would take it at 60 frames a second, and `start_busy_ms`, the time spent working.
void RunStart(SteadyClock::time_point launched, const std::filesystem::path& data);

/// Opens and works the heavy screens: a full board mid-explosion, the scrolling map, the avatar grid and the slot
/// machine, and the arcade home and the draw on the way. Drawn, it prints `frame_*_ms`, `open_ms` and `tour_peak_mb`;
/// undrawn, `logic_*_ms`. A new player's unless `data` holds a returning player's.
void RunFrames(Amount amount, bool drawn, const std::filesystem::path& data = {});

/// The same tour by a new player in `data`, whose launches later are a returning player's that has seen those screens
/// and kept their pictures. Prints `frame_open_first_ms`, the longest frame while a screen opened, and
/// `frame_open_first_*_ms`, each screen's.
void RunFirstTour(Amount amount, const std::filesystem::path& data);

/// The new player's tour while threads of the benchmark's own keep every core of the machine busy, and half as many
/// again, so that the game's threads and the OpenGL driver's fall behind its frames. Prints `loaded_tour_peak_mb`, the
/// peak resident size, and `load_threads`.
void RunLoadedTour(Amount amount, const std::filesystem::path& data);

/// A level with a board of 20 rows and one of 200: prints `frame_20_rows_ms` and `frame_200_rows_ms`.
void RunGrowth(Amount amount);

/// Plays level after level and prints `memory_after_first_mb`, `memory_after_all_mb` and `levels_played`.
void RunDrift(Amount amount);

} // namespace Orvak::Bench
