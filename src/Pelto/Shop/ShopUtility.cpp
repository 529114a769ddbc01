#include "Pelto/Shop/ShopUtility.h"

#include "Base/Json.h"
#include "Pelto/Service/Backend.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

namespace {

std::string TextMember(const std::string& json, std::string_view key) {
    return Json::Parse(json).At(key).AsString();
}

} // namespace

Task<RequestDispatcher::RequestResult> ShopUtility::DeliverPlayProduct(
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
    PeltoCore& core, std::string productId, std::string receipt) {
    const DynamicMap purchase{
        {"productId", productId},
        {"packageName", Platform::Current().device.AppIdentifier()},
        {"purchaseToken", TextMember(TextMember(TextMember(receipt, "Payload"), "json"), "purchaseToken")},
    };
    co_return co_await Backend::Send(
        core, {.uri = "/api/v0/shop/deliver-play-product", .body = Backend::PlatformBody(core, purchase)});
}

Task<RequestDispatcher::RequestResult> ShopUtility::DeliverAppleProduct(
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
    PeltoCore& core, std::string productId, std::string receipt) {
    const DynamicMap purchase{
        {"productId", productId},
        {"transactionId", TextMember(receipt, "TransactionId")},
        {"receipt", TextMember(receipt, "Payload")},
    };
    co_return co_await Backend::Send(
        core, {.uri = "/api/v0/shop/deliver-apple-product", .body = Backend::PlatformBody(core, purchase)});
}

} // namespace Orvak::Pelto
