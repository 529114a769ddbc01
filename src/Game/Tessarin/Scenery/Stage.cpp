/*
 * Dresses the playfield and reacts to what happens on it. `OnCreated` builds the scenery and the
 * pool of score texts, then connects to the playfield's events: a new level changes the backdrop,
 * a shot moves the fox and the stand, and a score sends up a text. `Update` turns the pointer
 * towards the aim in each frame, while a routine lets bubbles blink at random.
 */
#include "Game/Tessarin/Scenery/Stage.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Time.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Launcher/AimLine.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Scenery/Fox.h"
#include "Game/Tessarin/Scenery/ScoreText.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;
using Art::Layer;

constexpr float StandHeight = 0.95f;
constexpr int PreparedScoreTexts = 8;

} // namespace

void Stage::OnCreated() {
    _backdrop = &Art::Show(Owner(), Sprite(), Layer::Backdrop);
    Art::Show(_field.Board().TopLine(), "Launcher/TopLine", Layer::TopLine, {0, 0.06f});
    BuildLauncher();

    _field.Fx().Initialize();
    _scoreTextPool =
        &ObjectPool::Create(Owner(), "ScoreText", [](Object& text) { text.Add<ScoreText>(); }, PreparedScoreTexts);
    _scoreTextPool->Initialize();

    _connections.push_back(_field.LevelBuilt.Connect([this] { OnLevelBuilt(); }));
    _connections.push_back(_field.Deck().Fired.Connect([this] { OnFired(); }));
    _connections.push_back(_field.Logic().Destroyer().Scored.Connect(
        [this](Vec2 position, int score) { _scoreTextPool->Get<ScoreText>().Initialize(position, score); }));
    // The level was built before this component could listen, so its event is made up for by hand.
    // This has to come after the pool and the fox exist, as the handler uses both.
    OnLevelBuilt();
    StartRoutine(BlinkNowAndThen());
}

void Stage::BuildLauncher() {
    const LauncherLayout& at = _field.Launcher();
    _stand = &Art::Show(Owner(), "Launcher/Stand", Layer::Stand, at.primary).Owner();
    _pointer = &Art::Show(Owner(), "Launcher/Pointer", Layer::Pointer, at.primary).Owner();
    Art::Show(Owner(), "Launcher/Basket", Layer::Launcher, at.secondary);
    Owner().CreateChild("AimLine").Add<AimLine>(_field);

    Object& fox = Owner().CreateChild("Fox");
    fox.SetPosition({at.secondary.x - 0.92f, GroundHeight() + 0.04f});
    fox.SetScale(0.82f);
    _fox = &fox.Add<Tessarin::Fox>();
}

void Stage::OnLevelBuilt() {
    const std::string& name = _field.Info().BackgroundSprite;
    _backdrop->SetSprite(Art::Picture("Backgrounds/" + (name.empty() ? "Beach" : name)));
    FitBackdrop();
    _scoreTextPool->Reset();
    _fox->PlayIdleAnimation();
}

void Stage::FitBackdrop() {
    // The picture covers the screen, and is large enough that the launcher stands well inside its floor.
    constexpr float floorShare = 0.16f;
    constexpr float floorBehindLauncher = 0.42f;
    const Rect& view = _field.View();
    const Vec2 size = _backdrop->Sprite().Bounds().Size();
    // Measured from the lower edge of the view up to a little behind the launcher's ground.
    const float floorHeight = GroundHeight() + floorBehindLauncher - view.y;
    // The largest scale meets all three demands: fill the width, fill the height, and let the
    // floor, the lowest 16% of the picture, reach `floorHeight`. A picture of 10 by 20 in a view
    // of 9 by 16 with a floor height of 4 asks for 0.9, 0.8 and 1.25, and gets 1.25.
    const float scale = std::max({view.width / size.x, view.height / size.y, floorHeight / (floorShare * size.y)});
    _backdrop->Owner().SetScale(scale);
    // Puts the picture's lower edge on that of the view, so that surplus height is cut off at the
    // top and the floor stays visible.
    _backdrop->Owner().SetPosition({0, view.y + size.y * scale / 2});
}

float Stage::GroundHeight() const {
    return _field.Launcher().primary.y - StandHeight;
}

void Stage::OnFired() {
    _fox->PlayShootingAnimation();
    // Ends a punch that is still running and restores the scale; otherwise quick shots would start
    // from a distorted stand.
    Tweens::Rewind(*_stand);
    Tweens::PunchScale(*_stand, {0.1f, -0.08f}, 0.3f);
}

void Stage::Update() {
    // The pointer snaps to the aim and drifts back upright without one.
    const auto aim = _field.Shooter().Aim();
    // Straight up is 0 and left is positive: an aim of (1, 1) gives -45 degrees.
    const float target = aim ? Degrees(std::atan2(-aim->x, aim->y)) : 0;
    // The exponential is the share of the old angle that remains, which makes the motion
    // independent of the frame rate. At 60 frames per second about 47% remains with an aim, and
    // about 94% without one.
    _pointerAngle = Lerp(target, _pointerAngle, std::exp((aim ? -45.0f : -4.0f) * Time::Delta()));
    _pointer->SetRotation(_pointerAngle);
}

Task<> Stage::BlinkNowAndThen() {
    // Each bubble has an even chance to blink once in every interval, at a moment of its own.
    constexpr float tick = 0.1f;
    // Spreads half a blink over the ticks of an interval: for 5 seconds it would be 0.01 in each
    // of 50 ticks.
    constexpr double chance = 0.5 * tick / GameplayConstants::BubbleBlinkRate;
    while (true) {
        co_await Seconds(tick);
        // Gathered anew in each tick, since bubbles come and go during the wait.
        BubbleList bubbles = _field.Board().Grid().Bubbles();
        bubbles.insert(bubbles.end(), {_field.Deck().CurrentBubble(), _field.Deck().SecondaryBubble()});
        for (Bubble* bubble : bubbles) {
            auto* colored = _random.Chance(chance) ? As<ColorBubble>(bubble) : nullptr;
            if (colored && colored->Visible()) colored->Blink();
        }
    }
}

} // namespace Orvak::Tessarin
