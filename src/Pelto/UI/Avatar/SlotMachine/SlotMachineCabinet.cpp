/*
 * Builds the machine and animates everything around the reels. Stage makes the portrait with its
 * rays, and Housing makes the reels, lights, lever and sign, all filling refs that the animations
 * use later. Setup gives each reel its controller and listens to their triggers: the first reel's
 * spin starts the show, each landing jolts the housing, and the last landing sets off the
 * celebration. Between these, `_isSpinning` only tells Update how fast the rays should turn.
 */
#include "Pelto/UI/Avatar/SlotMachine/SlotMachineCabinet.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Time.h"
#include "Engine/World/ParticleSystem.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Avatar/SlotMachine/MarqueeLights.h"
#include "Pelto/UI/Avatar/SlotMachine/SlotReel.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {
namespace {

namespace Theme = UI::Theme;
namespace Tweens = Engine::Tweens;

// The reels get start delays of 0, 0.4 and 0.8 seconds, from left to right.
constexpr float SecondsBetweenReels = 0.4f;
constexpr float MaxPortraitSize = 232;
constexpr float HousingRadius = 28;
// Half of the front's padding of 20, so the bulbs run midway between the housing's edge and its
// contents.
constexpr float LightsInset = 10;
constexpr float LeverLength = 62;
constexpr Color RaysColor = PeltoSwatch::BrandPurple.WithAlpha(0.55f);

std::string Art(std::string_view name) {
    return "Images/Avatar/SlotMachine/" + std::string(name);
}

// One burst that waits for Play, since it doesn't start when enabled. Celebrate triggers it.
Engine::ParticleEffect Confetti() {
    return {
        .sprite = Engine::Sprite::Load(Art("confetti")),
        .colors = {PeltoSwatch::BrandPink, PeltoSwatch::BrandYellow, PeltoSwatch::BlueLight60, PeltoSwatch::BrandGreen,
            Colors::White},
        .burst = 90,
        .radius = 60,
        .lifetime = {1.3f, 2.3f},
        .direction = {-20, 200},
        .speed = {160, 520},
        .gravity = {0, -420},
        .drag = 2.2f,
        .size = {8, 14},
        .rotation = {0, 360},
        .spin = {-420, 420},
        .followsObject = true,
        .playsWhenEnabled = false,
    };
}

Ui::Node ReelCaptions() {
    Ui::Nodes captions;
    // Captions and reels are matched by position alone, so this order has to follow the
    // controller's Reels: palette, body, screen.
    for (const char* key : {"slot_machine.theme", "slot_machine.body", "slot_machine.screen"}) {
        captions.push_back(Theme::Centered(Tr(key), Theme::Tag.WithColor(PeltoSwatch::PurpleLight20)).Grow());
    }
    return Ui::Row{.children = captions};
}

Ui::Node NameSign() {
    const Engine::ShapeStyle look{
        .color = PeltoSwatch::PinkLight80,
        .gradientTo = PeltoSwatch::PinkDark20,
        .radius = Theme::Round,
        .borderWidth = 2.5f,
        .borderColor = PeltoSwatch::BrandYellow,
        .shadow = {PeltoSwatch::Darken40, {0, -2}, 5},
    };
    const Ui::Node sparkle = Ui::Image{.sprite = Art("sparkle"), .tint = PeltoSwatch::BrandYellow}.Size(14);
    const Ui::Node name = Ui::Label{.text = Tr("avatar_generator.card_title"), .style = Theme::Heading, .fit = true};
    return Ui::Row{.padding = {14, 5}, .gap = 7, .children = {sparkle, name, sparkle}}.Background(look);
}

/// Marks the row that counts.
Ui::Node PayLine() {
    const Ui::Node pointer = Ui::Image{.sprite = Art("pointer")}.Size(15, 18);
    // One sprite serves both sides. The right one is turned by half a circle to point inwards, and
    // both stick out 8 beyond the frame.
    const Ui::Nodes pointers{pointer.Anchor(Ui::At::Left, {-8, 0}), pointer.Rotated(180).Anchor(Ui::At::Right, {8, 0})};
    return Ui::Box{.children = pointers}.Background(
        {.radius = 10, .borderWidth = 2.5f, .borderColor = PeltoSwatch::BrandYellow});
}

} // namespace

