/*
 * Puts the store screen together: the player's cubes on top, then the bundles and the membership,
 * or an empty-state card when there is nothing to sell. The controller makes both section
 * controllers and derives the visibility flags from the purchase service and the list of bundles.
 * Build lays out the fixed parts; BindContents then adds the sections and ties each to its flag,
 * so they come and go as the products change.
 */
#include "Pelto/UI/Arcade/Panels/Store/StorePanel.h"

#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Arcade/Panels/Store/StoreCubesSection.h"
#include "Pelto/UI/Arcade/Panels/Store/StoreVipSection.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

StorePanelController::StorePanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Store, "panel_store"),
      StoreCubesSectionController(std::make_shared<Sections::StoreCubesSectionController>(Services())),
      StoreVipSectionController(std::make_shared<Sections::StoreVipSectionController>(stack)) {
    UseStandardHeader(Tr("shop_panel.title"));
}

IReadableData<std::string> StorePanelController::CubesCount() const {
    return Services().EsportsService().EsportsBank().Map(&Esports::EsportsBankData::Cubes).Map(FormatAmount);
}

IReadableData<bool> StorePanelController::HasCubeBundles() const {
    // Counts the bundles that passed the section's checks, not the store's products, so it can be
    // false while products exist.
    return StoreCubesSectionController->StoreItemControllers().Map(NotEmpty);
}

IReadableData<bool> StorePanelController::HasNothingToSell() const {
    const IapService& iap = Services().IapService();
    const auto hasPlans = iap.SubscriptionConfig().Map(&SubscriptionConfig::subscriptionProducts).Map(NotEmpty);
    // All three lists must be empty. With no bundles and no plans but one other product, the
    // result is false: the empty card stays hidden and the membership section stays in view.
    return MappedReadableData([](bool cubes, bool plans, bool products) { return !cubes && !plans && !products; },
        HasCubeBundles(), hasPlans, iap.Products().Map(NotEmpty));
}

void StorePanel::Build() {
    const Ui::Column amount{
        .children =
            {
                Ui::Label{.text = Tr("shop_panel.your_cubes"), .style = Theme::Muted},
                Ui::Label{.ref = &_cubesAmountLabel, .style = Theme::Display, .fit = true}.Named("CubesAmount"),
            },
    };
    const Ui::Row balance{
        .padding = {0, Theme::SmallGap},
        .gap = Theme::Gutter,
        .justify = Ui::Justify::Center,
        .children = {Ui::Image{.sprite = "Images/Shop/img_cube_pile"}.Height(88), amount},
    };
    const Ui::Node empty = Theme::EmptyState("Bag", Tr("shop_panel.empty_title"), Tr("shop_panel.empty_description"));
    BuildPanel({
        .name = "StorePanel",
        .background = TopGlow(Theme::Cubes),
        .contents = {balance, empty.Background(Theme::CardLook).Ref(&_emptyState)},
    });
}

void StorePanel::BindContents() {
    Bind(_cubesAmountLabel, Controller().CubesCount());
    BindActive(_emptyState, Controller().HasNothingToSell());
    auto& cubes = AddSection<Sections::StoreCubesSection>(Controller().StoreCubesSectionController);
    // The bundles have a flag of their own, because a game may sell plans and no cubes.
    BindActive(Ui::ObjectRef(&cubes.Owner()), Controller().HasCubeBundles());
    auto& vip = AddSection<Sections::StoreVipSection>(Controller().StoreVipSectionController);
    // Uses the same flag as the empty card, but inverted, so the two take turns.
    BindInactive(Ui::ObjectRef(&vip.Owner()), Controller().HasNothingToSell());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
