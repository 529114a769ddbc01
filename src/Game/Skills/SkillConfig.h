#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Orvak::Velmora {

/// The ids of the skills. They are also their keys in the save.
namespace SkillType {

inline constexpr std::string_view EnergyOrbLoading = "energyOrbLoading";
inline constexpr std::string_view ExtraBubbles = "extraBubbles";
inline constexpr std::string_view SaveMe = "saveMe";
inline constexpr std::string_view LivesLimit = "livesLimit";
inline constexpr std::string_view MoreCoins = "moreCoins";

/// The skills on offer, in the order they are shown.
inline constexpr std::array VisibleSkills{EnergyOrbLoading, SaveMe, LivesLimit, MoreCoins};

} // namespace SkillType

/// What one skill gives and costs at each tier. Tier 0 is the skill before any upgrade.
class SkillConfig final {
public:
    struct Tier {
        double value = 0;
        int cost = 0; ///< Coins.
    };

    /// An amount counts something, such as lives; a factor scales something, such as coin rewards.
    enum class Kind { Amount, Factor };

    SkillConfig(std::string_view type, Kind kind, std::vector<Tier> tiers);

    [[nodiscard]] std::string_view Type() const { return _type; }
    /// The number of upgrades, which is also the highest tier.
    [[nodiscard]] int NumTiers() const { return static_cast<int>(_tiers.size()) - 1; }

    /// The price of reaching `tier`. A tier out of bounds is logged and costs nothing.
    [[nodiscard]] int CostForTier(int tier) const;
    /// A tier out of bounds is logged and gives the amount 0 or the factor 1.
    [[nodiscard]] double ValueForTier(int tier) const;

private:
    [[nodiscard]] bool CheckTier(int tier) const;

    std::string_view _type;
    Kind _kind;
    std::vector<Tier> _tiers;
};

} // namespace Orvak::Velmora
