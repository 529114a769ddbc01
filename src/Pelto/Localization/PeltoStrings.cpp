/*
 * Gives access to the SDK's shared string table and composes the legal texts that need more than a
 * plain lookup.
 */
#include "Pelto/Localization/PeltoStrings.h"

#include "Base/Runtime.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Core/UtilityPlugin.h"

namespace Orvak::Pelto {

namespace {

// Gives the table a type of its own, by which the runtime's singleton is found.
struct MainTable {
    BundledStrings strings{"Pelto", "main"};
};

} // namespace

const BundledStrings& PeltoStrings::Main() {
    return Runtime::Current().Singleton<MainTable>().strings;
}

// The link's words are translated and coloured first, then set into the translated sentence, so a
// translator can place the link freely.
std::string PeltoStrings::PrivacyText(std::string_view gameName) {
    const std::string link =
        fmt::format("<color={}>{}</color>", PeltoSwatch::BrandPink.ToHtml(), Tr("legal.privacy_policy"));
    return Tr("legal.privacy_text", {{"gameName", gameName}, {"privacyPolicyLink", link}});
}

std::string PeltoStrings::PrizeLegalText() {
    // Any platform other than Android gets the Apple name.
    return Tr("legal.prize_draw", {{"platform", UtilityPlugin::IsAndroid() ? "Google" : "Apple"}});
}

std::string Tr(std::string_view key, std::initializer_list<Placeholder> placeholders) {
    return PeltoStrings::Main().ForKey(key, placeholders);
}

} // namespace Orvak::Pelto
