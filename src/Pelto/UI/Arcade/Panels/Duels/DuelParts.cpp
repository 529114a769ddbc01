/*
 * Builds the blocks that the duel panels and their footers share: a prize card, a heading, an
 * entry fee card and a footer frame. Each function returns a node description, and where text is
 * to change later, the caller's label refs go into that description by address. A prize card
 * therefore works in two steps: Describe ties its refs to the layout, and Show writes a reward
 * through them once the layout is built.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"

#include "Pelto/Core/StringUtility.h"
#include "Pelto/UI/InterfaceConstants.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

// The description holds the addresses of this object's refs, so the DuelPrize must stay where it
// is until the panel is built.
Ui::Node DuelPrize::Describe(std::string title, Color titleColor) {
    const Engine::TextStyle figure = Theme::Amount.WithSize(20);
    const Ui::Nodes rewards{
        Theme::Figure(Theme::Emblem::Bolt, &bolts, figure).Ref(&boltsContainer),
        Theme::Figure(Theme::Emblem::Xp, &xp, figure),
    };
    const Ui::Nodes parts{
        Theme::Centered(std::move(title), Theme::Strong.WithSize(14).WithColor(titleColor)),
        Ui::Row{.gap = Theme::Gap, .justify = Ui::Justify::Center, .children = rewards},
    };
    return Ui::Column{.padding = {8, Theme::Gutter}, .gap = 8, .children = parts}.Background(Theme::CardLook);
}

void DuelPrize::Show(const DuelReward& reward) const {
    // No bolts hides the whole figure, icon included, while a reward of 0 stays visible as a zero.
    boltsContainer->SetActive(reward.bolts.has_value());
    bolts->SetText(StringUtility::FormatNumber(reward.bolts.value_or(0)));
    xp->SetText(StringUtility::FormatNumber(reward.xp));
}

Ui::Node DuelHeading(std::string title, std::string subtitle) {
    const Ui::Nodes lines{
        Theme::Centered(std::move(title), Theme::Display.WithSize(30)),
        Theme::Centered(std::move(subtitle), Theme::Body.WithColor(PeltoSwatch::Lighten30)),
    };
    return Ui::Column{.padding = Theme::Gutter, .gap = 4, .children = lines};
}

// Pass nullptr for titleRef when the title is fixed, as the start panel does. The result panel
// passes an empty title and a ref to fill in later.
Ui::Node EntryFeeCard(std::string title, Ui::LabelRef* titleRef, Ui::LabelRef* amount) {
    const Ui::Nodes parts{
        Ui::Label{.ref = titleRef, .text = std::move(title), .style = Theme::Strong}.Grow(),
        Theme::Figure(Theme::Emblem::Bolt, amount, Theme::Amount.WithSize(20)),
    };
    return Theme::Card(Ui::Row{.gap = Theme::Gap, .children = parts}).Named("EntryFee");
}

Ui::Node DuelFooter(const Ui::Node& content) {
    return Ui::Box{
        .padding = {Theme::Gutter, Theme::Gap}, .children = {content.MaxWidth(InterfaceConstants::MainPanelWidth)}};
}

} // namespace Orvak::Pelto::UI::Arcade
