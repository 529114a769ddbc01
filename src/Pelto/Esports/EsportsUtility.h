#pragma once

#include "Pelto/Service/Backend.h"
#include "Pelto/Service/RoundService.h"

/// The requests of the esports backend.
namespace Orvak::Pelto::Esports::EsportsUtility {

/// What a round is played for; none for a standard round.
using Intent = std::optional<DynamicMap>;

inline constexpr int MaxStartRequests = 5;

/// Sends `call`, whose address is a path on the esports backend. Yields the parsed reply, or null for an empty one.
Task<Dynamic> Request(PeltoCore& core, BackendCall call);

/// Yields the reply that deals the round. Waits out cooldowns behind the busy indicator, with input blocked.
Task<Dynamic> RequestDeal(PeltoCore& core, Intent intent);

template <class Result>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<Result> RequestStartRound(PeltoCore& core, Intent intent) {
    co_return Result::Read(co_await RequestDeal(core, std::move(intent)));
}

/// What finishes a round, as it is sent.
DynamicMap FinishRoundBody(
    const PeltoCore& core, const std::string& roundId, const std::vector<std::string>& moves, DynamicMap analyticsData);

/// Yields nothing for an empty reply. `answered` runs once the server has had its last word on the finish, also when
/// that word is a refusal.
Task<std::optional<RoundService::FinishRoundResponse>> SendFinishRound(
    PeltoCore& core, Dynamic body, std::function<void()> answered = {});

/// Yields nothing for an empty reply.
Task<std::optional<RoundService::FinishRoundResponse>> RequestFinishRound(
    PeltoCore& core, std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData);

} // namespace Orvak::Pelto::Esports::EsportsUtility
