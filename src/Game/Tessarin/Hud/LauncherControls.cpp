/*
 * Builds the bubble count, swap icon and energy orb beside the launcher and keeps them in step
 * with the deck by polling. Update reads the deck each frame and hands the values to the Show
 * methods, which return at once unless something changed, so tweens start on changes and not on
 * every frame. Taps go the other way, straight to the deck, which decides for itself whether a
 * swap or an energy bubble is possible at that moment.
 */
#include "Game/Tessarin/Hud/LauncherControls.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

// The count turns to the warning colour at this number and below, so 6 is white and 5 is yellow.
constexpr int FewBubbles = 5;
constexpr Color Warning = Color::Rgb(0xFFD035);
constexpr TextStyle CountStyle{.size = 29, .bold = true, .outlineWidth = 2.5f, .outlineColor = Art::Ink};

// The sparks do not play when enabled; they wait for ShowOrbReady to start them.
ParticleEffect OrbSparks() {
    return {
        .sprite = Art::Picture("Effects/Spark"),
        .colors = {Colors::White, Warning},
        .rate = 14,
        .radius = 38,
        .lifetime = {0.5f, 0.9f},
        .speed = {20, 45},
        .size = {14, 26},
        .endScale = 0.4f,
        .fadeIn = 0.2f,
        .followsObject = true,
        .playsWhenEnabled = false,
    };
}

} // namespace

void LauncherControls::OnCreated() {
    const LauncherLayout& at = _field.Launcher();
    const Ui::Node counter =
        Ui::Image{
            .sprite = Art::Picture("Launcher/Counter"),
            .children = {Ui::Label{.ref = &_numBubblesText, .style = CountStyle, .align = TextAlign::Center}
                    .Margin({0, 0, 0, 3})
                    .Named("NumBubbles")},
        }
            .Size(64, 44);
    const Ui::Node swap =
        Ui::Box{
            .align = Ui::Align::Center,
            .children = {Ui::Image{.sprite = Art::Picture("Launcher/Swap")}.Size(46).Ref(&_swapBubblesIcon)},
        }
            .Size(64)
            .OnQuietTap([this] { OnSwapPressed(); });

    Ui::Build(*this, Ui::Box{.children =
                                 {
                                     PlacedAt(at.primary + Vec2{0, -0.74f}, counter),
                                     PlacedAt(at.secondary + Vec2{0.12f, 0.64f}, swap.Named("SwapBubbles")),
                                     PlacedAt(at.energyOrb, Orb().Named("EnergyOrb")),
                                 }}
                         .Size(0)
                         .Anchor(Ui::At::Center));
    // Canvas width divided by the view's width in sprite pixels. With a canvas 400 wide and a view
    // of 8 units at 100 pixels each, the scale is 0.5. A canvas must exist among the parents, as
    // the result is used unchecked.
    Owner().SetScale(Owner().FindInParents<Ui::Canvas>()->Size().x / (_field.View().width * Sprite::PixelsPerUnit));
}

// Offsets are measured from the view's centre, which matches the centred, zero-sized root that
// OnCreated builds.
Ui::Node LauncherControls::PlacedAt(Vec2 worldPosition, const Ui::Node& node) const {
    return node.Anchor(Ui::At::Center, (worldPosition - _field.View().Center()) * Sprite::PixelsPerUnit);
}

// The ready pulse scales only the inner box with the three orb pictures, so the glow, the sparks
// and the tap area keep their size.
Ui::Node LauncherControls::Orb() {
    return Ui::Box{.children =
                       {
                           Ui::Image{.sprite = Art::Picture("Effects/Glow")}
                               .Size(170)
                               .Anchor(Ui::At::Center)
                               .Ref(&_energyOrbGlow)
                               .Hidden(),
                           Ui::Box{.children =
                                       {
                                           Ui::Image{.sprite = Art::Picture("Launcher/OrbBack")},
                                           Ui::Image{.ref = &_energyOrbFill,
                                               .sprite = Art::Picture("Launcher/OrbFill"),
                                               .fill = FillMethod::FromBottom},
                                           Ui::Image{.sprite = Art::Picture("Launcher/OrbGlass")},
                                       }}
                               .Ref(&_energyOrb),
                           Ui::Embed<ParticleSystem>(&_energyOrbParticles, OrbSparks()),
                       }}
        .Size(96)
        .OnTap([this] { _field.Deck().CreateEnergyBubble(); });
}

void LauncherControls::OnSwapPressed() {
    // A second tap may come within the 0.4 seconds of a turn. Stopping the old turn and standing
    // the icon upright lets each new one run a full circle from zero.
    Tweens::Kill(*_swapBubblesIcon);
    _swapBubblesIcon->SetRotation(0);
    Tweens::Rotate(*_swapBubblesIcon, -360, 0.4f);
    _field.Deck().SwapBubbles();
}

void LauncherControls::Update() {
    const PlayerBubbles& deck = _field.Deck();
    ShowCount(deck.NumBubblesLeft());
    ShowCharge(deck.Orb().FillLevel());
    ShowOrbReady(deck.Orb().IsFull() && _field.Logic().GameStarted());
}

void LauncherControls::ShowCount(int count) {
    // The exchange stores the new count and compares the old one. The field starts at -1, so even
    // a first count of 0 is drawn.
    if (std::exchange(_shownCount, count) == count) return;
    _numBubblesText->SetText(std::to_string(count));
    _numBubblesText->SetColor(count <= FewBubbles ? Warning : Colors::White);
    Tweens::Rewind(*_numBubblesText);
    Tweens::PunchScale(_numBubblesText->Owner(), {0.3f, 0.3f}, 0.25f, 6);
}

void LauncherControls::ShowCharge(float charge) {
    if (std::exchange(_shownCharge, charge) == charge) return;
    // The liquid takes up only the middle of its picture.
    constexpr float rim = 0.14f;
    Tweens::Kill(*_energyOrbFill);
    // Maps the charge onto the visible liquid: 0 gives a fill of 0.14, 0.5 gives 0.5 and 1 gives
    // 0.86.
    Tweens::Fill(*_energyOrbFill, Lerp(rim, 1 - rim, charge), 0.1f);
}

void LauncherControls::ShowOrbReady(bool isReady) {
    // The pulse tween doubles as the record of what is shown, so there is no separate flag. It
    // loops forever and does not end by itself.
    if (isReady == _orbPulse.IsActive()) return;
    _energyOrbGlow->SetActive(isReady);
    if (isReady) {
        _energyOrbParticles->Play();
        _orbPulse =
            Tweens::Scale(*_energyOrb, 1.12f, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    } else {
        _energyOrbParticles->Stop();
        // Rewinding takes the orb back to its starting size; merely stopping the pulse could leave
        // it swollen.
        _orbPulse.Rewind();
    }
}

} // namespace Orvak::Tessarin
