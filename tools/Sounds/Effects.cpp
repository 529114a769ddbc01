/*
 * Builds the game's short sounds by layering chirps, hisses and played notes with Add, then
 * finishes them all alike. Each group function returns raw clips by name, and Effects merges the
 * groups and gives every clip the same room, loudness and trimmed end. Because Level rescales each
 * finished clip, the gains in the recipes only set the balance between layers, not how loud an
 * effect plays.
 */
#include "Library.h"
#include "Notation.h"

namespace Orvak::Sounds {
namespace {

// The pitched effects are in C major, like the levels' music, so that they never clash with it.

Clip Pop(double pitch) {
    // The tone rises to 2.6 times its pitch, so Pop(480) ends at 1248 Hz; 18 ms of noise gives it
    // a sharp front.
    return Chirp({pitch, pitch * 2.6, 0.085}).Add(Hiss({2600, 1800, 0.018, 0.001}), 0, 0.25);
}

Clip Blast(double length) {
    // The tone and the rumble last for `length`, but the bright crack at the front is always 70
    // ms, so short and long blasts start alike.
    return Chirp({190, 45, length}).Add(Hiss({1100, 110, length}, 0.8), 0, 1.3).Add(Hiss({2400, 700, 0.07}), 0, 0.5);
}

Clip Knock(double pitch) {
    // The noise is tied to the pitch: Knock(270) falls from 270 to 189 Hz under noise that falls
    // from 1080 to 810 Hz.
    return Chirp({pitch, pitch * 0.7, 0.07, 0.001}).Add(Hiss({pitch * 4, pitch * 3, 0.06, 0.001}, 2.5), 0, 0.8);
}

Clip Splash() {
    Clip clip = Hiss({900, 2600, 0.28, 0.02});
    // The two pops start at 0.11 and 0.2 seconds, like drops that fall after the splash.
    return clip.Add(Chirp({260, 820, 0.12}), 0, 1.2).Add(Pop(520), 0.11, 0.7).Add(Pop(700), 0.2, 0.5);
}

Clip Whoosh(double from, double to, double length) {
    // The attack takes 30% of the length, so the air swells where the default 3 ms would make it
    // strike.
    return Hiss({from, to, length, length * 0.3}, 2);
}

Library ShotEffects() {
    // Offsets place the later layers: the second chirp of "Swap" starts at 0.07 seconds, just
    // before the first ends at 0.08, so the two join without a gap.
    return {
        {"Shoot", Chirp({240, 760, 0.15}).Add(Whoosh(600, 2600, 0.2), 0, 0.7)},
        {"Bounce", Chirp({520, 390, 0.1}, 0.04)},
        {"Swap", Chirp({420, 640, 0.08}).Add(Chirp({760, 520, 0.1}), 0.07)},
        {"Bubble", Chirp({400, 270, 0.1}).Add(Chirp({900, 620, 0.04}), 0, 0.3)},
        {"Energy", Chirp({260, 1300, 0.42, 0.06}, 0.07).Add(Play(Bell, {0.06}, "-:3 G5 C6 G6"), 0, 0.35)},
    };
}

Library BoardEffects() {
    return {
        {"Explode", Pop(480)},
        {"Bomb", Blast(0.65)},
        {"BombHorizontal", Blast(0.25).Add(Whoosh(500, 3600, 0.5), 0, 1.3).Add(Chirp({1400, 260, 0.38}), 0, 0.45)},
        {"ColorBomb", Play(Bell, {0.042}, "C5 E5 G5 A5 C6 E6 G6 C7").Add(Blast(0.3), 0, 1.1)},
        {"Cloud", Hiss({1300, 450, 0.36, 0.06}, 1.4)},
        {"FishExplode", Splash()},
        {"Ice", Play(Bell, {0.028}, "E7 B6 G7 D7").Add(Hiss({4600, 2800, 0.11, 0.001}, 2), 0, 2)},
        {"Leaf",
            Beat(Hiss({3000, 4200, 0.08, 0.02}, 2), {0.055}, "XxX", 3).Add(Play(Marimba, {0.08}, "- A5 D6"), 0, 0.5)},
        {"Sticky", Chirp({170, 430, 0.26, 0.02}, 0.2).Add(Hiss({400, 1500, 0.2, 0.04}, 6), 0, 0.6)},
        {"Stone", Knock(270).Add(Knock(370), 0.06, 0.55).Add(Knock(310), 0.13, 0.3)},
        {"Void", Chirp({720, 90, 0.6, 0.08}, 0.08).Add(Hiss({1900, 200, 0.55, 0.15}, 5), 0, 0.6)},
    };
}

Library InterfaceEffects() {
    // Opening and closing mirror each other: the notes and the whoosh rise for one and fall for
    // the other.
    return {
        {"Button", Chirp({620, 880, 0.06})},
        {"PopupOpenButton", Play(Marimba, {0.06}, "G5 C6").Add(Whoosh(700, 2000, 0.14), 0, 0.25)},
        {"PopupClose", Play(Marimba, {0.06}, "G5 C5").Add(Whoosh(2000, 700, 0.14), 0, 0.25)},
        {"CoinsPopButton", Play(Bell, {0.055}, "E6 G6 C7 G6 C7").Add(Pop(600), 0, 0.8)},
        {"StarProgressBar", Play(Bell, {0.07}, "C6 G6+E6:2")},
        {"ReachedGoal", Play(SteelPan, {0.085}, "E5 G5 C6:3")},
    };
}

Library Jingles() {
    constexpr Tempo Bright{0.115};
    constexpr Tempo Slow{0.15};
    // The parts of a jingle keep together only through their step counts. In "Win" the melody,
    // guitar and bass all reach the last chord at step 12, or 1.38 seconds; changing one count
    // shifts the rest of that part alone.
    return {
        {"LevelComplete", Play(Marimba, {0.075}, "C5 E5 G5 E5 G5 C6 G5 C6 E6+C6+G5:4")
                              .Add(Play(Bell, {0.075}, "-:8 G6 C7:4"), 0, 0.5)},
        {"Win", Play(SteelPan, Bright, "G4 C5 E5 G5:2 E5 F5 A5:2 G5 B5:2 C6+G5+E5:7")
                    .Add(Play(Guitar, Bright, "C4+E4+G4:6 C4+F4+A4:3 D4+G4+B4:3 C4+E4+G4:7"), 0, 0.3)
                    .Add(Play(Bass, Bright, "C3:6 F2:3 G2:3 C3:6"), 0, 0.5)
                    .Add(Play(Bell, Bright, "-:13 E6 G6 C7:2"), 0, 0.35)},
        {"Lose", Play(Ocarina, Slow, "E5:2 D5:2 C5:2 B4:2 A4:5")
                     .Add(Play(Guitar, Slow, "F3+A3+D4:4 E3+G#3+D4:4 A2+E3+C4:7"), 0, 0.45)},
    };
}

} // namespace

// The finishing order matters: Level must measure the clip with its room, and Trim compares
// against a fixed threshold, so it has to see the final volume. Trim also removes what is
// inaudible of the tail that Reverberate appends.
Library Effects() {
    Library effects;
    // Each group is a copy, because the list's elements are const and merge moves entries out of
    // its argument. If two groups shared a name, the earlier one would win.
    for (Library group : {ShotEffects(), BoardEffects(), InterfaceEffects(), Jingles()}) effects.merge(group);
    // Quiet enough to leave room for effects that overlap.
    for (auto& [name, clip] : effects) clip.Reverberate(0.16).Level(-21, 0.1).Trim();
    return effects;
}

} // namespace Orvak::Sounds
