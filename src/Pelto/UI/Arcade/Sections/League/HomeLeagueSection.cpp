/*
 * Places a title and both league cards in a column, then keeps one card active and the other
 * inactive. The choice comes from the league service, through the controller.
 */
#include "Pelto/UI/Arcade/Sections/League/HomeLeagueSection.h"

#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

// _service is declared first in the class, so it is already bound when the two cards' controllers
// receive it.
HomeLeagueSectionController::HomeLeagueSectionController(ArcadeFactoryStack& stack)
    : _service(stack.Services().LeagueService()),
      _staticCard(std::make_shared<HomeLeagueCardStaticController>(stack, _service)),
      _activeCard(std::make_shared<HomeLeagueCardActiveController>(stack, _service)) {}

IReadableData<bool> HomeLeagueSectionController::HasLeagues() const {
    return _service.HasLeagues();
}

IReadableData<bool> HomeLeagueSectionController::HasActiveLeague() const {
    // Both must hold: a member whose session is no longer valid gets false, and so sees the static
    // card with its results.
    return MappedReadableData(std::logical_and<bool>(), _service.HasJoinedLeague(), _service.HasValidSession());
}

void HomeLeagueSection::Build() {
    const Ui::Nodes section{
        SectionTitle(Tr("leagues_card.title")),
        Ui::Embed(&_staticLeagueCard),
        Ui::Embed(&_activeLeagueCard),
    };
    Ui::Build(*this, Ui::Column{.gap = Theme::Gap, .children = section}.Named("HomeLeagueSection"));
}

void HomeLeagueSection::Setup(const std::shared_ptr<HomeLeagueSectionController>& controller) {
    _staticLeagueCard->Setup(controller->StaticCard());
    _activeLeagueCard->Setup(controller->ActiveCard());
    Watch(controller->HasActiveLeague(), [this](bool isActive) {
        // The flags are opposites, so the two cards are not left shown together.
        _staticLeagueCard->SetContentActive(!isActive);
        _activeLeagueCard->SetContentActive(isActive);
    });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
