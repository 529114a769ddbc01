/*
 * Enters colliders into the physics world while they are enabled, and works out their world shapes
 * afresh from the owner's transform whenever one is asked for.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Object.h"

namespace Orvak::Engine {

Collider::~Collider() {
    PhysicsWorld::Remove(*this);
}

void Collider::SetMoving(bool moving) {
    _moving = moving;
    PhysicsWorld::Current().RefreshMoving(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Remove(*this);
}

ColliderShape CircleCollider::Shape() const {
    const Affine& transform = Owner().LocalToWorld();
    const Vec2 scale = transform.Scale();
    // A circle stays a circle under uneven scaling, by the larger factor: radius 0.5 at scale (2,
    // 3) gives 1.5.
    return {.center = transform.Point(Offset()), .radius = _radius * std::max(scale.x, scale.y)};
}

ColliderShape BoxCollider::Shape() const {
    const Rect bounds = Owner().LocalToWorld().Bounds(Rect::Around(Offset(), _size));
    return {.center = bounds.Center(), .halfSize = bounds.Size() / 2};
}

} // namespace Orvak::Engine
