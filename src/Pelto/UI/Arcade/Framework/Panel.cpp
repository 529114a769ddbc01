/*
 * Builds the object tree that panels share and ties it to a panel's controller. `BuildPanel` has
 * to run first, because it fills the object references that `BindPanel` then uses. From there
 * `Update` advances the controller's two animations, and the bound values move and fade the
 * objects. Stacking fades the contents and the header's background but moves the contents alone;
 * visibility fades everything except the backdrop, and slides the contents under a header that
 * stays in place.
 */
#include "Pelto/UI/Arcade/Framework/Panel.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Arcade/Components/ScrollEffects.h"
#include "Pelto/UI/Arcade/Framework/SafeAreaLayout.h"
#include "Pelto/UI/Arcade/Headers/Header.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"
#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

constexpr const char* TopGlowName = "TopGlow";
/// On a tablet the cards, and the buttons under them, keep a phone's width.
constexpr float MaxContentsWidth = InterfaceConstants::MainPanelWidth + 2 * Theme::Gutter;

} // namespace

void PanelBehaviour::BuildPanel(const PanelLayout& layout) {
    const Ui::Node main =
        layout.body ? Ui::Box{.children = {layout.body}}.With<ArcadeSafeContents>() : ScrollingContents(layout);
    // The spacer for the gesture bar is made once per panel: here if there is a fixed footer or a
    // body, otherwise at the end of the scrolled contents, where it moves with them.
    const Ui::Node footer = Ui::Column{
        .children =
            {
                layout.footer ? Ui::Box{.children = {layout.footer}}.MaxWidth(MaxContentsWidth) : Ui::Node(),
                Ui::Column{}.Ref(&_footer),
                layout.body || layout.footer ? Ui::Embed<ArcadeSafeFooter>() : Ui::Node(),
            },
    };
    const Ui::Node contents = Ui::Box{
        .children =
            {
                layout.background,
                Ui::Column{.children = {main.Grow(), footer}}.Fill(),
            },
    };
    const Ui::Node header = Ui::Box{
        .children =
            {
                Ui::Shape{.ref = &_headerBackground, .style = {.color = Colors::Clear}}.Fill(),
                Ui::Box{}.Ref(&_header),
            },
    };
    // The stacking group lies inside the visibility slide because each translation sets the whole
    // local position. On a single object one would overwrite the other; nested, they add up.
    const Ui::Nodes faded{
        Ui::Box{.children = {contents.Ref(&_stackingGroup)}}.Ref(&_visibilitySlide),
        header.Dock(Ui::At::Top).With<ArcadeSafeHeader>(),
    };
    const Ui::Nodes layers{
        Ui::Shape{.ref = &_backdrop, .style = {.color = Colors::Clear}}.Dock(Ui::At::Top),
        Ui::Box{.children = faded}.Ref(&_visibilityGroup),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Fill().BlocksTouches().Named(layout.name));
    // The glow is part of the background, outside the scroll view, so it has to be moved by a
    // component. A panel with a body has no scroll view to follow.
    if (Engine::Object* glow = Owner().Find(TopGlowName); glow && _scroll) glow->Add<ScrollingPinnedImage>(_scroll);
}

Ui::Node PanelBehaviour::ScrollingContents(const PanelLayout& layout) {
    const Ui::Node column = Ui::Column{.padding = layout.padding, .gap = layout.gap, .children = layout.contents};
    return Ui::Scroll{
        .ref = &_scroll,
        .children =
            {
                Ui::Box{.children = {column.MaxWidth(MaxContentsWidth).Ref(&_contents)}}.With<ArcadeSafeContents>(),
                layout.footer ? Ui::Node() : Ui::Embed<ArcadeSafeFooter>(),
            },
    };
}

void PanelBehaviour::BindPanel(PanelControllerBase& controller) {
    _panel = &controller;
    _destroyConnection = controller.OnDestroyPanel.Connect([this] { Owner().Destroy(); });
    BindBackdrop(controller.Background());
    BindOpacity(_stackingGroup, controller.StackingFade());
    BindOpacity(_headerBackground, controller.StackingFade());
    BindTranslation(_stackingGroup, controller.StackingTranslation());
    BindOpacity(_visibilityGroup, controller.VisibilityFade());
    BindTranslation(_visibilitySlide, controller.VisibilityTranslation());

    if (controller.Header()) CreateHeader(controller.Header(), *_header);
    if (controller.Footer()) FooterComponentsFactory::CreateFooterComponent(controller.Footer(), *_footer);
    BindColor(_headerBackground, controller.ScrollingHeaderFader().FadeColor());
    // The scroll position goes to the controller as a colour and comes back through the binding
    // above, so the controller can forbid the fade.
    if (_scroll) Owner().Add<ScrollingHeaderFader>(_scroll).Setup(controller.ScrollingHeaderFader());
}

// A scale of 0 makes the backdrop as tall as the header, and 1 as tall as the screen: with 60 and
// 800, a scale of 0.5 gives 430. While it is not enabled the backdrop stays as it was, which is
// clear after the build.
void PanelBehaviour::BindBackdrop(const PanelBackgroundController& background) {
    Watch(CombineLatest(background.CanEnable(), background.BackgroundScaleFactor(), background.BackgroundAlpha()),
        [this](bool enabled, float scale, float alpha) {
            if (!enabled) return;
            const SafeAreaMetrics metrics = SafeAreaMetrics::Current();
            _backdrop->Element().Place().height = Lerp(metrics.HeaderHeight(), metrics.screen.y, scale);
            _backdrop->SetColor(Theme::Backdrop.WithAlpha(alpha));
        });
}

// A value of 1 is half the screen's width: on a screen 400 wide, 1 puts the object 200 to the
// right and -0.25 puts it 50 to the left. The width is read once, on binding.
void PanelBehaviour::BindTranslation(const Ui::ObjectRef& object, const IObservable<float>& translation) {
    const float halfWidth = SafeAreaMetrics::Current().screen.x / 2;
    Watch(translation, [object, halfWidth](float value) { object->SetLocalPosition({value * halfWidth, 0}); });
}

void PanelBehaviour::Update() {
    if (!_panel) return;
    _panel->PanelStackingAnimation().Update(Engine::Time::Delta());
    _panel->PanelVisibilityAnimation().Update(Engine::Time::Delta());
}

Ui::Node TopGlow(Color color) {
    const Ui::Shape glow{.style = {.color = color.WithAlpha(0.38f), .gradientTo = color.WithAlpha(0)}};
    // `BuildPanel` looks for this name to make the glow follow the scrolling.
    return glow.Height(380).Dock(Ui::At::Top).Named(TopGlowName);
}

Ui::Node SectionTitle(std::string text, Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .text = std::move(text), .style = Theme::Heading}.Margin({0, Theme::Gap, 0, 0});
}

Ui::Node SectionHeading(Ui::LabelRef* title, Ui::LabelRef* subtitle) {
    return Ui::Column{
        .gap = 2, .children = {SectionTitle({}, title), Ui::Label{.ref = subtitle, .style = Theme::Muted}}};
}

} // namespace Orvak::Pelto::UI::Arcade