void SlotMachineCabinet::Build() {
    Ui::Build(*this,
        Ui::Column{.align = Ui::Align::Center, .justify = Ui::Justify::Center, .children = {Stage(), Housing()}});
    Ui::Append(Owner(), Ui::Node().Ref(&_confetti).Span({0.5f, 0.75f}, {0.5f, 0.75f}))
        .Add<Engine::ParticleSystem>(Confetti());
    // Needs the rod and knob refs, which are filled by the build above. It puts the lever in its
    // resting position.
    PlaceLever(0);
}

Ui::Node SlotMachineCabinet::Stage() {
    // The placeholder and the live picture share the same area and margin, so that one can take
    // the other's place without a shift.
    const Ui::Nodes portrait{UnknownAvatar().Fill().Margin(5), AvatarPicture(&_preview).Fill().Margin(5)};
    const Ui::Nodes layers{
        Ui::Image{.sprite = Art("glow"), .tint = PeltoSwatch::BrandIndigo}.Size(560).Anchor(Ui::At::Center),
        Ui::Image{.ref = &_rays, .sprite = Art("rays"), .tint = RaysColor}.Size(520).Anchor(Ui::At::Center),
        Ui::Image{.sprite = Art("frame"), .fit = Ui::Fit::Stretch, .children = portrait}
            .Span({0.5f, 0}, {0.5f, 1})
            .Aspect(1)
            .Ref(&_portrait),
    };
    return Ui::Box{.children = layers}.Width(MaxPortraitSize).Grow().MaxHeight(MaxPortraitSize).Margin({0, 0, 0, 26});
}

Ui::Node SlotMachineCabinet::Housing() {
    Ui::Nodes reels;
    // The delay is handed over when a reel is built, and the reel adds it to each spin it starts.
    for (float delay = 0; auto& reel : _slotReels) {
        reels.push_back(Ui::Embed(&reel, delay));
        delay += SecondsBetweenReels;
    }
    // The pay line is not a fourth column. It spans the full width of the window, centred on the
    // middle row.
    reels.push_back(PayLine().Span({0, 0.5f}, {1, 0.5f}).Height(94));

    const Ui::Node window = Ui::Row{.padding = 3, .gap = 3, .children = reels}.Background(
        {.color = PeltoSwatch::IndigoDark80, .radius = 13});
    // Inset by 10, a radius of 28 - 10 = 18 keeps the chain of bulbs concentric with the housing's
    // corners.
    const Ui::Node lights = Ui::Embed(&_lights, HousingRadius - LightsInset).Fill().Margin(LightsInset);
    const Engine::ShapeStyle body{
        .color = PeltoSwatch::BrandPurple,
        .gradientTo = PeltoSwatch::IndigoDark20,
        .radius = HousingRadius,
        .borderWidth = 2,
        .borderColor = PeltoSwatch::PurpleLight60,
        .shadow = {PeltoSwatch::Darken40, {0, -6}, 14},
    };
    const Ui::Node front =
        Ui::Column{.padding = 20, .gap = 4, .children = {ReelCaptions(), window, lights}}.Background(body);
    const Ui::Nodes parts{Lever().Anchor(Ui::At::Right, {19, -8}), front, NameSign().Anchor(Ui::At::Top, {0, 16})};
    return Ui::Box{.children = parts}.Margin({0, 0, 0, 8}).Ref(&_housing);
}

