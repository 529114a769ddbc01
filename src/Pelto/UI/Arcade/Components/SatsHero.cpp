/*
 * Builds three small node trees for panels about money and keeps no state of its own. The label
 * pointers are handed on to the nodes, so that the caller can set the changing texts later.
 */
#include "Pelto/UI/Arcade/Components/SatsHero.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

Ui::Node SatsHero(std::string_view picture, Ui::LabelRef* amount, std::string caption, Ui::LabelRef* captionRef) {
    return Ui::Column{
        .align = Ui::Align::Center,
        .children =
            {
                Ui::Image{.sprite = picture}.Height(120),
                Theme::Figure(Theme::Emblem::Sats, amount, Theme::Display.WithSize(40), "0"),
                Theme::Centered(std::move(caption), Theme::Muted, captionRef),
            },
    };
}

Ui::Node CountdownPill(Ui::LabelRef* countdown, std::string prefix) {
    const Engine::TextStyle style = Theme::Strong.WithSize(13);
    // Without a prefix an empty node takes its place in the list, so the pill shows just the clock
    // and the countdown.
    const Ui::Nodes parts{
        Theme::Icon("Clock", Theme::Ink, 16),
        prefix.empty() ? Ui::Node() : Ui::Label{.text = prefix, .style = style},
        Ui::Label{.ref = countdown, .style = style, .fit = true},
    };
    // Insets run left, top, right, bottom: the side with the clock gets 10 and the side with the
    // text 12.
    return Ui::Row{.padding = {10, 6, 12, 6}, .gap = 5, .children = parts}.Background(
        {.color = Theme::Hairline, .radius = Theme::Round});
}

Ui::Node OfflinePayoutsNotice(Ui::LabelRef* text) {
    const Ui::Nodes parts{
        Theme::Icon("Warning", Theme::Bolts, 20),
        Ui::Label{.ref = text, .style = Theme::Muted.WithColor(PeltoSwatch::YellowLight40)}.Grow(),
    };
    // A faint wash of the icon's own colour, so the two must change together.
    return Ui::Row{.padding = Theme::Gap, .gap = Theme::Gap, .children = parts}.Background(
        {.color = Theme::Bolts.WithAlpha(0.12f), .radius = Theme::SmallRadius});
}

} // namespace Orvak::Pelto::UI::Arcade
