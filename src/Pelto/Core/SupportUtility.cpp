/*
 * Copies support details to the clipboard and opens the maker's links. Targets are looked up by
 * key in one JSON resource, save for the Discord address, which the caller passes in. Each opening
 * goes through Open, which logs the tap first and then hands the finished URL to UtilityPlugin.
 */
#include "Pelto/Core/SupportUtility.h"

#include "Base/Json.h"
#include "Base/Url.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Auth/UserWrapper.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

#include <fmt/format.h>

namespace Orvak::Pelto::SupportUtility {
namespace {

namespace LinkName = AnalyticsManager::ExternalLinkName;

// Nothing is cached: each call loads and parses the resource again. If it is absent an empty
// object is parsed, so lookups fall back to their defaults.
Dynamic Links() {
    return Json::Parse(Engine::Resources::Load("SupportLinks").value_or("{}"));
}

std::string Link(std::string_view key) {
    return Links()[key].StringOr();
}

void Open(std::string_view linkName, const std::string& url) {
    AnalyticsManager::LogTapExternalLink(linkName);
    UtilityPlugin::OpenUrl(url);
}

void Copy(const std::string& text) {
    Engine::Application::Current().Window().SetClipboard(text);
}

std::string AppVersion() {
    return Platform::Current().device.AppVersion();
}

} // namespace

void CopyVersionNumber() {
    Copy(AppVersion());
}

void CopyPeltoVersion() {
    Copy(PeltoVersion);
}

// Signed out, an empty text is copied, so no id of an earlier user is given away.
void CopyUserId(const Auth::UserData& userData) {
    Copy(userData.IsSignedIn ? userData.UserId : "");
}

std::string DownloadUrl() {
    return Link("download");
}

std::string PrivacyPolicyUrl() {
    return Link("privacyPolicy");
}

void OpenPrivacyPolicy() {
    Open(LinkName::PrivacyPolicy, PrivacyPolicyUrl());
}

void OpenTelegram() {
    // Kept in a local so that the language and its fallback come from one parse.
    const Dynamic groups = Links()["telegram"];
    // With groups for "de" and "default", a phone set to "fr" gets the "default" one.
    Open(LinkName::Telegram, groups[UtilityPlugin::DeviceLanguageCode()].StringOr(groups["default"].StringOr()));
}

void OpenDiscord(std::string_view discordSupportUrl) {
    const char* scheme = UtilityPlugin::CanOpenUrl("discord://") ? "discord://" : "https://";
    Open(LinkName::Discord, scheme + std::string(discordSupportUrl));
}

void OpenTwitter() {
    const bool hasApp = UtilityPlugin::CanOpenUrl("twitter://");
    Open(LinkName::Twitter, hasApp ? "twitter://user?screen_name=" + Link("twitterAccount") : Link("twitterProfile"));
}

void OpenFacebook() {
    Open(LinkName::Facebook, Link("facebook"));
}

void SendHelpEmail(const PeltoConfig& config, std::string_view playerData) {
    const std::string subject = Tr("support.email_subject", {{"gameName", config.gameName}}) + " [Android]";
    const std::string body = fmt::format(
        "{} [{}], {}.", Tr("support.email_body", {{"gameName", config.gameName}}), AppVersion(), playerData);
    // Subject and body are escaped because they are query values: a bare & in the game name would
    // end the subject early.
    Open(LinkName::SupportEmail,
        fmt::format("mailto:{}?subject={}&body={}", Link("supportEmail"), Url::Escape(subject), Url::Escape(body)));
}

} // namespace Orvak::Pelto::SupportUtility
