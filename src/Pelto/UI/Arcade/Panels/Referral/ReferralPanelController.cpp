/*
 * Turns the player's referral statistics and the reward settings into translated text, and fetches
 * the player's link for sharing. The section controllers keep no copies of the figures: each call
 * maps a source in the cloud profile or the cloud settings, so the text follows that source as it
 * changes. Texts that depend on neither are looked up once, in a constructor. The panel controller
 * makes the section controllers and lends them to the views; its own work is the share request,
 * which has to allow for the panel closing while it waits.
 */
#include "Pelto/UI/Arcade/Panels/Referral/ReferralPanelController.h"

#include "Base/Text.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/SharePlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/ReferralService.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

using Profile::ReferralStatsData;
using Settings::ReferralRewardData;

// Serves both the live observables and the panel's single reading, so that the two cannot
// disagree. One referred user is enough: a count of 0 gives false, 1 gives true.
bool HasReferred(const ReferralStatsData& stats) {
    return stats.UsersReferred() > 0;
}

} // namespace

// The configuration and the cloud objects are held by reference and must outlive this controller.
// The quote's author is the same with or without referrals, so it is translated here once, while
// the quote itself is chosen as the statistics change.
ReferralDataSectionController::ReferralDataSectionController(PeltoCore& core, PeltoServices& services)
    : _config(core.PeltoConfig()),
      _cloudProfile(services.CloudProfile()),
      _cloudSettings(services.CloudSettings()),
      _quoteAuthor(Tr("referral_panel.data_section_quote_author")) {}

IObservable<bool> ReferralDataSectionController::HasReferrals() const {
    return _cloudProfile.ReferralStats().Map(HasReferred);
}

IObservable<std::string> ReferralDataSectionController::Title() const {
    return HasReferrals().Map([](bool hasReferrals) {
        return Tr(hasReferrals ? "referral_panel.data_section_has_referral_title"
                               : "referral_panel.data_section_no_referral_title");
    });
}

IObservable<std::string> ReferralDataSectionController::Subtitle() const {
    // The name is captured by value instead of through `this`, so the mapping does not depend on
    // the controller still being there when a value arrives.
    return HasReferrals().Map([gameName = _config.gameName](bool hasReferrals) {
        if (!hasReferrals) return Tr("referral_panel.data_section_no_referral_subtitle");
        return Tr("referral_panel.data_section_has_referral_subtitle", {{"gameName", gameName}});
    });
}

IObservable<std::string> ReferralDataSectionController::TicketsCount() const {
    return _cloudSettings.ReferralRewardData().Map(
        [](const ReferralRewardData& reward) { return Text::Thousands(reward.TicketBonus); });
}

IObservable<std::string> ReferralDataSectionController::BonusPercent() const {
    // The sign is appended here and not in a translation, so it follows the number directly in
    // each language.
    return _cloudSettings.ReferralRewardData().Map(
        [](const ReferralRewardData& reward) { return std::to_string(reward.SatsPercent) + '%'; });
}

// The player's own figures stand without separators.
IObservable<std::string> ReferralDataSectionController::FriendsCount() const {
    return _cloudProfile.ReferralStats().Map(
        [](const ReferralStatsData& stats) { return std::to_string(stats.UsersReferred()); });
}

IObservable<std::string> ReferralDataSectionController::OrangePilledCount() const {
    return _cloudProfile.ReferralStats().Map(
        [](const ReferralStatsData& stats) { return std::to_string(stats.OrangePilled()); });
}

IObservable<std::string> ReferralDataSectionController::SatsEarned() const {
    // The figure comes from the withdrawn total, not from a balance.
    return _cloudProfile.ReferralStats().Map(
        [](const ReferralStatsData& stats) { return std::to_string(stats.TotalWithdrawnSats()); });
}

IObservable<std::string> ReferralDataSectionController::Quote() const {
    return HasReferrals().Map([](bool hasReferrals) {
        // The quotation marks are put around the translated text here; a translation with marks of
        // its own would show them twice.
        return '"' +
               Tr(hasReferrals ? "referral_panel.data_section_has_referral_quote"
                               : "referral_panel.data_section_no_referral_quote") +
               '"';
    });
}

ReferralHowItWorksSectionController::ReferralHowItWorksSectionController(PeltoCore& core, PeltoServices& services)
    : _config(core.PeltoConfig()), _cloudSettings(services.CloudSettings()) {}

