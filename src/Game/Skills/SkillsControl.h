#pragma once

#include "Base/Rounding.h"
#include "Game/Skills/SkillConfig.h"

#include <concepts>
#include <set>

namespace Orvak::Velmora {

/// The five skills, and which affordable upgrades the player has already been shown in this run.
class SkillsControl final {
public:
    SkillsControl();
    static SkillsControl& Instance();

    /// Null for an unknown skill.
    [[nodiscard]] const SkillConfig* GetConfig(std::string_view type) const;

    template <class T>
    [[nodiscard]] static T MultiplierForTier(const SkillConfig& config, int tier) {
        const double value = config.ValueForTier(tier);
        return static_cast<T>(std::integral<T> ? RoundHalfEven(value) : value);
    }

    /// How the value at `tier` compares with the one before any upgrade: as a difference, and as a ratio.
    [[nodiscard]] static int AdditionImprovement(const SkillConfig& config, int tier);
    [[nodiscard]] static double MultiplierImprovement(const SkillConfig& config, int tier);

    /// Whether the player can afford an upgrade that has not been marked as shown.
    [[nodiscard]] bool NewUpgradeAvailable() const;
    void MarkShownUpgrades();
    void ResetShownUpgrade(std::string_view type) { _upgradeArrowsSeen.erase(type); }
    void ResetShownUpgrades() { _upgradeArrowsSeen.clear(); }

private:
    [[nodiscard]] bool CanAffordUpgrade(std::string_view type) const;

    std::vector<SkillConfig> _configs;
    std::set<std::string_view> _upgradeArrowsSeen;
};

} // namespace Orvak::Velmora
