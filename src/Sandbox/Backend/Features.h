/*
 * Declares one registration function for each feature, along with AddFeatures, which calls them in
 * turn. A new feature needs a declaration here and a call there.
 */
#pragma once

namespace Orvak::Sandbox {

// The functions take the backend by reference, so its name is enough here; a file that uses its
// members includes Backend.h.
class Backend;

/// Gives the backend the routes, hooks and seed data of every file in "Features".
void AddFeatures(Backend& backend);

void AddAdRewards(Backend& backend);
void AddBoosts(Backend& backend);
void AddBootup(Backend& backend);
void AddChatVerification(Backend& backend);
void AddDraws(Backend& backend);
void AddDuels(Backend& backend);
void AddGameSettings(Backend& backend);
void AddInventory(Backend& backend);
void AddLeagues(Backend& backend);
void AddLocation(Backend& backend);
void AddMicroTasks(Backend& backend);
void AddNostr(Backend& backend);
void AddProfiles(Backend& backend);
void AddRename(Backend& backend);
void AddReferrals(Backend& backend);
void AddRewards(Backend& backend);
void AddScores(Backend& backend);
void AddRounds(Backend& backend);
void AddShop(Backend& backend);
void AddSisterGames(Backend& backend);
void AddTerms(Backend& backend);
void AddTwitter(Backend& backend);
void AddWithdrawals(Backend& backend);

} // namespace Orvak::Sandbox
