/*
 * Lays out one boost as a card, with the booster's id and message beside the amount and age, and
 * ties the four labels to the controller's texts. Build fills the label references that Setup
 * binds.
 */
#include "Pelto/UI/Arcade/Cells/BoostCell.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void BoostCell::Build() {
    // Markup is off for the id, so characters in it that look like tags show as plain text.
    const Ui::Column booster{
        .gap = 2,
        .children =
            {
                Ui::Label{.ref = &_playerIdLabel, .style = Theme::Strong, .maxLines = 1, .markup = false},
                Ui::Label{.ref = &_messageLabel, .style = Theme::Muted.WithSize(13)},
            },
    };
    const Ui::Column boost{
        .gap = 2,
        .align = Ui::Align::End,
        .children =
            {
                Ui::Label{.ref = &_amountLabel, .style = Theme::Strong.WithColor(Theme::Sats)},
                Ui::Label{.ref = &_dateLabel, .style = Theme::Caption},
            },
    };
    const Ui::Row row{
        .gap = Theme::Gap, .children = {Theme::IconBadge("Rocket", Theme::Tickets), booster.Grow(), boost}};
    Ui::Build(*this, Theme::Card(row).Padding({Theme::Gap, Theme::Gap, Theme::Gutter, Theme::Gap}).Named("Boost"));
}

void BoostCell::Setup(std::shared_ptr<BoostCellController> controller) {
    // The argument is moved away here, so the lines below reach the controller through
    // Controller().
    if (!Rebind(std::move(controller))) return;
    Bind(_playerIdLabel, Controller().OrvakId());
    Bind(_dateLabel, Controller().TimeSinceBoost());
    Bind(_amountLabel, Controller().SatsValue());
    Bind(_messageLabel, Controller().Message());
}

} // namespace Orvak::Pelto::UI::Arcade
