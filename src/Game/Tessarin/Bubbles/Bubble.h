#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Sprite.h"
#include "Game/Tessarin/Board/Hex.h"

namespace Orvak::Engine {
class CircleCollider;
class Collider;
class SpriteRenderer;
} // namespace Orvak::Engine

namespace Orvak::Tessarin {

class Falling;
class Flight;
class FxPool;
class Playfield;
struct Trajectory;

/// Anything that can sit on the board or in the launcher. Bubbles come from pools; one that has gone back can still be
/// read, and keeps its slot until it is placed again.
class Bubble : public Engine::Component {
public:
    /// World units a second.
    static constexpr float Speed = 14;
    static constexpr float ShakeDuration = 0.35f;

    [[nodiscard]] Tessarin::Slot Slot() const { return _slot; }
    [[nodiscard]] int Row() const { return _slot.Row; }
    [[nodiscard]] int Column() const { return _slot.Column; }
    [[nodiscard]] bool IsOnBoard() const { return _isOnBoard; }
    /// Whether any of it is on the screen.
    [[nodiscard]] bool Visible() const;

    /// Marks a bubble that is being popped or dropped, so that it counts only once.
    [[nodiscard]] bool IsBeingDestroyed() const { return _isBeingDestroyed; }
    void MarkBeingDestroyed() { _isBeingDestroyed = true; }

    [[nodiscard]] virtual bool CanBeDestroyed() const { return true; }
    virtual void ShowExplosionFx(FxPool& /*fxPool*/) {}
    /// It has been found hanging loose, and is about to drop.
    virtual void PrepareToFall(FxPool& /*fxPool*/) {}
    /// It is about to pop.
    virtual void Explode() { SetColliderEnabled(false); }
    /// Tumbles off the screen and then returns to its pool.
    virtual void Fall();

    [[nodiscard]] bool Shooting() const;
    void Shoot(Vec2 direction);
    [[nodiscard]] const Trajectory& Path() const;
    /// Flies that many fixed steps and lands there, whatever it passes on the way.
    void LandAfter(int steps);
    /// Ends a flight at its known landing, and hands the shot to the game logic.
    void Land();
    void ForceStop() { SetShooting(false); }
    /// Ends the flight against a bubble of the board, and hands the shot to the game logic.
    void Stop(Bubble& touchedBubble);
    void SetColliderEnabled(bool enabled);

    /// Pushes the picture out along `direction` and back; the bubble itself stays in its slot.
    void Shake(Vec2 direction, float strength);

protected:
    Bubble(Playfield& field, Engine::Sprite sprite) : _field(field), _originalSprite(std::move(sprite)) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    [[nodiscard]] Engine::SpriteRenderer& Picture() const { return *_picture; }
    void RestorePicture();
    /// Moves what is seen of the bubble away from its centre.
    virtual void SetPictureOffset(Vec2 offset);

private:
    friend class Board;
    friend class BubbleRef;

    void SetShooting(bool shooting);
    void OnTriggerEnter(const Engine::Collider& other);

    Playfield& _field;
    Engine::Sprite _originalSprite;
    Engine::SpriteRenderer* _picture = nullptr;
    Engine::CircleCollider* _collider = nullptr;
    Flight* _flight = nullptr;
    Falling* _falling = nullptr;
    Engine::Tween _shake;
    Tessarin::Slot _slot;
    /// How often it has gone back to its pool.
    unsigned _life = 0;
    bool _isOnBoard = false;
    bool _isBeingDestroyed = false;
};

/// The bubble as that kind; null if it is another kind or no bubble.
template <class Kind>
Kind* As(Bubble* bubble) {
    return dynamic_cast<Kind*>(bubble);
}

} // namespace Orvak::Tessarin
