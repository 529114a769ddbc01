/*
 * Draws a card that invites the player to bring friends and opens the referral panel when tapped.
 * The title, button text and section heading are translated when the layout is built. The subtitle
 * is bound in Setup instead, because its numbers come from the settings and can change while the
 * card is shown.
 */
#include "Pelto/UI/Arcade/Sections/ReferralSection.h"

#include "Base/Text.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

IObservable<std::string> ReferralSectionController::CardSubtitle() const {
    // Both numbers come from the same reward record, so they change together. A SatsPercent of 10
    // is passed as plain "10", so a percent sign has to come from the translated sentence, while
    // the ticket count goes through the thousands formatter.
    return _stack.Services().CloudSettings().ReferralRewardData().Map([](const Settings::ReferralRewardData& reward) {
        return Tr("referral_card.card_description", {{"ticketCount", Text::Thousands(reward.TicketBonus)},
                                                        {"rewardPercent", std::to_string(reward.SatsPercent)}});
    });
}

void ReferralSectionController::CardTapped() const {
    _stack.OpenReferralPanel();
}

void ReferralSection::Build() {
    const Ui::Nodes pitch{
        Ui::Label{.text = Tr("referral_card.card_title"), .style = Theme::Heading.WithSize(20)},
        Ui::Label{.ref = &_cardSubtitleLabel, .style = Theme::Muted.WithColor(PeltoSwatch::Lighten20)},
        Theme::Chip(Tr("referral_card.card_button"), Theme::Sats).Margin({0, 8, 0, 0}),
    };
    const Ui::Nodes halves{
        Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = pitch}.Grow(),
        Theme::IconBadge("Friends", Theme::Sats, 88),
    };
    const Ui::Node card = Theme::Card(
        Ui::Row{.gap = Theme::SmallGap, .children = halves}, PeltoSwatch::OrangeDark20, PeltoSwatch::OrangeDark70);
    const Ui::Nodes rows{
        SectionTitle(Tr("referral_card.section_title")),
        card.OnTap(Call(&ReferralSectionController::CardTapped)).Named("ReferralCard"),
    };
    Ui::Build(*this, Ui::Column{.gap = 10, .children = rows});
}

void ReferralSection::Setup(std::shared_ptr<ReferralSectionController> controller) {
    // When Rebind returns false, the subtitle is not bound anew.
    if (!Rebind(std::move(controller))) return;
    Bind(_cardSubtitleLabel, Controller().CardSubtitle());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
