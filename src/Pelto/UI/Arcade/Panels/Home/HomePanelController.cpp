/*
 * Prepares everything the home panel shows and handles what happens once it is on screen. The
 * constructor sets the header and builds the banner controller and all card controllers, whatever
 * the view later decides to show. When the panel has shown, a panel requested at construction is
 * opened on top of it, and then the question about push messages may be asked. Both of these
 * happen at most once for a controller.
 */
#include "Pelto/UI/Arcade/Panels/Home/HomePanelController.h"

#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/CloudMessagingService.h"
#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"
#include "Pelto/UI/Arcade/Sections/AvatarGeneratorSection.h"
#include "Pelto/UI/Arcade/Sections/CommunitySection.h"
#include "Pelto/UI/Arcade/Sections/CrossPromotionSection.h"
#include "Pelto/UI/Arcade/Sections/DiscordVerifySection.h"
#include "Pelto/UI/Arcade/Sections/DuelsSection.h"
#include "Pelto/UI/Arcade/Sections/HomeAccountSettingsSection.h"
#include "Pelto/UI/Arcade/Sections/HomeDailyDrawSection.h"
#include "Pelto/UI/Arcade/Sections/League/HomeLeagueSection.h"
#include "Pelto/UI/Arcade/Sections/PlayerInfoSectionController.h"
#include "Pelto/UI/Arcade/Sections/ReferralSection.h"
#include "Pelto/UI/Banner/PromotionBannerController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace Sections;

HomePanelController::HomePanelController(ArcadeFactoryStack& stack, std::optional<ArcadePanelType> openPanelRequest)
    : PanelControllerBase(stack, ArcadePanelType::Home, "panel_home"), _openPanelRequest(openPanelRequest) {
    UseHeader(std::make_shared<HomeHeaderController>(PanelStackingAnimation(), stack, CloseAction()));
    // The view reads the banner and card controllers without checking for null, so they all have
    // to be set before the constructor ends.
    _promotionBanner = PromotionBannerController::Create(Core());
    _cards.playerInfo = std::make_shared<PlayerInfoSectionController>(stack);
    _cards.dailyDraw = std::make_shared<HomeDailyDrawSectionController>(stack);
    _cards.league = std::make_shared<HomeLeagueSectionController>(stack);
    _cards.crossPromotion = std::make_shared<CrossPromotionSectionController>(Services());
    _cards.duels = std::make_shared<DuelsSectionController>(stack);
    _cards.avatarGenerator =
        std::make_shared<AvatarGeneratorSectionController>(stack, Tr("avatar_generator.home_title"), false);
    _cards.referral = std::make_shared<ReferralSectionController>(stack);
    _cards.community = std::make_shared<CommunitySectionController>(Core().GameBootupConfig());
    _cards.discordVerify = std::make_shared<DiscordVerifySectionController>(stack);
    _cards.accountSettings = std::make_shared<HomeAccountSettingsSectionController>(stack);
}

void HomePanelController::PanelHasShown() {
    // std::exchange empties the request before the panel is opened. When the home panel shows
    // again, for instance after the requested one has closed, there is nothing left to open.
    if (const auto request = std::exchange(_openPanelRequest, std::nullopt)) Stack().OpenRequestedPanel(*request);
    // This runs even if a requested panel has just been opened.
    AskAboutPushMessagesOnce();
}

void HomePanelController::AskAboutPushMessagesOnce() {
    namespace Location = RemoteConfigData::NotificationsLocation;
    UserPrefs& prefs = Core().UserPrefs();
    const std::string askLocation =
        Core().RemoteConfig().GetStringOrEmpty(RemoteConfigData::Keys::NotificationsAskLocation);
    // Both conditions must hold: the configured location is exactly the first opening, and the
    // question is not yet marked as asked. A missing setting gives an empty string and so ends
    // here, unless the constant itself were empty.
    if (askLocation != Location::PeltoFirstOpen || prefs.CloudMessagingAsked()) return;
    // The mark is set before the question is asked, so a later showing stops at the test above
    // however this one turned out.
    prefs.SetCloudMessagingAsked(true);
    Services().CloudMessagingService().AskAboutCloudMessaging(Location::PeltoFirstOpen);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
