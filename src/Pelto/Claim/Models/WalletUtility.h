#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::Claim::WalletUtility {

enum class Platform { None = 0, Ios = 1, Android = 2, All = 3 };

/// The kinds of cash-out.
namespace WalletType {
inline constexpr const char* Lnurl = "lnurl";
inline constexpr const char* LnAddress = "lnaddress";
inline constexpr const char* LnInvoice = "lninvoice";
} // namespace WalletType

constexpr bool IncludesAndroid(Platform platforms) {
    return platforms == Platform::Android || platforms == Platform::All;
}

/// A text that names neither "ios" nor "android" stands for Android.
Platform ExtractPlatforms(std::string_view text);
/// The parts between the commas, in upper case and untrimmed.
std::vector<std::string> ExtractLocations(std::string_view text);

/// This platform's entry of the texts under `key`, or the empty text. Throws if any entry is no text.
std::string PlatformString(const DataObject& data, std::string_view key);
/// Whether an installed app opens the link; false for an empty one.
bool CanOpenUrlSchemePath(const std::string& path);

} // namespace Orvak::Pelto::Claim::WalletUtility
