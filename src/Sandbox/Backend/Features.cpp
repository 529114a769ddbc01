/*
 * Runs each feature's registration function once, in the order listed, on the one Backend it is
 * given. A feature declared in Features.h reaches that backend through its call here.
 */
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {

void AddFeatures(Backend& backend) {
    AddAdRewards(backend);
    AddBoosts(backend);
    AddBootup(backend);
    AddChatVerification(backend);
    AddDraws(backend);
    AddDuels(backend);
    AddGameSettings(backend);
    AddInventory(backend);
    AddLeagues(backend);
    AddLocation(backend);
    AddMicroTasks(backend);
    AddNostr(backend);
    AddProfiles(backend);
    AddRename(backend);
    AddReferrals(backend);
    AddRewards(backend);
    AddScores(backend);
    AddRounds(backend);
    AddShop(backend);
    AddSisterGames(backend);
    AddTerms(backend);
    AddTwitter(backend);
    AddWithdrawals(backend);
}

} // namespace Orvak::Sandbox
