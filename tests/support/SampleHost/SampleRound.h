#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"

#include <functional>

namespace Orvak::Testing {

/// The least that can be called a game: "+100" and "+1,000" raise the score, and "Finish round" hands it in.
struct SampleRound {
    using Moves = std::vector<std::string>;

    std::string title;
    /// Decides whether "Finish round" is meant.
    std::function<void(std::function<void(bool)> answer)> confirm = [](const auto& answer) { answer(true); };
    /// Reports the round to the SDK. The score is the "score" of the analytics data.
    std::function<Task<>(Moves moves, DynamicMap analyticsData)> finish;
    /// Called when the round's screen has gone.
    std::function<void()> closed = [] {};
};

/// Covers the current scene with "#SampleRound", beneath the SDK's top bar and overlay.
void Play(SampleRound round);

} // namespace Orvak::Testing
