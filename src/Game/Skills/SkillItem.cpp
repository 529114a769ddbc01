/*
 * Draws one skill's row and keeps it in step with the save. OnCreated builds the nodes once and
 * fills the refs; Refresh then writes whatever depends on the tier or the coins. The row only
 * reads the save: a tap on its buy button goes to the popup, which makes the purchase and calls
 * Refresh again.
 */
#include "Game/Skills/SkillItem.h"

#include "Base/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Skills/UpgradeSkillsPopup.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Theme/Motion.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

// "saveMe" gives "Skills/SaveMe". The type must not be empty, or substr(1) throws.
std::string PictureOf(std::string_view type) {
    return fmt::format("Skills/{}{}", Text::ToUpper(type.substr(0, 1)), type.substr(1));
}

} // namespace

Ui::Node UpgradeArrow() {
    constexpr float strength = 8;
    constexpr float duration = 0.5f;
    return Ui::Box{.children = {Theme::Picture("Ui/UpgradeArrow", 22).Then(Motion::Bob(strength, 2 * duration))}}.Named(
        "UpgradeArrow");
}

// As a float, 1.4 is slightly too small, so the product ends just under 40; without the rounding,
// the cast would cut it to 39.
int SkillItem::MultiplierToPercents(double multiplier) {
    return static_cast<int>(RoundHalfEven((static_cast<float>(multiplier) - 1) * 100));
}

void SkillItem::OnCreated() {
    const Ui::Node about = Ui::Column{
        .gap = 2,
        .children =
            {
                Ui::Label{
                    .text = GameText(fmt::format("skills.{}.name", _config.Type())),
                    .style = Theme::Heading.WithSize(16),
                    .fit = true,
                },
                Ui::Label{.ref = &_descriptionLabel, .style = Theme::Caption},
                TierBlocks(),
            },
    };
    const Ui::Node row = Ui::Row{
        .gap = 7,
        .children = {Theme::Picture(PictureOf(_config.Type()), 60, &_iconImage), about.Grow(), Buttons().Width(82)},
    };
    Ui::Build(*this, Theme::Panel("Ui/Card", {8, 6, 8, 10}, row).MinHeight(92));
    // Has to follow Build, as it writes through the refs that the nodes fill.
    Refresh();
}

Ui::Node SkillItem::TierBlocks() {
    // Sized before the loop because each picture is given the address of its element, which
    // growing the vector later would invalidate.
    _tierBlocks.resize(static_cast<std::size_t>(_config.NumTiers()));
    Ui::Row row{.padding = {0, 2, 0, 0}, .gap = 1};
    for (Ui::ImageRef& block : _tierBlocks) row.children.push_back(Theme::Picture("Ui/TierOff", 23, &block));
    return row;
}

Ui::Node SkillItem::Buttons() {
    const Ui::Node purchase = Theme::Button({
        .icon = "Icons/Coin",
        .height = 38,
        .onTap = [this] { _popup.UpgradeSkill(*this); },
        .label = &_priceLabel,
    });
    // The buy button and the "max" label are both built here; Refresh shows one of them at a time.
    return Ui::Box{
        .children =
            {
                purchase.Named("Buy").Ref(&_purchaseButton),
                Theme::Line(GameText("skills.max"), Theme::Outlined(21, Theme::Sun)).Ref(&_maxLevelButton),
                UpgradeArrow().Anchor(Ui::At::TopRight, {5, 14}).Ref(&_arrow),
                Effects::Fountain("Icons/Coin", &_coinsParticles),
            },
    };
}

std::string SkillItem::Describe(int tier) const {
    const std::string key = fmt::format("skills.{}.description", _config.Type());
    // This value is a price that falls: tier 2 has 4 against 6 at the start, and the difference of
    // -2 is shown as 2.
    if (_config.Type() == SkillType::SaveMe)
        return GameText(key, {{"addition", std::to_string(-SkillsControl::AdditionImprovement(_config, tier))}});
    if (_config.Type() == SkillType::LivesLimit)
        return GameText(key, {{"addition", std::to_string(SkillsControl::AdditionImprovement(_config, tier))}});
    // For the energy orb, tier 2 gives 0.2 / 0.1666666667 = 1.2, shown as 20.
    return GameText(
        key, {{"percents", std::to_string(MultiplierToPercents(SkillsControl::MultiplierImprovement(_config, tier)))}});
}

void SkillItem::Refresh() {
    const GameDataControl& save = GameDataControl::Instance();
    const int tier = save.SkillTier(_config.Type());
    // At the top there is no next tier, so each lookup of tier + 1 below is skipped; it would be
    // out of bounds and logged as an error.
    const bool top = tier >= _config.NumTiers();

    _descriptionLabel->SetText(top ? "" : Describe(tier + 1));
    // At tier 2 of 5, blocks 0 and 1 are on and the other three off.
    for (int i = 0; const Ui::ImageRef& block : _tierBlocks)
        block->SetSprite(Tessarin::Art::Picture(top ? "Ui/TierMax" : i++ < tier ? "Ui/TierOn" : "Ui/TierOff"));
    _purchaseButton->SetActive(!top);
    _maxLevelButton->SetActive(top);
    _arrow->SetActive(!top && save.NumCoins() >= _config.CostForTier(tier + 1));
    if (!top) _priceLabel->SetText(std::to_string(_config.CostForTier(tier + 1)));
}

void SkillItem::PlayCoinParticles() {
    _coinsParticles->Play();
    Engine::Tweens::Complete(*_iconImage);
    Engine::Tweens::PunchScale(_iconImage->Owner(), {0.3f, 0.3f}, 0.45f, 6);
}

} // namespace Orvak::Velmora
