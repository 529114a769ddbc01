#include "Pelto/Service/CloudMessagingUtility.h"

#include "Base/Text.h"
#include "Base/Url.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/UtilityPlugin.h"

#include <algorithm>

namespace Orvak::Pelto {
namespace {

bool IsAlphanumeric(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// A channel or a screen name, which becomes one step of a path.
bool IsName(std::string_view name) {
    return !name.empty() && Text::IsValidUtf8(name);
}

void OpenTwitch(const std::string& channel) {
    const bool hasTwitchApp = UtilityPlugin::CanOpenUrl("twitch://");
    OLog::Info(fmt::format("Cloud data contains twitch, hasTwitchApp: {} with channel: {}", hasTwitchApp, channel));
    if (!IsName(channel)) return;
    const std::string step = Url::Escape(channel);
    UtilityPlugin::OpenUrl(hasTwitchApp ? "twitch://stream/" + step : "https://www.twitch.tv/" + step);
}

void OpenTwitter(const std::string& user) {
    const bool hasTwitterApp = UtilityPlugin::CanOpenUrl("twitter://");
    OLog::Info(fmt::format("Cloud data contains twitter, hasTwitterApp: {} with user: {}", hasTwitterApp, user));
    if (!IsName(user)) return;
    const std::string name = Url::Escape(user);
    UtilityPlugin::OpenUrl(hasTwitterApp ? "twitter://user?screen_name=" + name : "https://twitter.com/" + name);
}

/// Only a web page: a message must not be able to hand other apps whatever link it likes.
void OpenWebsite(const std::string& address) {
    OLog::Info("Cloud data contains website url: " + address);
    const auto url = Text::IsValidUtf8(address) ? Url::Parse(address) : std::nullopt;
    if (!url || (url->scheme != "https" && url->scheme != "http") || url->host.empty()) {
        OLog::Warning("The website of a push message is not a web address, so it is not opened.");
        return;
    }
    UtilityPlugin::OpenUrl(address);
}

/// The link lets whoever holds it withdraw the prize, so it is never written to the log.
void OpenLightning(const CloudMessagingUtility::MessageData& data) {
    if (!UtilityPlugin::HasLightningWallet()) return;
    const std::string lnurl = CloudMessagingUtility::JoinLightningPieces(data);
    OLog::Info(fmt::format("Cloud data contains lightning with LNURL of {} characters", lnurl.size()));
    if (!lnurl.empty()) UtilityPlugin::OpenUrl("lightning:" + lnurl);
}

} // namespace

std::string CloudMessagingUtility::JoinLightningPieces(const MessageData& data) {
    std::string joined;
    for (int i = 0; i < MaxLightningPieces; ++i) {
        const auto piece = data.find(fmt::format("lightning{}", i));
        if (piece == data.end()) break;
        joined += piece->second;
    }
    // Such a link is written in the letters and digits of bech32.
    return IsAlphanumeric(joined) ? joined : "";
}

void CloudMessagingUtility::HandleNotificationMessage(const MessageData& data) {
    for (const auto& [key, value] : data) {
        if (key == "twitch") {
            OpenTwitch(value);
        } else if (key == "twitter") {
            OpenTwitter(value);
        } else if (key == "website") {
            OpenWebsite(value);
        } else if (key == "lightning0") {
            OpenLightning(data);
        }
    }
}

} // namespace Orvak::Pelto
