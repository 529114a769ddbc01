/*
 * Maps live values of the services to what the top bar shows. Amounts become formatted text, and
 * two flags decide on the prize dot and the cubes pill. No balance is stored here, so the view
 * follows the services' own streams.
 */
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponentController.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"

namespace Orvak::Pelto::UI::Arcade {

IObservable<bool> RegisteredHeaderComponentController::ShowPrizeNotification() const {
    // True while the list holds at least one active prize still to be claimed.
    return _services.CloudPrizes().ActiveUnclaimedPrizes().Map(NotEmpty);
}

IObservable<std::string> RegisteredHeaderComponentController::SatsText() const {
    return _services.CloudPrizes().UnclaimedSats().Map(FormatAmount);
}

IObservable<std::string> RegisteredHeaderComponentController::TicketsText() const {
    return _services.CloudTournament().PlayerTickets().Map(FormatAmount);
}

IObservable<std::string> RegisteredHeaderComponentController::CubesText() const {
    return _services.EsportsService().EsportsBank().Map(&Esports::EsportsBankData::Cubes).Map(FormatAmount);
}

IObservable<bool> RegisteredHeaderComponentController::HasCubes() const {
    // Depends on the game and not on the balance, so a player with zero cubes still sees the pill.
    return _services.AvatarService().GameHasAvatars();
}

} // namespace Orvak::Pelto::UI::Arcade
