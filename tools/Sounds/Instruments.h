#pragma once

#include "Clip.h"

namespace Orvak::Sounds {

/// Plays a note of a pitch in hertz, held for a length in seconds. Struck instruments ring on for longer.
using Instrument = Clip (*)(double pitch, double length);

Clip Bass(double pitch, double length);
Clip Bell(double pitch, double length);
Clip Guitar(double pitch, double length);
Clip Marimba(double pitch, double length);
Clip Ocarina(double pitch, double length);
Clip Organ(double pitch, double length);
Clip SteelPan(double pitch, double length);

/// An unpitched sound that slides from one frequency to another while it swells and dies away.
struct Sweep {
    double from;
    double to;
    double length;
    double attack = 0.003;
};

/// A pure tone along the sweep: pops, drips and drums. `wobble` bends it up and down by that share of its frequency.
Clip Chirp(const Sweep& sweep, double wobble = 0);

/// A band of noise along the sweep: air, surf, rustles and blasts. A higher `resonance` narrows the band.
Clip Hiss(const Sweep& sweep, double resonance = 1);

} // namespace Orvak::Sounds
