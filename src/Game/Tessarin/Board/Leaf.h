#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

class FxPool;

/// A leaf that is caught above a bubble of the top row.
class Leaf final : public Engine::Component {
public:
    static constexpr float DestroyDelay = 2;

    /// Cheers, sails away and returns to its pool.
    void Release(FxPool& fxPool);

    /// The highest world height that its picture reaches as it sways over its bubble.
    [[nodiscard]] float Top() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::SpriteRenderer* _picture = nullptr;
};

} // namespace Orvak::Tessarin
