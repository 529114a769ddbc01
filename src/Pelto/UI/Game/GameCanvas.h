#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Pelto::UI {

/// The SDK's part of a game scene: the top bar.
class GameCanvas final : public Engine::Component {
public:
    static constexpr int SortingOrder = 500;

    /// Every scene of the game calls this once.
    static GameCanvas& Create();

    /// The device's safe area less the top bar, in screen pixels.
    static Rect SafeArea();

private:
    void OnCreated() override;
};

} // namespace Orvak::Pelto::UI
