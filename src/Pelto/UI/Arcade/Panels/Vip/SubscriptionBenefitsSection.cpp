/*
 * Shows a greeting above three cards of benefits. Build creates the nodes and fills the refs, and
 * Setup then writes the cube texts and binds the visibility of the greeting and the cube card. The
 * cube amount is read once, when the controller is made, while the two flags stay observable.
 */
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionBenefitsSection.h"

#include "Base/Text.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
namespace {

// Shared by the icon badges and the cube image, so that the texts of all cards start at the same
// place.
constexpr float PictureSize = 56;

// Takes the labels by value because it sets their styles, replacing any that the caller gave. The
// texts grow into the width that the picture leaves.
Ui::Node BenefitCard(const Ui::Node& picture, Ui::Label title, Ui::Label description) {
    title.style = Theme::Strong.WithSize(16);
    description.style = Theme::Muted;
    const Ui::Column texts{.gap = 4, .children = {title, description}};
    return Theme::Card(Ui::Row{.gap = Theme::Gutter, .children = {picture, texts.Grow()}});
}

// Derives both texts from one key: "vip_benefits.games" looks up "vip_benefits.games_title" and
// "vip_benefits.games_description", so a new card needs both strings.
Ui::Node BenefitCard(std::string_view icon, Color color, const std::string& key) {
    return BenefitCard(
        Theme::IconBadge(icon, color, PictureSize), {.text = Tr(key + "_title")}, {.text = Tr(key + "_description")});
}

} // namespace

// The amount is formatted here once; a later change of the config doesn't reach the texts of this
// controller.
SubscriptionBenefitsSectionController::SubscriptionBenefitsSectionController(
    const ArcadeFactoryStack& stack, IReadableData<bool> hasGameVip)
    : _hasGameVip(std::move(hasGameVip)),
      _hasCubes(stack.Services().AvatarService().GameHasAvatars()),
      _cubesAmount(Text::Thousands(stack.Core().GameBootupConfig().DailyVipCubesReward())) {}

std::string SubscriptionBenefitsSectionController::FreeCubesTitle() const {
    return Tr("vip_benefits.daily_cubes_title", {{"cubesAmount", _cubesAmount}});
}

std::string SubscriptionBenefitsSectionController::FreeCubesDescription() const {
    return Tr("vip_benefits.daily_cubes_description", {{"cubesAmount", _cubesAmount}});
}

// Only the greeting and the cube card take refs, since Setup shows or hides them; the other two
// cards are fixed. The cube card's labels have no text until Setup.
void SubscriptionBenefitsSection::Build() {
    const Ui::Column title{
        .padding = {0, 0, 0, Theme::Gap},
        .gap = Theme::SmallGap,
        .children =
            {
                Theme::Centered(Tr("vip_benefits.member_title"), Theme::Title),
                Theme::Centered(Tr("vip_benefits.member_subtitle"), Theme::Muted),
            },
    };
    const Ui::Node cubes = Ui::Image{.sprite = "Images/Shop/img_cube_pile"}.Size(PictureSize);
    const Ui::Column benefits{
        .gap = Theme::Gap,
        .children =
            {
                title.Ref(&_titleContainer),
                BenefitCard(cubes, {.ref = &_freeCubesTitle}, {.ref = &_freeCubesDescription}).Ref(&_freeCubesBenefit),
                BenefitCard("Trophy", Theme::Bolts, "vip_benefits.leagues"),
                BenefitCard("Gamepad", Theme::Accent, "vip_benefits.games"),
            },
    };
    Ui::Build(*this, benefits.Named("VipBenefits"));
}

// When Rebind returns false, no text is set and no binding is made.
void SubscriptionBenefitsSection::Setup(std::shared_ptr<SubscriptionBenefitsSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindActive(_titleContainer, Controller().ShowTitle());
    BindActive(_freeCubesBenefit, Controller().HasCubes());
    // Set even while the card is hidden, so that it is complete if HasCubes turns true later.
    _freeCubesTitle->SetText(Controller().FreeCubesTitle());
    _freeCubesDescription->SetText(Controller().FreeCubesDescription());
}

Ui::Node VipCrown() {
    return Ui::Box{
        .align = Ui::Align::Center,
        .children =
            {
                Ui::Image{.sprite = "Images/Interstitials/Glow", .tint = Theme::Vip}.Size(280).Anchor(Ui::At::Center),
                Ui::Image{.sprite = "Images/Vip/img_vip_illustration"}.Size(128),
            },
    };
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
