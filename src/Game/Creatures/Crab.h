#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Engine {
class Animator;
}

namespace Orvak::Tessarin {
class GameScreen;
class Level;
} // namespace Orvak::Tessarin

namespace Orvak::Velmora {

class Crab;

/// Decides whether a crab comes, and what it offers.
class CrabControl final {
public:
    enum class BubbleType { RegularBubble, CircleBomb, HorizontalBomb, ColorBomb };
    enum class BubbleCategory { Regular, Booster };

    struct CrabConfig {
        BubbleType Type{};
        BubbleCategory Category{};
    };

    static CrabControl& Instance();

    [[nodiscard]] bool IsCrabOnScreen() const { return static_cast<bool>(_crab); }

    /// Gives a crab its chance, unless one is on the screen.
    void SpawnCrab(Tessarin::GameScreen& screen, Engine::Object& parent);

    static bool CanSpawnCrab();
    static CrabConfig ConfigForChance();
    static CrabConfig GetConfig(BubbleType type);

private:
    Engine::Handle<Crab> _crab;
};

/// Walks in with a sign that offers one special bubble for gems, waits a while and walks out again.
class Crab final : public Engine::Component {
public:
    Crab(Tessarin::GameScreen& gameScreen, CrabControl::CrabConfig config)
        : _gameScreen(gameScreen), _crabConfig(config) {}

    /// One of the colours in the twelve rows of `level` from the lowest colour bubble upwards.
    static std::optional<Tessarin::ColorBubbleType> FindRegularBubbleType(const Tessarin::Level& level);

    void OnClick();

private:
    void OnCreated() override;
    void Update() override;
    Ui::Node Sign();
    [[nodiscard]] Engine::Sprite OfferPicture() const;
    /// Picks the colour again when it is no longer on the board that the shots decided so far leave.
    void KeepColorOnBoard();
    void AnimateCrab();
    void Buy();
    void OfferShop();
    [[nodiscard]] bool OffersBooster() const { return _crabConfig.Category == CrabControl::BubbleCategory::Booster; }
    [[nodiscard]] int Price() const;

    Tessarin::GameScreen& _gameScreen;
    CrabControl::CrabConfig _crabConfig;
    std::optional<Tessarin::ColorBubbleType> _activeRegularBubble;
    Engine::Handle<Engine::Animator> _animator;
    Ui::ImageRef _body;
    Ui::ImageRef _offer;
};

} // namespace Orvak::Velmora
