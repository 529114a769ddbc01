/*
 * Sends the round requests and turns their replies into typed results. Request joins the base
 * address and the path, and RequestDeal repeats the start request after each cooldown, up to a
 * fixed number of times. A finish is built by FinishRoundBody apart from its sending, so that a
 * caller can store the body and send it later with SendFinishRound.
 */
#include "Pelto/Esports/EsportsUtility.h"

#include "Base/Json.h"
#include "Base/Text.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto::Esports::EsportsUtility {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<> WaitOutCooldown(PeltoCore& core, float seconds) {
    // A negative cooldown counts as zero. Fractions of a millisecond are dropped, so 1.2345
    // seconds become 1234 ms.
    const auto wait = std::chrono::floor<std::chrono::milliseconds>(Seconds(seconds > 0 ? seconds : 0));
    // The indicator lasts as long as this object, which lives in the coroutine across the delay.
    const ScopedWork work(
        core.WorksInProgress(), Tr("round.generating_new_round"), 0, true, TimeUtility::TimeNow() + wait);
    co_await Delay(wait);
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<Dynamic> Request(PeltoCore& core, BackendCall call) {
    call.uri.insert(0, core.PeltoPrivateConfig().esportsBaseUrl);
    const std::string text = (co_await Backend::Send(core, std::move(call))).downloadedText;
    // An empty text is not valid JSON, so it becomes null and is not parsed.
    co_return Text::IsBlank(text) ? Dynamic() : Json::Parse(text);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<Dynamic> RequestDeal(PeltoCore& core, Intent intent) {
    DynamicMap body = Backend::PlatformBody(core);
    if (intent) body.Set("intent", *intent);

    for (int sent = 0; sent < MaxStartRequests; ++sent) {
        const Dynamic reply = co_await Request(core, {.uri = "/user/start-round", .body = body});
        // Only the message and the cooldown are used here. The raw reply is passed on, so that
        // RequestStartRound can read it as the result type of its caller, such as a duel's.
        const auto [msg, data] = RoundService::StartRoundResult::Read(reply);
        if (msg == "Success") co_return reply;
        // A cooldown without data names no time to wait, so it fails like any other refusal.
        if (msg != "Cooldown" || !data) throw std::runtime_error("Could not start a new league round: " + msg);
        co_await WaitOutCooldown(core, data->cooldownSeconds);
    }
    throw std::runtime_error("Could not start a new round - number of attempts exceeded");
}

DynamicMap FinishRoundBody(const PeltoCore& core, const std::string& roundId, const std::vector<std::string>& moves,
    DynamicMap analyticsData) {
    return Backend::PlatformBody(core, {{"roundId", roundId}, {"moves", moves}, {"analyticsData", analyticsData}});
}

Task<std::optional<RoundService::FinishRoundResponse>> SendFinishRound(
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
    PeltoCore& core, Dynamic body, std::function<void()> answered) {
    // The full address is put together here, since this request does not go through Request.
    const std::string uri = core.PeltoPrivateConfig().esportsBaseUrl + "/user/finish-round";
    const BackendCall call{.uri = uri, .body = std::move(body), .showIndicatorDelay = 10};
    const auto result = co_await Backend::Deliver(core, call, std::move(answered));
    if (Text::IsBlank(result.downloadedText)) co_return std::nullopt;
    co_return RoundService::FinishRoundResponse::Read(Json::Parse(result.downloadedText));
}

Task<std::optional<RoundService::FinishRoundResponse>> RequestFinishRound(
    PeltoCore& core, std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData) {
    return SendFinishRound(core, FinishRoundBody(core, roundId, moves, std::move(analyticsData)));
}

} // namespace Orvak::Pelto::Esports::EsportsUtility
