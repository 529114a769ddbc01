/*
 * Builds the shared look from small node factories that nest: dialogs and cards are panels around
 * columns, and buttons are pictures passed through `Tappable`, which gives them the same sound,
 * bounce and tap blocking. Optional `ref` pointers are handed inwards to the element they name, so
 * that a caller can change it after the node has been built.
 */
#include "Game/Theme/Theme.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Widgets/AnimatedButton.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Velmora {
namespace {

namespace Art = Tessarin::Art;

/// The height that the button pictures were drawn for.
constexpr float DrawnButtonHeight = 52;

// The ribbon's placement and the dialog's spacing both use these two values, so they move
// together. A ribbon 60 high that rises 24 above the frame covers its top 36 units.
constexpr float RibbonHeight = 60;
constexpr float RibbonOverhang = 24;

Ui::Node Ribbon(const Theme::DialogOptions& options) {
    // The ribbon has a fixed width of 236 and side padding of 40, which leaves 156 for the title;
    // a longer one is shrunk by `Line`.
    const Ui::Node title = Theme::Line(options.title, Theme::Outlined(23), options.titleLabel).Named("Title");
    return Theme::Panel(options.ribbon, {40, 0, 40, 11}, title)
        .Size(236, RibbonHeight)
        .Anchor(Ui::At::Top, {0, RibbonOverhang});
}

} // namespace

Ui::Node Theme::Text(std::string text, const Engine::TextStyle& style, Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .text = std::move(text), .style = style, .align = Ui::TextAlign::Center};
}

Ui::Node Theme::Line(std::string text, const Engine::TextStyle& style, Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .text = std::move(text), .style = style, .align = Ui::TextAlign::Center, .fit = true};
}

Ui::Node Theme::Translated(std::string key, const Engine::TextStyle& style) {
    // The label starts empty because the attached translator supplies the words for the key.
    return Text({}, style).With<GameTextTranslator>(nullptr, std::move(key));
}

Ui::Node Theme::Picture(std::string_view name, float width, Ui::ImageRef* ref) {
    // With no sprite there are no proportions to take a height from, so the placeholder is a
    // square.
    if (name.empty()) return Ui::Image{.ref = ref}.Size(width);
    return Ui::Image{.ref = ref, .sprite = Art::Picture(name)}.Width(width);
}

Ui::Node Theme::Panel(std::string_view name, Insets padding, const Ui::Node& content, Ui::ImageRef* ref) {
    // Slicing stretches the middle of the picture and keeps its corners in shape, so one picture
    // serves panels of many sizes.
    return Ui::Image{.ref = ref, .sprite = Art::Picture(name), .fit = Ui::Fit::Sliced, .children = {content}}.Padding(
        padding);
}

Ui::Node Theme::Backdrop(std::string_view name) {
    return Ui::Image{.sprite = Art::Picture(name), .fit = Ui::Fit::Cover}.Fill().Named("Background");
}

Ui::Node Theme::Row(float gap, Ui::Nodes children) {
    return Ui::Row{.gap = gap, .justify = Ui::Justify::Center, .children = std::move(children)};
}

Ui::Node Theme::Spotlight(const Ui::Node& subject, float height, Color rays) {
    // Only the height is fixed. The rays are larger than that space: at a height of 100 they
    // measure 155 and reach 27.5 units past the top and the bottom.
    return Ui::Box{
        .align = Ui::Align::Center,
        .children =
            {
                Ui::Image{.sprite = Art::Picture("Effects/Rays"), .tint = rays.WithAlpha(0.8f)}
                    .Size(height * 1.55f)
                    .Anchor(Ui::At::Center)
                    .Then(Motion::Spin(16)),
                subject,
            },
    }
        .Height(height);
}

Ui::Node Theme::Bar(Ui::ImageRef* fill, std::string_view fillPicture) {
    // The handle goes to the inner panel and not to the track, so changes made through it leave
    // the track as it is.
    return Panel("Ui/BarTrack", 0, Panel(fillPicture, 0, {}, fill)).Height(18);
}

