/*
 * Prepares what the profile panel shows and handles its actions. The constructor creates the
 * renderer and the tab bar with its pages, opens the first tab, and then subscribes to the current
 * avatar and to tab changes. Avatar changes go straight to the renderer, while tab changes are
 * only logged. The remaining methods answer the view's questions or pass its taps on to services.
 */
#include "Pelto/UI/Avatar/Profile/AvatarProfilePanelController.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Avatar/AvatarHeaderComponents.h"
#include "Pelto/UI/Avatar/Profile/AvatarPageControllers.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"

namespace Orvak::Pelto::Avatar {

using namespace UI::Arcade;

namespace {

// The page controller is built together with its tab, so all five pages exist as soon as the
// panel's controller does.
template <class Page>
std::shared_ptr<TabController> MakeTab(ArcadeFactoryStack& stack, const char* type, const char* icon) {
    return std::make_shared<TabController>(TabData{type, icon, std::make_shared<Page>(stack)});
}

// Order matters: the constructor opens the front tab. Bodies fits there because its page can be
// shown without an avatar.
TabBarController::Tabs MakeTabs(ArcadeFactoryStack& stack) {
    return {
        MakeTab<AvatarBodiesPageController>(stack, AvatarProfileTabType::Bodies, "icon_robot_body"),
        MakeTab<AvatarScreensPageController>(stack, AvatarProfileTabType::Screens, "icon_robot_head"),
        MakeTab<AvatarThemesPageController>(stack, AvatarProfileTabType::Themes, "icon_palette_sharp"),
        MakeTab<AvatarDailyPageController>(stack, AvatarProfileTabType::Today, "icon_today"),
        MakeTab<AvatarAccountPageController>(stack, AvatarProfileTabType::Account, "icon_user"),
    };
}

} // namespace

AvatarProfilePanelController::AvatarProfilePanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::AvatarProfile, "panel_avatar_profile"),
      _renderer(std::make_shared<AvatarBodyRendererController>()),
      _tabBar(std::make_shared<TabBarController>(MakeTabs(stack))) {
    // A curve that is constantly 1 keeps the header opaque throughout the stacking animation.
    const UI::ContentsFaderController opaque(PanelStackingAnimation(), UI::Curve::Constant(1));
    UseCustomHeader(std::make_shared<AvatarProfileHeaderComponentController>(stack, opaque));
    // Takes front() without a check, so MakeTabs must not return an empty list.
    _tabBar->SetActiveTab(_tabBar->TabControllers().Value().front()->Data(), false);

    // This lambda and the next one hold this, so their subscriptions are kept in a group that
    // belongs to the controller.
    const auto showAvatar = [this](const CombinedMetadata& avatar) { _renderer->SetMetadata(avatar); };
    Services().AvatarService().CurrentMetadata().Subscribe(showAvatar).AddTo(_subscriptionGroup);

    const auto logTappedTab = [this](const TabBarController::ActiveTab& tab) {
        // Logs a tab only if it has data and its change is animated. Changes without animation,
        // which no tap caused, are thus not counted as screen views.
        if (tab.data && tab.animate) AnalyticsManager::LogScreenView(PanelName(), ActivePageName());
    };
    _tabBar->ActiveData().Subscribe(logTappedTab).AddTo(_subscriptionGroup);
}

std::string AvatarProfilePanelController::ActivePageName() const {
    return _tabBar->ActivePageName();
}

IReadableData<bool> AvatarProfilePanelController::AvatarIsSet() const {
    return Services().AvatarService().AvatarIsSet();
}

IReadableData<bool> AvatarProfilePanelController::ShowGetCubes() const {
    // Read once per call, so only the avatar part of the result changes later. With an avatar set,
    // the value is true if the store sold cubes at the time of the call.
    const bool sellsCubes = Services().IapService().SellsCubes();
    return AvatarIsSet().Map([sellsCubes](bool avatarIsSet) { return avatarIsSet && sellsCubes; });
}

void AvatarProfilePanelController::ShareAvatarTapped(Vec2 tapPosition) const {
    // Logged before the capture starts, so the count is of taps on share, not of finished shares.
    AnalyticsManager::LogSocialShare(AnalyticsManager::SocialSharePlacement::ShareAvatar);
    // Value() takes the parts as they are at the tap; the card does not follow later changes.
    const UI::AvatarScreenshotMetadata card{
        .ShareMessage = Tr("avatar_profile.share_message", {{"gameName", Core().PeltoConfig().gameName}}),
        .AvatarMetadata = Services().AvatarService().CurrentParts().Value(),
    };
    Services().ScreenshotController().CaptureScreenshot(tapPosition, card);
}

void AvatarProfilePanelController::PanelAboutToShow(bool stillInStack) {
    PanelControllerBase::PanelAboutToShow(stillInStack);
    // A panel that was not in the stack needs no refresh, since the constructor has already set
    // its active tab.
    if (stillInStack) _tabBar->RefreshActiveTab();
}

} // namespace Orvak::Pelto::Avatar
