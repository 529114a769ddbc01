/*
 * Turns calls about the user into backend requests and their replies into plain structs. Methods
 * that need an answer await Backend::Call and parse or log it, while the plain updates pass on the
 * task of Backend::Send. The profile methods are given a bearer token by their caller; the others
 * name none in the request.
 */
#include "Pelto/Account/AccountService.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/PlayerLocationService.h"

namespace Orvak::Pelto::Account {
namespace {

// A reply must carry data, but each field in it may be missing and then takes its default. A
// caller therefore sees an absent `initialised` as false, and an absent text as an empty one.
AccountService::OrvakIdData ReadProfile(const BackendReply& reply) {
    const DataObject data(reply.RequiredData());
    AccountService::OrvakIdData profile;
    profile.orvakId = data.OptionalString("orvakId").value_or("");
    profile.initialised = data.OptionalBool("initialised").value_or(false);
    profile.deviceLanguage = data.OptionalString("deviceLanguage").value_or("");
    profile.installationId = data.OptionalString("installationId").value_or("");
    // Falls back to the default already in the struct, so that a missing offset is not mistaken
    // for 0, which is UTC.
    profile.timeZoneOffset = data.OptionalInt("timeZoneOffset").value_or(profile.timeZoneOffset);
    return profile;
}

} // namespace

Task<AccountService::OrvakIdData> AccountService::CheckProfile(std::string bearerToken) {
    // The token is a parameter by value, so the coroutine keeps its own copy while it waits. A
    // reference could dangle by then.
    co_return ReadProfile(
        co_await Backend::Call(_core, {.method = "GET", .uri = "/api/v0/user/profile", .bearerToken = bearerToken}));
}

// The reply has the same form as that of CheckProfile, so the caller gets the profile without
// asking again.
Task<AccountService::OrvakIdData> AccountService::InitialiseProfile(std::string bearerToken) {
    const DynamicMap body{{"hasWallet", UtilityPlugin::HasLightningWallet()}};
    co_return ReadProfile(co_await Backend::Call(
        _core, {.uri = "/api/v0/user/profile/initialise", .body = body, .bearerToken = bearerToken}));
}

Task<> AccountService::UpdateProfile(
    std::string bearerToken, std::string deviceLanguage, std::string installationId, int timeZoneOffset) {
    const DynamicMap body{
        {"deviceLanguage", deviceLanguage}, {"installationId", installationId}, {"timeZoneOffset", timeZoneOffset}};
    // Not a coroutine: the task of Send is handed back as it is. An exception while the body is
    // built reaches the caller at the call, not at the await.
    return Backend::Send(_core, {.uri = "/api/v0/user/profile/update", .body = body, .bearerToken = bearerToken});
}

// The location is read only while the body is built, before the task is returned. As a coroutine
// this could read the reference after the caller's object is gone.
Task<> AccountService::UpdateLocation(const PlayerLocationService::IpApiResult& location) {
    const DynamicMap body{
        {"continent", location.continent},
        {"continentCode", location.continentCode},
        {"country", location.country},
        {"countryCode", location.countryCode},
        {"region", location.region},
        {"regionName", location.regionName},
    };
    return Backend::Send(_core, {.uri = "/api/v0/user/location/update", .body = body, .silent = true});
}

Task<> AccountService::UpdateUsedWallet(std::string walletId, std::string walletType, std::string lightningAddress) {
    const DynamicMap body{{"walletId", walletId}, {"walletType", walletType}, {"lightningAddress", lightningAddress}};
    return Backend::Send(_core, {.uri = "/api/v0/user/wallet/update", .body = body, .silent = true});
}

Task<AccountService::ExistingGameData> AccountService::CheckForExistingGameData() {
    const std::string path = "/api/v0/has-existing-pelto-account?gameId=" + _core.PeltoConfig().gameId;
    const BackendReply reply = co_await Backend::Call(_core, {.method = "GET", .uri = path});
    // A missing flag counts as no existing data, but a reply without any data fails the task.
    co_return ExistingGameData{DataObject(reply.RequiredData()).OptionalBool("hasExistingData").value_or(false)};
}

// The account to merge from is named by its id and token in the body, not by the request's own
// bearer token.
Task<> AccountService::MergePlayerAccounts(
    std::string previousUserId, std::string previousBearerToken, bool overwriteExistingData) {
    const DynamicMap body = Backend::PlatformBody(_core, {
                                                             {"previousUserId", previousUserId},
                                                             {"previousBearerToken", previousBearerToken},
                                                             {"overwriteExistingData", overwriteExistingData},
                                                         });
    const BackendReply reply =
        co_await Backend::Call(_core, {.method = "PUT", .uri = "/api/v0/merge-pelto-accounts", .body = body});
    // The reply serves only the log. A caller learns of success by the task finishing without an
    // exception.
    OLog::Info("Result from MergePlayerAccounts: " + reply.data.ToString());
}

} // namespace Orvak::Pelto::Account
