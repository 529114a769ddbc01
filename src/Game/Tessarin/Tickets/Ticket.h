#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

/// The glowing, swinging ticket on a bubble.
class Ticket final : public Engine::Component {
private:
    void OnCreated() override;
    void Update() override;

    Engine::SpriteRenderer* _glow = nullptr;
    Engine::SpriteRenderer* _picture = nullptr;
};

} // namespace Orvak::Tessarin
