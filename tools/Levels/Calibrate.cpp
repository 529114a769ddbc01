#include "Levels/Calibrate.h"

#include "Levels/Trials.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvak::Levels {
namespace {

using Tessarin::LevelInfo;

/// Enough for any board that can be won at all.
constexpr int RoomToSpare = 150;
constexpr int TriesToWin = 6;

/// One list of results for each level, one result for each seed.
std::vector<std::vector<TrialResult>> Play(
    const std::vector<LevelInfo>& levels, std::span<const std::size_t> which, const PlayOptions& options) {
    const auto seeds = Seeds(options.seeds);
    std::vector<Trial> trials;
    for (const std::size_t level : which) {
        for (const auto seed : seeds) trials.push_back({static_cast<int>(level), seed});
    }
    const auto results = RunTrials(levels, trials, options.jobs);
    std::vector<std::vector<TrialResult>> byLevel(which.size());
    for (std::size_t i = 0; i < results.size(); ++i) byLevel[i / seeds.size()].push_back(results[i]);
    return byLevel;
}

std::vector<int> Wins(const std::vector<TrialResult>& results, int TrialResult::* field) {
    std::vector<int> values;
    for (const TrialResult& result : results) {
        if (result.won) values.push_back(result.*field);
    }
    std::ranges::sort(values);
    return values;
}

double Quantile(const std::vector<int>& sorted, double share) {
    const double at = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

int RoundToTen(double score) {
    return std::max(10, static_cast<int>(std::lround(score / 10)) * 10);
}

/// The bot aims better than any person, so even the hardest level leaves a quarter more than it needs in an average
/// round; an easy one gives more than half as much again as its worst round, and the very first one three times as
/// much.
int BubblesFor(const std::vector<int>& shots, double difficulty, int fewest) {
    const double easy = difficulty <= 0 ? shots.back() * 3 + 4 : shots.back() * 1.6 + 5;
    const double hard = Quantile(shots, 0.6) * 1.25 + 1;
    return std::max(fewest, static_cast<int>(std::ceil(easy + (hard - easy) * difficulty)));
}

/// One star for any win, however close; three for a round as good as the bot's better ones.
void SetStars(LevelInfo& level, const std::vector<TrialResult>& results, double difficulty) {
    const auto scores = Wins(results, &TrialResult::score);
    const auto scoresOfShots = Wins(results, &TrialResult::scoreOfShots);
    level.Star1Score = RoundToTen(scoresOfShots.front() * 0.8);
    level.Star3Score = RoundToTen(difficulty <= 0 ? scores.front() * 0.9 : Quantile(scores, 0.5 + 0.4 * difficulty));
    level.Star3Score = std::max(level.Star3Score, level.Star1Score + 20);
    level.Star2Score = RoundToTen((level.Star1Score + level.Star3Score) / 2.0);
}

} // namespace

std::vector<std::size_t> Calibrate(
    std::vector<LevelInfo>& levels, const PlayOptions& options, const std::function<double(int)>& difficulty) {
    std::vector<std::size_t> all(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) all[i] = i;
    const std::vector<int> kept = [&] {
        std::vector<int> bubbles;
        bubbles.reserve(levels.size());
        for (LevelInfo& level : levels) bubbles.push_back(std::exchange(level.NumBubbles, RoomToSpare));
        return bubbles;
    }();

    std::vector<std::size_t> lost;
    std::vector<std::size_t> pending;
    const auto free = Play(levels, all, options);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto shots = Wins(free[i], &TrialResult::usedBubbles);
        if (shots.empty()) {
            levels[i].NumBubbles = kept[i];
            lost.push_back(i);
            continue;
        }
        levels[i].NumBubbles = BubblesFor(shots, difficulty(levels[i].Number), options.fewestBubbles);
        pending.push_back(i);
    }

    // A smaller budget can change the rounds, so they are played again with it, and it grows until one is won.
    for (int attempt = 0; !pending.empty(); ++attempt) {
        const auto played = Play(levels, pending, options);
        std::vector<std::size_t> again;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            LevelInfo& level = levels[pending[i]];
            if (std::ranges::any_of(played[i], &TrialResult::won)) {
                SetStars(level, played[i], difficulty(level.Number));
            } else if (attempt < TriesToWin) {
                level.NumBubbles += 3;
                again.push_back(pending[i]);
            } else {
                level.NumBubbles = kept[pending[i]];
                lost.push_back(pending[i]);
            }
        }
        pending = std::move(again);
    }
    std::ranges::sort(lost);
    return lost;
}

} // namespace Orvak::Levels
