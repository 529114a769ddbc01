#pragma once

#include <cstdint>

/// The game's values of the remote configuration. Each has its default here, for when the key is absent or no integer.
namespace Orvak::Velmora::RemoteValues {

struct Value {
    const char* key;
    int fallback;

    [[nodiscard]] std::int64_t Get() const;
};

inline constexpr Value CrabUnlockLevel{"velmora_crab_unlock_level", 20};
inline constexpr Value FireflyUnlockLevel{"velmora_firefly_unlock_level", 10};
inline constexpr Value RelaxUnlockLevel{"velmora_relax_unlock_level", 21};

// Percentages.
inline constexpr Value CrabSpawnChance{"velmora_crab_spawn_chance", 7};
inline constexpr Value CrabColorBubbleChance{"velmora_crab_color_bubble_chance", 80};
inline constexpr Value FireflyPowerUpSpawnChance{"velmora_firefly_powerup_spawn_chance", 34};
inline constexpr Value FireflySuperAimSpawnChance{"velmora_firefly_superaim_spawn_chance", 50};

/// Draws a number against a percentage.
bool Roll(const Value& chance);

// Seconds.
inline constexpr Value InterstitialCooldown{"velmora_interstitial_cooldown", 300};
inline constexpr Value LifeInterval{"velmora_life_interval", 600};
inline constexpr Value MissedTicketsTimeout{"velmora_missed_tickets_timeout", 10};

} // namespace Orvak::Velmora::RemoteValues
