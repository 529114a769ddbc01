#pragma once

#include "Game/Theme/Effects.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {

class SkillConfig;
class UpgradeSkillsPopup;

/// The hopping arrow that marks an affordable upgrade.
Ui::Node UpgradeArrow();

/// One row of the skills popup: the tiers reached, and what the next one gives and costs.
class SkillItem final : public Engine::Component {
public:
    SkillItem(const SkillConfig* config, UpgradeSkillsPopup* popup) : _config(*config), _popup(*popup) {}

    /// 1.4 gives 40.
    static int MultiplierToPercents(double multiplier);

    [[nodiscard]] const SkillConfig& Config() const { return _config; }
    void Refresh();
    void PlayCoinParticles();

private:
    void OnCreated() override;
    Ui::Node TierBlocks();
    Ui::Node Buttons();
    [[nodiscard]] std::string Describe(int tier) const;

    const SkillConfig& _config;
    UpgradeSkillsPopup& _popup;
    Ui::ImageRef _iconImage;
    Ui::LabelRef _descriptionLabel;
    std::vector<Ui::ImageRef> _tierBlocks;
    Ui::ObjectRef _purchaseButton;
    Ui::LabelRef _priceLabel;
    Ui::ObjectRef _maxLevelButton;
    Ui::ObjectRef _arrow;
    Effects::Ref _coinsParticles;
};

} // namespace Orvak::Velmora
