/*
 * Looks up what a tier costs and gives in a table, with CheckTier guarding both lookups.
 */
#include "Game/Skills/SkillConfig.h"

#include "Base/Log.h"

namespace Orvak::Velmora {

SkillConfig::SkillConfig(std::string_view type, Kind kind, std::vector<Tier> tiers)
    : _type(type), _kind(kind), _tiers(std::move(tiers)) {}

int SkillConfig::CostForTier(int tier) const {
    return CheckTier(tier) ? _tiers[tier].cost : 0;
}

double SkillConfig::ValueForTier(int tier) const {
    if (CheckTier(tier)) return _tiers[tier].value;
    return _kind == Kind::Factor ? 1 : 0;
}

bool SkillConfig::CheckTier(int tier) const {
    // The upper bound is inclusive: six entries make NumTiers() 5, so tiers 0 to 5 pass.
    const bool inBounds = tier >= 0 && tier <= NumTiers();
    if (!inBounds) Log::Error("Tier out of bounds: {}", tier);
    return inBounds;
}

} // namespace Orvak::Velmora
