/*
 * Shared parsing of platforms, locations and per-platform texts for the wallet records, with the
 * check whether a link can be opened.
 */
#include "Pelto/Claim/Models/WalletUtility.h"

#include "Base/Text.h"
#include "Pelto/Core/RecordReaders.h"
#include "Pelto/Core/UtilityPlugin.h"

namespace Orvak::Pelto::Claim::WalletUtility {

// "ios" gives Ios, "ios,android" gives All, and everything without "ios" gives Android; None is
// never returned.
Platform ExtractPlatforms(std::string_view text) {
    if (!Text::Contains(text, "ios")) return Platform::Android;
    return Text::Contains(text, "android") ? Platform::All : Platform::Ios;
}

std::vector<std::string> ExtractLocations(std::string_view text) {
    return SplitCommaList(Text::ToUpper(text));
}

std::string PlatformString(const DataObject& data, std::string_view key) {
    const DataObject texts = data.ChildOrEmpty(key);
    std::string forAndroid;
    // Goes through all entries instead of fetching "android" directly, so that a malformed entry
    // for another platform is noticed too.
    for (const std::string& platform : texts.Keys()) {
        const std::string text = texts.OptionalString(platform).value_or("");
        if (platform == "android") forAndroid = text;
    }
    return forAndroid;
}

bool CanOpenUrlSchemePath(const std::string& path) {
    return !path.empty() && UtilityPlugin::CanOpenUrl(path);
}

} // namespace Orvak::Pelto::Claim::WalletUtility
