#pragma once

#include "Game/Save/GameDataControl.h"
#include "Pelto/Core/DataObject.h"

#include <map>

namespace Orvak::Velmora {

/// One snapshot of the save. Coins, lives and boosters are read from its record each time; the rest is read once.
struct GameData {
    struct Keys {
        static constexpr const char* MusicEnabled = "musicEnabled";
        static constexpr const char* SoundEnabled = "soundEnabled";
        static constexpr const char* GameTutorialSeen = "gameTutorialSeen";
        static constexpr const char* NextLevel = "nextLevel";
        static constexpr const char* TotalRoundsPlayed = "totalRoundsPlayed";
        static constexpr const char* UnlockedNextLevel = "unlockedNextLevel";
        static constexpr const char* NextLifeTime = "nextLifeTime";
        static constexpr const char* NumCoins = "softCurrency";
        static constexpr const char* NumLives = "lives";
        static constexpr const char* Skills = "skills";
        static constexpr const char* Boosters = "boosters";
        static constexpr const char* Levels = "levels";
        static constexpr const char* StartingOfferDeadline = "startingOfferDeadline";

        // Within a level's record.
        static constexpr const char* Score = "score";
        static constexpr const char* Stars = "stars";
    };

    /// Throws if a value cannot be converted, or the key of a level is no number.
    explicit GameData(Pelto::DataObject snapshot = {});

    Pelto::DataObject Record;
    bool MusicEnabled;
    bool SoundEnabled;
    bool GameTutorialSeen;
    int NextLevel;
    int TotalRoundsPlayed;
    bool UnlockedNextLevel;
    std::optional<std::int64_t> NextLifeTime;
    std::optional<std::int64_t> StartingOfferDeadline;
    std::map<int, GameLevel> LevelsData;
    std::map<std::string, int, std::less<>> Skills;
    bool GamePaused = false;
};

} // namespace Orvak::Velmora
