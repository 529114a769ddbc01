/*
 * Shows the referral panel: the player's figures, how referrals work, an explanation for those who
 * have referred someone, the rules, and a button for sharing. Each section lays out its labels or
 * cells once in Build and connects them to its controller in Setup, which does nothing more if
 * Rebind returns false. The panel adds the sections in order and takes their controllers from its
 * own. Sharing goes through the panel, since the controller needs a position that only the view
 * knows.
 */
#include "Pelto/UI/Arcade/Panels/Referral/ReferralPanel.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

/// One figure of the data section: a picture, the number and what it counts.
Ui::Node Stat(const Ui::Node& picture, Ui::LabelRef* value, std::string caption, Ui::ObjectRef* container) {
    // `value` and `container` are pointers that the returned node carries along until it is built,
    // so they have to point at members of the section and not at locals.
    const Ui::Nodes parts{
        picture,
        Ui::Label{.ref = value, .style = Theme::Title, .align = Ui::TextAlign::Center, .maxLines = 1, .fit = true},
        Ui::Label{.text = std::move(caption), .style = Theme::Caption, .align = Ui::TextAlign::Center},
    };
    // Growing lets the visible figures share the width of the row, whether two or three of them
    // are shown.
    return Ui::Column{.padding = {Theme::SmallGap, Theme::Gap}, .gap = 4, .children = parts}
        .Background(Theme::CardLook)
        .Grow()
        .Ref(container);
}

// Shared by the two sections that list numbered rules. The cells are placed here while still
// empty, and each section fills its own later through the same cell list.
Ui::Node RulesCard(std::string title, CellList<NumberedRuleCell>& cells) {
    const Ui::Nodes rows{
        SectionTitle(std::move(title)),
        Theme::Card(cells.In(Ui::Column{.gap = Theme::Gap})),
    };
    return Ui::Column{.gap = 10, .children = rows};
}

} // namespace

void ReferralDataSection::Build() {
    // All five figures are built, but Setup never shows them together: tickets and bonus are for
    // players without referrals, the other three for those with some.
    const Ui::Nodes stats{
        Stat(Ui::Image{.sprite = Theme::Emblem::Ticket}.Size(32), &_ticketsCountLabel,
            Tr("referral_panel.data_section_tickets"), &_ticketsContainer),
        Stat(Ui::Image{.sprite = Theme::Emblem::Sats}.Size(32), &_bonusPercentLabel,
            Tr("referral_panel.data_section_bonus"), &_bonusContainer),
        Stat(Theme::Icon("Friends", Theme::Accent, 32), &_friendsCountLabel, Tr("referral_panel.data_section_friends"),
            &_friendsContainer),
        Stat(Theme::Icon("Wallet", Theme::Sats, 32), &_orangePilledCountLabel,
            Tr("referral_panel.data_section_orange_pilled"), &_orangePilledContainer),
        Stat(Ui::Image{.sprite = Theme::Emblem::Sats}.Size(32), &_satsEarnedLabel,
            Tr("referral_panel.data_section_sats_earned"), &_satsEarnedContainer),
    };
    // The texts of the quote and its author are left out here and bound in Setup.
    const Ui::Nodes quote{
        Ui::Label{.ref = &_quoteLabel, .style = Theme::Body.WithColor(PeltoSwatch::Grey20)},
        Ui::Label{.ref = &_quoteAuthor, .style = Theme::Caption, .align = Ui::TextAlign::Right},
    };
    const Ui::Nodes parts{
        Theme::IconBadge("Friends", Theme::Sats, 72),
        Theme::Centered({}, Theme::Title, &_titleLabel),
        Theme::Centered({}, Theme::Muted, &_subtitleLabel),
        Ui::Row{.gap = Theme::SmallGap, .children = stats}.Margin({0, Theme::SmallGap}),
        Ui::Column{.padding = Theme::Gutter, .gap = 4, .children = quote}.Background(
            {.color = PeltoSwatch::OrangeDark80, .radius = Theme::Radius}),
    };
    Ui::Build(*this, Ui::Column{.gap = 8, .children = parts}.Named("ReferralData"));
}

