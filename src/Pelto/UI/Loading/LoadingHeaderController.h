#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Core/PeltoConfig.h"

namespace Orvak::Pelto::UI {

/// The game's pictures at the top of a panel of the loading scene.
class LoadingHeaderController final {
public:
    explicit LoadingHeaderController(const PeltoConfig& config) : _config(config) {}

    [[nodiscard]] Engine::Sprite GameIcon() const { return _config.GameIcon(); }
    [[nodiscard]] Engine::Sprite GameTitleLogo() const { return _config.GameTitleLogo(); }

private:
    const PeltoConfig& _config;
};

} // namespace Orvak::Pelto::UI
