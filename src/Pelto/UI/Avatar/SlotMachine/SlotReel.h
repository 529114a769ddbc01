#pragma once

#include "Pelto/UI/Avatar/SlotMachine/SlotReelController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::Avatar {

/// The window of one reel. It makes its item views once, and the controller moves them round.
class SlotReel final : public UI::ControllerView<SlotReelController> {
public:
    static constexpr int ItemsAboveCount = 3;
    static constexpr int ItemsBelowCount = 2;
    static constexpr float ReelItemHeight = 80;
    static constexpr float SpacingFactor = 0.2f;
    static constexpr Vec2 WindowSize{88, 184};

    static SlotReelConstructionData ConstructionData();

    explicit SlotReel(float startDelay) : _startDelay(startDelay) {}

    void Setup(std::shared_ptr<SlotReelController> controller);

private:
    void Build() override;
    void FixedUpdate() override;
    void Flash();

    float _startDelay;
    Ui::ObjectRef _slotItemsContainer;
    Ui::ElementRef _flash;
    Ui::ObjectRef _sparks;
};

} // namespace Orvak::Pelto::Avatar
