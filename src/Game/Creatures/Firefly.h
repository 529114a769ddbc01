#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Tessarin {
class GameScreen;
}

namespace Orvak::Velmora {

class Firefly;

/// Decides whether a firefly comes, and what it carries.
class FireflyControl final {
public:
    enum class BoosterType { SuperAim, CircleBomb, HorizontalBomb, ColorBomb };
    enum class BoosterCategory { SuperAim, PowerUp };

    struct FireflyConfig {
        BoosterType Type{};
        BoosterCategory Category{};
    };

    static FireflyControl& Instance();

    [[nodiscard]] bool IsFireflyOnScreen() const { return static_cast<bool>(_firefly); }

    /// Gives a firefly its chance. The caller waits until none is on the screen.
    void SpawnFirefly(BoosterCategory category, Tessarin::GameScreen& screen, Engine::Object& parent);

    static bool CanSpawnFirefly(BoosterCategory category);
    static FireflyConfig GetPowerUpConfig();
    static FireflyConfig GetConfig(BoosterType type);

    /// The booster of the firefly that was tapped last: what its ad pays.
    std::string_view fireflyActiveBooster;

private:
    Engine::Handle<Firefly> _firefly;
};

/// Carries a booster across the screen, and gives it for watching an ad.
class Firefly final : public Engine::Component {
public:
    Firefly(Tessarin::GameScreen& gameScreen, FireflyControl::FireflyConfig config, bool fromRight);

    void OnClick();

private:
    void OnCreated() override;
    void AnimateFirefly();
    void SpecialBubbleActive(bool isSpecialActive);

    Tessarin::GameScreen& _gameScreen;
    std::string_view _boosterBubbleType;
    bool _fromRight;
    Ui::ImageRef _glow;
    Ui::ImageRef _boosterImage;
    Ui::ImageRef _playImage;
    Connection _specialBubbleActive;
};

} // namespace Orvak::Velmora
