/*
 * Draws two kinds of prize rows: a history entry that follows a controller, and plain rows for the
 * draw's prize table. The history cell binds its texts and icon once, and restyles itself through
 * `SetExpired` when the reward's state changes. The table rows share `BuildRow` and `Show`, and
 * the two final classes differ in their icon and in the words they pass on. In both kinds the
 * widgets must be built before they are filled, as the refs are set by the build.
 */
#include "Pelto/UI/Arcade/Cells/PrizeCells.h"

#include "Pelto/UI/Arcade/Cells/SatsText.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void PrizeHistoryCell::Build() {
    const Ui::Node texts = Ui::Column{
        .gap = 2,
        .children =
            {
                Ui::Label{.ref = &_titleLabel, .style = Theme::Strong, .maxLines = 2, .markup = false},
                Ui::Label{.ref = &_statusLabel, .style = Theme::Caption.WithSize(13)},
            },
    };
    const Ui::Nodes parts{
        Ui::Image{.ref = &_prizeIcon}.Size(36).Margin({0, 0, Theme::SmallGap, 0}),
        texts.Grow(),
        Ui::Image{.ref = &_satsIcon, .sprite = Theme::IconSprite("Sats")}.Size(18),
        Ui::Label{.ref = &_amountLabel, .style = Theme::Strong},
    };
    const Ui::Row row{.padding = {Theme::Gutter, Theme::Gap}, .gap = Theme::SmallGap, .children = parts};
    Ui::Build(*this, row.Background(Theme::CardLook, &_background));
}

void PrizeHistoryCell::Setup(std::shared_ptr<PrizeHistoryCellController> controller) {
    if (!Rebind(std::move(controller))) return;
    Bind(_titleLabel, Controller().Title());
    Bind(_amountLabel, Controller().SatsValue());
    // The controller sets the status each second while a reward is active, so equal values are
    // held back and the label changes only with its words.
    Bind(_statusLabel, Controller().StatusDescription().DistinctUntilChanged());
    // Referral rewards get the friends icon, and other types take the daily draw's logo from the
    // configuration.
    Bind(_prizeIcon, Controller().Type().Map([this](Claim::PrizeData::PrizeType type) {
        return type == Claim::PrizeData::PrizeType::Referral ? Theme::IconSprite("Friends")
                                                             : Controller().DailyDrawIcon();
    }));
    Watch(Controller().HasExpired().DistinctUntilChanged(), [this](bool expired) { SetExpired(expired); });
}

// Each colour is set in both cases, so a cell that is bound to another reward loses the look of
// the former one.
void PrizeHistoryCell::SetExpired(bool expired) {
    constexpr Engine::ShapeStyle Filled{.color = PeltoSwatch::Grey80, .radius = Theme::Radius};
    // An expired reward has just a thin border, with no fill colour given.
    constexpr Engine::ShapeStyle Outlined{
        .radius = Theme::Radius, .borderWidth = 1, .borderColor = PeltoSwatch::Lighten80};
    const auto unlessExpired = [expired](Color color) { return expired ? PeltoSwatch::Lighten60 : color; };
    _background->SetStyle(expired ? Outlined : Filled);
    _prizeIcon->SetColor(unlessExpired(Theme::Ink));
    _titleLabel->SetColor(unlessExpired(Theme::Ink));
    _statusLabel->SetColor(unlessExpired(PeltoSwatch::Lighten30));
    _amountLabel->SetColor(unlessExpired(Theme::Ink));
    _satsIcon->SetColor(unlessExpired(Theme::Sats));
}

void DrawPrizeRow::BuildRow(const Ui::Node& icon) {
    Ui::Build(*this, Ui::Row{
                         .gap = Theme::Gap,
                         .children =
                             {
                                 icon,
                                 Ui::Label{.ref = &_label, .style = Theme::Strong}.Grow(),
                                 Theme::Figure(Theme::Emblem::Sats, &_amountLabel, Theme::Strong),
                             },
                     });
}

// `PrizeCell::Setup(3, 1250)` arrives here as "3 x" and 1250, while a jackpot passes its position
// as the words.
void DrawPrizeRow::Show(std::string text, std::int64_t sats) {
    _label->SetText(std::move(text));
    _amountLabel->SetText(SatsText("daily_draw_panel", sats));
}

void PrizeCell::Build() {
    BuildRow(Theme::IconBadge("Gift", PeltoSwatch::PurpleLight80, 32));
}

void JackpotCell::Build() {
    BuildRow(Theme::IconBadge("Trophy", PeltoSwatch::BrandYellow, 32));
}

} // namespace Orvak::Pelto::UI::Arcade
