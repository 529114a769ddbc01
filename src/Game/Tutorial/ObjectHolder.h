#pragma once

#include "Engine/Scene/Component.h"

#include <array>

namespace Orvak::Velmora {

enum class TutorialObjectType { Drink, Tickets, Phone };

/// Shows one of the tutorial's illustrations, rocking gently. Each new one springs up to its size.
class ObjectHolder final : public Engine::Component {
public:
    void SetVisibleObject(TutorialObjectType type);
    void ShowObject(TutorialObjectType type);

private:
    void OnCreated() override;
    void Update() override;

    std::array<Engine::Handle<Engine::Object>, 3> _illustrations;
    float _scaleAnimationProgress = 1;
};

} // namespace Orvak::Velmora
