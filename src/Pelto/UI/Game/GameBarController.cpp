/*
 * Decides which header the game's top bar shows and opens arcade panels from the taps on the
 * registered header. The bar content and the arcade's visibility are combined into one container
 * type, and ContainerActive turns that into a yes or no for each header.
 */
#include "Pelto/UI/Game/GameBarController.h"

#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponentController.h"

namespace Orvak::Pelto::UI::Game {

using Arcade::ArcadePanelType;

GameBarController::GameBarController(
    PeltoCore& core, PeltoServices& services, IObservable<BarContentPointer> content, IObservable<bool> arcadeVisible)
    : _registeredHeader(std::make_shared<Arcade::RegisteredHeaderComponentController>(services)),
      _zenHeader(services.CloudTournament()),
      _leagueHeader(core, services.LeagueService()),
      _orvakBarContent(std::move(content)),
      _arcadeVisible(std::move(arcadeVisible)) {
    // The callback holds just the panel type, and the subscription ends with the controller.
    const auto opens = [this](const IObservable<VoidObject>& trigger, ArcadePanelType panelType) {
        trigger.Subscribe([panelType] { PeltoSDK::Instance().OpenOrvakPanel(panelType); }).AddTo(_subscriptions);
    };
    opens(_registeredHeader->MenuButtonTrigger(), ArcadePanelType::Home);
    opens(_registeredHeader->CubesPillTrigger(), ArcadePanelType::Store);
    opens(_registeredHeader->TicketsPillTrigger(), ArcadePanelType::DailyDraw);
    opens(_registeredHeader->SatsPillTrigger(), ArcadePanelType::Claim);
}

IObservable<bool> GameBarController::BarActive() const {
    return _arcadeVisible.Map([](bool visible) { return !visible; });
}

// Every call builds a new chain, and the chain captures `this`, so the controller has to outlive
// its subscribers.
IObservable<ActiveContainerType> GameBarController::ActiveContainer() {
    return CombineLatest(_orvakBarContent, _arcadeVisible).Map([this](const BarContentPointer& content, bool visible) {
        return ChooseContainer(content, visible);
    });
}

IObservable<bool> GameBarController::ContainerActive(ActiveContainerType container) {
    return ActiveContainer().Map([container](ActiveContainerType active) { return active == container; });
}

// The arcade is tested first and hides every header whatever the content. Null content fails both
// casts and ends at Registered, as does content of another kind.
ActiveContainerType GameBarController::ChooseContainer(const BarContentPointer& content, bool arcadeVisible) {
    if (arcadeVisible) return ActiveContainerType::None;
    if (dynamic_cast<const ZenOrvakBarContent*>(content.get())) return ActiveContainerType::ZenBar;
    if (const auto* league = dynamic_cast<const LeagueOrvakBarContent*>(content.get())) {
        // The content goes in before the container is announced, so the league header has its data
        // when it appears. With several subscribers this can run more than once for one change,
        // with the same content.
        _leagueHeader.SetContent(*league);
        return ActiveContainerType::LeagueBar;
    }
    return ActiveContainerType::Registered;
}

} // namespace Orvak::Pelto::UI::Game