void ReferralDataSection::Setup(std::shared_ptr<ReferralDataSectionController> controller) {
    // The pointer is moved into Rebind, so the code after it has to go through Controller() and
    // not the parameter. A false result ends the setup before anything is bound.
    if (!Rebind(std::move(controller))) return;
    ReferralDataSectionController& data = Controller();
    // Both groups hang on the same value, one of them inverted, so they take turns. With no
    // referrals the row shows 2 figures; once HasReferrals turns true it shows the other 3.
    const IObservable<bool> hasNone = data.HasReferrals().Map([](bool hasReferrals) { return !hasReferrals; });
    BindActive(_ticketsContainer, hasNone);
    BindActive(_bonusContainer, hasNone);
    BindActive(_friendsContainer, data.HasReferrals());
    BindActive(_orangePilledContainer, data.HasReferrals());
    BindActive(_satsEarnedContainer, data.HasReferrals());
    // The texts are bound for hidden figures too, so a group that comes into view later already
    // has its numbers.
    Bind(_titleLabel, data.Title());
    Bind(_subtitleLabel, data.Subtitle());
    Bind(_ticketsCountLabel, data.TicketsCount());
    Bind(_bonusPercentLabel, data.BonusPercent());
    Bind(_friendsCountLabel, data.FriendsCount());
    Bind(_orangePilledCountLabel, data.OrangePilledCount());
    Bind(_satsEarnedLabel, data.SatsEarned());
    Bind(_quoteLabel, data.Quote());
    Bind(_quoteAuthor, data.QuoteAuthor());
}

void ReferralHowItWorksSection::Build() {
    Ui::Build(*this, RulesCard(Tr("referral_panel.how_it_works_title"), _howItWorksCellCache).Named("HowItWorks"));
}

void ReferralHowItWorksSection::Setup(std::shared_ptr<ReferralHowItWorksSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Each update passes on the complete list of rules and not just the changed ones.
    Watch(Controller().HowItWorksRules(),
        [this](const std::vector<std::string>& rules) { ShowRules(_howItWorksCellCache, rules); });
}

void ReferralOrangePillSection::Build() {
    // Makes an empty paragraph and notes where its label is to be stored; Setup binds the text
    // through that reference.
    const auto paragraph = [](Ui::LabelRef* ref) { return Ui::Label{.ref = ref, .style = Theme::Muted}; };
    const Ui::Nodes rows{
        SectionTitle(Tr("referral_panel.orange_pill_title")),
        Theme::Card(Ui::Column{.gap = Theme::Gap,
            .children = {paragraph(&_orangePillOneLabel), paragraph(&_orangePillTwoLabel),
                paragraph(&_orangePillThreeLabel)}}),
    };
    Ui::Build(*this, Ui::Column{.gap = 10, .children = rows}.Named("OrangePill"));
}

void ReferralOrangePillSection::Setup(std::shared_ptr<ReferralOrangePillSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The three texts are separate values, each with a fixed label, so this section needs no cell
    // list like the ones for the rules.
    Bind(_orangePillOneLabel, Controller().OrangePillOne());
    Bind(_orangePillTwoLabel, Controller().OrangePillTwo());
    Bind(_orangePillThreeLabel, Controller().OrangePillThree());
}

void ReferralRulesSection::Build() {
    Ui::Build(*this, RulesCard(Tr("referral_panel.rules_title"), _rulesCellCache).Named("ReferralRules"));
}

void ReferralRulesSection::Setup(std::shared_ptr<ReferralRulesSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The lambda captures `this` to reach the cells, which were placed in the card by Build.
    Watch(Controller().ReferralRules(),
        [this](const std::vector<std::string>& rules) { ShowRules(_rulesCellCache, rules); });
}

void ReferralPanel::Build() {
    // The tap goes to the panel's own Share and not straight to the controller, because the
    // position of the footer has to be added first.
    const Ui::Node share = Theme::Button({
        .text = Tr("referral_panel.share"),
        .icon = Theme::Icon("Share", Theme::Ink, 20),
        .onTap = [this] { Share(); },
    });
    BuildPanel({
        .name = "ReferralPanel",
        .background = TopGlow(Theme::Sats),
        .footer =
            Ui::Box{.padding = {Theme::Gutter, Theme::Gap}, .children = {share.Named("ShareReferral")}}.Ref(&_footer),
    });
}

/// The explanation is only for those who have referred someone when the panel opens.
void ReferralPanel::BindContents() {
    AddSection<ReferralDataSection>(Controller().DataSection());
    AddSection<ReferralHowItWorksSection>(Controller().HowItWorksSection());
    // Tested only once, while the figures in the data section follow a live value. A first
    // referral that comes in while the panel is open can therefore change the figures without
    // adding this section.
    if (Controller().HasReferrals()) AddSection<ReferralOrangePillSection>(Controller().OrangePillSection());
    AddSection<ReferralRulesSection>(Controller().RulesSection());
}

void ReferralPanel::Share() {
    // The position is read at the moment of the tap, so it fits the current layout. The footer's
    // reference is set by then, as the button that leads here is inside that footer.
    Controller().ShareReferralCode(_footer->Position());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
