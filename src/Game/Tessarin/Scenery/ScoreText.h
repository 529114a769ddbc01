#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Engine {
class WorldText;
}

namespace Orvak::Tessarin {

/// The points of one bubble, which float up from where it was and then go back to their pool.
class ScoreText final : public Engine::Component {
public:
    void Initialize(Vec2 position, int score);

private:
    void OnCreated() override;
    void OnDisabled() override;

    Engine::WorldText* _text = nullptr;
};

} // namespace Orvak::Tessarin
