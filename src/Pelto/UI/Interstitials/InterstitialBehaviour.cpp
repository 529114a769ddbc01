/*
 * Supplies the shared parts of the interstitial views: a backdrop with contents above it, and for
 * celebrations a glowing picture, particles, texts and buttons. Building comes first, because it
 * sets the element references that binding then ties to the controller's fades. From there each
 * frame's Update advances the controller's animation, and the fades follow. The view goes when the
 * controller raises OnDestroyInterstitial.
 */
#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {
namespace {

constexpr float ColumnWidth = 312;
constexpr float StageHeight = 270;
// Larger than the column's 312 and the stage's 270, so the glow reaches past both.
constexpr float GlowSize = 520;
// A full turn takes 360 / 6 = 60 seconds.
constexpr float GlowDegreesPerSecond = -6;

} // namespace

void InterstitialBehaviour::BuildInterstitial(std::string name, const Ui::Node& contents) {
    const Ui::Node background = Ui::Shape{.style = {.color = Theme::Backdrop.WithAlpha(0.97f)}}.Ref(&_background);
    // Only the contents keep to the safe area; the backdrop lies outside it and can reach the
    // edges of the screen.
    const Ui::Node safeArea = Ui::Box{.children = {contents}}.Ref(&_contents).With<CanvasSafeArea>();
    Ui::Build(*this, Ui::Box{.children = {background, safeArea}}.Fill().BlocksTouches().Named(std::move(name)));
}

void InterstitialBehaviour::BindInterstitial(InterstitialControllerBase& controller) {
    _controller = &controller;
    _destroyed = controller.OnDestroyInterstitial.Connect([this] { Owner().Destroy(); });
    BindOpacity(_background, controller.BackgroundFade());
    // Once closing starts the contents no longer block input; the outer box from BuildInterstitial
    // still keeps touches from what lies beneath.
    Watch(controller.IsClosing(), [this](bool isClosing) { _contents->SetBlocksInput(!isClosing); });
}

void InterstitialBehaviour::Update() {
    // The step that finishes a closing animation ends the interstitial from within this call. The
    // check covers frames before a controller is bound.
    if (_controller) _controller->InterstitialAnimation().Update(Engine::Time::Delta());
}

void CelebrationView::BuildCelebration(const Layout& layout) {
    const Ui::Node glow = Ui::Image{.sprite = "Images/Interstitials/Glow", .tint = layout.glow}.Size(GlowSize);
    const Ui::Node picture =
        Ui::Box{.align = Ui::Align::Center, .children = {glow.Anchor(Ui::At::Center).Ref(&_glow), layout.picture}};
    const Ui::Node stage = Ui::Box{.children = {picture.Ref(&_picture), Ui::Embed(&_particleEngine, layout.particles)}};

    const Ui::Node texts = Ui::Column{.gap = Theme::Gap, .children = layout.texts};
    const Ui::Node buttons = Ui::Column{.gap = Theme::Gap, .children = layout.buttons};
    const Ui::Node message = Ui::Column{.gap = 28, .children = {texts, buttons}}.Ref(&_message);
    const Ui::Node information = Ui::Box{.children = {message}}.Ref(&_information);

    const Ui::Node column = Ui::Column{.gap = Theme::Gap, .children = {stage.Height(StageHeight), information}};
    // Hidden rather than left out, so that _closeButton is set for BindCelebration either way. The
    // tap goes through _close, which stays empty until BindCelebration fills it.
    const Ui::Node close = Theme::IconButton(
        "Close", [this] { _close(); }, &_closeButton)
                               .Background({.color = Theme::Hairline, .radius = Theme::Round})
                               .Margin(Theme::Gap)
                               .Anchor(Ui::At::TopRight)
                               .Hidden(!layout.hasCloseButton);
    BuildInterstitial(layout.name, Ui::Box{.children = {column.Width(ColumnWidth).Anchor(Ui::At::Center), close}});
}

void CelebrationView::BindCelebration(CelebrationControllerBase& controller) {
    BindInterstitial(controller);
    _close = [&controller] { controller.CloseInterstitial(); };
    BindOpacity(_picture, controller.PictureFade());
    // Only the outer element is bound, which leaves the opacity of _message free for a subclass.
    BindOpacity(_information, controller.InformationFade());
    BindOpacity(_closeButton, controller.HeaderFade());
}

void CelebrationView::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.02 seconds turn
    // it by -0.12 degrees. The turn comes before the base Update, which may end the interstitial.
    _glow->SetRotation(_glow->Rotation() + GlowDegreesPerSecond * Engine::Time::Delta());
    InterstitialBehaviour::Update();
}

ParticlePositions BurstAround(ParticleSpriteType centre, const std::vector<ParticleSpriteType>& ring) {
    ParticlePositions positions{
        {{-112, 52}, 18, 1.3f},
        {{108, 70}, -20, 1.15f},
        {{118, -46}, 26, 1.35f},
        {{-102, -66}, -14, 1.05f},
        {{-52, 116}, -28, 0.85f, 0.9f},
        {{50, 128}, 12, 0.7f, 0.8f},
        {{158, 16}, 40, 0.55f, 0.6f},
        {{-156, -12}, -36, 0.6f, 0.65f},
        {{62, -104}, -8, 0.65f, 0.75f},
        {{-36, -112}, 32, 0.45f, 0.5f},
        {{-138, 126}, 8, 0.5f, 0.45f},
        {{152, 104}, -40, 0.45f, 0.4f},
    };
    // The twelve slots take the ring's types in turn: with a ring of two, slots 0, 2 and 4 get the
    // first type and 1, 3 and 5 the second. The ring must hold at least one type, as the remainder
    // by zero is undefined.
    for (std::size_t index = 0; index < positions.size(); ++index) positions[index].Type = ring[index % ring.size()];
    // Added after the loop, so that it keeps its own type.
    positions.push_back({.Scale = 3.8f, .AllowRandomInterval = false, .Type = centre});
    return positions;
}

Vec2 TapPosition(const Ui::ButtonRef& button) {
    return button->Owner().Element()->ScreenRect().Center();
}

} // namespace Orvak::Pelto::UI::Interstitials
