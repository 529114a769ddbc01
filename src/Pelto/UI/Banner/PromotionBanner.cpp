/*
 * Draws a promotion's picture, with a cross and an optional button, in a column between two empty
 * spacers. Build lays out the parts and wires the taps, Setup binds size, opacity, picture and
 * button to the controller's observables, and Update moves the controller's closing animation on.
 * Build has to run before Setup, because the bindings dereference the refs that it fills.
 */
#include "Pelto/UI/Banner/PromotionBanner.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

using PositionType = BannerPromotionConfig::Placement::PositionType;

namespace {

constexpr float ButtonInset = 16;
constexpr float CloseSize = 28;

} // namespace

void PromotionBanner::Build() {
    const Ui::Nodes buttonParts{
        Ui::Label{.ref = &_buttonLabel, .style = Theme::Strong, .maxLines = 1},
        Theme::Icon("ArrowRight", Theme::Ink, 18).Ref(&_buttonIcon),
    };
    const Ui::Node button = Ui::Row{.gap = 4, .align = Ui::Align::Center, .children = buttonParts}
                                .Ref(&_buttonLayout)
                                .Padding({12, 8, 12, 8})
                                .Background({.radius = Theme::Round}, &_buttonImage)
                                .Anchor(Ui::At::Right, {-ButtonInset, 0})
                                .Ref(&_button);
    // The y axis points up, so {8, -8} moves the cross right and down from the corner, into the
    // picture.
    const Ui::Node close = Ui::Box{.align = Ui::Align::Center, .children = {Theme::Icon("Close", Theme::Ink, 16)}}
                               .Size(CloseSize)
                               .Background({.color = Theme::Scrim, .radius = Theme::Round})
                               .Anchor(Ui::At::TopLeft, {8, -8})
                               .OnTap(Call(&PromotionBannerController::CloseBanner))
                               .Named("CloseBanner");
    // Clipping matters while the banner folds: its height goes to 0, and the button and the cross
    // would otherwise stick out of it.
    const Ui::Node banner =
        Ui::Box{
            .children = {Ui::Image{.ref = &_bannerImage, .radius = Theme::Radius}.Fill(), button, close},
        }
            .Clipped()
            .AlignSelf(Ui::Align::Center)
            .OnTap(Call(&PromotionBannerController::OpenBannerUrl))
            .Ref(&_banner)
            .Named("PromotionBanner");
    // The spacers are elements of their own so that their heights can shrink to 0 along with the
    // banner's, which leaves no gap in the column.
    const Ui::Nodes parts{
        Ui::Box{}.Ref(&_topPadding),
        banner,
        Ui::Box{}.Ref(&_bottomPadding),
    };
    Ui::Build(*this, Ui::Column{.children = parts});
}

void PromotionBanner::Setup(std::shared_ptr<PromotionBannerController> controller) {
    if (!Rebind(std::move(controller))) return;
    Watch(Controller().BannerWidth(), [this](float width) { Ui::Element::Of(*_banner).Place().width = width; });
    BindHeight(_banner, Controller().BannerHeight());
    BindHeight(_topPadding, Controller().TopPaddingHeight());
    BindHeight(_bottomPadding, Controller().BottomPaddingHeight());
    BindOpacity(_banner, Controller().BannerAlpha());
    Bind(_bannerImage, Controller().BannerSprite());

    BindActive(_button, Controller().HasBannerButton());
    Bind(_buttonLabel, Controller().BannerButtonTitle());
    BindColor(_buttonImage, Controller().BannerButtonColor());
    Watch(Controller().BannerButtonPosition(), [this](PositionType position) { PlaceButton(position); });
    BindActive(_buttonIcon, Controller().HasBannerButtonIcon());
    // The padding on the right is 4 when the arrow ends the row and 12 when the title does.
    Watch(Controller().HasBannerButtonIcon(),
        [this](bool hasIcon) { Ui::Element::Of(*_buttonLayout).Place().padding.right = hasIcon ? 4 : 12; });
}

void PromotionBanner::BindHeight(const Ui::ObjectRef& part, const IObservable<float>& height) {
    Watch(height, [part](float value) { Ui::Element::Of(*part).Place().height = value; });
}

// Anchors and pivot get the same point, so for TopRight the button's own top right corner is
// aligned with the banner's. The offset then moves it inwards: {-16, -16} is left and down, {-16,
// 16} is left and up.
void PromotionBanner::PlaceButton(PositionType position) {
    const auto [point, offset] = [position]() -> std::pair<Vec2, Vec2> {
        switch (position) {
        case PositionType::TopRight: return {Ui::At::TopRight, {-ButtonInset, -ButtonInset}};
        case PositionType::BottomRight: return {Ui::At::BottomRight, {-ButtonInset, ButtonInset}};
        // Leaves the switch for the return below, which also serves a value outside the enum, so
        // there is a placement in every case.
        case PositionType::MiddleRight: break;
        }
        return {Ui::At::Right, {-ButtonInset, 0}};
    }();
    Ui::Placement& placement = Ui::Element::Of(*_button).Place();
    placement.anchors = Ui::Anchors{point, point};
    placement.pivot = point;
    _button->SetLocalPosition(offset);
}

// The closing animation has no clock of its own and advances by the frame time passed here. The
// check is needed because Controller() throws before Setup.
void PromotionBanner::Update() {
    if (HasController()) Controller().Behaviour().Update(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::UI
