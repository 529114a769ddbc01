#pragma once

#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/View.h"

#include <array>

namespace Orvak::Pelto::Avatar {

class MarqueeLights;
class SlotReel;
class SlotReelController;

/// The machine itself: the robot in the spotlight, the three reels beneath it, the lever and the lights.
class SlotMachineCabinet final : public UI::View {
public:
    /// From left to right, which is also the order in which they stop.
    using Reels = std::array<std::shared_ptr<SlotReelController>, 3>;

    void Setup(std::shared_ptr<AvatarRendererController> preview, const Reels& reels);

private:
    void Build() override;
    void Update() override;
    [[nodiscard]] Ui::Node Stage();
    [[nodiscard]] Ui::Node Housing();
    [[nodiscard]] Ui::Node Lever();

    void StartShow();
    void Celebrate();
    void PlaceLever(float pull);

    AvatarRendererRef _preview;
    Ui::ObjectRef _portrait;
    Ui::ImageRef _rays;
    Ui::ObjectRef _confetti;
    Ui::ObjectRef _housing;
    Ui::ObjectRef _leverRod;
    Ui::ObjectRef _leverKnob;
    Engine::Handle<MarqueeLights> _lights;
    std::array<Engine::Handle<SlotReel>, 3> _slotReels;
    bool _isSpinning = false;
    float _raysSpeed = 0;
};

} // namespace Orvak::Pelto::Avatar
