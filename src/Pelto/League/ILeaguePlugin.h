#pragma once

#include "Base/Color.h"
#include "Engine/Graphics/Sprite.h"
#include "Pelto/League/Models/LeagueAttemptActions.h"

#include <map>

namespace Orvak::Pelto::League {

/// How a game presents its leagues.
class ILeaguePlugin {
public:
    struct DisplayMetadata {
        std::string Name;
        Color LeagueColor;
    };

    /// The SDK tints `Solid` and `Outline` with the league's colour, so draw those two in white.
    enum class LeagueIconType { Illustration, IllustrationFlipped, Solid, Outline };

    virtual ~ILeaguePlugin() = default;

    /// The game invites the player to play that attempt.
    virtual void RequestStartFirstAttempt(bool justJoinedLeagues, const AttemptAvailableData& attempt) = 0;
    virtual DisplayMetadata DisplayMetadataForId(const std::string& displayId) = 0;
    virtual Engine::Sprite SpriteAssetForId(const std::string& displayId, LeagueIconType type) = 0;
};

using LeagueIconType = ILeaguePlugin::LeagueIconType;

/// Stands in until the game sets its own. Every league looks the same, and no attempt can be played.
class NullLeaguePlugin final : public ILeaguePlugin {
public:
    static std::string IconFilenameForType(LeagueIconType type);

    void RequestStartFirstAttempt(bool justJoinedLeagues, const AttemptAvailableData& attempt) override;
    DisplayMetadata DisplayMetadataForId(const std::string& displayId) override;
    Engine::Sprite SpriteAssetForId(const std::string& displayId, LeagueIconType type) override;

private:
    std::map<std::pair<std::string, LeagueIconType>, Engine::Sprite> _imageCache;
};

} // namespace Orvak::Pelto::League
