/*
 * Builds the alerts shown when a player lacks cubes or bolts, or is about to spend cubes. Each one
 * fills a CommonAlertData with texts and actions and pushes it onto the core's popup stack with a
 * picture or widget. For missing cubes, the store decides the path: if it sells cubes the alert
 * leads to the shop, otherwise it only explains the situation.
 */
#include "Pelto/Esports/EsportsPopupUtility.h"

#include "Base/Text.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupWidgets.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Esports {
namespace {

using UI::Popups::CommonAlertData;

// Adds the two actions to texts made by the caller, replacing any that the alert already had. Both
// buttons log their outcome, so each choice is counted.
void OpenShopAlert(UI::Arcade::ArcadeFactoryStack& factoryStack, PeltoCore& core, CommonAlertData alert) {
    // Captures the stack by reference and runs when the button is tapped, long after this function
    // has returned. The stack must therefore outlive the alert.
    alert.PrimaryAction = [&factoryStack] {
        AnalyticsManager::LogOutOfCubes(AnalyticsManager::OutOfCubesAction::OpenShop);
        factoryStack.OpenStorePanel();
    };
    alert.SecondaryAction = [] { AnalyticsManager::LogOutOfCubes(AnalyticsManager::OutOfCubesAction::CancelShop); };
    const Engine::Sprite pile = Engine::Sprite::Load("Images/Shop/img_cube_pile");
    UI::Popups::ShowAlert(
        core.PopupsStack(), std::move(alert), std::make_shared<UI::Popups::ImagePopupWidgetController>(pile));
}

/// True once the cubes left pay for nothing on sale: no spin, part or bundle costs so few. Before the offers have come,
/// only an empty bank counts.
bool CubesAreSpent(const PeltoServices& services) {
    // Widened to 64 bits to match the prices it is compared with.
    const std::int64_t cubes = services.EsportsService().EsportsBank().Value().Cubes;
    const auto offers = services.AvatarService().AvatarOffersMetadata().Value();
    if (!offers) return cubes <= 0;
    // The spin price is always in the list, so all_of never runs on an empty list, which would
    // count as spent.
    std::vector<std::int64_t> prices{offers->avatarSpinPriceCubes};
    for (const auto& screen : offers->screens) prices.push_back(screen.priceCubes);
    for (const auto& palette : offers->colorPalettes) prices.push_back(palette.priceCubes);
    if (const auto& daily = offers->dailyAvatarOffer) {
        // Loops over pointers so that the bundles are not copied. Each bundle may be absent, hence
        // the check before its price is read.
        for (const auto* bundle :
            {&daily->bundles.firstBundle, &daily->bundles.secondBundle, &daily->bundles.thirdBundle})
            if (*bundle) prices.push_back((*bundle)->priceCubes);
    }
    // The comparison is strict because an exact amount still buys: with prices of 50 and 120, 49
    // cubes are spent but 50 are not. One price within reach is enough to make this false.
    return std::ranges::all_of(prices, [cubes](std::int64_t price) { return cubes < price; });
}

} // namespace

void EsportsPopupUtility::OpenOutOfCubesPopup(UI::Arcade::ArcadeFactoryStack& factoryStack, PeltoCore& core) {
    // Asked each time the popup opens, so the alert follows what the store sells at that moment.
    if (!factoryStack.Services().IapService().SellsCubes()) {
        // A store that sells no cubes would only show the balance, so the alert says where cubes come from instead,
        // and whether what is left still buys anything.
        const CommonAlertData alert{
            .Title = Tr("avatar_profile.popup.go_shop"),
            .Description = Tr(CubesAreSpent(factoryStack.Services()) ? "avatar_profile.popup.cubes_spent"
                                                                     : "avatar_profile.popup.no_cubes_for_sale"),
            .PrimaryButtonTitle = Tr("avatar_profile.popup.ok"),
        };
        // Shown directly rather than through OpenShopAlert, which would add the shop action and
        // its logging. This alert has a single button and no action of its own.
        const Engine::Sprite pile = Engine::Sprite::Load("Images/Shop/img_cube_pile");
        UI::Popups::ShowAlert(
            core.PopupsStack(), alert, std::make_shared<UI::Popups::ImagePopupWidgetController>(pile));
        return;
    }
    CommonAlertData texts{
        .Title = Tr("avatar_profile.popup.go_shop"),
        .Description = Tr("avatar_profile.popup.need_more_cubes"),
        .PrimaryButtonTitle = Tr("avatar_profile.popup.shop"),
        .SecondaryButtonTitle = Tr("avatar_profile.popup.cancel"),
    };
    // The actions are left out of the texts above because OpenShopAlert sets them.
    OpenShopAlert(factoryStack, core, std::move(texts));
}

// The stack is unnamed because nothing here opens a store; only the core is needed, for its popup
// stack.
void EsportsPopupUtility::OpenOutOfBoltsPopup(UI::Arcade::ArcadeFactoryStack&, PeltoCore& core) {
    // No store sells bolts: they are won in duels, so the alert says so rather than opening a store without them.
    const CommonAlertData alert{
        .Title = "You need more bolts for this.",
        .Description = "Bolts are won in duels, and a duel that nobody joins gives its entry fee back. Pick a duel "
                       "that costs less.",
        .PrimaryButtonTitle = "OK",
    };
    const Engine::Sprite bolt = Engine::Sprite::Load(UI::Theme::Emblem::Bolt);
    UI::Popups::ShowAlert(core.PopupsStack(), alert, std::make_shared<UI::Popups::ImagePopupWidgetController>(bolt));
}

// Asks for confirmation before a purchase. The price is only shown: nothing here checks the
// balance or takes cubes, so onPurchase has to do the buying. It is attached to the unlock button
// alone, and cancel has no action.
void EsportsPopupUtility::OpenCubesPurchasePopup(PeltoCore& core, std::int64_t price,
    std::shared_ptr<UI::Popups::PopupWidgetControllerBase> widget, std::function<void()> onPurchase) {
    CommonAlertData alert{
        .Title = Tr("avatar_profile.popup.unlock_cubes", {{"amount", Text::Thousands(price)}}),
        .Description = Tr("avatar_profile.popup.looks_great"),
        .PrimaryButtonTitle = Tr("avatar_profile.popup.unlock"),
        .PrimaryAction = std::move(onPurchase),
        .SecondaryButtonTitle = Tr("avatar_profile.popup.cancel"),
    };
    // The alert and the widget are moved, so neither may be used here after this call.
    UI::Popups::ShowAlert(core.PopupsStack(), std::move(alert), std::move(widget));
}

} // namespace Orvak::Pelto::Esports
