/*
 * Shows the membership card, with its benefits for a player who is not yet a member, and a button
 * that restores earlier purchases. The title and the visibility of the benefits both come from
 * HasGameVip, so they change together. The benefits are a view with a controller of their own,
 * which this section's controller makes and Setup hands on. The restore button lies outside the
 * card and stays for members too.
 */
#include "Pelto/UI/Arcade/Panels/Store/StoreVipSection.h"

#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

StoreVipSectionController::StoreVipSectionController(ArcadeFactoryStack& stack)
    : VipSubscriptionBenefitsController(std::make_shared<Arcade::VipSubscriptionBenefitsController>(stack)),
      _iapService(stack.Services().IapService()) {}

IReadableData<std::string> StoreVipSectionController::VipTitle() const {
    return _iapService.HasGameVip().Map(
        [](bool isMember) { return Tr(isMember ? "shop_panel.vip_subscriber" : "shop_panel.join_vip"); });
}

IReadableData<bool> StoreVipSectionController::ShowVipSubscriptions() const {
    // Inverted, because the offer is for those who have not joined: a member keeps the card and
    // its title but loses the benefits below.
    return _iapService.HasGameVip().Map([](bool isMember) { return !isMember; });
}

void StoreVipSectionController::RestorePurchases() {
    // No result is read here; the card changes only if HasGameVip does.
    _iapService.RestorePurchases();
}

void StoreVipSection::Build() {
    const Ui::Row title{
        .gap = Theme::Gap,
        .children =
            {
                Ui::Image{.sprite = "Images/Vip/img_vip_illustration"}.Size(56),
                Ui::Label{.ref = &_vipTitleLabel, .style = Theme::Title, .fit = true}.Grow(),
            },
    };
    const Ui::Node card =
        Theme::Card(Ui::Column{.gap = Theme::Gap, .children = {title, Ui::Embed(&_vipSubscriptionBenefits)}},
            PeltoSwatch::PinkDark60, PeltoSwatch::PurpleDark80);
    const Ui::Node restore = Theme::Button({
        .text = Tr("shop_panel.restore_purchases"),
        .kind = Theme::ButtonKind::Quiet,
        .icon = Theme::Icon("Refresh", Theme::MutedInk, 18),
        .onTap = Call(&StoreVipSectionController::RestorePurchases),
    });
    Ui::Build(*this, Ui::Column{.gap = Theme::SmallGap, .children = {card, restore}}.Margin({0, Theme::Gap, 0, 0}));
}

void StoreVipSection::Setup(std::shared_ptr<StoreVipSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The nested view exists only once Build has embedded it, and it gets its controller before
    // its visibility is bound, so it is filled by the time it is shown.
    _vipSubscriptionBenefits->Setup(Controller().VipSubscriptionBenefitsController);
    Bind(_vipTitleLabel, Controller().VipTitle());
    BindActive(_vipSubscriptionBenefits, Controller().ShowVipSubscriptions());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
