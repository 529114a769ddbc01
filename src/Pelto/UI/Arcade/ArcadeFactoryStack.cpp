/*
 * Keeps the open panels in order, and drives their animations and the services' listeners. A panel
 * joins the list in `PanelOpened` and stays there while it closes, until `PanelHasClosed` removes
 * it. The last entry can therefore be on its way out, and `FrontPanel` finds the topmost one that
 * is not.
 */
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

#include <algorithm>
#include <ranges>

namespace Orvak::Pelto::UI::Arcade {

PanelBehaviourType ArcadeFactoryStack::CurrentStackingBehaviour() const {
    // Over panels that are all leaving, the newcomer needs a backdrop of its own.
    return FrontPanel() ? PanelBehaviourType::StackingPanel : PanelBehaviourType::InitialPanel;
}

// Goes by the list and not by `FrontPanel`, so it returns true even while the last panel is
// leaving.
bool ArcadeFactoryStack::RequestNavigateBack() {
    if (_panels.empty()) return false;
    _panels.back()->RequestClosePanel();
    return true;
}

void ArcadeFactoryStack::OpenRequestedPanel(ArcadePanelType panelType) {
    switch (panelType) {
    case ArcadePanelType::Claim: return OpenClaimPanel();
    case ArcadePanelType::DailyDraw: return OpenDailyDrawPanel();
    case ArcadePanelType::League: return OpenLeaguePanel();
    case ArcadePanelType::Subscription: return OpenSubscriptionPanel();
    case ArcadePanelType::AvatarSlotMachine: return OpenAvatarSlotMachinePanel(false);
    case ArcadePanelType::Store: return OpenStorePanel();
    default: return;
    }
}

void ArcadeFactoryStack::PanelOpened(const std::shared_ptr<PanelControllerBase>& panel) {
    // Looked up before the newcomer is added, or `FrontPanel` could return the newcomer itself.
    if (PanelControllerBase* covered = FrontPanel()) covered->AnimatePanelHidden();
    panel->AnimatePanelIn();
    _panels.push_back(panel);
    CheckVisibility();
}

void ArcadeFactoryStack::RequestClosePanel(PanelControllerBase& panel) {
    if (!Contains(panel) || panel.IsClosing()) return;
    PanelControllerBase* below = FrontPanel(&panel);
    // With A, B and C open, closing C brings B back, but closing B leaves A hidden under C. The
    // test comes before `DestroyPanel`, since a closing panel no longer counts as front.
    if (below && FrontPanel() == &panel) below->AnimatePanelShow();
    panel.DestroyPanel(false);
}

void ArcadeFactoryStack::RequestCloseAll(PanelControllerBase& panel) {
    if (_panels.empty()) return;
    // A copy, because `PanelHasClosed` erases from `_panels` and would upset the loop if it ran
    // during it. It also keeps the panels alive until the end.
    const auto panels = _panels;
    for (const auto& lower : panels | std::views::reverse | std::views::drop(1)) lower->DestroyPanel(true);

    PanelControllerBase& top = *panels.back();
    // The panels beneath are being removed, so a top panel that did not ask for this itself is
    // switched to entering and leaving alone.
    if (&top != &panel) top.ChangeStackingBehaviour(PanelBehaviourType::InitialPanel);
    if (!top.IsClosing()) top.DestroyPanel(false);
}

void ArcadeFactoryStack::PanelHasClosed(PanelControllerBase& panel) {
    // This can release the last reference, so `panel` must not be used afterwards.
    std::erase_if(_panels, [&](const auto& open) { return open.get() == &panel; });
    CheckVisibility();
}

bool ArcadeFactoryStack::CanOpen(ArcadePanelType kind) const {
    // Only the last panel counts, even if it is closing; the same kind lower down does not prevent
    // opening.
    return _panelsFactory && (_panels.empty() || _panels.back()->PanelType() != kind);
}

PanelControllerBase* ArcadeFactoryStack::FrontPanel(const PanelControllerBase* except) const {
    for (const auto& panel : _panels | std::views::reverse)
        if (!panel->IsClosing() && panel.get() != except) return panel.get();
    return nullptr;
}

bool ArcadeFactoryStack::Contains(const PanelControllerBase& panel) const {
    return std::ranges::any_of(_panels, [&](const auto& open) { return open.get() == &panel; });
}

void ArcadeFactoryStack::CheckVisibility() {
    if (_panels.empty()) SwitchListeners(std::nullopt);
    _isShowingPanels.SetValue(!_panels.empty());
}

void ArcadeFactoryStack::SwitchListeners(std::optional<ArcadePanelType> front) {
    using enum ArcadePanelType;
    // An empty `front` orders before every kind, so it fails the range test and turns all the
    // listeners off. The range depends on the order of the enumerators.
    const bool showsAvatars = front == League || (front >= AvatarSlotMachine && front <= AvatarTermsConditions);
    _services.AvatarService().EnableListeners(showsAvatars);
    _services.CloudTournament().EnableListeners(front == Home || front == DailyDraw);
    _services.SupportedGamesService().EnableListeners(front == Home);
}

} // namespace Orvak::Pelto::UI::Arcade
