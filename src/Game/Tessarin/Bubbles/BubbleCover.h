#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

class FxPool;

/// Ice or a cloud over a colour bubble.
class BubbleCover final : public Engine::Component {
public:
    explicit BubbleCover(CoverType type) : _type(type) {}

    [[nodiscard]] CoverType Type() const { return _type; }

    /// Swells, bursts and returns to its pool.
    void Explode(FxPool& fxPool);

private:
    void OnCreated() override;
    void OnDisabled() override;

    CoverType _type;
    Engine::SpriteRenderer* _picture = nullptr;
};

} // namespace Orvak::Tessarin
