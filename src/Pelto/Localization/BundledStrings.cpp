/*
 * Looks up texts by key in a table built on first use from packaged resources. ForKey and HasKey
 * both go through Dictionary, which loads the device's language and then fills the gaps from
 * English. A language that is not enabled, or has no resource, gives an empty table, so its users
 * see English.
 */
#include "Pelto/Localization/BundledStrings.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/LanguageCodes.h"

#include <algorithm>
#include <array>

namespace Orvak::Pelto {

namespace {

// A language must be listed here as well as packaged, or LoadLanguage ignores its table.
constexpr std::array EnabledTranslations{LanguageCodes::English, LanguageCodes::Spanish, LanguageCodes::Polish,
    LanguageCodes::Portuguese, LanguageCodes::French, LanguageCodes::German, LanguageCodes::Italian,
    LanguageCodes::Filipino, LanguageCodes::Turkish};

} // namespace

BundledStrings::BundledStrings(std::string project, std::string component)
    : _project(std::move(project)), _component(std::move(component)) {}

std::string BundledStrings::ForKey(std::string_view key, std::initializer_list<Placeholder> placeholders) const {
    const auto entry = Dictionary().find(key);
    if (entry == Dictionary().end()) {
        Log::Warning("Missing text key: {}", key);
        return std::string(key);
    }
    std::string text = entry->second;
    // Replacements run one after another on the same text, so a value that itself contains
    // "{{name}}" is filled in by a later placeholder of that name.
    for (const auto& [name, value] : placeholders) text = Text::Replace(text, "{{" + std::string(name) + "}}", value);
    return text;
}

bool BundledStrings::HasKey(std::string_view key) const {
    return Dictionary().contains(key);
}

// The device language is read once, so a later change has no effect on this object. Even an empty
// result is kept and not loaded again.
const BundledStrings::Table& BundledStrings::Dictionary() const {
    if (!_dictionary) {
        const std::string language = UtilityPlugin::DeviceLanguageCode();
        _dictionary = LoadLanguage(language);
        // Merging adds only the keys that the translation lacks.
        if (language != LanguageCodes::English) _dictionary->merge(LoadLanguage(LanguageCodes::English));
    }
    return *_dictionary;
}

// For project "Pelto", component "main" and code "es" the path is "Strings/Pelto/es/main". The
// table is local to the try block, so an error halfway through drops the entries already read.
BundledStrings::Table BundledStrings::LoadLanguage(std::string_view languageCode) const {
    if (std::ranges::find(EnabledTranslations, languageCode) == EnabledTranslations.end()) return {};
    const std::string path = fmt::format("Strings/{}/{}/{}", _project, languageCode, _component);
    if (!Engine::Resources::Exists(path)) return {};
    try {
        const Dynamic parsed = Engine::Resources::LoadTable(path).value_or(Dynamic());
        Table table;
        for (const auto& [key, text] : parsed.AsMap()) table.emplace(key, text.AsString());
        return table;
    } catch (const DynamicError&) {
        Log::Error("Could not load dictionary {}", path);
        return {};
    }
}

} // namespace Orvak::Pelto
