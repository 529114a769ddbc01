/*
 * Puts a crab on the game screen by chance, where it sells one bubble for gems and removes itself
 * once its animation is over. CrabControl rolls for the visit and for the offer, and keeps a
 * handle so that a second crab does not join the first. The crab builds its picture, then checks
 * on every update that its colour can still be matched and whether its visit has ended. A tap
 * passes the checks in OnClick and ends in Buy or OfferShop, and both of them steer the animation
 * through flags.
 */
#include "Game/Creatures/Crab.h"

#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Engine/Animation/Animator.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Creatures/CrabAnimation.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/GemPayment.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Puppet.h"

namespace Orvak::Velmora {
namespace {

using namespace Tessarin;
using BubbleType = CrabControl::BubbleType;

constexpr int RowsSearched = 12;
constexpr float InputLockSeconds = 0.2f;

/// Canvas units for each pixel of the crab's pictures.
constexpr float Scale = 0.5f;

// ColorBomb has no case of its own and becomes the rainbow bubble by the default. A regular bubble
// would land there too, so callers ask OffersBooster() first.
std::string_view BoosterOf(BubbleType type) {
    switch (type) {
    case BubbleType::CircleBomb: return PurchasableBoosterBubbleType::CircleBomb;
    case BubbleType::HorizontalBomb: return PurchasableBoosterBubbleType::HorizontalBomb;
    default: return PurchasableBoosterBubbleType::RainbowBubble;
    }
}

/// Centres `node` on a pixel of the crab's pictures, counted from their top left.
Ui::Node AtPixel(const Ui::Node& node, Vec2 pixel) {
    // Pixels are counted downwards while the canvas counts upwards, hence the minus: pixel {132,
    // 36} lands at {66, -18} from the top left corner.
    return node.Anchor(Ui::At::TopLeft, Vec2{pixel.x, -pixel.y} * Scale).Pivot(Ui::At::Center);
}

bool HasColor(const Level& level, ColorBubbleType color) {
    return std::ranges::any_of(level.Tiles(), [color](const BubbleList& row) {
        return std::ranges::any_of(row, [color](Bubble* bubble) {
            const auto* colored = As<ColorBubble>(bubble);
            return colored && colored->Type() == color;
        });
    });
}

} // namespace

CrabControl& CrabControl::Instance() {
    return Runtime::Current().Singleton<CrabControl>();
}

void CrabControl::SpawnCrab(GameScreen& screen, Engine::Object& parent) {
    // The chance is drawn only while no crab is on the screen, and the offer only after that
    // chance has come up.
    if (!IsCrabOnScreen() && CanSpawnCrab()) _crab = &Ui::Create<Crab>(parent, screen, ConfigForChance());
}

bool CrabControl::CanSpawnCrab() {
    return RemoteValues::Roll(RemoteValues::CrabSpawnChance);
}

CrabControl::CrabConfig CrabControl::ConfigForChance() {
    constexpr std::array boosters{BubbleType::ColorBomb, BubbleType::CircleBomb, BubbleType::HorizontalBomb};
    // With the default of 80, about one crab in five offers a booster instead of a colour.
    const bool regular = RemoteValues::Roll(RemoteValues::CrabColorBubbleChance);
    return GetConfig(regular ? BubbleType::RegularBubble : Random::Shared().Pick(boosters));
}

CrabControl::CrabConfig CrabControl::GetConfig(BubbleType type) {
    // The category follows from the type here, so the two cannot disagree.
    return {type, type == BubbleType::RegularBubble ? BubbleCategory::Regular : BubbleCategory::Booster};
}

std::optional<ColorBubbleType> Crab::FindRegularBubbleType(const Level& level) {
    std::vector<ColorBubbleType> colors;
    int rowsWalked = 0;
    for (auto row = level.Tiles().rbegin(); row != level.Tiles().rend() && rowsWalked < RowsSearched; ++row) {
        for (Bubble* bubble : *row) {
            const auto* colored = As<ColorBubble>(bubble);
            // Each colour enters the list once, so ten bubbles of one colour weigh no more in the
            // draw than a single bubble of another.
            if (colored && std::ranges::find(colors, colored->Type()) == colors.end())
                colors.push_back(colored->Type());
        }
        // Rows count only from the first one that holds a colour. With three colourless rows at
        // the end of the list, the walk covers fifteen rows; after that start, a row without
        // colour bubbles counts as well.
        if (!colors.empty()) ++rowsWalked;
    }
    // Without any colour there is nothing to pick from, so the result stays empty. The sign then
    // has no picture, and OnClick refuses the sale.
    return colors.empty() ? std::nullopt : std::optional(Random::Shared().Pick(colors));
}

void Crab::OnCreated() {
    // Must run before the tree is built, because Sign() asks for the picture of the chosen colour.
    KeepColorOnBoard();
    const Ui::Node crab = Ui::Box{
        .children =
            {
                Puppet::Layer("Crab/ClawRight"),
                Sign().Named("Sign"),
                Puppet::Layer("Crab/LegsLeft").Named("LegsLeft"),
                Puppet::Layer("Crab/LegsRight").Named("LegsRight"),
                Puppet::Layer("Crab/ClawLeft").Then(Motion::Sway(9, 1.1f)),

                Puppet::BlinkingLayer("Crab/Body", &_body).Then(Motion::Bob(2, 0.9f)),
            },
    };
    Ui::Build(
        *this, crab.Size(180 * Scale, 200 * Scale).Anchor(Ui::At::Bottom).OnTap([this] { OnClick(); }).Named("Crab"));
    // The animation looks up the sign and the legs by name, so the children have to exist first.
    AnimateCrab();
}

Ui::Node Crab::Sign() {
    const Ui::Node price =
        Theme::Row(1, {Theme::Picture("Icons/Gem", 17), Theme::Text(std::to_string(Price()), Theme::Outlined(15))});
    return Puppet::Layer(OffersBooster() ? "Crab/SignGold" : "Crab/Sign")
        .Plus(AtPixel(Ui::Image{.ref = &_offer, .sprite = OfferPicture()}.Size(48 * Scale).Named("Offer"), {132, 36})
                .Then(Motion::Pulse(1.1f, 1)))
        .Plus(AtPixel(price, {132, 73}));
}

Engine::Sprite Crab::OfferPicture() const {
    if (OffersBooster()) return Art::OfBooster(BoosterOf(_crabConfig.Type));
    return _activeRegularBubble ? Art::Of(*_activeRegularBubble) : Engine::Sprite();
}

void Crab::KeepColorOnBoard() {
    if (OffersBooster()) return;
    // The crab stays while shots go on, and each is decided as it leaves: a colour that their waves take off could
    // no longer be matched. The sign shows what a tap sells.
    const Level& future = _gameScreen.Field().Logic().Waves().Future();
    // A colour that can still be matched is kept, so the offer on the sign does not change without
    // need.
    if (_activeRegularBubble && HasColor(future, *_activeRegularBubble)) return;
    _activeRegularBubble = FindRegularBubbleType(future);
    // The image is not there yet on the first call, which comes from OnCreated before the build.
    if (_offer) _offer->SetSprite(OfferPicture());
}

void Crab::AnimateCrab() {
    _animator = &CrabAnimation::AddTo(Owner());
    // About half of the crabs wave their sign while they wait.
    _animator->SetBool("Sign", Random::Shared().Value() <= 0.5f);
}

void Crab::Update() {
    KeepColorOnBoard();
    if (_animator->CurrentState() == CrabAnimation::EndState) Owner().Destroy();
}

int Crab::Price() const {
    const GameConfiguration& config = GameConfiguration::Main();
    return OffersBooster() ? config.CrabBoosterCost : config.CrabRegularBubbleCost;
}

void Crab::OnClick() {
    const PlayerBubbles& deck = _gameScreen.Field().Deck();
    // With no bubbles left, or once the end sequence plays, the tap does nothing and does not hold
    // the input either.
    if (!deck.HasBubblesLeftToShoot() || deck.IsPlayingEndGameSequence()) return;
    // The wait is the screen's, as the crab may have left before it ends.
    _gameScreen.HoldInput(InputLockSeconds);

    // The waves may have changed since the last update, so the colour is checked once more right
    // before it is sold.
    KeepColorOnBoard();
    // An active special bubble blocks the sale. The second half keeps Buy from reading a colour
    // that is not there.
    if (deck.IsSpecialBubbleActive() || (!OffersBooster() && !_activeRegularBubble)) return;
    if (GameDataControl::Instance().NumGems() < Price()) return OfferShop();
    Buy();
}

void Crab::Buy() {
    // The bubble is handed out only after the payment went through; otherwise the crab stays as it
    // was.
    if (!GemPayment{OffersBooster() ? "buy_crab_booster" : "buy_crab_regular", Price()}.Run()) return;
    if (OffersBooster()) {
        _gameScreen.ApplyBooster(BoosterOf(_crabConfig.Type));
    } else {
        _gameScreen.Field().Deck().CreateBoosterColorBubble(
            *_activeRegularBubble, GameplayConstants::BoosterSpawningDelay);
    }
    _body->SetSprite(Art::Picture("Crab/BodyHappy"));
    _animator->SetBool("Happy", true);
}

void Crab::OfferShop() {
    // The popup can outlast the crab, so the callbacks hold a copy of the animator's handle
    // instead of `this` and test it before each use. The flag stays set until the popup closes,
    // which lets the visit go on.
    _gameScreen.OpenPopup<NotEnoughGemsPopup>([animator = _animator](NotEnoughGemsPopup& popup) {
        if (animator) animator->SetBool("Shop", true);
        popup.OnClose.Add([animator] {
            if (animator) animator->SetBool("Shop", false);
        });
    });
}

} // namespace Orvak::Velmora
