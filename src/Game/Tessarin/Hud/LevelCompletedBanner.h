#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

/// The ribbon and the confetti that celebrate a won level while its last bubbles are scored.
class LevelCompletedBanner final : public Engine::Component {
private:
    void OnCreated() override;
};

} // namespace Orvak::Tessarin
