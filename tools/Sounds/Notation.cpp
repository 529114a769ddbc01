/*
 * Turns written notes and drum patterns into clips. Play reads a line word by word and has Strum
 * build each chord from the pitches that PitchOf finds; Beat places one ready clip along a
 * pattern. Both count in whole steps and convert to seconds through Tempo::TimeOf, so swing never
 * adds up.
 */
#include "Notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Orvak::Sounds {
namespace {

double PitchOf(const std::string& note) {
    // The index in this string is the number of semitones above C: the spaces stand for the black
    // keys, so E is 4 and F is 5.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.at(0));
    if (letter == std::string_view::npos) throw std::invalid_argument("Not a note: " + note);
    const int accidental = (note.at(1) == '#') - (note.at(1) == 'b');
    const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
    // For Bb3 this gives 11 - 1 - 9 - 12 = -11, or about 233 Hz.
    const int semitonesAboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

Clip Strum(Instrument instrument, const std::string& chord, double length) {
    Clip clip;
    std::istringstream notes(chord);
    double start = 0;
    // Notes start 7 ms apart in written order, like a hand crossing strings.
    for (std::string note; std::getline(notes, note, '+'); start += 0.007)
        clip.Add(instrument(PitchOf(note), length), start);
    return clip;
}

} // namespace

Clip Play(Instrument instrument, Tempo tempo, const std::string& line) {
    Clip clip;
    std::istringstream words(line);
    int position = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        const std::string chord = word.substr(0, colon);
        // Swing moves the start of a note but not its length. A rest only advances the position,
        // so rests at the end of a line add no silence to the clip.
        if (chord != "-") clip.Add(Strum(instrument, chord, steps * tempo.step), tempo.TimeOf(position));
        position += steps;
    }
    return clip;
}

Clip Beat(const Clip& drum, Tempo tempo, const std::string& pattern, int steps) {
    Clip clip;
    for (int step = 0; step < steps; ++step) {
        // The pattern must not be empty, as its size is the divisor.
        const char stroke = pattern[step % pattern.size()];
        // Every character other than "." and "X" counts as a soft stroke.
        if (stroke != '.') clip.Add(drum, tempo.TimeOf(step), stroke == 'X' ? 1 : 0.45);
    }
    return clip;
}

} // namespace Orvak::Sounds
