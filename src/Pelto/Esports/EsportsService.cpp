/*
 * Starts and finishes rounds on the backend and keeps a live copy of the player's bank, which
 * answers the questions about cubes, bolts and the VIP bonus. A start awaits the reply and cuts it
 * down to the ids and address that the caller needs. Finishing a standard round puts the finish in
 * the outbox, sends it, and removes it once the server has answered. Letters left from earlier
 * runs take the same path through FinishKeptRounds.
 */
#include "Pelto/Esports/EsportsService.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Esports/EsportsUtility.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Tournament/CloudTournament.h"

namespace Orvak::Pelto::Esports {
namespace {

// Keeping, listing and removing must share this kind, or a kept finish would not be found again.
constexpr std::string_view OutboxKind = "rounds";

template <class Result>
auto DealOf(const Result& result) {
    // A start can report success and still carry no data, so this is checked before the optional
    // is read.
    if (!result.data) throw std::runtime_error("The round was started without its data.");
    return *result.data;
}

} // namespace

// The listener's callback writes to _esportsBank, which the class declares earlier, so the bank
// exists before the listener and outlives it.
EsportsService::EsportsService(Platform::ICloudApp& app, PeltoCore& core, Tournament::CloudTournament& cloudTournament)
    : _app(app),
      _peltoCore(core),
      _cloudTournament(cloudTournament),
      _bankListener(core, [this](const Platform::DataSnapshot& node) { BankChanged(node); }) {}

void EsportsService::SetupDatabaseReference() {
    if (!_peltoCore.PeltoConfig().GameSupportsAvatars()) return;
    // The user id goes into the path once, here, so the player must be signed in before this call.
    _bankListener.Listen(DatabaseUtility::EsportsDatabaseRootReference(_app).Child(
        "inventories/" + _peltoCore.AuthControl().User().UserId() + "/bank"));
}

bool EsportsService::CanGiveVipDailyBonus(DateTime utcNow) const {
    return _esportsBank.Value().CanGiveVipDailyBonus(utcNow);
}

TimeSpan EsportsService::VipDailyBonusTimeRemaining(DateTime utcNow) const {
    return EsportsBankData::VipDailyBonusTimeRemaining(utcNow);
}

Task<RoundService::StartRoundResponse> EsportsService::RequestStartRound(std::optional<DynamicMap> intent) {
    const auto deal =
        DealOf(co_await EsportsUtility::RequestStartRound<RoundService::StartRoundResult>(_peltoCore, intent));
    co_return {deal.roundId, deal.dealId, deal.dealerUrl};
}

Task<RoundService::StartDuelRoundResponse> EsportsService::RequestStartDuelRound(DynamicMap intent) {
    const auto deal =
        DealOf(co_await EsportsUtility::RequestStartRound<RoundService::StartDuelRoundResult>(_peltoCore, intent));
    co_return {{deal.roundId, deal.dealId, deal.dealerUrl}, deal.context.duelId};
}

Task<std::optional<RoundService::FinishRoundResponse>> EsportsService::RequestFinishRound(
    std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData) {
    return EsportsUtility::RequestFinishRound(_peltoCore, std::move(roundId), std::move(moves), analyticsData);
}

Task<> EsportsService::FinishStandardRound(
    std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData) {
    const std::string userId = _peltoCore.AuthControl().User().UserId();
    DynamicMap content{{"body", EsportsUtility::FinishRoundBody(_peltoCore, roundId, moves, std::move(analyticsData))}};
    // This method is no coroutine, so Keep runs during the call itself, even if the caller does
    // not await the task.
    return FinishKeptRound(userId, Outbox::Keep(userId, OutboxKind, std::move(content)));
}

void EsportsService::FinishKeptRounds() {
    const std::string userId = _peltoCore.AuthControl().User().UserId();
    if (userId.empty()) return;
    // The server settles a round once, by its id, so a finish that it heard before adds nothing.
    for (Outbox::Letter& letter : Outbox::Letters(userId, OutboxKind)) {
        _peltoCore.JobRunner().Schedule(
            "finish_round", [this, userId, letter = std::move(letter)] { return FinishKeptRound(userId, letter); });
    }
}

Task<> EsportsService::FinishKeptRound(std::string userId, Outbox::Letter letter) {
    // The account may have changed between scheduling and running. The letter then stays in its
    // owner's outbox.
    if (userId != _peltoCore.AuthControl().User().UserId()) co_return;
    // Holds copies of both ids, so the right letter is removed even if another player signs in
    // during the request.
    const auto answered = [userId, id = letter.id] { Outbox::Remove(userId, OutboxKind, id); };
    const auto response = co_await EsportsUtility::SendFinishRound(_peltoCore, letter.content["body"], answered);
    // A reply that says nothing of the tickets does not mean that they are gone.
    if (response && response->data) _cloudTournament.RefreshPlayerTickets(response->data->totalPlayerTickets);
}

void EsportsService::BankChanged(const Platform::DataSnapshot& snapshot) {
    // A missing node resets the bank to its defaults, so no amounts from an earlier snapshot
    // linger.
    _esportsBank.SetValue(
        snapshot.Exists() ? EsportsBankData::FromDataObject(DataObject(snapshot.value)) : EsportsBankData{});
}

} // namespace Orvak::Pelto::Esports
