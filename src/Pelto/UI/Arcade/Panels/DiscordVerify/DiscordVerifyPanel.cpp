/*
 * Builds the panel that walks the player through linking the chat account: a reward card, numbered
 * steps with the code among them, and a verify button in the footer. Each view creates its widgets
 * in Build and connects them to a controller in Setup, or in BindContents for the panel itself.
 * The steps and the code row share one controller, while the verify button is bound to the panel's
 * own.
 */
#include "Pelto/UI/Arcade/Panels/DiscordVerify/DiscordVerifyPanel.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

void DiscordVerifyDataSection::Build() {
    const Ui::Nodes reward{
        Ui::Label{.text = Tr("discord_verify_panel.reward_title"), .style = Theme::Muted},
        Theme::Figure(Theme::Emblem::Ticket, &_ticketsCountLabel, Theme::Title),
    };
    const Ui::Node card = Theme::Card(Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = reward},
        PeltoSwatch::PurpleDark40, PeltoSwatch::PurpleDark80);
    Ui::Build(*this, Ui::Column{.children = {card.Ref(&_ticketsDataSection).Named("VerifyReward")}});
}

// Nothing is bound when Rebind returns false. The visibility binding covers the whole card, so the
// reward's title and ticket count disappear together.
void DiscordVerifyDataSection::Setup(std::shared_ptr<DiscordVerifyDataSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindActive(_ticketsDataSection, Controller().CanDisplayTickets());
    Bind(_ticketsCountLabel, Controller().TicketsCount());
}

void DiscordVerifyCopy::Build() {
    const Ui::Nodes row{
        Ui::Label{.ref = &_verificationLabel, .style = Theme::Title.WithColor(Theme::Ink)}.Grow().Named("ChatCode"),
        StandardButton({
                           .ref = &_copyCodeButton,
                           .type = ArcadeStandardButton::ButtonType::Secondary,
                           .small = true,
                           .onTap = Call(&DiscordVerifyRulesSectionController::CopyVerificationCode),
                       })
            .MinWidth(110)
            .Named("CopyCode"),
    };
    Ui::Build(*this, Ui::Row{.padding = {Theme::Gap, Theme::SmallGap}, .gap = Theme::Gap, .children = row}
                         .Background({.color = Theme::Raised, .radius = Theme::SmallRadius})
                         .Margin({24, Theme::SmallGap, 0, Theme::SmallGap}));
}

void DiscordVerifyCopy::Setup(std::shared_ptr<DiscordVerifyRulesSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    Bind(_verificationLabel, Controller().VerificationCode());
    // The button can be used only while there is a code to copy.
    _copyCodeButton->BindEnabled(Controller().HasVerificationCode());
    // The caption is bound rather than given in Build, because it changes once the code has been
    // copied.
    Bind(_copyCodeButton->Label(), Controller().CopyStatusText());
}

// Lays the table out in three parts, first rule, code, later rules, because a single cell list
// would leave no place for the code between two steps. The middle column stays empty until Setup
// fills it.
void DiscordVerifyRulesSection::Build() {
    const Ui::Nodes table{
        _firstRule.In(Ui::Column{.gap = Theme::Gap}),
        Ui::Column{}.Ref(&_discordVerifyRulesTable),
        _laterRules.In(Ui::Column{.gap = Theme::Gap}),
    };
    const Ui::Nodes rows{
        SectionTitle(Tr("discord_verify_panel.rules_title")),
        Theme::Card(Ui::Column{.gap = Theme::Gap, .children = table}),
    };
    Ui::Build(*this, Ui::Column{.gap = 10, .children = rows});
}

void DiscordVerifyRulesSection::Setup(std::shared_ptr<DiscordVerifyRulesSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Comes after the Rebind check, so a Setup that changes nothing does not add another code row.
    // The row gets this section's own controller, not a new one.
    Ui::Create<DiscordVerifyCopy>(*_discordVerifyRulesTable).Setup(SharedController());
    Watch(Controller().DiscordVerifyRules(), [this](const std::vector<std::string>& rules) { ShowRules(rules); });
}

// Splits the rules around the code row while the numbering runs on. With four rules, the first
// list shows one cell and the later list three; index 0 there takes rules[1] and the number 2, and
// index 2 takes rules[3] and the number 4.
void DiscordVerifyRulesSection::ShowRules(const std::vector<std::string>& rules) {
    // Either 0 or 1. With an empty list both parts show no cells and rules[0] is not touched, and
    // the unsigned subtraction below cannot wrap, as first is at most rules.size().
    const std::size_t first = std::min<std::size_t>(rules.size(), 1);
    _firstRule.Show(first, [&](NumberedRuleCell& cell, std::size_t) { cell.Setup(1, rules[0]); });
    _laterRules.Show(rules.size() - first, [&](NumberedRuleCell& cell, std::size_t index) {
        cell.Setup(static_cast<int>(index + first) + 1, rules[index + first]);
    });
}

void DiscordVerifyPanel::Build() {
    const Ui::Nodes introduction{
        Theme::IconBadge("Chat", PeltoSwatch::BrandIndigo, 72),
        Theme::Centered(Tr("discord_verify_panel.title"), Theme::Title),
        Theme::Centered(Tr("discord_verify_panel.description"), Theme::Muted),
    };
    const Ui::Node verify = StandardButton({
        .ref = &_verifyOnDiscordButton,
        .text = Tr("discord_verify_panel.verify"),
        .onTap = Call(&DiscordVerifyPanelController::VerifyOnDiscord),
    });
    BuildPanel({
        .name = "DiscordVerifyPanel",
        .background = TopGlow(PeltoSwatch::BrandIndigo),
        .contents = {Ui::Column{.padding = {24, 0}, .gap = 8, .children = introduction}},
        .footer = Ui::Box{.padding = {Theme::Gutter, Theme::Gap}, .children = {verify.Named("VerifyOnDiscord")}},
    });
}

// The sections are added here, where the controllers are available, while the verify button
// already exists in the footer from Build. It stays disabled until there is a code, since the
// player has nothing to send before that.
void DiscordVerifyPanel::BindContents() {
    AddSection<DiscordVerifyDataSection>(Controller().DataSection());
    AddSection<DiscordVerifyRulesSection>(Controller().RulesSection());
    _verifyOnDiscordButton->BindEnabled(Controller().HasVerificationCode());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
