#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Engine {

struct ColliderShape;

/// A trigger area that follows its object's position and scale. It takes part while it is running (`SetEnabled`).
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    [[nodiscard]] Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// Only a collider marked as moving looks for overlaps, after each fixed step. The others cost nothing per step
    /// and never report each other, however they are placed; queries find both kinds.
    [[nodiscard]] bool IsMoving() const { return _moving; }
    void SetMoving(bool moving);

    /// Raised on both colliders, with the other, when they start to overlap: first on the moving one, and for its
    /// deepest overlap first. A pair is skipped if an earlier handler has switched one of them off.
    Event<Collider&> Entered;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;

    [[nodiscard]] virtual ColliderShape Shape() const = 0;
    void OnEnabled() final;
    void OnDisabled() final;

    std::string _layer = "Default";
    Vec2 _offset;
    std::uint64_t _id = 0; ///< Zero while it is not in the world.
    bool _moving = false;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    [[nodiscard]] ColliderShape Shape() const override;

    float _radius;
};

/// Stays axis-aligned: on a turned object it covers the turned box's bounds.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : _size(size) {}

    [[nodiscard]] Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    [[nodiscard]] ColliderShape Shape() const override;

    Vec2 _size;
};

} // namespace Orvak::Engine
