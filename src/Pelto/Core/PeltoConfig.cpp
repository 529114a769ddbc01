/*
 * Builds the configuration by laying the overrides over the packaged table and copying the result,
 * name by name, into the string fields. The overrides live in a runtime singleton that only Load
 * reads, so a configuration that is already loaded does not change when Override is called. The
 * feature switches and pictures stay plain text until their accessors interpret them.
 */
#include "Pelto/Core/PeltoConfig.h"

#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Resources/Resources.h"

namespace Orvak::Pelto {

namespace {

struct Overrides {
    DynamicMap fields;
};

// Ties each name in the resource to its member. A new string field needs a row here, or Load
// leaves it empty without complaint.
constexpr std::pair<const char*, std::string PeltoConfig::*> Fields[] = {
    {"initialGameSceneName", &PeltoConfig::initialGameSceneName},
    {"mainGameSceneName", &PeltoConfig::mainGameSceneName},
    {"gameName", &PeltoConfig::gameName},
    {"buildNumber", &PeltoConfig::buildNumber},
    {"gameId", &PeltoConfig::gameId},
    {"playPlatformId", &PeltoConfig::playPlatformId},
    {"playPassphrase", &PeltoConfig::playPassphrase},
    {"productionDataStorageBucket", &PeltoConfig::productionDataStorageBucket},
    {"twitterOAuthScheme", &PeltoConfig::twitterOAuthScheme},
    {"twitterOAuthHost", &PeltoConfig::twitterOAuthHost},
    {"webDomain", &PeltoConfig::webDomain},
    {"gameSupportsLeagues", &PeltoConfig::gameSupportsLeagues},
    {"gameSupportsAvatars", &PeltoConfig::gameSupportsAvatars},
    {"gameSupportsBetting", &PeltoConfig::gameSupportsBetting},
    {"gameIcon", &PeltoConfig::gameIcon},
    {"gameTitleLogo", &PeltoConfig::gameTitleLogo},
    {"dailyDrawLogo", &PeltoConfig::dailyDrawLogo},
    {"blurredBackground", &PeltoConfig::blurredBackground},
    {"shareBackground", &PeltoConfig::shareBackground},
};

bool IsOn(const std::string& flag) {
    // Text that is no integer counts as off: "1" and "2" switch a feature on, while "0", "true"
    // and an empty text do not.
    return Text::ParseInt(flag).value_or(0) != 0;
}

} // namespace

PeltoConfig PeltoConfig::Load() {
    const auto asset = Engine::Resources::LoadTable("PeltoConfig");
    if (!asset) throw std::runtime_error("Could not load Resources/PeltoConfig.asset");
    DynamicMap values = asset->Entries();
    // Merged after the resource's own entries, so that the override wins where both have a name.
    values.Merge(Runtime::Current().Singleton<Overrides>().fields);

    PeltoConfig config;
    for (const auto& [name, field] : Fields) config.*field = values[name].ToString();
    // Checked after the merge, so an override may supply a value that the resource lacks. The
    // other fields may stay empty.
    if (config.gameId.empty() || config.playPlatformId.empty() || config.playPassphrase.empty()) {
        throw std::runtime_error("PeltoConfig not configured properly");
    }
    return config;
}

void PeltoConfig::Override(const DynamicMap& fields) {
    // Calls add up: a later one replaces the names that it repeats and keeps the rest.
    Runtime::Current().Singleton<Overrides>().fields.Merge(fields);
}

bool PeltoConfig::GameSupportsLeagues() const {
    return IsOn(gameSupportsLeagues);
}

bool PeltoConfig::GameSupportsAvatars() const {
    return IsOn(gameSupportsAvatars);
}

bool PeltoConfig::GameSupportsBetting() const {
    return IsOn(gameSupportsBetting);
}

Engine::Sprite PeltoConfig::GameIcon() const {
    return Engine::Sprite::Load(gameIcon);
}

Engine::Sprite PeltoConfig::GameTitleLogo() const {
    return Engine::Sprite::Load(gameTitleLogo);
}

Engine::Sprite PeltoConfig::DailyDrawLogo() const {
    return Engine::Sprite::Load(dailyDrawLogo);
}

Engine::Sprite PeltoConfig::BlurredBackground() const {
    return Engine::Sprite::Load(blurredBackground);
}

Engine::Sprite PeltoConfig::ShareBackground() const {
    return Engine::Sprite::Load(shareBackground);
}

} // namespace Orvak::Pelto
