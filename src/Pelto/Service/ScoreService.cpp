#include "Pelto/Service/ScoreService.h"

#include "Base/Json.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/EncryptionUtility.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Tournament/CloudTournament.h"

namespace Orvak::Pelto {

namespace {

constexpr std::string_view OutboxKind = "scores";
constexpr std::string_view SubmitScorePath = "/api/v0/submit-score?buildType=play";

/// The player is busy with the level's results, so only a very slow request is worth showing.
constexpr int IndicatorDelaySeconds = 10;

} // namespace

ScoreService::KeptScore ScoreService::Keep(const IScoreData& scoreData) const {
    const DynamicMap record = DynamicMap{{"tickets", scoreData.tickets}}.Merge(scoreData.Members());
    // Its salt makes the cipher text unique, so the server counts this one score once however often it arrives.
    const std::string cipherText = EncryptionUtility::AesEncrypt(Json::Write(record), _core.PeltoConfig().Passphrase());
    const DynamicMap content{
        {"body", Backend::PlatformBody(_core, {{"data", DynamicList{cipherText}}})},
        {"tickets", scoreData.tickets},
    };
    const std::string userId = _core.AuthControl().User().UserId();
    return {userId, Outbox::Keep(userId, OutboxKind, content)};
}

Task<> ScoreService::Send(KeptScore score, bool raisesTickets) {
    if (score.userId != _core.AuthControl().User().UserId()) co_return;
    const std::string token = co_await _core.AuthControl().FetchBearerToken();
    if (raisesTickets) {
        const int tickets = score.letter.content["tickets"].IntOr();
        _tournament.RefreshPlayerTickets(_tournament.PlayerTickets().Value() + tickets);
    }

    const BackendCall call{
        .uri = std::string(SubmitScorePath),
        .body = score.letter.content["body"],
        .bearerToken = token,
        .showIndicatorDelay = IndicatorDelaySeconds,
    };
    const auto answered = [userId = score.userId, id = score.letter.id] { Outbox::Remove(userId, OutboxKind, id); };
    const BackendReply reply = BackendReply::Parse((co_await Backend::Deliver(_core, call, answered)).downloadedText);
    if (const Dynamic& total = reply.RequiredData()["totalPlayerTickets"]; !total.IsNull()) {
        _tournament.RefreshPlayerTickets(total.AsInt());
    }
}

void ScoreService::SubmitKeptScores() {
    const std::string userId = _core.AuthControl().User().UserId();
    if (userId.empty()) return;
    // This run's count of tickets came from the server, with whatever it had already taken of these scores.
    for (Outbox::Letter& letter : Outbox::Letters(userId, OutboxKind)) {
        _core.JobRunner().Schedule(
            "submit_score", [this, score = KeptScore{userId, std::move(letter)}] { return Send(score, false); });
    }
}

} // namespace Orvak::Pelto
