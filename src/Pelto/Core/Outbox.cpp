/*
 * Stores the letters as one JSON list for each pair of player and kind, with no copy in memory: an
 * operation reads the list from the preferences, and a change writes it back whole. The id that
 * Keep returns is what Remove later needs to find the letter again.
 */
#include "Pelto/Core/Outbox.h"

#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Engine/Resources/Preferences.h"

#include <algorithm>

namespace Orvak::Pelto {
namespace {

std::string KeyOf(const std::string& userId, std::string_view kind) {
    return fmt::format("outbox/{}/{}", userId, kind);
}

DynamicList Read(const std::string& key) {
    const auto kept = Json::TryParse(Engine::Preferences::Current().GetString(key));
    // Text that does not parse, or is no list, counts as an empty list, and the next Keep then
    // replaces it.
    return kept && kept->IsList() ? kept->AsList() : DynamicList{};
}

/// The preferences write themselves a moment later; a letter must be on disk now.
void Write(const std::string& key, const DynamicList& letters) {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    if (letters.empty()) {
        preferences.DeleteKey(key);
    } else {
        preferences.SetString(key, Json::Write(letters));
    }
    preferences.Save();
}

} // namespace

Outbox::Letter Outbox::Keep(const std::string& userId, std::string_view kind, Dynamic content) {
    if (userId.empty()) return {"", std::move(content)};
    const std::string key = KeyOf(userId, kind);
    // Braces evaluate from left to right, so the content is hashed before it is moved away.
    // Swapping the members of Letter would break this.
    Letter letter{Crypto::ToHex(Crypto::Sha256(Json::Write(content))), std::move(content)};
    DynamicList letters = Read(key);
    if (std::ranges::none_of(letters, [&](const Dynamic& kept) { return kept["id"].StringOr() == letter.id; })) {
        letters.push_back(DynamicMap{{"id", letter.id}, {"content", letter.content}});
        Write(key, letters);
    }
    return letter;
}

void Outbox::Remove(const std::string& userId, std::string_view kind, const std::string& id) {
    // Keep gives an empty id when nobody is signed in, so callers may pass its result on
    // unchecked.
    if (userId.empty() || id.empty()) return;
    const std::string key = KeyOf(userId, kind);
    DynamicList letters = Read(key);
    if (std::erase_if(letters, [&](const Dynamic& kept) { return kept["id"].StringOr() == id; }) > 0)
        Write(key, letters);
}

std::vector<Outbox::Letter> Outbox::Letters(const std::string& userId, std::string_view kind) {
    std::vector<Letter> letters;
    for (const Dynamic& kept : Read(KeyOf(userId, kind)))
        if (kept["id"].IsString() && kept["content"].IsMap())
            letters.push_back({kept["id"].AsString(), kept["content"]});
    return letters;
}

} // namespace Orvak::Pelto
