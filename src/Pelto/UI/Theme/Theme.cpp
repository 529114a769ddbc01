/*
 * Builds the interface's shared pieces out of the theme's colours, text styles and sizes. Each
 * function returns a node that the caller may go on to modify, and larger pieces are put together
 * from smaller ones: a menu row uses a card, a badge and an icon. Where a `ref` parameter is
 * offered, it is passed on to the element, so that the caller can change that element later. An
 * empty `Ui::Node()` stands for an optional part that is left out.
 */
#include "Pelto/UI/Theme/Theme.h"

#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::UI::Theme {
namespace {

// The side of an icon button's touch area, in logical pixels.
constexpr float FingerSize = 44;

struct ButtonColors {
    Color fill;
    Color ink;
};

// Pairs each kind's background with a text colour meant to be read on it. The switch has no
// `default`, so compilers that check enum switches can point out a kind added later without a
// case.
ButtonColors ColorsOf(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Primary: return {Accent, Ink};
    case ButtonKind::Secondary: return {Raised, Ink};
    case ButtonKind::Purchase: return {Sats, PeltoSwatch::Darken80};
    case ButtonKind::Premium: return {Vip, Ink};
    case ButtonKind::Danger: return {Bad, Ink};
    case ButtonKind::Quiet: break;
    }
    // `Quiet` ends up here, as would a value outside the enum: no fill, and muted text.
    return {Colors::Clear, MutedInk};
}

} // namespace

// The name is the asset's file name within the icons folder: "Chevron" loads
// "Images/Pelto/Icons/Chevron".
Engine::Sprite IconSprite(std::string_view name) {
    return Engine::Sprite::Load("Images/Pelto/Icons/" + std::string(name));
}

Ui::Node Icon(std::string_view name, Color color, float size, Ui::ImageRef* ref) {
    return Ui::Image{.ref = ref, .sprite = IconSprite(name), .tint = color}.Size(size);
}

Ui::Node IconBadge(std::string_view name, Color color, float size, Ui::ImageRef* ref) {
    // `size` is the whole disc, and the padding is taken from it. At the default 40 it is 9.2 on
    // each side, which leaves 21.6 for the icon.
    return Icon(name, color, size, ref)
        .Padding(size * 0.23f)
        .Background({.color = color.WithAlpha(0.16f), .radius = Round});
}

Ui::Node IconButton(std::string_view name, std::function<void()> onTap, Ui::ButtonRef* ref) {
    // The image is given the full touch area and then padded down: (44 - 24) / 2 is 10 on each
    // side, so the icon is still drawn at 24.
    return Icon(name, Ink, FingerSize)
        .Padding((FingerSize - IconSize) / 2)
        .OnTap(std::move(onTap), ref)
        .Named(std::string(name));
}

Ui::Node Card(const Ui::Node& content) {
    return content.Padding(Gutter).Background(CardLook);
}

// Sets its own look in place of `CardLook`, with the same radius, so a highlighted card keeps the
// shape of a plain one.
Ui::Node Card(const Ui::Node& content, Color from, Color to) {
    return content.Padding(Gutter).Background(
        {.color = from, .gradientTo = to, .gradientDirection = Engine::GradientDirection::DownRight, .radius = Radius});
}

Ui::Node Dialog(const Ui::Nodes& content) {
    // The contents sit in a scroll area of a fixed width, which is why a dialog with many rows
    // stays usable on a low screen.
    return Ui::Scroll{.padding = {20, 24, 20, 20}, .gap = Gap, .children = content}
        .Width(InterfaceConstants::PopupWidth)
        .Margin({0, Gutter})
        .Anchor(Ui::At::Center)
        .Background(DialogLook);
}

Ui::Node Button(const ButtonOptions& options) {
    // `small` changes four things together: the text goes from 16 to 14, the side padding from 20
    // to 14, the height from 48 to 34, and the colours stay those of the kind.
    const auto [fill, ink] = ColorsOf(options.kind);
    const Engine::TextStyle style = Strong.WithSize(options.small ? 14 : 16).WithColor(ink);
    return Ui::Button{
        .ref = options.ref,
        .onTap = options.onTap,
        .style = {.color = fill, .radius = Round},
        .padding = {options.small ? 14.0f : 20.0f, 0},
        .gap = SmallGap,
        .children =
            {
                options.icon,
                Ui::Label{.ref = options.label, .text = options.text, .style = style, .fit = true},
            },
    }
        .Height(options.small ? 34 : ButtonHeight);
}