Ui::Node SlotMachineCabinet::Lever() {
    const Engine::ShapeStyle steel{.color = PeltoSwatch::Grey10, .gradientTo = PeltoSwatch::Grey40, .radius = 6};
    const Ui::Nodes parts{
        Ui::Shape{.style = steel}.Fill(),
        Ui::Shape{.style = {.color = PeltoSwatch::Grey20, .radius = 3}}
            .Size(6, LeverLength)
            .Anchor(Ui::At::Center, {4, 0})
            .Pivot(Ui::At::Bottom)
            .Ref(&_leverRod),
        Ui::Image{.sprite = Art("knob")}.Size(22).Anchor(Ui::At::Center).Ref(&_leverKnob),
    };
    return Ui::Box{.children = parts}.Size(24, 34);
}

void SlotMachineCabinet::Setup(std::shared_ptr<AvatarRendererController> preview, const Reels& reels) {
    _preview->Setup(std::move(preview));
    for (std::size_t index = 0; index < reels.size(); ++index) {
        _slotReels[index]->Setup(reels[index]);
        Watch(reels[index]->LandedTrigger(), [this] { Tweens::PunchPosition(*_housing, {0, -5}, 0.3f); });
    }
    // All three reels are told to spin together, so one trigger is enough. Watching each would
    // restart the lever three times.
    Watch(reels.front()->PerformSpinTrigger(), [this] { StartShow(); });
    Watch(reels.back()->LandedTrigger(), [this] { Celebrate(); });
}

void SlotMachineCabinet::Update() {
    const float degreesPerSecond = _isSpinning ? 120 : 8;
    // The speed moves towards its target by a share of the gap. With frames of 1/60 s that share
    // is 0.05, so going from 8 to 120 starts with a step to 13.6. The clamp keeps a long frame
    // from overshooting.
    _raysSpeed = Lerp(_raysSpeed, degreesPerSecond, Clamp01(3 * Engine::Time::Delta()));
    // The remainder keeps the angle within one turn, so it doesn't grow and lose precision while
    // the panel stays open.
    _rays->Owner().SetRotation(std::fmod(_rays->Owner().Rotation() - _raysSpeed * Engine::Time::Delta(), 360.0f));
}

void SlotMachineCabinet::StartShow() {
    _isSpinning = true;
    _lights->SetMood(MarqueeLights::Mood::Spinning);
    // The lever is down after 0.22 seconds and back at 0.8. Its return overshoots, so `pull` dips
    // below 0 for a moment, and PlaceLever has to cope with that.
    Tweens::Keyframes(*this, {{0, 0}, {0.22f, 1, Engine::Ease::InQuad}, {0.8f, 0, Engine::Ease::OutBack}},
        [this](float pull) { PlaceLever(pull); });
    Tweens::Scale(*_portrait, 0.92f, 0.4f);
}

void SlotMachineCabinet::Celebrate() {
    _isSpinning = false;
    _lights->SetMood(MarqueeLights::Mood::Won);
    _confetti->Get<Engine::ParticleSystem>()->Play();
    // Jumps to the larger size first, so that the elastic tween has a distance to spring back
    // over. The rays do the same with their colour, from pink back to their usual tint.
    _portrait->SetScale(1.18f);
    Tweens::Scale(*_portrait, 1.0f, 0.9f).SetEase(Engine::Ease::OutElastic);
    _rays->SetColor(PeltoSwatch::PinkLight80);
    Tweens::Tint(*_rays, RaysColor, 1.6f).SetEase(Engine::Ease::InQuad);
}

void SlotMachineCabinet::PlaceLever(float pull) {
    // The lever swings towards the viewer, so it looks shorter, and its knob larger, half-way.
    const float angle = pull * Pi * 0.8f;
    // At rest the rod has its full 62 and the knob sits on top. With `pull` at 0.625 the angle is
    // a quarter turn: the rod has no height and the knob is 1.3 times its size. At 1 the angle is
    // 144°, the rod hangs at about -0.81 of its length and the knob is near -50.
    _leverRod->SetScale({1, std::cos(angle)});
    // The 4 is the rod's own offset, which keeps the knob in line with it.
    _leverKnob->SetLocalPosition({4, LeverLength * std::cos(angle)});
    _leverKnob->SetScale(1 + 0.3f * std::sin(angle));
}

} // namespace Orvak::Pelto::Avatar
