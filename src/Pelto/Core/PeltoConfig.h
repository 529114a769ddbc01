#pragma once

#include <string>

namespace Orvak {
class DynamicMap;
namespace Engine {
class Sprite;
}
} // namespace Orvak

namespace Orvak::Pelto {

/// The build-time configuration of one game, from the packaged resource "PeltoConfig".
struct PeltoConfig {
    /// Throws if the resource is missing, or lacks the game id, the platform id or the passphrase.
    static PeltoConfig Load();
    /// Lays `fields` over the resource for the rest of the run. Call it before the SDK is first used.
    static void Override(const DynamicMap& fields);

    const std::string& GameId() const { return gameId; }
    const std::string& PlatformId() const { return playPlatformId; }
    const std::string& Passphrase() const { return playPassphrase; }
    const std::string& DataStorageBucket() const { return productionDataStorageBucket; }

    // A feature is on only if the boot-up configuration allows it too.
    bool GameSupportsLeagues() const;
    bool GameSupportsAvatars() const;
    bool GameSupportsBetting() const;

    Engine::Sprite GameIcon() const;
    Engine::Sprite GameTitleLogo() const;
    Engine::Sprite DailyDrawLogo() const;
    Engine::Sprite BlurredBackground() const;
    Engine::Sprite ShareBackground() const;

    std::string initialGameSceneName;
    std::string mainGameSceneName;
    std::string gameName;
    std::string buildNumber;
    std::string gameId;
    std::string playPlatformId;
    std::string playPassphrase; ///< Never log or show it.
    std::string productionDataStorageBucket;
    std::string twitterOAuthScheme;
    std::string twitterOAuthHost;
    std::string webDomain; ///< The maker's domain, by which referral links are recognised.

    // Integer texts: anything but 0 switches the feature on.
    std::string gameSupportsLeagues;
    std::string gameSupportsAvatars;
    std::string gameSupportsBetting;

    // Resource paths of the pictures.
    std::string gameIcon;
    std::string gameTitleLogo;
    std::string dailyDrawLogo;
    std::string blurredBackground;
    std::string shareBackground;
};

} // namespace Orvak::Pelto
