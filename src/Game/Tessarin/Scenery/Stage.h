#pragma once

#include "Base/Event.h"
#include "Base/Random.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Engine {
class SpriteRenderer;
}

namespace Orvak::Tessarin {

class Fox;
class ObjectPool;
class Playfield;

/// All of the world that is only there to be seen: the backdrop, the launcher, the fox, the aim line and the floating
/// scores. The playfield must have its level.
class Stage final : public Engine::Component {
public:
    explicit Stage(Playfield& field) : _field(field) {}

    [[nodiscard]] Tessarin::Fox& Fox() const { return *_fox; }

private:
    void OnCreated() override;
    void Update() override;
    void BuildLauncher();
    void OnLevelBuilt();
    void FitBackdrop();
    void OnFired();
    Task<> BlinkNowAndThen();
    [[nodiscard]] float GroundHeight() const;

    Playfield& _field;
    Engine::SpriteRenderer* _backdrop = nullptr;
    Engine::Object* _stand = nullptr;
    Engine::Object* _pointer = nullptr;
    Tessarin::Fox* _fox = nullptr;
    ObjectPool* _scoreTextPool = nullptr;
    std::vector<Connection> _connections;
    /// Not the game's generator: what is only seen must not change the course of a round.
    Random _random{1};
    float _pointerAngle = 0;
};

} // namespace Orvak::Tessarin
