#include "Pelto/Service/ScoreService.h"

#include "Base/Json.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/EncryptionUtility.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Tournament/CloudTournament.h"

namespace Orvak::Pelto {

namespace {

/// The player is busy with the level's results, so only a very slow request is worth showing.
constexpr int IndicatorDelaySeconds = 10;

} // namespace

Task<> ScoreService::SubmitScore(const IScoreData& scoreData) {
    return Submit(DynamicMap{{"tickets", scoreData.tickets}}.Merge(scoreData.Members()), scoreData.tickets);
}

Task<> ScoreService::Submit(DynamicMap record, int tickets) {
    const std::string token = co_await _core.AuthControl().FetchBearerToken();
    const std::string cipherText = EncryptionUtility::AesEncrypt(Json::Write(record), _core.PeltoConfig().Passphrase());
    _tournament.RefreshPlayerTickets(_tournament.PlayerTickets().Value() + tickets);

    const BackendCall call{
        .uri = "/api/v0/submit-score?buildType=play",
        .body = Backend::PlatformBody(_core, {{"data", DynamicList{cipherText}}}),
        .bearerToken = token,
        .showIndicatorDelay = IndicatorDelaySeconds,
    };
    const BackendReply reply = co_await Backend::Call(_core, call);
    if (const Dynamic& total = reply.RequiredData()["totalPlayerTickets"]; !total.IsNull()) {
        _tournament.RefreshPlayerTickets(total.AsInt());
    }
}

} // namespace Orvak::Pelto
