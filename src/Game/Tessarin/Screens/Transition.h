#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Tessarin {

/// Fades a colour in over the whole screen, changes the scene behind it, and fades it out again once the new scene's
/// pictures are made.
class Transition final : public Engine::Component {
public:
    static constexpr int SortingOrder = 501;

    /// Returns at once. Does nothing while an earlier transition has yet to change the scene.
    static void LoadLevel(std::string scene, float duration, Color color);

private:
    /// The longest that the cover stays while the next scene's pictures are made.
    static constexpr float LongestHold = 2;

    Task<> Run(std::string scene, float duration);
    /// Keeps the cover while the texture cache's thread makes the pictures that the scene under it shows, so that its
    /// first frame in sight need not make them. The scene's clock stands still meanwhile: its entry starts in sight.
    Task<> HoldWhilePreparing();
    Task<> Fade(float from, float to, float seconds);

    bool _leaving = true;
};

/// A way to another scene.
struct ScreenTransition {
    struct SceneId {
        static constexpr const char* Home = "HomeScreen";
        static constexpr const char* Level = "LevelScreen";
        static constexpr const char* Game = "GameScreen";
    };

    std::string Scene;
    float Duration = 1;
    Orvak::Color Color = Colors::Black;

    /// The short fade through deep blue that leads from one of the game's scenes to the next.
    static ScreenTransition To(std::string scene) { return {std::move(scene), 0.6f, Orvak::Color::Rgb(0x123A73)}; }

    void PerformTransition() const { PerformTransition(Scene); }
    void PerformTransition(std::string scene) const { Transition::LoadLevel(std::move(scene), Duration, Color); }
};

/// Sets the engine's target frame rate when it starts.
class SetFps final : public Engine::Component {
public:
    explicit SetFps(int fps = 60) : _fps(fps) {}

private:
    void Start() override;

    int _fps;
};

} // namespace Orvak::Tessarin
