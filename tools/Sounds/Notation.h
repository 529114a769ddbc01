#pragma once

#include "Instruments.h"

#include <string>

namespace Orvak::Sounds {

struct Tempo {
    double step;      ///< Seconds.
    double swing = 0; ///< The share of a step by which every second step comes late.

    [[nodiscard]] double TimeOf(int steps) const { return step * (steps + swing * (steps % 2)); }
};

/// Plays a line such as "C5 Eb5:2 -:1 | C4+E4+G4:4": notes, chords joined by "+" and rests ("-"), each one step long
/// unless a count follows the colon. Bar lines are only for the reader. Throws on a note that it cannot read.
Clip Play(Instrument instrument, Tempo tempo, const std::string& line);

/// Strikes `drum` for a number of steps along a repeating pattern such as "X.x.": hard, rest, soft, rest.
Clip Beat(const Clip& drum, Tempo tempo, const std::string& pattern, int steps);

} // namespace Orvak::Sounds
