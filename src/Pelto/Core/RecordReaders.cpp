/*
 * Turns loosely shaped record values, such as comma lists and texts by language, into plain
 * strings for the models that read them.
 */
#include "Pelto/Core/RecordReaders.h"

#include "Base/Text.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/LanguageCodes.h"

namespace Orvak::Pelto {

std::vector<std::string> SplitCommaList(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Text::Split(text, ',');
}

std::string TextInDeviceLanguage(const DataObject& texts) {
    DynamicMap byLanguage;
    // Reads all the languages, not just the one needed, so a faulty translation is reported on
    // whichever device meets it.
    for (const std::string& language : texts.Keys()) byLanguage.Set(language, texts.StringOrReport(language, "<null>"));
    return byLanguage[UtilityPlugin::DeviceLanguageCode()].StringOr(byLanguage[LanguageCodes::English].StringOr());
}

std::string LocalizedString(const DataObject& texts) {
    return Text::Replace(TextInDeviceLanguage(texts), "\\n", "\n");
}

} // namespace Orvak::Pelto