Ui::Node Theme::StarArc(std::span<Ui::ImageRef, 3> stars, float size) {
    // For a size of 50, the outer stars tilt 14 degrees away from the middle and sit 6 units
    // lower, while the middle one is 65 wide and 3 units higher. The handles are filled from left
    // to right.
    return Row(0, {
                      Picture("Icons/StarEmpty", size, &stars[0]).Rotated(14).Offset({0, -size * 0.12f}),
                      Picture("Icons/StarEmpty", size * 1.3f, &stars[1]).Offset({0, size * 0.06f}),
                      Picture("Icons/StarEmpty", size, &stars[2]).Rotated(-14).Offset({0, -size * 0.12f}),
                  });
}

Ui::Node Theme::RewardCard(std::string_view card, const Ui::Node& icon, std::string text, Ui::LabelRef* label) {
    // The negative gap pulls the text 2 units up into the icon's space.
    const Ui::Column content{.gap = -2, .children = {icon, Line(std::move(text), Heading.WithSize(18), label)}};
    return Panel(card, {6, 7, 6, 8}, content).Width(76);
}

Ui::Node Theme::Tappable(const Ui::Node& node, Action onTap, ButtonRef* ref) {
    // `ref` receives the button component itself, through which a caller can later switch the
    // button off.
    return node.With<Tessarin::AnimatedButton>(ref, std::move(onTap));
}

Ui::Node Theme::Button(const ButtonOptions& options) {
    // Borders, gaps, padding and icon all follow this factor, so a button keeps its proportions at
    // other heights. The default height of 54 gives about 1.04 and a text size of 21.8. Text stops
    // shrinking at 15, which takes effect below a height of about 37.
    const float scale = options.height / DrawnButtonHeight;
    const Ui::Node face = Ui::Image{
        .ref = options.image,
        .sprite = Art::Picture("Ui/Button" + std::string(options.color)),
        .fit = Ui::Fit::Sliced,
        .borderScale = scale,
        .children = {Row(5 * scale,
            {
                options.icon.empty() ? Ui::Node() : Picture(options.icon, 28 * scale, options.iconImage),
                Line(options.text, Outlined(std::max(21 * scale, 15.0f)), options.label),
            })},
    };
    // The extra padding at the bottom lifts the icon and text above the middle of the picture.
    const Insets padding{14 * scale, 0, 14 * scale, 6 * scale};
    return Tappable(face.Padding(padding).Height(options.height), options.onTap, options.ref);
}

Ui::Node Theme::RoundButton(
    std::string_view color, std::string_view glyph, Action onTap, float size, Ui::ImageRef* glyphImage) {
    // The glyph scales with the button and sits slightly above its centre: at a size of 52 it is
    // about 29 wide and 2 units up.
    const Ui::Node face = Picture("Ui/Round" + std::string(color), size)
                              .Plus(Picture(glyph, size * 0.56f, glyphImage).Anchor(Ui::At::Center, {0, size * 0.04f}));
    return Tappable(face.Height(size), std::move(onTap));
}

Ui::Node Theme::CloseButton(Action onTap) {
    return Tappable(Picture("Ui/Close", 44), std::move(onTap)).Named("CloseButton");
}

Ui::Node Theme::MenuButton(std::string_view color, std::string_view icon, std::string caption, Action onTap) {
    // The caption is attached to the finished button and hangs 8 units below its lower edge, so it
    // does not add to the button's height.
    return RoundButton(color, icon, std::move(onTap), 64)
        .Plus(Text(std::move(caption), Outlined(14)).Anchor(Ui::At::Bottom, {0, -8}));
}

Ui::Node Theme::Dialog(const DialogOptions& options) {
    // The top padding is 44: the 36 units that the ribbon covers and 8 of space below it. The top
    // margin reserves the 24 units by which the ribbon rises above the frame. The ribbon and the
    // close button are added after the panel's own content, and the close button reaches 10 units
    // past the corner.
    const Insets padding{options.padding, RibbonHeight - RibbonOverhang + 8, options.padding, 28};
    return Panel("Ui/Popup", padding, Ui::Column{.gap = options.gap, .children = options.children})
        .Width(options.width)
        .Margin({0, RibbonOverhang, 0, 0})
        .Plus(Ribbon(options))
        .Plus(options.onClose ? CloseButton(options.onClose).Anchor(Ui::At::TopRight, {10, 10}) : Ui::Node());
}

} // namespace Orvak::Velmora
