/*
 * Lists the promoted games in a card under a heading. The controller passes on the service's data,
 * and the view watches it and shows the whole list again on each change it is told of. The section
 * doesn't hide itself when the list is empty; HasPromotedGames gives the answer to whoever needs
 * it.
 */
#include "Pelto/UI/Arcade/Sections/CrossPromotionSection.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

CrossPromotionSectionController::CrossPromotionSectionController(const PeltoServices& services)
    : _supportedGamesService(services.SupportedGamesService()) {}

IReadableData<SupportedGamesService::PromotedGameCells> CrossPromotionSectionController::PromotedGames() const {
    return _supportedGamesService.PromotedGames();
}

IReadableData<bool> CrossPromotionSectionController::HasPromotedGames() const {
    return PromotedGames().Map([](const SupportedGamesService::PromotedGameCells& games) { return !games.empty(); });
}

void CrossPromotionSection::Build() {
    const Ui::Nodes heading{
        SectionTitle(Tr("cross_promotion.title")),
        Ui::Label{.text = Tr("cross_promotion.subtitle"), .style = Theme::Muted},
    };
    const Ui::Nodes rows{
        Ui::Column{.gap = 2, .children = heading},
        Theme::Card(_promotedGamesTable.In(Ui::Column{.gap = Theme::Gap})).Named("MoreGamesCard"),
    };
    Ui::Build(*this, Ui::Column{.gap = 10, .children = rows});
}

void CrossPromotionSection::Setup(std::shared_ptr<CrossPromotionSectionController> controller) {
    // Controller() is used from here on, so the watch starts only once Rebind has accepted the
    // controller.
    if (!Rebind(std::move(controller))) return;
    // Rows come only from this watch; Build leaves the table without games.
    Watch(Controller().PromotedGames(),
        [this](const SupportedGamesService::PromotedGameCells& games) { _promotedGamesTable.Show(games); });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
