#pragma once

#include "Base/Color.h"
#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto {

/// What an absent end date reads as. In seconds it is the year 2000; in milliseconds it lies in the past just the same.
inline constexpr std::int64_t LegacyPastDate = 946'684'800;

/// The promotion of another of the maker's games at start-up. Its texts are in the device's language.
struct GamePromotionConfig {
    static constexpr std::int64_t DefaultMinimumHoursSinceInstall = 24;

    explicit GamePromotionConfig(const DataObject& data = {});

    /// The promoted game's picture below "Images/Interstitials/"; empty for an unknown game.
    std::string PromotionSpriteName() const;

    bool enablePromotion;
    std::string promotionId;
    std::string gameId;
    std::int64_t endDateUtc; ///< Unix milliseconds.
    bool showIfInstalled;
    std::int64_t minimumHoursSinceInstall;
    std::string downloadUrl;
    std::string headerNew;
    std::string headerInstalled;
    std::string titleNew;
    std::string titleInstalled;
    std::string subtitleNew;
    std::string subtitleInstalled;
};

/// The banner on the home screen.
struct BannerPromotionConfig {
    struct Placement {
        enum class PositionType { TopRight, MiddleRight, BottomRight };

        Placement(std::string id, const DataObject& data);

        static PositionType ExtractPosition(std::string_view text);
        bool IsValid() const;

        std::string placementId; ///< Also names the media placement that holds the picture.
        std::string placementUrl;
        std::int64_t bannerWidth;
        std::int64_t bannerHeight;
        bool hasBannerButton = false;
        std::string bannerButtonTitle;
        Color bannerButtonColor;
        PositionType bannerButtonPosition = PositionType::MiddleRight;
        bool hasBannerButtonIcon = false;
    };

    explicit BannerPromotionConfig(const DataObject& data = {});

    bool enablePromotion;
    std::int64_t endDateUtc; ///< Unix milliseconds.
    std::vector<Placement> placements;
};

struct GameSurveyConfig {
    explicit GameSurveyConfig(const DataObject& data = {});

    std::string surveyId;
    bool enableSurvey;
    std::int64_t endDateUtc; ///< Unix milliseconds.
    std::string interestedSurveyUrl;
    std::string notInterestedSurveyUrl;
};

/// The game's switches and settings from the boot-up reply. Until it is loaded, everything has its default.
class GameBootupConfig final {
public:
    static constexpr int DefaultVerifyOnDiscordTickets = 1000;
    static constexpr int DefaultDailyVipCubesReward = 5;

    /// Takes the reply's data. A value of the wrong kind throws, and leaves what was read before it in effect.
    void Load(const Dynamic& bootupData);

    /// The whole record, for the game's own keys.
    const DataObject& Data() const { return _data; }

    // The chat addresses have no scheme.
    const std::string& DiscordGameUrl() const { return _discordGameUrl; }
    const std::string& DiscordSupportUrl() const { return _discordSupportUrl; }
    const std::string& DiscordVerifyUrl() const { return _discordVerifyUrl; }
    bool CanVerifyOnDiscord() const { return _canVerifyOnDiscord; }
    int TicketsForVerifyOnDiscord() const { return _ticketsForVerifyOnDiscord; }

    bool HasJackpots() const { return _hasJackpots; }
    bool HasBoosts() const { return _hasBoosts; }
    bool HasLeagues() const { return _hasLeagues; }
    bool HasNostr() const { return _hasNostr; }
    bool HasAvatars() const { return _hasAvatars; }
    bool HasBetting() const { return _hasBetting; }
    bool HasAppCheck() const { return _hasAppCheck; }
    int DailyVipCubesReward() const { return _dailyVipCubesReward; }

    const GamePromotionConfig& GamePromotion() const { return _gamePromotion; }
    const BannerPromotionConfig& BannerPromotion() const { return _bannerPromotion; }
    const GameSurveyConfig& SurveyConfig() const { return _surveyConfig; }

private:
    DataObject _data;
    bool _allowUnverifiedMode = false;
    std::int64_t _legacyAnonCeaseTimestamp = LegacyPastDate;
    bool _allowAnonymousGoogle = false;
    std::string _discordGameUrl;
    std::string _discordSupportUrl;
    std::string _discordVerifyUrl;
    bool _canVerifyOnDiscord = false;
    int _ticketsForVerifyOnDiscord = DefaultVerifyOnDiscordTickets;
    bool _hasJackpots = false;
    bool _hasBoosts = false;
    bool _hasLeagues = false;
    bool _hasNostr = false;
    bool _hasAvatars = false;
    bool _hasBetting = false;
    bool _hasAppCheck = false;
    int _dailyVipCubesReward = DefaultDailyVipCubesReward;
    GamePromotionConfig _gamePromotion;
    BannerPromotionConfig _bannerPromotion;
    GameSurveyConfig _surveyConfig;
};

} // namespace Orvak::Pelto