Ui::Node Centered(std::string text, const Engine::TextStyle& style, Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .text = std::move(text), .style = style, .align = Ui::TextAlign::Center};
}

// The emblem and the gap scale with the text: at size 16 the emblem is 20 and the gap 4.8. `text`
// may stay empty if the caller fills the label through `ref`.
Ui::Node Figure(std::string_view emblem, Ui::LabelRef* ref, const Engine::TextStyle& style, std::string text) {
    return Ui::Row{
        .gap = style.size * 0.3f,
        .children =
            {
                Ui::Image{.sprite = emblem}.Size(style.size * 1.25f),
                Ui::Label{.ref = ref, .text = std::move(text), .style = style, .fit = true},
            },
    };
}

Ui::Node Chip(std::string text, Color color, Ui::LabelRef* ref) {
    // Weighs the channels by how bright they look to the eye. Opaque yellow (1, 1, 0) gives 0.89
    // and gets dark text; opaque blue (0, 0, 1) gives 0.11 and gets light text. A fill with an
    // alpha of 0.5 or less gets light text whatever its colour, since the dark surface behind
    // shows through.
    const bool isLight = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.6f && color.a > 0.5f;
    const Engine::TextStyle style = Tag.WithColor(isLight ? PeltoSwatch::Darken80 : Ink);
    return Ui::Box{
        .padding = {8, 3},
        .align = Ui::Align::Center,
        .children = {Ui::Label{.ref = ref, .text = std::move(text), .style = style, .fit = true}},
    }
        .Background({.color = color, .radius = Round});
}

Ui::Node MenuRow(const RowOptions& options) {
    // A reference alone is enough to create the label, even with no text yet; otherwise the caller
    // would have nothing to fill in later.
    const bool hasSubtitle = options.subtitleRef || !options.subtitle.empty();
    // The column of texts grows to take the free width, which pushes the last part to the row's
    // end. A given `trailing` always wins; the chevron appears only if there is none and the row
    // has an action. Without an icon name there is no badge.
    const Ui::Node row = Card(Ui::Row{
                                  .gap = Gap,
                                  .children =
                                      {
                                          options.icon.empty() ? Ui::Node() : IconBadge(options.icon, options.color),
                                          Ui::Column{
                                              .gap = 2,
                                              .children =
                                                  {
                                                      Ui::Label{.ref = options.titleRef,
                                                          .text = options.title,
                                                          .style = Strong,
                                                          .maxLines = 2},
                                                      hasSubtitle ? Ui::Label{.ref = options.subtitleRef,
                                                                        .text = options.subtitle,
                                                                        .style = Caption.WithSize(13)}
                                                                  : Ui::Node(),
                                                  },
                                          }
                                              .Grow(),
                                          options.trailing || !options.onTap ? options.trailing
                                                                             : Icon("Chevron", FaintInk, 20),
                                      },
                              })
                             .Padding({Gutter, Gap})
                             .MinHeight(56);
    // A row without an action gets no tap handler, so it remains plain content.
    return options.onTap ? row.OnTap(options.onTap) : row;
}

// `input` is taken by value, so replacing its style leaves the caller's object untouched. The text
// is 16, one more than `Body`, and the height matches that of a full-size button.
Ui::Node Field(Ui::Input input) {
    input.style = Body.WithSize(16);
    return input.Padding({14, 0})
        .Height(ButtonHeight)
        .Background({.color = Backdrop, .radius = Gap, .borderWidth = 1, .borderColor = PeltoSwatch::Lighten80});
}

// A line one logical pixel high, with no width set here.
Ui::Node Divider() {
    return Ui::Shape{.style = {.color = Hairline}}.Height(1);
}

Ui::Node EmptyState(std::string_view icon, std::string title, std::string text) {
    // Without a text, the second label is left out altogether, so the column holds just the badge
    // and the title.
    const bool hasText = !text.empty();
    return Ui::Column{
        .padding = {Gutter * 2, Gutter * 2},
        .gap = SmallGap,
        .justify = Ui::Justify::Center,
        .children =
            {
                IconBadge(icon, FaintInk, 72).Margin({0, 0, 0, SmallGap}),
                Centered(std::move(title), Heading),
                hasText ? Centered(std::move(text), Muted) : Ui::Node(),
            },
    };
}

} // namespace Orvak::Pelto::UI::Theme
