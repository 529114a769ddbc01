/*
 * Turns each avatar action into one backend call and its reply into a typed record. The public
 * functions choose the record, method, path and body; Request adds the base address and token, and
 * RequestData sends the call and unwraps the reply. An empty result means that the server gave no
 * usable data, whether it refused or had nothing to send.
 */
#include "Pelto/Avatar/AvatarUtility.h"

#include "Base/Text.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"

namespace Orvak::Pelto::Avatar::AvatarUtility {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<Dynamic> RequestData(PeltoCore& core, BackendCall call) {
    const std::string text = (co_await Backend::Send(core, std::move(call))).downloadedText;
    // Caught before parsing, because such a text holds no reply to unwrap. Trimming makes " null "
    // count as well.
    if (Text::IsBlank(text) || Text::Trim(text) == "null") co_return Dynamic();
    const BackendReply reply = BackendReply::Parse(text);
    // A refusal becomes null data, so callers cannot tell it from an empty reply.
    co_return reply.IsOk() ? reply.data : Dynamic();
}

// The token and body are taken by value, so the coroutine owns them across its waits. The public
// functions are not coroutines: they copy the caller's token at the call, and their reference
// parameters need not outlive it. The method and path are plain pointers and must be string
// literals or live as long.
template <class Record>
Answer<Record> Request(
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
    std::string authToken, PeltoCore& core, const char* method, const char* path, Dynamic body = {}) {
    const Dynamic data = co_await RequestData(core, {
                                                        .method = method,
                                                        .uri = core.PeltoPrivateConfig().esportsBaseUrl + path,
                                                        .body = std::move(body),
                                                        .bearerToken = std::move(authToken),
                                                    });
    // Must precede AsMap, as null data has no fields to build a record from.
    if (data.IsNull()) co_return std::nullopt;
    co_return Record::FromJson(data.AsMap());
}

} // namespace

Answer<InitialInventoryMetadata> RequestInitInventory(const std::string& authToken, PeltoCore& core) {
    return Request<InitialInventoryMetadata>(authToken, core, "POST", "/inventory/init", DynamicMap{{"version", 1}});
}

Answer<AvatarOffersMetadata> RequestAvatarOffers(const std::string& authToken, PeltoCore& core) {
    return Request<AvatarOffersMetadata>(authToken, core, "GET", "/inventory/avatar-offers");
}

// Answers with the new daily offer alone, which the caller has to merge into the full offers it
// holds.
Answer<DailyAvatarOfferMetadata> RequestRefreshAvatarOffers(const std::string& authToken, PeltoCore& core) {
    return Request<DailyAvatarOfferMetadata>(authToken, core, "POST", "/inventory/refresh-daily-avatars-offer");
}

Answer<CurrentAvatarCategories> RequestCurrentAvatar(const std::string& authToken, PeltoCore& core) {
    return Request<CurrentAvatarCategories>(authToken, core, "GET", "/inventory/avatar");
}

Answer<CurrentAvatarCategories> SetCurrentAvatar(
    const std::string& authToken, PeltoCore& core, const CombinedMetadata& avatar) {
    // Guards the three dereferences below. As this is no coroutine, the exception leaves at the
    // call itself, before a task exists.
    if (!avatar.IsValid()) throw std::invalid_argument("An avatar needs a body, a screen and a palette.");
    return Request<CurrentAvatarCategories>(authToken, core, "POST", "/inventory/avatar",
        DynamicMap{
            {"bodyId", avatar.Body->id}, {"screenId", avatar.Screen->id}, {"colorPaletteId", avatar.ColorPalette->id}});
}

Answer<ClaimVipBonusCubesMetadata> ClaimVipBonusCubes(const std::string& authToken, PeltoCore& core) {
    return Request<ClaimVipBonusCubesMetadata>(authToken, core, "POST", "/inventory/claim-daily-vip-rewards");
}

// Sends the number of spins the player holds by the caller's account, not a number of spins to
// make. The cube counts in the requests below are balances in the same way, not prices.
Answer<SpinInventoryMetadata> RequestSpinAvatar(const std::string& authToken, PeltoCore& core, int spins) {
    return Request<SpinInventoryMetadata>(
        authToken, core, "POST", "/inventory/spin-avatar", DynamicMap{{"currentAvatarSpins", spins}});
}

Answer<SpinInventoryMetadata> RequestCubesSpinAvatar(const std::string& authToken, PeltoCore& core, int cubes) {
    return Request<SpinInventoryMetadata>(
        authToken, core, "POST", "/inventory/cubes-spin-avatar", DynamicMap{{"currentCubes", cubes}});
}

Answer<AvatarRulesOddsMetadata> RequestAvatarRulesOdds(const std::string& authToken, PeltoCore& core) {
    return Request<AvatarRulesOddsMetadata>(authToken, core, "GET", "/inventory/avatar-probabilities");
}

// The answer is the screen itself, ready to be put on; an empty one means there is nothing to put
// on.
Answer<PremiumScreenMetadata> RequestCubesBuyScreen(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& screenId) {
    return Request<PremiumScreenMetadata>(authToken, core, "POST", "/inventory/cubes-buy-screen",
        DynamicMap{{"currentCubes", cubes}, {"screenId", screenId}});
}

Answer<PremiumColorPaletteMetadata> RequestCubesBuyColorPalette(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& colorPaletteId) {
    return Request<PremiumColorPaletteMetadata>(authToken, core, "POST", "/inventory/cubes-buy-color-palette",
        DynamicMap{{"currentCubes", cubes}, {"colorPaletteId", colorPaletteId}});
}

// Unlike the two purchases above, this answers with the state of the daily offer and not with the
// item bought, so the caller must keep the bundle's parts itself.
Answer<DailyAvatarOfferMetadata> RequestCubesBuyDailyAvatar(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& bundleId) {
    return Request<DailyAvatarOfferMetadata>(authToken, core, "POST", "/inventory/cubes-buy-daily-avatar",
        DynamicMap{{"currentCubes", cubes}, {"bundleId", bundleId}});
}

} // namespace Orvak::Pelto::Avatar::AvatarUtility
