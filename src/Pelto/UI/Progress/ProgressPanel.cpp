/*
 * Shows the start-up progress over a picture, with the game's logo above the bar and a maker's
 * mark below it. Each view makes its elements in Build, and its Setup fills them from the
 * controller, so Setup needs the element references that Build sets. Only the bar moves by itself:
 * its subscription stores the newest progress, and its Update walks the fill towards that value
 * frame by frame.
 */
#include "Pelto/UI/Progress/ProgressPanel.h"

#include "Engine/Scene/Time.h"
#include "Engine/Ui/Element.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Loading/LoadingHeader.h"
#include "Pelto/UI/Progress/ProgressController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {
namespace {

constexpr float BarWidth = 240;
constexpr float BarHeight = 12;
// In bar widths a second, in place of the bar's default of 0.3. The fill grows by 240 * 1.5 = 360
// units a second, so it crosses the whole bar in about two thirds of a second.
constexpr float BarSpeed = 1.5f;

Ui::Node Branding() {
    const Ui::Nodes mark{
        Ui::Label{.text = Tr("progress_panel.powered_by"), .style = Theme::Muted.WithColor(Theme::Ink)},
        Ui::Image{.sprite = Theme::Emblem::Logo}.Size(Theme::IconSize),
        Ui::Label{.text = "Pelto", .style = Theme::Heading},
    };
    return Ui::Row{.gap = Theme::SmallGap, .children = mark};
}

} // namespace

void ProgressBackground::Build() {
    const Engine::ShapeStyle shade{.color = Colors::Clear, .gradientTo = PeltoSwatch::Darken80};
    const Ui::Nodes layers{
        Ui::Image{.ref = &_image, .fit = Ui::Fit::Cover}.Fill(),
        Ui::Shape{.style = shade}.Span(Ui::At::BottomLeft, Ui::At::Right),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Background({.color = Theme::Backdrop}));
}

void ProgressBackground::Setup(const ProgressController& controller) {
    _image->SetSprite(controller.BlurredBackground());
}

void ProgressBar::Build() {
    const Engine::ShapeStyle fill{.color = Theme::Sats,
        .gradientTo = Theme::Bolts,
        .gradientDirection = Engine::GradientDirection::Right,
        .radius = Theme::Round};
    // The explicit width of 0 matters: Update dereferences the fill's optional width, which must
    // hold a value from the start.
    Ui::Build(*this, Ui::Row{.align = Ui::Align::Stretch,
                         .children = {Ui::Shape{.style = fill}.Width(0).Ref(&_fill).Named("Fill")}});
}

void ProgressBar::Setup(const ProgressController& controller) {
    Watch(controller.Progress(), [this](float progress) { _progress = progress; });
}

void ProgressBar::Update() {
    const Vec2 bar = Ui::Element::Of(Owner()).Size();
    // Maps progress to a range that starts at the bar's height, so the rounded fill is a full
    // circle at 0. In a bar of 240 by 12, progress 0.5 gives 126 and progress 1 gives 240.
    const float target = std::lerp(bar.y, bar.x, _progress);
    const float width = std::max(*_fill->Placement().width, bar.y);
    const float step = bar.x * _progressSpeed * Engine::Time::Delta();
    // Moves at most one step towards the target in either direction, and lands on it exactly once
    // it is within reach. From 100 with a step of 7.2, a target of 126 gives 107.2, while a target
    // of 103 gives 103.
    const float moved = std::clamp(target, width - step, width + step);
    if (moved != _fill->Placement().width) _fill->Place().width = moved;
}

void ProgressPanel::Build() {
    const Engine::ShapeStyle track{.color = PeltoSwatch::Darken60,
        .radius = Theme::Round,
        .borderWidth = 1,
        .borderColor = PeltoSwatch::Lighten80};
    const Ui::Nodes sections{
        TitleLogo(&_logo).Grow(3),
        Ui::Spacer().Grow(2),
        Ui::Box{.padding = 4, .children = {Ui::Embed(&_bar, BarSpeed).Size(BarWidth, BarHeight)}}
            .Background(track)
            .AlignSelf(Ui::Align::Center),
        Branding().AlignSelf(Ui::Align::Center),
    };
    Ui::Build(*this, Ui::Column{.padding = {Theme::Gutter, 0, Theme::Gutter, 40}, .gap = 32, .children = sections});
}

void ProgressPanel::Setup(const ProgressController& controller) {
    _logo->SetSprite(controller.GameTitleLogo());
    _bar->Setup(controller);
}

} // namespace Orvak::Pelto::UI
