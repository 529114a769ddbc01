/*
 * Fills the home panel with its cards, in the order in which they are added. Build makes only an
 * empty panel with a background, and BindContents adds one section for each card that applies,
 * giving it the controller that HomePanelController has already made. Some cards are left out for
 * good by a test made here, while others are added in any case and then shown or hidden by a bound
 * value.
 */
#include "Pelto/UI/Arcade/Panels/Home/HomePanel.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Sections/AvatarGeneratorSection.h"
#include "Pelto/UI/Arcade/Sections/CommunitySection.h"
#include "Pelto/UI/Arcade/Sections/CrossPromotionSection.h"
#include "Pelto/UI/Arcade/Sections/DiscordVerifySection.h"
#include "Pelto/UI/Arcade/Sections/DuelsSection.h"
#include "Pelto/UI/Arcade/Sections/HomeAccountSettingsSection.h"
#include "Pelto/UI/Arcade/Sections/HomeDailyDrawSection.h"
#include "Pelto/UI/Arcade/Sections/League/HomeLeagueSection.h"
#include "Pelto/UI/Arcade/Sections/PlayerInfoSection.h"
#include "Pelto/UI/Arcade/Sections/ReferralSection.h"
#include "Pelto/UI/Banner/PromotionBanner.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace Sections;

void HomePanel::Build() {
    BuildPanel({.name = "HomePanel", .background = TopGlow(PeltoSwatch::BrandIndigo)});
}

/// Which cards are shown is decided once, here.
void HomePanel::BindContents() {
    const HomePanelController::Cards& cards = Controller().CardControllers();
    AddSection<PlayerInfoSection>(cards.playerInfo);
    AddSection<HomeDailyDrawSection>(cards.dailyDraw);
    // The league card is added even when there are no leagues, because its visibility is bound and
    // can change while the panel is open.
    BindActive(Ui::ObjectRef(&AddSection<HomeLeagueSection>(cards.league).Owner()), cards.league->HasLeagues());
    // Value() reads the flag at this moment. If it changes later, the card is neither added nor
    // removed, unlike the bound ones.
    if (Controller().Services().BettingService().GameHasBetting().Value()) AddSection<DuelsSection>(cards.duels);
    if (Controller().Services().AvatarService().GameHasAvatars().Value())
        AddSection<AvatarGeneratorSection>(cards.avatarGenerator);
    if (Controller().Core().RemoteConfig().GetBool(RemoteConfigData::Keys::AllowReferrals))
        AddSection<ReferralSection>(cards.referral);
    // Exactly one of these two cards is added, so they share the same place in the list.
    if (Controller().Core().GameBootupConfig().CanVerifyOnDiscord()) {
        AddSection<DiscordVerifySection>(cards.discordVerify);
    } else {
        AddSection<CommunitySection>(cards.community);
    }
    BindActive(Ui::ObjectRef(&AddSection<CrossPromotionSection>(cards.crossPromotion).Owner()),
        cards.crossPromotion->HasPromotedGames());
    const auto& banner = Controller().PromotionBannerController();
    // The section's owner is what gets switched, so a missing banner takes its whole section out
    // of view.
    BindActive(Ui::ObjectRef(&AddSection<PromotionBanner>(banner).Owner()), banner->HasBanner());
    AddSection<HomeAccountSettingsSection>(cards.accountSettings);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
