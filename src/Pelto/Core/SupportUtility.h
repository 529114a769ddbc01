#pragma once

#include <string>
#include <string_view>

namespace Orvak::Pelto {

struct PeltoConfig;

namespace Auth {
struct UserData;
}

/// The maker's support and community links, whose targets are in the packaged resource "SupportLinks".
/// Each one is logged for analytics before it opens.
namespace SupportUtility {

inline constexpr const char* PeltoVersion = "1.9.13";

void CopyVersionNumber();
void CopyPeltoVersion();
void CopyUserId(const Auth::UserData& userData);

/// Where anyone can get the maker's games.
std::string DownloadUrl();
std::string PrivacyPolicyUrl();
void OpenPrivacyPolicy();
/// The group for the device's language.
void OpenTelegram();
/// The address has no scheme. This and Twitter open in their app where it is installed.
void OpenDiscord(std::string_view discordSupportUrl);
void OpenTwitter();
void OpenFacebook();
void SendHelpEmail(const PeltoConfig& config, std::string_view playerData);

} // namespace SupportUtility
} // namespace Orvak::Pelto