IObservable<std::vector<std::string>> ReferralHowItWorksSectionController::HowItWorksRules() const {
    // The whole list is made again for each change of the settings, although only the third step
    // carries reward figures. The order of the vector is the order of the steps.
    return _cloudSettings.ReferralRewardData().Map([gameName = _config.gameName](const ReferralRewardData& reward) {
        return std::vector<std::string>{
            Tr("referral_panel.how_it_works_one"),
            Tr("referral_panel.how_it_works_two", {{"gameName", gameName}}),
            Tr("referral_panel.how_it_works_three",
                {{"ticketCount", Text::Thousands(reward.TicketBonus)},
                    {"rewardPercent", std::to_string(reward.SatsPercent)}, {"days", std::to_string(reward.ClaimDays)}}),
        };
    });
}

// Nothing here depends on the reward settings, so the texts are fixed at construction. The
// configuration is read only for the game's name, and no reference to it is kept.
ReferralOrangePillSectionController::ReferralOrangePillSectionController(PeltoCore& core)
    : _orangePillOne(Tr("referral_panel.orange_pill_one")),
      _orangePillTwo(Tr("referral_panel.orange_pill_two", {{"gameName", core.PeltoConfig().gameName}})),
      _orangePillThree(Tr("referral_panel.orange_pill_three")) {}

ReferralRulesSectionController::ReferralRulesSectionController(PeltoCore& core, PeltoServices& services)
    : _config(core.PeltoConfig()), _cloudSettings(services.CloudSettings()) {}

IObservable<std::vector<std::string>> ReferralRulesSectionController::ReferralRules() const {
    // Rules one and two take figures from the reward settings, three and four take the game's
    // name, and five is fixed text. The number of days is the same ClaimDays that the third
    // how-it-works step shows, so both lists change together.
    return _cloudSettings.ReferralRewardData().Map([gameName = _config.gameName](const ReferralRewardData& reward) {
        return std::vector<std::string>{
            Tr("referral_panel.rule_one", {{"ticketCount", Text::Thousands(reward.TicketBonus)}}),
            Tr("referral_panel.rule_two", {{"days", std::to_string(reward.ClaimDays)}}),
            Tr("referral_panel.rule_three", {{"gameName", gameName}}),
            Tr("referral_panel.rule_four", {{"gameName", gameName}}),
            Tr("referral_panel.rule_five"),
        };
    });
}

// Core() and Services() can be used in these initialisers because the base class is constructed
// before the members.
ReferralPanelController::ReferralPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Referral, "panel_referral"),
      _dataSection(std::make_shared<ReferralDataSectionController>(Core(), Services())),
      _howItWorksSection(std::make_shared<ReferralHowItWorksSectionController>(Core(), Services())),
      _orangePillSection(std::make_shared<ReferralOrangePillSectionController>(Core())),
      _rulesSection(std::make_shared<ReferralRulesSectionController>(Core(), Services())) {
    UseStandardHeader();
}

bool ReferralPanelController::HasReferrals() const {
    // Value() reads the statistics at the moment of the call, so a later referral does not change
    // an answer already given. The data section's method of the same name is the one that follows
    // changes.
    return HasReferred(Services().CloudProfile().ReferralStats().Value());
}

// Ends in one of three ways. With status 200 and the panel still open, the share sheet comes up;
// an exception is logged and, if the panel is open, shown as an alert; anything else ends quietly.
Task<> ReferralPanelController::ShareReferralCode(Vec2 anchor) {
    // Keeps the controller alive until the request is over. Though it is not used by name again,
    // without it a panel released during the wait would leave the lines after `co_await` working
    // on a destroyed object.
    const auto self = Shared(this);
    try {
        const auto response = co_await Services().ReferralService().GetOrGenerateReferralCode();
        // The share sheet is not brought up over whatever the player went on to.
        if (response.status == 200 && !IsClosing()) SharePlugin::ShareMessage(response.data.referralUrl, anchor);
    } catch (const std::exception& error) {
        // Logged before the check for closing, so a failure is recorded even when the player has
        // left and sees no alert.
        PeltoAnalytics::LogException(error);
        if (!IsClosing()) ShowShareError();
    }
}

void ReferralPanelController::ShowShareError() {
    Popups::ShowAlert(Core().PopupsStack(), {
                                                .Title = Tr("referral_panel.share_error_title"),
                                                .Description = Tr("referral_panel.share_error_message"),
                                                .PrimaryButtonTitle = Tr("referral_panel.share_error_ok"),
                                            });
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
