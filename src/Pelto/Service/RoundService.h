#pragma once

#include <optional>
#include <string>

namespace Orvak {
class Dynamic;
}

/// The records of an esports round's start and finish. A missing member reads as empty or zero; one of the wrong
/// type throws `FormatException`.
namespace Orvak::Pelto::RoundService {

struct StartRoundResultData {
    std::string dealId;
    std::string dealerUrl;
    std::string roundId;
    float cooldownSeconds = 0;
};

struct StartRoundResult {
    static StartRoundResult Read(const Dynamic& reply);

    std::string msg; ///< "Success", "Cooldown" or an error.
    std::optional<StartRoundResultData> data;
};

struct StartDuelRoundResultContext {
    std::string type;
    std::string duelId;
};

struct StartDuelRoundResultData : StartRoundResultData {
    StartDuelRoundResultContext context;
};

struct StartDuelRoundResult {
    static StartDuelRoundResult Read(const Dynamic& reply);

    std::string msg;
    std::optional<StartDuelRoundResultData> data;
};

struct FinishRoundResponseData {
    int totalPlayerTickets = 0;
};

struct FinishRoundResponse {
    static FinishRoundResponse Read(const Dynamic& reply);

    std::optional<FinishRoundResponseData> data;
};

// What the game is given to play a round.

struct StartRoundResponse {
    std::string RoundId;
    std::string DealId;
    std::string DealerUrl;
};

struct StartDuelRoundResponse : StartRoundResponse {
    std::string DuelId;
};

} // namespace Orvak::Pelto::RoundService
