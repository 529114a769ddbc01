/*
 * Composes the two background tracks from lines of notation and drum patterns, one clip per part,
 * mixed with Add. Parts added before Reverberate sound in the room, while those added after it,
 * such as the bass and drums, stay dry. Loop comes last in each track, so that everything ringing
 * past the end, the room's tail included, is folded onto the start.
 */
#include "Library.h"
#include "Notation.h"

namespace Orvak::Sounds {
namespace {

/// Half a bar of off-beat chops for each chord.
std::string Skank(std::initializer_list<std::string> chords) {
    // Each chord fills 2 + 1 + 3 + 1 + 1 = 8 steps, so the sixteen chords of the reggae cover its
    // 128 steps.
    std::string line;
    for (const std::string& chord : chords)
        line.append("-:2 ").append(chord).append(" -:3 ").append(chord).append(" ").append(chord).append(" ");
    return line;
}

Clip OneDrop(Tempo tempo, int steps) {
    // Drum and rim strike together on steps 4 and 12 of each bar, counted from 0. The patterns are
    // 4, 16 or 32 steps long, so they all come round together every two bars.
    const Clip rim = Chirp({830, 760, 0.04, 0.001}).Add(Hiss({2000, 1700, 0.04, 0.001}, 3), 0, 0.8);
    return Beat(Chirp({135, 48, 0.17}), tempo, "....X.......X...", steps)
        .Add(Beat(rim, tempo, "....X.......X.......X......xX..x", steps), 0, 0.4)
        .Add(Beat(Hiss({6500, 7500, 0.05, 0.006}, 2), tempo, "x.Xx", steps), 0, 0.2)
        .Add(Beat(Chirp({330, 290, 0.11}), tempo, ".......x..X............x.xX...X.", steps), 0, 0.25);
}

/// Eight bars in C major at 80 beats a minute, in swung sixteenths.
Clip MediterraneanReggae() {
    // A step lasts 0.1875 seconds, and every odd step comes 22% of that late, about 41 ms. The 128
    // steps make a loop of 24 seconds.
    constexpr Tempo Pace{60.0 / 80 / 4, 0.22};
    constexpr int Steps = 8 * 16;
    // Play skips the bar lines, so nothing checks the bars: the counts in each must add up to 16,
    // or the melody drifts away from the other parts.
    const std::string melody = "E5:2 G5 E5 -:2 C5:2 D5:2 E5:4 -:2    | -:2 E5:2 A5:3 G5 E5:2 C5:2 A4:4 | "
                               "A4:2 C5 F5 -:2 F5:2 E5:2 D5:2 C5:2 A4:2 | B4:3 C5 D5:6 -:2 G4 A4 C5 D5 | "
                               "E5:2 G5 E5 -:2 C5:2 D5:2 E5:2 G5:4 | -:2 B5:2 A5:3 G5 E5:2 G5:2 B4:4 | "
                               "A5:2 G5 F5 -:2 C5:2 D5:2 G5:2 F5:2 D5:2 | E5:3 D5 C5:6 -:6";
    const std::string bass = "C3:3 C3 G2:2 -:2 C3:2 E3 C3 G2:2 -:2 | A2:3 A2 E2:2 -:2 A2:2 C3 A2 G2:2 -:2 | "
                             "F2:3 F2 C3:2 -:2 F2:2 A2 C3 A2:2 -:2 | G2:3 G2 D3:2 -:2 G2:2 -:2 A2:2 B2:2 | "
                             "C3:3 C3 G2:2 -:2 C3:2 E3 C3 G2:2 -:2 | E2:3 E2 B2:2 -:2 E3:2 B2 G2 E2:2 -:2 | "
                             "F2:3 A2 C3:2 -:2 G2:3 B2 D3:2 -:2 | C3:3 G2 C3:4 -:2 G2:2 A2:2 B2:2";
    const std::string c = "E4+G4+C5", am = "E4+A4+C5", f = "F4+A4+C5", g = "D4+G4+B4", em = "E4+G4+B4";
    // The marimba waits 122 steps and then fills the six steps of rest that close the melody,
    // leading back to the start.
    return Play(SteelPan, Pace, melody)
        .Add(Play(Organ, Pace, Skank({c, c, am, am, f, f, g, g, c, c, em, em, f, g, c, g})), 0, 0.26)
        .Add(Play(Marimba, Pace, "-:122 G5 A5 G5:2 D5:2"), 0, 0.6)
        .Reverberate(0.4)
        .Add(Play(Bass, Pace, bass), 0, 0.75)
        .Add(OneDrop(Pace, Steps))
        .Loop(Pace.TimeOf(Steps));
}

/// Sixteen bars of a waltz in F major, in eighths, with a wave breaking every four bars.
Clip SeasideStroll() {
    constexpr Tempo Pace{0.25};
    constexpr int Steps = 16 * 6;
    const std::string melody = "A4:2 C5:2 F5:2 | E5:3 D5 C5:2 | D5:2 F5:2 Bb5:2 | A5:5 - | "
                               "G5:3 F5 D5:2 | C5:2 F5:2 A5:2 | G5:2 D5:2 F5:2 | E5:3 - C5:2 | "
                               "A4:2 C5:2 F5:2 | E5:3 G5 A5:2 | Bb5:2 A5 G5 F5:2 | Db5:4 F5:2 | "
                               "C5:2 A5:3 F5 | G5:3 F5 E5:2 | F5:6 | -:2 C5:2 Bb4:2";
    const std::string bass = "F2:6 A2:6 Bb2:6 F2:6 G2:6 A2:6 B2:6 C3:6 F2:6 A2:6 Bb2:6 Bb2:6 C3:6 C3:6 F2:6 C3:6";
    const std::string f = "A3+C4+F4", am = "A3+C4+E4", bb = "Bb3+D4+F4", gm = "Bb3+D4+G4", g7 = "G3+D4+F4",
                      c = "G3+C4+E4", bbm = "Bb3+Db4+F4", c7 = "G3+Bb3+E4";
    std::string chords;
    // Each bar is 2 + 2 + 1 + 1 = 6 steps: a rest on the first beat, where the bass plays, then
    // the chord twice.
    for (const std::string& chord : {f, am, bb, f, gm, f, g7, c, f, am, bb, bbm, f, c7, f, c7})
        chords.append("-:2 ").append(chord).append(":2 ").append(chord).append(" - ");
    // The ocarina and marimba play the same line, one sustained and one struck, and the bell
    // answers in bars 4 and 15, under long melody notes. The waves use a tempo whose single step
    // is 24 eighths, or 6 seconds. Each lasts 7 seconds, so it overlaps the next, and Loop folds
    // the last one's end onto the first.
    return Play(Guitar, Pace, chords)
        .Add(Play(Ocarina, Pace, melody), 0, 1.7)
        .Add(Play(Marimba, Pace, melody), 0, 0.9)
        .Add(Play(Bell, Pace, "-:20 C6 F6 A6:2 -:62 A5 C6 F6:2"), 0, 0.7)
        .Reverberate(0.45)
        .Add(Play(Bass, Pace, bass), 0, 1.9)
        .Add(Beat(Hiss({5500, 6500, 0.07, 0.02}, 2), Pace, "..XxX.", Steps), 0, 0.3)
        .Add(Beat(Hiss({500, 1500, 7, 2.4}, 0.7), {Pace.TimeOf(24)}, "Xx", 4), 0, 0.3)
        .Loop(Pace.TimeOf(Steps));
}

} // namespace

// The tracks are levelled but not trimmed, since dropping even a quiet end would shorten the loop
// and put its repeat out of time. Level measures over 3 seconds, so a passage sets the gain, not a
// single note.
Library Music() {
    Library music{{"MediterraneanReggae", MediterraneanReggae()}, {"SeasideStroll", SeasideStroll()}};
    // Louder than the effects, because the game plays music at a small share of full volume.
    for (auto& [name, clip] : music) clip.Level(-15, 3);
    return music;
}

} // namespace Orvak::Sounds
