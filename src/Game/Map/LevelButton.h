#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Velmora {

/// One level on a map: played with its stars, current, or locked.
class LevelButton final : public Engine::Component {
public:
    explicit LevelButton(int numLevel) : _numLevel(numLevel) {}

    /// The first level that the player has not won.
    static int CurrentLevel();

    [[nodiscard]] int NumLevel() const { return _numLevel; }
    /// Opens the level's start popup, or offers lives while the player has none.
    void OnButtonPressed() const;

private:
    void OnCreated() override;

    int _numLevel;
};

/// The pin that hovers over the player's level. Positions are in map units.
class LevelAvatar final : public Engine::Component {
public:
    /// How far above its button it stands.
    static constexpr Vec2 AboveButton{0, 150};

    void MoveAvatarToLastLevel(Vec2 targetPos);
    /// Starts above the button at `previousPos`, and travels after a moment.
    void MoveAvatarToNewLevel(Vec2 targetPos, Vec2 previousPos, std::function<void()> onArrived);

private:
    void OnCreated() override;
    void StartFloatingAnimation();
};

} // namespace Orvak::Velmora
