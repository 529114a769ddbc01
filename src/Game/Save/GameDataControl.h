#pragma once

#include "Base/Event.h"
#include "Base/Time.h"
#include "Game/Skills/SkillsControl.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvak {
class Dynamic;
}

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::Account {
class CloudAccount;
class PurchasedProductsData;
} // namespace Orvak::Pelto::Account

namespace Orvak::Tessarin {
struct GameConfiguration;
}

namespace Orvak::Velmora {

struct GameData;

/// The best result of one level.
struct GameLevel {
    int Score = 0;
    int Stars = 0;

    bool operator==(const GameLevel&) const = default;
};

struct EndGameRewards {
    int coins = 0;
    int tickets = 0;
};

/// The game's save. Every write changes the local model and is sent to the cloud at once, without waiting for it;
/// every snapshot from the cloud replaces the model. Usable once the SDK's start-up has finished.
class GameDataControl final {
public:
    static constexpr int RelaxLevelNumber = 0;

    GameDataControl();
    ~GameDataControl();
    static GameDataControl& Instance();

    /// Raised with the skill's type after its tier was set.
    Event<std::string> OnSkillsUpdated;
    /// Raised after the coins were set and after each snapshot of the save, which may have changed them.
    Event<> OnCoinsChanged;

    [[nodiscard]] int NumCoins() const;
    /// A negative amount is stored as 0.
    void SetNumCoins(int coins);
    /// Gems belong to the account's bank, and change only through its transactions.
    [[nodiscard]] int NumGems() const;

    [[nodiscard]] int NumLives() const;
    [[nodiscard]] bool HasSetNumLives() const;
    void SetNumLives(int lives);
    /// On the player's wall clock, not in UTC.
    [[nodiscard]] std::optional<DateTime> NextLifeTime() const;
    void SetNextLifeTime(std::optional<DateTime> localTime);

    /// The highest level that is open; 0 in a new save, which stands for level 1.
    [[nodiscard]] int NextLevel() const;
    void SetNextLevel(int level);
    [[nodiscard]] bool UnlockedNextLevel() const;
    void SetUnlockedNextLevel(bool unlocked);
    [[nodiscard]] int TotalRoundsPlayed() const;
    void SetTotalRoundsPlayed(int rounds);

    /// Zeros for a level without a record.
    [[nodiscard]] GameLevel LevelScore(int level) const;
    [[nodiscard]] bool IsNewLevel(int level) const;
    void SetLevelScore(int level, int score, int stars);

    [[nodiscard]] bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    [[nodiscard]] bool SoundEnabled() const;
    void SetSoundEnabled(bool enabled);
    [[nodiscard]] bool GameTutorialSeen() const;
    void SetGameTutorialSeen(bool seen);

    [[nodiscard]] int SkillTier(std::string_view type) const;
    void SetSkillTier(std::string_view type, int tier);

    /// The value of a skill at the player's tier, as an `int` or a `double`.
    template <class T>
    [[nodiscard]] T CurrentSkillMultiplier(std::string_view type) const {
        return SkillsControl::MultiplierForTier<T>(RequireSkill(type), SkillTier(type));
    }

    [[nodiscard]] int BoosterCount(std::string_view type) const;
    void SetBoosterCount(std::string_view type, int count);

    /// On the player's wall clock, in ticks of 100 nanoseconds since the first moment of year 1.
    [[nodiscard]] std::optional<std::int64_t> StartingOfferDeadline() const;
    void SetStartingOfferDeadline(std::optional<std::int64_t> ticks);
    [[nodiscard]] bool StartingOfferPurchased() const;
    [[nodiscard]] const Pelto::Account::PurchasedProductsData& PurchasedProducts() const;

    [[nodiscard]] bool BlockInterstitialAds() const;
    [[nodiscard]] bool CanSpawnCrab() const;
    [[nodiscard]] bool CanSpawnFirefly() const;

    /// Not saved, and cleared by every snapshot.
    [[nodiscard]] bool GamePaused() const;
    void SetGamePaused(bool paused);

    // What the screens tell each other about the level being played. None of it is saved.
    [[nodiscard]] int LastSelectedLevel() const { return _lastSelectedLevel; }
    void SetLastSelectedLevel(int level) { _lastSelectedLevel = level; }
    [[nodiscard]] bool LastSelectedRelaxMode() const { return _lastSelectedLevel == RelaxLevelNumber; }
    [[nodiscard]] std::vector<Tessarin::ColorBubbleType> AvailableColors() const { return _availableColors; }
    void SetAvailableColors(std::vector<Tessarin::ColorBubbleType> colors) { _availableColors = std::move(colors); }

    /// `levelWasNew` means that the level had no record before this round. Draws two random numbers in every case.
    [[nodiscard]] EndGameRewards CalculateEndGameRewards(
        const Tessarin::GameConfiguration& gameConfig, bool wonGame, bool levelWasNew, int levelNumber) const;
    /// The tickets for a first win rise by `ticketsToIncrease` every `levelTreshold` levels; never if that is 0.
    [[nodiscard]] static int CalculateLevelWinningTickets(
        int startingLevelsTickets, int ticketsToIncrease, int levelTreshold, int levelNumber);

private:
    static const SkillConfig& RequireSkill(std::string_view type);
    void OnCloudSaveChanged(const std::optional<Pelto::DataObject>& snapshot);
    void Write(std::string_view path, Dynamic value);

    Pelto::Account::CloudAccount& _account;
    std::unique_ptr<GameData> _data;
    int _lastSelectedLevel = RelaxLevelNumber;
    std::vector<Tessarin::ColorBubbleType> _availableColors;
    Connection _saveChanged;
};

} // namespace Orvak::Velmora
