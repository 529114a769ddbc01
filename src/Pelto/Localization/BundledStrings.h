#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvak::Pelto {

/// The value of one `{{name}}` in a text.
struct Placeholder {
    std::string_view name;
    std::string_view value;
};

/// A packaged table of texts, "Strings/<project>/<language>/<component>": English with the device's language laid
/// over it. It is loaded by the first lookup and then kept.
class BundledStrings {
public:
    BundledStrings(std::string project, std::string component);

    /// The key itself if the table lacks it. Placeholders are filled in the order given:
    /// `ForKey("home_panel.greeting", {{"playerName", name}})`.
    std::string ForKey(std::string_view key, std::initializer_list<Placeholder> placeholders = {}) const;
    bool HasKey(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& Dictionary() const;
    Table LoadLanguage(std::string_view languageCode) const;

    std::string _project;
    std::string _component;
    mutable std::optional<Table> _dictionary;
};

} // namespace Orvak::Pelto
