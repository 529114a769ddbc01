#pragma once

#include "Base/Task.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"
#include "Pelto/UI/Avatar/SlotMachine/SlotReelController.h"

#include <array>

namespace Orvak::Pelto::Esports {
struct EsportsBankData;
}

namespace Orvak::Pelto::Avatar {

class AvatarBodyRendererController;

/// Each spin wins a body, a screen and a palette, for a free spin or else for cubes.
class AvatarSlotMachinePanelController final : public UI::Arcade::PanelControllerBase {
public:
    /// On the `firstTime` one free spin is held back for later.
    AvatarSlotMachinePanelController(UI::Arcade::ArcadeFactoryStack& stack, bool firstTime);

    /// Palettes, bodies and screens. The last one's result ends a spin.
    [[nodiscard]] std::array<std::shared_ptr<SlotReelController>, 3> Reels() const;
    /// The robot that the reels' centres make.
    [[nodiscard]] const std::shared_ptr<AvatarBodyRendererController>& Preview() const { return _preview; }
    /// Takes the texts and buttons away while the reels turn.
    [[nodiscard]] const UI::InteractableContentsFaderController& SpinFader() const { return *_spinFader; }
    [[nodiscard]] UI::AnimationController& SpinFadeAnimation() { return _spinFadeAnimation; }

    [[nodiscard]] IReadableData<std::string> SpinDescriptionText() const;
    [[nodiscard]] IReadableData<std::string> SpinsRemainingText() const;
    [[nodiscard]] IReadableData<std::string> SpinButtonText() const;
    [[nodiscard]] IReadableData<bool> HasFreeSpins() const;
    [[nodiscard]] IReadableData<bool> AvatarWasNull() const { return _avatarWasNull; }
    /// The price of a spin in cubes; empty until it is known.
    [[nodiscard]] IReadableData<std::string> SpinAmount() const;

    /// Spins, or finishes a first visit, or says that the cubes are short.
    void PerformSpin();
    void OpenRulesAndOdds() const { Stack().OpenAvatarRulesOddsPanel(); }

private:
    void PanelAboutToShow(bool stillInStack) override;
    void CreateHeader();
    void CreateReels();
    [[nodiscard]] int FreeSpins(const Esports::EsportsBankData& bank) const;
    [[nodiscard]] IReadableData<int> DisplayedSpins() const;

    Task<> RunSpinAction();
    Task<> SpinForFree(Esports::EsportsBankData bank);
    Task<> SpinForCubes(Esports::EsportsBankData bank);
    void StartSpinWithMetadata(const SpinInventoryMetadata& result);
    void StopSpinWithMetadata(const SpinInventoryMetadata& result);
    /// Shows what was new, and closes the panel a moment later. Only the first call counts.
    Task<> CloseWithWinnings(bool firstTimeWin);

    bool _firstTimeOpen;
    bool _isLeaving = false;
    UI::AnimationController _spinFadeAnimation{0, 0.25f, 0.2f};
    std::shared_ptr<UI::InteractableContentsFaderController> _spinFader;
    std::shared_ptr<AvatarBodyRendererController> _preview;
    std::shared_ptr<ColorPaletteSlotReelController> _colorPaletteReel;
    std::shared_ptr<BodySlotReelController> _bodyReel;
    std::shared_ptr<ScreenSlotReelController> _screenReel;

    Variable<std::optional<std::int64_t>> _spinCubesAmount;
    Variable<bool> _hasPerformedSpin{false};
    /// Keeps the count from dropping before the reels have stopped.
    Variable<std::optional<int>> _cachedDisplayAvatarSpins;
    Variable<bool> _avatarWasNull{true};
    std::vector<BodyMetadata> _newBodies;
    std::vector<ScreenMetadata> _newScreens;
    std::vector<ColorPaletteMetadata> _newColorPalettes;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Avatar
