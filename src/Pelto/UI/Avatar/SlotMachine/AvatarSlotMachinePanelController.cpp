/*
 * Decides what a tap on the spin button means, gets the result from the avatar service and has the
 * three reels play it. A spin runs from RunSpinAction through SpinForFree or SpinForCubes to
 * StartSpinWithMetadata, and ends in StopSpinWithMetadata when the screen reel triggers its
 * result. The fader is locked from the request until that end or a failure. New items pile up over
 * the spins and are handed over once, in CloseWithWinnings. The texts are derived from the bank,
 * the price and a few variables, so they follow changes without being refreshed by hand.
 */
#include "Pelto/UI/Avatar/SlotMachine/AvatarSlotMachinePanelController.h"

#include "Base/Random.h"
#include "Base/Text.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Esports/EsportsPopupUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"
#include "Pelto/UI/Avatar/AvatarHeaderComponents.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"

namespace Orvak::Pelto::Avatar {

using namespace UI::Arcade;
using Esports::EsportsBankData;

// The fader is built on `_spinFadeAnimation`, which therefore has to be declared before it. The
// header takes the fader and `_avatarWasNull`, so CreateHeader can only run once the members
// exist.
AvatarSlotMachinePanelController::AvatarSlotMachinePanelController(ArcadeFactoryStack& stack, bool firstTime)
    : PanelControllerBase(stack, ArcadePanelType::AvatarSlotMachine, "panel_avatar_slot_machine"),
      _firstTimeOpen(firstTime),
      _spinFader(std::make_shared<UI::InteractableContentsFaderController>(
          _spinFadeAnimation, UI::Curve::Falling(0, 1), true)),
      _preview(std::make_shared<AvatarBodyRendererController>()) {
    CreateHeader();
    CreateReels();

    const auto takePrice = [this](const AvatarService::OffersPointer& offers) {
        // Null offers leave the last known price in place. Until the first real offers come, the
        // price is empty and no spin can be bought.
        if (offers) _spinCubesAmount.SetValue(offers->avatarSpinPriceCubes);
    };
    Services().AvatarService().AvatarOffersMetadata().Subscribe(takePrice).AddTo(_subscriptionGroup);
}

void AvatarSlotMachinePanelController::CreateHeader() {
    const auto component = std::make_shared<AvatarSlotMachineHeaderComponentController>(
        Stack(), HeaderComponentFader(), _spinFader, _avatarWasNull);
    const auto close = [this] { CloseWithWinnings(false); };
    UseHeader(std::make_shared<CustomHeaderController>(
        PanelStackingAnimation(), Stack().CurrentStackingBehaviour(), Services(), component, close));
}

void AvatarSlotMachinePanelController::CreateReels() {
    const GeneratedInventoryMetadata& catalogue = Services().AvatarService().GeneratedInventory();
    // One draw is compared with 0, 1 and 2, so at most one reel gets `true`. A draw of 1, for
    // example, gives it to the body reel alone.
    const int rareReel = Random::Shared().Range(0, 3);
    _colorPaletteReel = std::make_shared<ColorPaletteSlotReelController>(catalogue, rareReel == 0);
    _bodyReel = std::make_shared<BodySlotReelController>(catalogue, rareReel == 1);
    _screenReel = std::make_shared<ScreenSlotReelController>(catalogue, rareReel == 2);

    // The tuple is unpacked straight into CombinedMetadata's constructor, so the order of the
    // sources below (body, screen, palette) has to match its parameters. It differs from the order
    // of the reels on screen.
    const auto showPreview = [this](const auto& parts) {
        _preview->SetMetadata(std::make_from_tuple<CombinedMetadata>(parts));
    };
    CombineLatest(_bodyReel->MetadataChangedTrigger(), _screenReel->MetadataChangedTrigger(),
        _colorPaletteReel->MetadataChangedTrigger())
        .Subscribe(showPreview)
        .AddTo(_subscriptionGroup);

    const auto stop = [this](const SpinInventoryMetadata& result) { StopSpinWithMetadata(result); };
    // Only the screen reel is listened to, because it stands last in Reels and starts with the
    // longest delay. Listening to all three would end the spin three times.
    _screenReel->ShowResultTrigger().Subscribe(stop).AddTo(_subscriptionGroup);
}

std::array<std::shared_ptr<SlotReelController>, 3> AvatarSlotMachinePanelController::Reels() const {
    // The order matters to the cabinet: it starts its show on the first reel's trigger and
    // celebrates when the last one lands.
    return {_colorPaletteReel, _bodyReel, _screenReel};
}

IReadableData<std::string> AvatarSlotMachinePanelController::SpinDescriptionText() const {
    return _hasPerformedSpin.Map(
        [](bool spun) { return Tr(spun ? "slot_machine.items_added" : "slot_machine.generate_fancy"); });
}

IReadableData<std::string> AvatarSlotMachinePanelController::SpinsRemainingText() const {
    // Three spins give the plural text with its amount, one gives the singular, and none gives an
    // empty string.
    return DisplayedSpins().Map([](int spins) {
        if (spins > 1) return Tr("slot_machine.spins_remaining", {{"amount", Text::Thousands(spins)}});
        return spins == 1 ? Tr("slot_machine.spins_remaining_single") : std::string();
    });
}

IReadableData<std::string> AvatarSlotMachinePanelController::SpinButtonText() const {
    // Free spins are checked first, so "finish" shows only when none are left and the visit began
    // without an avatar. "Spin again" needs both a free spin and an earlier spin in this panel.
    const auto text = [](bool hasFreeSpins, bool avatarWasNull, bool spun) {
        if (hasFreeSpins) return Tr(spun ? "slot_machine.spin_again" : "slot_machine.spin");
        return Tr(avatarWasNull ? "slot_machine.finish" : "slot_machine.spin");
    };
    return MappedReadableData(text, HasFreeSpins(), _avatarWasNull, _hasPerformedSpin);
}

IReadableData<bool> AvatarSlotMachinePanelController::HasFreeSpins() const {
    return DisplayedSpins().Map([](int spins) { return spins > 0; });
}

IReadableData<std::string> AvatarSlotMachinePanelController::SpinAmount() const {
    return _spinCubesAmount.Map([](std::optional<std::int64_t> price) { return price ? Text::Thousands(*price) : ""; });
}

void AvatarSlotMachinePanelController::PerformSpin() {
    Core().JobRunner().Run("slot_machine_action", [self = Shared(this)] { return self->RunSpinAction(); });
}

void AvatarSlotMachinePanelController::PanelAboutToShow(bool stillInStack) {
    PanelControllerBase::PanelAboutToShow(stillInStack);
    // This is a snapshot, taken when the panel was not in the stack already. SpinForFree sets an
    // avatar during the visit, and following the live value could then change the button from
    // finishing to buying.
    if (!stillInStack) _avatarWasNull.SetValue(Services().AvatarService().AvatarIsNull().Value());
}

int AvatarSlotMachinePanelController::FreeSpins(const EsportsBankData& bank) const {
    // On a first visit 3 spins count as 2, and 1 counts as 0. The lower bound keeps an empty bank
    // from giving -1.
    return std::max(bank.AvatarSpins - (_firstTimeOpen ? 1 : 0), 0);
}

IReadableData<int> AvatarSlotMachinePanelController::DisplayedSpins() const {
    // A cached count wins over the bank. It is set only while a free spin is under way.
    const auto shown = [this](const EsportsBankData& bank, std::optional<int> cached) {
        return cached.value_or(FreeSpins(bank));
    };
    return MappedReadableData(shown, Services().EsportsService().EsportsBank(), _cachedDisplayAvatarSpins);
}

// The order of the checks matches the button's text: a free spin first, then finishing a first
// visit, then paying. With a price of 50, a bank of exactly 50 cubes is enough, and 49 opens the
// popup. While the price is unknown, a tap does nothing.
Task<> AvatarSlotMachinePanelController::RunSpinAction() {
    const EsportsBankData bank = Services().EsportsService().EsportsBank().Value();
    if (FreeSpins(bank) > 0) return SpinForFree(bank);
    if (_avatarWasNull.Value()) return CloseWithWinnings(true);

    const std::optional<std::int64_t> price = _spinCubesAmount.Value();
    if (price && bank.Cubes >= *price) return SpinForCubes(bank);
    if (price) Esports::EsportsPopupUtility::OpenOutOfCubesPopup(Stack(), Core());
    return Task<>::Completed();
}

Task<> AvatarSlotMachinePanelController::SpinForFree(EsportsBankData bank) {
    // Both are set before the wait. The count stays at its old value even if the bank changes
    // during the request, and the controls are locked against a second tap. The failure branch has
    // to undo both, since no reel will then turn to end the spin.
    _cachedDisplayAvatarSpins.SetValue(FreeSpins(bank));
    _spinFader->SetInteractable(false);
    const auto result = co_await Services().AvatarService().SpinAvatar(bank);
    if (!result) {
        _cachedDisplayAvatarSpins.SetValue(std::nullopt);
        _spinFader->SetInteractable(true);
        co_return;
    }

    StartSpinWithMetadata(*result);
    // A visitor who came without an avatar gets each free result set as the current one at once,
    // while the reels still turn.
    if (_avatarWasNull.Value()) {
        Services().AvatarService().SetCurrentBundle({result->body, result->screen, result->colorPalette}, true);
    }
    // `bank` is the copy from before the spin, so one is taken off: 3 spins are logged as 2 left.
    // This is the bank's own count, including the spin held back on a first visit.
    AnalyticsManager::LogAvatarSpin(true, bank.AvatarSpins - 1);
}

// Leaves the cached count alone, as this path is reached only with no free spins to show. It
// doesn't set the current avatar either.
Task<> AvatarSlotMachinePanelController::SpinForCubes(EsportsBankData bank) {
    _spinFader->SetInteractable(false);
    const auto result = co_await Services().AvatarService().CubesSpinAvatar(bank);
    if (!result) co_return _spinFader->SetInteractable(true);

    StartSpinWithMetadata(*result);
    AnalyticsManager::LogAvatarSpin(false, 0);
}

void AvatarSlotMachinePanelController::StartSpinWithMetadata(const SpinInventoryMetadata& result) {
    // The lists grow over all spins of the visit, and parts that aren't new are left out.
    if (result.body.isNew) _newBodies.push_back(result.body);
    if (result.screen.isNew) _newScreens.push_back(result.screen);
    if (result.colorPalette.isNew) _newColorPalettes.push_back(result.colorPalette);
    for (const auto& reel : Reels()) reel->PerformSpin(result);
    _spinFadeAnimation.Forward();
}

void AvatarSlotMachinePanelController::StopSpinWithMetadata(const SpinInventoryMetadata& result) {
    // Dropping the cached count lets the bank's current number through, now that the reels have
    // shown the result. The buttons are unlocked last.
    _cachedDisplayAvatarSpins.SetValue(std::nullopt);
    _hasPerformedSpin.SetValue(true);
    for (const auto& reel : Reels()) reel->AnimateWinningItem(result);
    _spinFadeAnimation.Reverse();
    _spinFader->SetInteractable(true);
}

Task<> AvatarSlotMachinePanelController::CloseWithWinnings(bool firstTimeWin) {
    // Both the header's close button and the finishing tap lead here. The flag is never reset, so
    // a second call ends before it can show the winnings again.
    if (std::exchange(_isLeaving, true)) co_return;
    // The header's callback holds only a bare `this`. This share keeps the controller alive
    // through the one-second delay, after which it is used again.
    const auto self = shared_from_this();
    _spinFader->SetInteractable(false);
    Services().InterstitialService().AvatarItemsWon(_newBodies, _newScreens, _newColorPalettes, firstTimeWin);
    co_await Delay(std::chrono::seconds(1));
    RequestClosePanel();
}

} // namespace Orvak::Pelto::Avatar
