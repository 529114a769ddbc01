/*
 * Checks the game's sound files in two ways: by measuring their loudness, peaks and edges, and by
 * having the synthesiser write each clip afresh and comparing the samples. ReadSound turns a file
 * into numbers from -1 to 1, which Peak and Decibels then measure. An unreadable file gives no
 * samples, so each test checks the size before it looks at one.
 */
#include "Base/Files.h"
#include "Sounds/Library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

namespace Orvak {
namespace {

constexpr std::size_t SampleRate = 32000;

const std::filesystem::path Folder = Files::ProgramFolder() / "assets/Sounds";

std::vector<double> ReadSound(const std::string& name, const std::filesystem::path& folder = Folder) {
    // The header is skipped unread, so the samples must start at byte 44 and be 16-bit.
    constexpr std::size_t HeaderSize = 44;
    const std::string bytes = Files::Read(folder / (name + ".wav")).value_or("");
    std::vector<double> samples;
    // Stopping at `at + 1` keeps both bytes of a sample inside the text, and drops an odd byte at
    // the end.
    for (std::size_t at = HeaderSize; at + 1 < bytes.size(); at += 2) {
        std::int16_t sample;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

// Needs at least one sample. The lowest counts as well as the highest: 0.2 and -0.6 give 0.6.
double Peak(const std::vector<double>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// The RMS level of the loudest stretch of `window` samples.
double Decibels(const std::vector<double>& samples, std::size_t window) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: each square enters once and leaves when the window has passed it. With a
        // window of 2, the samples 1, 2, 3 give 1, 5, 13.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        loudest = std::max(loudest, energy);
    }
    // The sum is divided by the full window even when there are fewer samples, so a shorter clip
    // measures quieter. A steady 0.1 gives -20, and silence gives minus infinity.
    return 10 * std::log10(loudest / static_cast<double>(window));
}

TEST(SoundsTest, EffectsAreEquallyLoudLeaveHeadroomAndDoNotClick) {
    for (const char* name : {"Bomb", "BombHorizontal", "Bounce", "Bubble", "Button", "Cloud", "CoinsPopButton",
             "ColorBomb", "Energy", "Explode", "FishExplode", "Ice", "Leaf", "LevelComplete", "Lose", "PopupClose",
             "PopupOpenButton", "ReachedGoal", "Shoot", "StarProgressBar", "Sticky", "Stone", "Swap", "Void", "Win"}) {
        SCOPED_TRACE(name);
        const auto samples = ReadSound(name);
        ASSERT_FALSE(samples.empty());
        // The window is a tenth of a second, 3200 samples, so a long quiet tail does not lower the
        // result.
        EXPECT_NEAR(Decibels(samples, SampleRate / 10), -21, 1);
        EXPECT_LT(Peak(samples), 0.5);
        // A jump from or to silence is heard as a click, so both ends must lie near zero.
        EXPECT_NEAR(samples.front(), 0, 0.002);
        EXPECT_NEAR(samples.back(), 0, 0.002);
    }
}

TEST(SoundsTest, MusicIsEquallyLoudDoesNotClipAndLoopsWithoutASeam) {
    for (const char* name : {"MediterraneanReggae", "SeasideStroll"}) {
        SCOPED_TRACE(name);
        const auto samples = ReadSound(name);
        ASSERT_GT(samples.size(), 15 * SampleRate);
        EXPECT_NEAR(Decibels(samples, samples.size()), -16, 1);
        EXPECT_LT(Peak(samples), 0.9);

        // The wave carries on across the seam as it was going, and no gap of silence comes before it.
        const double continued = 2 * samples.back() - samples[samples.size() - 2];
        // The last two samples are extended in a straight line: 0.10 and 0.12 call for about 0.14
        // at the start.
        EXPECT_NEAR(samples.front(), continued, 0.003);
        EXPECT_GT(Peak({samples.end() - SampleRate / 50, samples.end()}), 0.005);
    }
}

TEST(SoundsTest, TheFilesAreWhatTheSynthesiserWritesNow) {
    const Files::TemporaryFolder written;
    std::size_t count = 0;
    for (const Sounds::Library& library : {Sounds::Effects(), Sounds::Music()}) {
        for (const auto& [name, clip] : library) {
            SCOPED_TRACE(name);
            clip.Save(written.Path() / (name + ".wav"));
            const auto expected = ReadSound(name, written.Path());
            const auto committed = ReadSound(name);
            ASSERT_EQ(committed.size(), expected.size());
            double difference = 0;
            for (std::size_t i = 0; i < expected.size(); ++i)
                difference = std::max(difference, std::abs(committed[i] - expected[i]));
            // A build with other optimisations may round a sample the other way.
            EXPECT_LE(difference, 2 / 32768.0);
            // Counted over both libraries, to be held against the number of entries in the folder.
            ++count;
        }
    }
    // Nothing in the folder lacks a recipe.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), count);
}

} // namespace
} // namespace Orvak
