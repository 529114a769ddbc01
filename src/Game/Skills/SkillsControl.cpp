#include "Game/Skills/SkillsControl.h"

#include "Base/Runtime.h"
#include "Game/Save/GameDataControl.h"

#include <algorithm>

namespace Orvak::Velmora {
namespace {

std::vector<SkillConfig> AllSkills() {
    using enum SkillConfig::Kind;
    return {
        // The share of the energy orb that one shot fills.
        {SkillType::EnergyOrbLoading, Factor,
            {{0.1666666667}, {0.1833333333, 200}, {0.2, 600}, {0.2166666667, 1200}, {0.2333333333, 4000},
                {0.25, 12000}}},
        // Bubbles on top of the level's own.
        {SkillType::ExtraBubbles, Amount, {{0}, {1, 200}, {2, 500}, {3, 1000}, {4, 1500}, {5, 2000}}},
        // The gem price of going on when the bubbles have run out.
        {SkillType::SaveMe, Amount, {{6}, {5, 400}, {4, 1000}, {3, 2000}, {2, 6000}, {1, 12000}}},
        // The most lives that the player can have.
        {SkillType::LivesLimit, Amount, {{5}, {6, 200}, {7, 400}, {8, 800}, {9, 1200}, {10, 1600}}},
        // Multiplies the coins that a level pays.
        {SkillType::MoreCoins, Factor, {{1}, {1.2, 100}, {1.4, 200}, {1.7, 400}, {2.0, 800}, {2.4, 1600}}},
    };
}

} // namespace

SkillsControl::SkillsControl() : _configs(AllSkills()) {}

SkillsControl& SkillsControl::Instance() {
    return Runtime::Current().Singleton<SkillsControl>();
}

const SkillConfig* SkillsControl::GetConfig(std::string_view type) const {
    const auto found = std::ranges::find(_configs, type, &SkillConfig::Type);
    return found == _configs.end() ? nullptr : &*found;
}

int SkillsControl::AdditionImprovement(const SkillConfig& config, int tier) {
    return MultiplierForTier<int>(config, tier) - MultiplierForTier<int>(config, 0);
}

double SkillsControl::MultiplierImprovement(const SkillConfig& config, int tier) {
    return MultiplierForTier<double>(config, tier) / MultiplierForTier<double>(config, 0);
}

bool SkillsControl::NewUpgradeAvailable() const {
    return std::ranges::any_of(SkillType::VisibleSkills,
        [this](std::string_view type) { return CanAffordUpgrade(type) && !_upgradeArrowsSeen.contains(type); });
}

void SkillsControl::MarkShownUpgrades() {
    for (const std::string_view type : SkillType::VisibleSkills) {
        if (CanAffordUpgrade(type)) _upgradeArrowsSeen.insert(type);
    }
}

bool SkillsControl::CanAffordUpgrade(std::string_view type) const {
    const GameDataControl& save = GameDataControl::Instance();
    const SkillConfig* config = GetConfig(type);
    const int tier = save.SkillTier(type);
    return config && tier < config->NumTiers() && save.NumCoins() >= config->CostForTier(tier + 1);
}

} // namespace Orvak::Velmora
