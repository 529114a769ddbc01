/*
 * Backs the typed accessors of UserPrefs with the engine's preferences, looked up anew on each
 * call.
 */
#include "Pelto/Core/UserPrefs.h"

#include "Engine/Resources/Preferences.h"

namespace Orvak::Pelto {

bool UserPrefs::GetBool(const std::string& key) {
    // Booleans are stored as integers. SetBool writes 1 or 0, but any nonzero number reads as
    // true.
    return GetInt(key) != 0;
}

void UserPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

int UserPrefs::GetInt(const std::string& key) {
    return Engine::Preferences::Current().GetInt(key);
}

void UserPrefs::SetInt(const std::string& key, int value) {
    Engine::Preferences::Current().SetInt(key, value);
}

std::string UserPrefs::GetString(const std::string& key) {
    return Engine::Preferences::Current().GetString(key);
}

void UserPrefs::SetString(const std::string& key, const std::string& value) {
    Engine::Preferences::Current().SetString(key, value);
}

} // namespace Orvak::Pelto
