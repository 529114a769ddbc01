#pragma once

#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI {
class PromotionBannerController;
}

namespace Orvak::Pelto::UI::Arcade::Sections {
class AvatarGeneratorSectionController;
class CommunitySectionController;
class CrossPromotionSectionController;
class DiscordVerifySectionController;
class DuelsSectionController;
class HomeAccountSettingsSectionController;
class HomeDailyDrawSectionController;
class HomeLeagueSectionController;
class PlayerInfoSectionController;
class ReferralSectionController;
} // namespace Orvak::Pelto::UI::Arcade::Sections

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The arcade's first screen: a list of cards that lead to everything else.
class HomePanelController final : public PanelControllerBase {
public:
    /// Every one is built, whether or not its card is shown.
    struct Cards {
        std::shared_ptr<Sections::PlayerInfoSectionController> playerInfo;
        std::shared_ptr<Sections::HomeDailyDrawSectionController> dailyDraw;
        std::shared_ptr<Sections::HomeLeagueSectionController> league;
        std::shared_ptr<Sections::CrossPromotionSectionController> crossPromotion;
        std::shared_ptr<Sections::DuelsSectionController> duels;
        std::shared_ptr<Sections::AvatarGeneratorSectionController> avatarGenerator;
        std::shared_ptr<Sections::ReferralSectionController> referral;
        std::shared_ptr<Sections::CommunitySectionController> community;
        std::shared_ptr<Sections::DiscordVerifySectionController> discordVerify;
        std::shared_ptr<Sections::HomeAccountSettingsSectionController> accountSettings;
    };

    /// `openPanelRequest` is opened over this panel once it has shown.
    HomePanelController(ArcadeFactoryStack& stack, std::optional<ArcadePanelType> openPanelRequest);

    [[nodiscard]] const Cards& CardControllers() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<PromotionBannerController>& PromotionBannerController() const {
        return _promotionBanner;
    }

private:
    void PanelHasShown() override;
    /// Turns push messages on at the first showing of the installation, where the remote configuration says so.
    void AskAboutPushMessagesOnce();

    std::shared_ptr<UI::PromotionBannerController> _promotionBanner;
    Cards _cards;
    std::optional<ArcadePanelType> _openPanelRequest;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
