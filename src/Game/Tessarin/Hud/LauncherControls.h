#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Ui.h"

namespace Orvak::Engine {
class ParticleSystem;
}

namespace Orvak::Tessarin {

class Playfield;

/// The count of bubbles left, the swap icon and the energy orb. Their element is scaled so that its units are the
/// world's sprite pixels, which keeps them in their places beside the launcher on every screen.
class LauncherControls final : public Engine::Component {
public:
    explicit LauncherControls(Playfield& field) : _field(field) {}

private:
    void OnCreated() override;
    void Update() override;
    [[nodiscard]] Ui::Node PlacedAt(Vec2 worldPosition, const Ui::Node& node) const;
    Ui::Node Orb();
    void OnSwapPressed();
    void ShowCount(int count);
    void ShowCharge(float charge);
    void ShowOrbReady(bool isReady);

    Playfield& _field;
    Ui::LabelRef _numBubblesText;
    Ui::ObjectRef _swapBubblesIcon;
    Ui::ObjectRef _energyOrb;
    Ui::ImageRef _energyOrbFill;
    Engine::Handle<Engine::ParticleSystem> _energyOrbParticles;
    Ui::ObjectRef _energyOrbGlow;
    Engine::Tween _orbPulse;
    int _shownCount = -1;
    float _shownCharge = -1;
};

} // namespace Orvak::Tessarin
