/*
 * Holds the start-up progress for a screen to observe, along with the images that screen shows.
 */
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/UI/Progress/ProgressType.h"

namespace Orvak::Pelto::UI {

class ProgressController final {
public:
    explicit ProgressController(const PeltoConfig& config) : _config(config) {}

    /// How much of the start-up is done, from 0 to 1.
    [[nodiscard]] IReadableData<float> Progress() const { return _progress; }
    // The value follows the latest call, so an earlier step moves it back.
    void SetProgress(ProgressType step);

    [[nodiscard]] Engine::Sprite BlurredBackground() const { return _config.BlurredBackground(); }
    [[nodiscard]] Engine::Sprite GameTitleLogo() const { return _config.GameTitleLogo(); }

private:
    // Held by reference and read at each image call, so the config must outlive this controller.
    const PeltoConfig& _config;
    Variable<float> _progress;
};

} // namespace Orvak::Pelto::UI
